// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CDragListScroller.h"

#include "CDragableList.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <limits>

CDragListScroller::CDragListScroller(CDragableList *list)
    : QObject(list)
    , m_list(list)
{
    setObjectName(QStringLiteral("drag_list_scroller"));
    m_timer.setInterval(autoScrollInterval());
    connect(&m_timer, &QTimer::timeout, this, &CDragListScroller::step);
}

QScrollBar *CDragListScroller::partnerBar() const
{
    QWidget *parent = m_list->parentWidget();
    if (!parent)
        return nullptr;
    const auto bars = parent->findChildren<QScrollBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QScrollBar *bar : bars) {
        if (bar->orientation() == Qt::Vertical)
            return bar;
    }
    return nullptr;
}

void CDragListScroller::wheel(QWheelEvent *event)
{
    int pixels = event->pixelDelta().y();
    if (pixels == 0) {
        // 120 units are one notch: a few rows, as in every item view; finer
        // angles (high-resolution wheels) scroll proportionally.
        const qint64 notchPixels = qint64(QApplication::wheelScrollLines()) * m_list->rowHeight();
        pixels = int(std::clamp<qint64>(qint64(event->angleDelta().y()) * notchPixels / 120, -(1 << 24), 1 << 24));
    }
    scrollBy(-pixels);
}

void CDragListScroller::scrollBy(int pixels)
{
    if (pixels == 0)
        return;
    if (QScrollBar *bar = partnerBar()) {
        // A hidden bar says the content fits. A shown one clamps into its
        // range and tells the list through its owner.
        if (bar->isHidden())
            return;
        const qint64 target = qint64(bar->value()) + pixels;
        bar->setValue(int(std::clamp<qint64>(target, bar->minimum(), bar->maximum())));
        return;
    }
    const qint64 end = qMax<qint64>(0, m_list->contentHeight() - m_list->height());
    const qint64 target = qBound<qint64>(0, qint64(m_list->scrollPosition()) + pixels, end);
    m_list->setScrollPosition(int(qMin<qint64>(target, std::numeric_limits<int>::max())));
}

void CDragListScroller::ensureVisible(int row)
{
    if (row < 0 || row >= m_list->count())
        return;
    const qint64 top = qint64(row) * m_list->rowHeight();
    const qint64 bottom = top + m_list->rowHeight();
    const qint64 shownTop = m_list->scrollPosition();
    const qint64 shownBottom = shownTop + m_list->height();
    if (top < shownTop)
        scrollBy(int(top - shownTop));
    else if (bottom > shownBottom)
        scrollBy(int(qMin<qint64>(bottom - shownBottom, top - shownTop)));
}

int CDragListScroller::autoScrollStep(int y) const
{
    // The zone is two rows deep at each edge; at the edge itself a step is a
    // whole row, at the zone's inner border one pixel. In 64 bits: two rows,
    // or a row times the zone's depth, need not fit an int.
    const qint64 rowHeight = m_list->rowHeight();
    const qint64 zone = qMax<qint64>(1, qMin<qint64>(2 * rowHeight, m_list->height() / 3));
    const auto stepAt = [&](qint64 fromEdge) {
        return int(qMax<qint64>(1, rowHeight * (zone - qMax<qint64>(0, fromEdge)) / zone));
    };
    if (y < zone)
        return -stepAt(y);
    const qint64 fromBottom = qint64(m_list->height()) - 1 - y;
    if (fromBottom < zone)
        return stepAt(fromBottom);
    return 0;
}

void CDragListScroller::dragAt(int y, bool inside)
{
    m_step = inside ? autoScrollStep(y) : 0;
    if (m_step == 0)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

void CDragListScroller::stopDrag()
{
    m_step = 0;
    m_timer.stop();
}

void CDragListScroller::step()
{
    const int before = m_list->scrollPosition();
    scrollBy(m_step);
    if (m_list->scrollPosition() == before) {
        m_timer.stop(); // at an end: nothing more to scroll
        return;
    }
    Q_EMIT autoScrolled();
}
