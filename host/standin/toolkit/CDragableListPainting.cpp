// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// How the drag list draws itself: its rows, the current one, and during a
// drag the picture of the entry and the line where it will land.
#include "CDragableList.h"

#include "CDragListGeometry.h"
#include "CUiResource.h"

#include <QtGui/QPainter>

namespace {
constexpr int kTextIndent = 6;
constexpr int kIndicatorWidth = 2;
constexpr qreal kDragPictureOpacity = 0.7;
} // namespace

void CDragableList::paintEvent(QPaintEvent *event)
{
    CBaseWidget::paintEvent(event);
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    QPainter painter(this);
    painter.fillRect(rect(), ui->color(QStringLiteral("background")));

    // One snapshot serves the whole pass, so the rows, the picture and the drop line agree on
    // their places.
    const CDragListGeometry rows = geometryNow();
    const qint64 first = rows.firstVisibleRow();
    const qint64 last = rows.lastVisibleRow(this->height());
    QColor dragged = ui->color(QStringLiteral("highlight"));
    dragged.setAlpha(40);
    // For an empty list, or one scrolled past its end, last is below first and no row is drawn.
    for (qint64 row = first; row <= last; ++row) {
        // A row's bottom is the top of the next, so rows meet without gaps. At a row height of 20
        // and a scroll position of 30, row 1 is the first drawn and spans widget y -10 to 10.
        const int top = rows.toPaintY(rows.rowTop(row), this->height());
        const int bottom = rows.toPaintY(rows.rowTop(row + 1), this->height());
        const QRect rowRect(0, top, width(), bottom - top);
        // During a drag the picture carries the selected look, so the row itself goes without it.
        paintRow(painter, rowRect, int(row), row == m_currentRow && !m_dragging);
        // Tints the place the entry was taken from; the entry stays in the list until the release.
        if (m_dragging && row == m_pressedRow)
            painter.fillRect(rowRect, dragged);
    }

    if (m_dragging)
        paintDragPicture(painter, rows);
    // The drop line on top of the picture: it says where the entry lands.
    if (m_dragging && m_dropSlot >= 0) {
        // Kept in 64 bits until the range test has passed; only then is it certain to fit an int.
        // The line straddles the gap: for a gap at y 60 it covers pixel rows 59 and 60.
        const qint64 y = rows.toWidget(rows.rowTop(m_dropSlot));
        if (y >= -kIndicatorWidth && y <= this->height() + kIndicatorWidth)
            painter.fillRect(QRect(0, int(y) - kIndicatorWidth / 2, width(), kIndicatorWidth),
                             ui->color(QStringLiteral("highlight")));
    }
}

// The row must be a valid index, as m_items.at() requires; the caller's loop ends at count() - 1
// at the latest.
void CDragableList::paintRow(QPainter &painter, const QRect &rect, int row, bool current) const
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    if (current)
        painter.fillRect(rect, ui->color(QStringLiteral("row_selected")));
    // Drawn after the selection fill, which would otherwise cover the separator on the row's last
    // pixel line.
    painter.setPen(ui->color(QStringLiteral("border")));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.setPen(ui->color(current ? QStringLiteral("selected_text") : QStringLiteral("text")));
    // The elided width leaves out the indent on both sides: a row 160 pixels wide has 148 for its
    // text.
    painter.drawText(rect.adjusted(kTextIndent, 0, -kTextIndent, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_items.at(row), Qt::ElideRight, rect.width() - 2 * kTextIndent));
}

void CDragableList::paintDragPicture(QPainter &painter, const CDragListGeometry &rows) const
{
    // The entry as it was picked up, moved with the pointer.
    const int pressTop = rows.toPaintY(rows.rowTop(m_pressedRow), height());
    const QPoint offset = m_dragPos - m_pressPos;
    const QRect picture(offset.x(), pressTop + offset.y(), width(), rows.rowHeight());
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    // Paired with restore() below, so the reduced opacity does not carry over to the drop line
    // painted next.
    painter.save();
    painter.setOpacity(kDragPictureOpacity);
    painter.fillRect(picture, ui->color(QStringLiteral("row_selected")));
    painter.setPen(ui->color(QStringLiteral("highlight")));
    // With a one-pixel pen drawRect() reaches one pixel beyond the rectangle at the right and
    // bottom; the adjustment keeps the outline inside the fill.
    painter.drawRect(picture.adjusted(0, 0, -1, -1));
    painter.setPen(ui->color(QStringLiteral("selected_text")));
    painter.drawText(picture.adjusted(kTextIndent, 0, -kTextIndent, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_items.at(m_pressedRow), Qt::ElideRight,
                                              picture.width() - 2 * kTextIndent));
    painter.restore();
}
