// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TESTS_ROWCONTRAST_H
#define TC_TESTS_ROWCONTRAST_H

// Contrast of what an item view draws, measured on its rendered pixels: the
// WCAG 2.1 contrast ratio of a row's text, check box outline and expand arrow
// against the row's background. Rectangles are in logical pixels of the
// image's widget; the image may have any device pixel ratio.

#include <QtCore/QHash>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>

namespace RowContrast {

inline double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/** @p logical in device pixels of @p image, clipped to it. */
inline QRect devicePixels(const QImage &image, const QRect &logical)
{
    const qreal dpr = image.devicePixelRatio();
    const QRect r(QPoint(qRound(logical.left() * dpr), qRound(logical.top() * dpr)),
                  QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr)));
    return r.intersected(image.rect());
}

/** The colour covering most of @p area: the background of a row. */
inline QRgb dominantColour(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect r = devicePixels(image, area);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

/**
 * The smallest rectangle, in logical pixels, holding every pixel of
 * @p colour inside @p area (a marker behind some characters); empty if none.
 */
inline QRect areaOfColour(const QImage &image, const QRect &area, QRgb colour)
{
    const QRect r = devicePixels(image, area);
    QRect found;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u))
                found |= QRect(x, y, 1, 1);
    if (found.isEmpty())
        return found;
    const qreal dpr = image.devicePixelRatio();
    const int left = int(std::ceil(found.left() / dpr)), top = int(std::ceil(found.top() / dpr));
    const int right = int(std::floor((found.right() + 1) / dpr)), bottom = int(std::floor((found.bottom() + 1) / dpr));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

/**
 * The ink of a glyph (text, an arrow) in @p area: the pixel that differs most
 * from @p background, as the strokes' full colour does from their
 * anti-aliased edges. Its contrast ratio against @p background.
 */
inline double inkContrast(const QImage &image, const QRect &area, QRgb background)
{
    double best = 1.0;
    const QRect r = devicePixels(image, area);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, ratio(image.pixel(x, y), background));
    return best;
}

/**
 * The outline of a box (a check box) at @p box against @p background: from
 * two pixels outside each side's middle, inwards to the first pixel that
 * differs from the background, then one more device pixel past a possibly
 * blended edge; the smallest of the four sides' contrast ratios. 1.0 if a
 * side shows no edge at all.
 */
inline double outlineContrast(const QImage &image, const QRect &box, QRgb background)
{
    const QRect r = devicePixels(image, box);
    const int margin = qRound(2 * image.devicePixelRatio());
    const QPoint c = r.center();
    struct Walk
    {
        QPoint from;
        QPoint step;
    };
    const Walk walks[] = {{QPoint(r.left() - margin, c.y()), QPoint(1, 0)},
                          {QPoint(r.right() + margin, c.y()), QPoint(-1, 0)},
                          {QPoint(c.x(), r.top() - margin), QPoint(0, 1)},
                          {QPoint(c.x(), r.bottom() + margin), QPoint(0, -1)}};
    double worst = 1e9;
    for (const Walk &walk : walks) {
        double side = 1.0;
        QPoint p = walk.from;
        for (int i = 0; i < 2 * margin + r.width() / 2; ++i, p += walk.step) {
            if (!image.rect().contains(p))
                continue;
            if (ratio(image.pixel(p), background) < 1.05)
                continue;
            const QPoint inner = p + walk.step;
            side = std::max(ratio(image.pixel(p), background),
                            image.rect().contains(inner) ? ratio(image.pixel(inner), background) : 1.0);
            break;
        }
        worst = std::min(worst, side);
    }
    return worst;
}

} // namespace RowContrast

#endif // TC_TESTS_ROWCONTRAST_H
