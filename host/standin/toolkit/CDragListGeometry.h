// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CDRAGLISTGEOMETRY_H
#define CDRAGLISTGEOMETRY_H

#include <QtCore/QtGlobal>

#include <limits>

/**
 * @brief Where the rows of a drag list lie: a number of rows of one height,
 * scrolled by a pixel position.
 *
 * All arithmetic runs in 64 bits, so neither a huge row height nor a huge
 * number of rows can wrap a sum: a list of 2^31 - 1 rows of 2^31 - 1 pixels
 * still has its exact content height. Only what has to fit a scroll bar's
 * int range, totalHeight(), is clamped.
 */
class CDragListGeometry
{
public:
    /** @p rowHeight below 1 counts as 1; a negative row count or position as 0. */
    CDragListGeometry(qint64 rowCount, int rowHeight, int scrollPosition)
        : m_rows(qMax<qint64>(0, rowCount))
        , m_rowHeight(qMax(1, rowHeight))
        , m_scrollPosition(qMax(0, scrollPosition))
    {}

    /** Height of all rows together, exact. */
    qint64 contentHeight() const { return m_rows * m_rowHeight; }

    /** contentHeight() clamped to the largest value a scroll bar can hold. */
    int totalHeight() const { return int(qMin<qint64>(contentHeight(), std::numeric_limits<int>::max())); }

    /** Content y of the top of @p row (row == rowCount() gives the bottom). */
    qint64 rowTop(qint64 row) const { return row * m_rowHeight; }

    /** Widget y of content y @p contentY (may lie outside the widget). */
    qint64 toWidget(qint64 contentY) const { return contentY - m_scrollPosition; }

    /**
     * Widget y of content y @p contentY for drawing in a widget @p height
     * pixels high: far outside the widget it is pulled in to a margin of
     * 2^24 pixels (more than any widget is high), so that sums of coordinates
     * stay within int.
     */
    int toPaintY(qint64 contentY, int height) const
    {
        constexpr qint64 kMargin = qint64(1) << 24;
        return int(qBound<qint64>(-kMargin, toWidget(contentY), qint64(qMax(0, height)) + kMargin));
    }

    /** The row at widget y @p y, or -1 if there is none. */
    qint64 rowAt(int y) const
    {
        const qint64 contentY = qint64(y) + m_scrollPosition;
        if (contentY < 0)
            return -1;
        const qint64 row = contentY / m_rowHeight;
        return row < m_rows ? row : -1;
    }

    /** The gap between rows (0..rowCount()) nearest to widget y @p y. */
    qint64 dropSlotAt(int y) const
    {
        const qint64 contentY = qint64(y) + m_scrollPosition + m_rowHeight / 2;
        if (contentY < 0)
            return 0;
        return qMin(m_rows, contentY / m_rowHeight);
    }

    /** The row at the top of the widget; rowCount() or more when scrolled past the end. */
    qint64 firstVisibleRow() const { return m_scrollPosition / m_rowHeight; }

    /** Last row that a widget @p height pixels high shows; below firstVisibleRow() if none. */
    qint64 lastVisibleRow(int height) const
    {
        const qint64 bottom = qint64(m_scrollPosition) + qMax(1, height) - 1;
        return qMin(m_rows - 1, bottom / m_rowHeight);
    }

    qint64 rowCount() const { return m_rows; }
    int rowHeight() const { return m_rowHeight; }

private:
    qint64 m_rows;
    int m_rowHeight;
    int m_scrollPosition;
};

#endif // CDRAGLISTGEOMETRY_H
