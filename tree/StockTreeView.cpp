/*
 * Merges the check engine's announced ranges into one repaint of the viewport: dataChanged
 * requests it once, and paintEvent allows the next request. Other changes go through QTreeView.
 */
#include "StockTreeView.h"

#include "StockTreeModel.h"

#ifndef QT_NO_ACCESSIBILITY
#include <QtGui/QAccessible>
#endif

namespace TC {

StockTreeView::StockTreeView(QWidget *parent)
    : QTreeView(parent)
{
}

void StockTreeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    const StockTreeModel *tree = StockTreeModel::of(model());
    bool announced = tree && tree->isAnnouncing();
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
    // Cleared before painting, so that a change announced from here on asks for a repaint of its
    // own.
    m_repaintAsked = false;
    QTreeView::paintEvent(event);
}

} // namespace TC
