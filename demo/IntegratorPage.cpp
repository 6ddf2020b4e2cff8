// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "IntegratorPage.h"

#include "DragListColumn.h"
#include "RetranslatedTexts.h"
#include "TreeControlsPanel.h"
#include "TreeSignalMonitor.h"

#include <CStockTreeWidget.h>

#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>

IntegratorPage::IntegratorPage(QWidget *parent)
    : QWidget(parent)
{
    m_tree = new TC::CStockTreeWidget;
    m_tree->setObjectName(QStringLiteral("stockTree"));
    // The monitor is there before anything rebuilds the tree; the first
    // build ran in the tree's constructor, which no receiver can hear.
    m_monitor = new TreeSignalMonitor(m_tree, this);
    m_controls = new TreeControlsPanel(m_tree);
    m_controls->setObjectName(QStringLiteral("treeControls"));
    m_dragList = new DragListColumn;
    m_dragList->setObjectName(QStringLiteral("dragListColumn"));

    m_columns = new QSplitter(Qt::Horizontal);
    m_columns->setObjectName(QStringLiteral("columns"));
    m_columns->setChildrenCollapsible(false);
    m_columns->addWidget(createControlsArea());
    m_columns->addWidget(createTreeColumn());
    m_columns->addWidget(m_dragList);
    m_columns->setStretchFactor(0, 0);
    m_columns->setStretchFactor(1, 1);
    m_columns->setStretchFactor(2, 0);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_columns);

    connect(m_controls, &TreeControlsPanel::logged, this, &IntegratorPage::log);
    connect(m_controls, &TreeControlsPanel::treeTouched, m_monitor, &TreeSignalMonitor::refreshSoon);
    connect(m_monitor, &TreeSignalMonitor::signalArrived, this, &IntegratorPage::log);
    connect(m_monitor, &TreeSignalMonitor::statusChanged, this, &IntegratorPage::statusChanged);
    connect(m_dragList, &DragListColumn::logged, this, &IntegratorPage::log);
}

QWidget *IntegratorPage::createControlsArea()
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("controlsArea"));
    area->setWidget(m_controls);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as the controls need, with room for the bar that appears when
    // the window is too low for all of them.
    area->setMinimumWidth(m_controls->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    return area;
}

QWidget *IntegratorPage::createTreeColumn()
{
    m_log = new QPlainTextEdit;
    m_log->setObjectName(QStringLiteral("eventLog"));
    m_log->setReadOnly(true);
    m_log->setMaximumBlockCount(1000);
    (new RetranslatedTexts(m_log))->add([this] {
        m_log->setPlaceholderText(tr("调用与信号"));
        m_log->setAccessibleName(tr("调用与信号记录"));
    });

    auto *column = new QSplitter(Qt::Vertical);
    column->setObjectName(QStringLiteral("treeColumn"));
    column->setChildrenCollapsible(false);
    column->addWidget(m_tree);
    column->addWidget(m_log);
    column->setStretchFactor(0, 3);
    column->setStretchFactor(1, 1);
    return column;
}

void IntegratorPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_sized || event->size().width() <= 0)
        return;
    // First layout: the controls as wide as they need, the drag list a
    // quarter of the rest (no less than it needs), the tree everything else.
    m_sized = true;
    const int controls = m_columns->widget(0)->minimumWidth();
    const int rest = qMax(0, event->size().width() - controls);
    const int dragList = qMax(m_dragList->minimumSizeHint().width(), rest * 2 / 7);
    m_columns->setSizes({controls, rest - dragList, dragList});
}

void IntegratorPage::log(const QString &line)
{
    m_log->appendPlainText(QStringLiteral("#%1  %2").arg(++m_logLines).arg(line));
}

QString IntegratorPage::statusText() const
{
    return m_monitor->statusText();
}
