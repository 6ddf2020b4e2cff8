// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeSignalMonitor.h"

#include "TreeReadBack.h"

#include <CStockTreeWidget.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

TreeSignalMonitor::TreeSignalMonitor(TC::CStockTreeWidget *tree, QObject *parent)
    : QObject(parent)
    , m_tree(tree)
{
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TreeSignalMonitor::refreshNow);
    connect(tree, &TC::CStockTreeWidget::sigCreateTreeFinsh, this, &TreeSignalMonitor::onCreateFinished);
    connect(tree, &TC::CStockTreeWidget::sigItemClicked, this, &TreeSignalMonitor::onItemClicked);
    tree->view()->viewport()->installEventFilter(this);
    refreshNow();
}

void TreeSignalMonitor::onCreateFinished()
{
    ++m_createFinished;
    m_lastSignal = QStringLiteral("sigCreateTreeFinsh");
    emit signalArrived(tr("信号 sigCreateTreeFinsh (第 %1 次)").arg(m_createFinished));
    refreshSoon();
}

void TreeSignalMonitor::onItemClicked()
{
    ++m_itemClicked;
    m_lastSignal = QStringLiteral("sigItemClicked");
    emit signalArrived(tr("信号 sigItemClicked (第 %1 次) 行: %2").arg(m_itemClicked).arg(m_releasedRow));
    refreshSoon();
}

bool TreeSignalMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // The signal carries no index, and a click on a check box does not make
    // its row current: note the row under the release, which is what the
    // view's click (and so sigItemClicked) reports on.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_releasedRow = m_tree->view()->indexAt(mouse->pos()).data().toString();
    }
    return QObject::eventFilter(watched, event);
}

void TreeSignalMonitor::watchModel()
{
    // The tree creates its model on the first build that has instruments and
    // keeps it for good; pick it up once it is there.
    QAbstractItemModel *model = m_tree->model();
    if (!model || model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    connect(model, &QAbstractItemModel::dataChanged, this, &TreeSignalMonitor::refreshSoon);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TreeSignalMonitor::refreshSoon);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TreeSignalMonitor::refreshSoon);
    connect(model, &QAbstractItemModel::modelReset, this, &TreeSignalMonitor::refreshSoon);
}

void TreeSignalMonitor::refreshSoon()
{
    m_refreshTimer.start();
}

void TreeSignalMonitor::refreshNow()
{
    m_refreshTimer.stop();
    watchModel();
    m_readBack = TreeReadBack(m_tree).summary();
    emit statusChanged(statusText());
}

QString TreeSignalMonitor::statusText() const
{
    const QString latest = m_lastSignal.isEmpty() ? QStringLiteral("—") : m_lastSignal;
    // The tree's constructor builds it once before anyone can connect: that
    // build is counted, its signal is not (it reached no receiver).
    return tr("建树 %1 次 · sigCreateTreeFinsh ×%2 · sigItemClicked ×%3 · 最近: %4 ┃ 读回 %5")
        .arg(m_createFinished + 1)
        .arg(m_createFinished)
        .arg(m_itemClicked)
        .arg(latest, m_readBack);
}
