// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CDRAGLISTSCROLLER_H
#define CDRAGLISTSCROLLER_H

#include <QtCore/QObject>
#include <QtCore/QTimer>

class CDragableList;
class QScrollBar;
class QWheelEvent;

/**
 * @brief Scrolls a drag list for the user: by the mouse wheel, near its top
 * and bottom edge while an entry is dragged, and to keep the current entry
 * in view.
 *
 * A list shown beside a vertical scroll bar (a QScrollBar among its siblings,
 * as a panel arranges them) is scrolled through that bar, so that bar and
 * list stay in step and the bar's range bounds the scrolling; a list on its
 * own scrolls itself within its content.
 */
class CDragListScroller : public QObject
{
    Q_OBJECT

public:
    explicit CDragListScroller(CDragableList *list);

    /** Scrolls by the wheel event's pixel delta, or by its angle in rows. */
    void wheel(QWheelEvent *event);
    /** Scrolls by @p pixels (down if positive). */
    void scrollBy(int pixels);
    /** Scrolls as little as needed to show @p row whole. */
    void ensureVisible(int row);

    /**
     * The pointer of a drag is at widget y @p y (inside the list if
     * @p inside): within the edge zone the list scrolls on a timer, the
     * faster the nearer the edge.
     */
    void dragAt(int y, bool inside);
    void stopDrag();
    /** Pixels scrolled per step at widget y @p y of a drag; 0 outside the edge zones. */
    int autoScrollStep(int y) const;
    /** Milliseconds between two steps. */
    static int autoScrollInterval() { return 20; }

Q_SIGNALS:
    /** A step of scrolling during a drag ran. */
    void autoScrolled();

private:
    QScrollBar *partnerBar() const;
    void step();

    CDragableList *m_list;
    QTimer m_timer;
    int m_step = 0;
};

#endif // CDRAGLISTSCROLLER_H
