// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CDRAGABLELIST_H
#define CDRAGABLELIST_H

#include "CBaseWidget.h"
#include "tchost_global.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class CDragListGeometry;
class CDragListScroller;
class QPainter;

/**
 * @brief The toolkit's drag list: a list of text entries that the user
 * reorders by dragging them with the mouse.
 *
 * The user presses the left button on an entry, drags it (a translucent
 * picture of the entry follows the pointer, a line shows where it will land)
 * and releases it there; the entry moves and sigItemMoved() is emitted.
 * Escape during the drag, or a release outside the list, moves nothing. Near
 * the top or bottom edge a drag scrolls the list, the faster the nearer the
 * edge. Up and Down change the current entry; Ctrl+Up and Ctrl+Down move it,
 * with sigItemMoved() as for a drag.
 *
 * Every row is "siz_list_row_height" pixels high. The list has no scroll bar
 * of its own: whoever shows it scrolls it with setScrollPosition(), for
 * instance from a scroll bar sized by totalHeight(). A vertical QScrollBar
 * beside it (a sibling widget) is the bar it scrolls through for the wheel,
 * the drag and the keyboard, so the two stay in step; without one the list
 * scrolls itself within its content.
 */
class TCHOST_EXPORT CDragableList : public CBaseWidget
{
    Q_OBJECT

public:
    explicit CDragableList(QWidget *parent = nullptr);
    ~CDragableList() override;

    /** Appends an entry at the end. */
    void addItem(const QString &text);
    /** Inserts an entry at @p row; a row outside 0..count() appends it. */
    void insertItem(int row, const QString &text);
    /** Removes the entry at @p row; an invalid row changes nothing. */
    void removeItem(int row);
    /** Moves the entry at @p from to @p to and emits sigItemMoved(); invalid or equal rows change nothing. */
    void moveItem(int from, int to);
    /** Removes every entry. */
    void clear();

    /** The entries, top to bottom. */
    QStringList items() const { return m_items; }
    int count() const { return m_items.size(); }
    /** The entry at @p row, or an empty string for an invalid row. */
    QString item(int row) const { return m_items.value(row); }

    /** Height of one row in pixels. */
    int rowHeight() const;
    /**
     * Height of all entries together in pixels, count() rows of rowHeight(),
     * clamped to INT_MAX, the most a scroll bar's range can hold: of a
     * longer content only the first INT_MAX pixels can be scrolled to.
     */
    int totalHeight() const;
    /** Height of all entries together in pixels, exact. */
    qint64 contentHeight() const;

    /**
     * Scrolls the content so that its pixel row @p position is at the top of
     * the widget; a negative position counts as 0. Larger values are taken
     * as they are: the caller's scroll range decides how far one can scroll.
     */
    void setScrollPosition(int position);
    int scrollPosition() const { return m_scrollPosition; }

    /** The row shown at the widget's y coordinate @p y, or -1 if there is none. */
    int rowAt(int y) const;

    /** The entry that the keyboard acts on (the last one pressed), or -1. */
    int currentRow() const { return m_currentRow; }
    /** Makes @p row current (-1: none) and scrolls it into view; an invalid row counts as -1. */
    void setCurrentRow(int row);
    /** Whether an entry is being dragged. */
    bool isDragging() const { return m_dragging; }

    QSize sizeHint() const override;

Q_SIGNALS:
    /** The user (or moveItem()) moved the entry at row @p from to row @p to. */
    void sigItemMoved(int from, int to);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void themeChanged() override;
    void scaleChanged() override;

private:
    /** The rows as they stand now: count, current row height, scroll position. */
    CDragListGeometry geometryNow() const;
    /** The gap between rows (0..count()) nearest to the widget's y coordinate @p y. */
    int dropSlotAt(int y) const;
    void endDrag();
    /** Follows the drag's pointer at @p pos: drop line, picture, edge scrolling. */
    void dragTo(const QPoint &pos);
    void paintRow(QPainter &painter, const QRect &rect, int row, bool current) const;
    void paintDragPicture(QPainter &painter, const CDragListGeometry &rows) const;

    QStringList m_items;
    int m_scrollPosition = 0;
    int m_pressedRow = -1; ///< row under the press that may start a drag, or -1
    QPoint m_pressPos;
    bool m_dragging = false;
    int m_dropSlot = -1; ///< gap the dragged entry would land in, while dragging
    QPoint m_dragPos; ///< where the pointer of the drag is
    int m_currentRow = -1;
    CDragListScroller *m_scroller = nullptr; ///< a child object
};

#endif // CDRAGABLELIST_H
