// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CJiuGongBackgroundPainter.h"

#include <QtCore/QRect>
#include <QtGui/QPainter>

#include <array>

namespace {

// Splits a length into three cells: the two borders and what lies between.
// When the length is shorter than both borders together, the borders shrink in
// proportion and the middle cell vanishes.
std::array<int, 4> cellEdges(int start, int length, int first, int last)
{
    // For a length of 10 and borders of 8 and 12, first becomes 10 * 8 / 20 = 4 and last 6, giving
    // the edges 0, 4, 4, 10 from a start of 0. The second condition keeps a zero sum out of the
    // division.
    if (first + last > length && first + last > 0) {
        first = length * first / (first + last);
        // Takes the remainder rather than its own quotient, so rounding loses no pixel between the
        // borders.
        last = length - first;
    }
    // Cell i runs from edge i to edge i + 1.
    return {start, start + first, start + length - last, start + length};
}

} // namespace

CJiuGongBackgroundPainter::CJiuGongBackgroundPainter() = default;
CJiuGongBackgroundPainter::~CJiuGongBackgroundPainter() = default;

// A null pixmap makes paintBackground() fall back to the plain colour.
void CJiuGongBackgroundPainter::setBackgroundPixmap(const QPixmap &pixmap, const QMargins &borders)
{
    m_pixmap = pixmap;
    m_borders = borders;
}

void CJiuGongBackgroundPainter::setBackgroundFrame(const QColor &fill, const QColor &border, int radius)
{
    // Corners of radius + 1 pixels and a one-pixel centre that gets stretched.
    const int corner = qMax(0, radius) + 1;
    // A radius of 3 gives corners of 4 pixels and a side of 9, with pixel 4 as the centre.
    const int side = 2 * corner + 1;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border);
    painter.setBrush(fill);
    // The half-pixel inset puts the middle of the one-pixel pen on pixel centres, so the straight
    // edges come out sharp under antialiasing.
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), radius, radius);
    painter.end();
    setBackgroundPixmap(pixmap, QMargins(corner, corner, corner, corner));
}

void CJiuGongBackgroundPainter::setBackgroundColor(const QColor &color)
{
    m_color = color;
}

void CJiuGongBackgroundPainter::paintBackground(QPainter *painter, const QRect &target) const
{
    if (!painter || target.isEmpty())
        return;
    // The pixmap takes precedence over the colour; with neither set, nothing is painted.
    if (m_pixmap.isNull()) {
        if (m_color.isValid())
            painter->fillRect(target, m_color);
        return;
    }

    // The same borders cut up both pixmap and target, so corners keep their size while the edges
    // and centre stretch. The 9-pixel frame above, with borders of 4, has the edges 0, 4, 5, 9; on
    // a target 100 wide they map to 0, 4, 96, 100.
    const auto srcX = cellEdges(0, m_pixmap.width(), m_borders.left(), m_borders.right());
    const auto srcY = cellEdges(0, m_pixmap.height(), m_borders.top(), m_borders.bottom());
    const auto dstX = cellEdges(target.x(), target.width(), m_borders.left(), m_borders.right());
    const auto dstY = cellEdges(target.y(), target.height(), m_borders.top(), m_borders.bottom());

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect source(srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]);
            const QRect destination(dstX[column], dstY[row], dstX[column + 1] - dstX[column],
                                    dstY[row + 1] - dstY[row]);
            // Cells are empty where a border is 0 or where a small target has lost its middle.
            if (!source.isEmpty() && !destination.isEmpty())
                painter->drawPixmap(destination, m_pixmap, source);
        }
    }
}
