// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CJIUGONGBACKGROUNDPAINTER_H
#define CJIUGONGBACKGROUNDPAINTER_H

#include "tchost_global.h"

#include <QtCore/QMargins>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

class QPainter;
class QRect;

/**
 * @brief Paints a widget's background from a nine-grid ("jiu gong") image.
 *
 * The image is cut into nine cells by four border widths. Painted into a
 * rectangle of any size, the four corner cells keep their size, the edge
 * cells stretch along their edge and the centre cell stretches both ways, so a
 * frame with rounded corners fits any widget without distortion. While no
 * image is set, the background is a plain fill of the background colour.
 */
class TCHOST_EXPORT CJiuGongBackgroundPainter
{
public:
    CJiuGongBackgroundPainter();
    virtual ~CJiuGongBackgroundPainter();

    /**
     * Uses @p pixmap as the nine-grid image; @p borders are the widths of its
     * left, top, right and bottom edge cells in pixels.
     */
    void setBackgroundPixmap(const QPixmap &pixmap, const QMargins &borders);
    /**
     * Builds the nine-grid image of a frame: a 1-pixel line of @p border with
     * corners of @p radius pixels around @p fill, and uses it.
     */
    void setBackgroundFrame(const QColor &fill, const QColor &border, int radius);
    /** The fill used while no image is set. */
    void setBackgroundColor(const QColor &color);

    QPixmap backgroundPixmap() const { return m_pixmap; }
    QMargins backgroundBorders() const { return m_borders; }
    QColor backgroundColor() const { return m_color; }

    /** Paints the background into @p target with @p painter. */
    void paintBackground(QPainter *painter, const QRect &target) const;

private:
    QPixmap m_pixmap;
    QMargins m_borders;
    QColor m_color;
};

#endif // CJIUGONGBACKGROUNDPAINTER_H
