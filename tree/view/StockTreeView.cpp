// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeView.h"

#include "model/StockTreeModel.h"

#ifndef QT_NO_ACCESSIBILITY
#include <QtGui/QAccessible>
#endif

namespace TC {

StockTreeView::StockTreeView(QWidget *parent)
    : QTreeView(parent)
{}

void StockTreeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    // A few ranges cost a few look-ups, and repaint only their rows.
    constexpr size_t kManyRuns = 16;
    const StockTreeModel *tree = StockTreeModel::of(model());
    bool announced = tree && tree->announcedRuns() > kManyRuns;
#ifndef QT_NO_ACCESSIBILITY
    // Assistive tools hear of every range, as QTreeView tells them.
    announced = announced && !QAccessible::isActive();
#endif
    if (!announced) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    if (!m_repaintAsked) {
        m_repaintAsked = true;
        viewport()->update();
    }
}

void StockTreeView::paintEvent(QPaintEvent *event)
{
    m_repaintAsked = false;
    QTreeView::paintEvent(event);
}

} // namespace TC
