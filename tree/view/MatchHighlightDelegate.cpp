// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "MatchHighlightDelegate.h"

#include <CUiResource.h>

#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cmath>
#include <memory>

namespace TC {

namespace {

constexpr int kMarkerGap = 2;
constexpr qreal kMarkerRadius = 2;

// WCAG 2.1 relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The colour the view's style sheet gives a row's text in its state.
QColor rowTextColour(const QStyleOptionViewItem &option)
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    if (!(option.state & QStyle::State_Enabled))
        return ui->color(key("text_disabled"));
    if (option.state & QStyle::State_Selected)
        return ui->color(key("selected_text"));
    return ui->color(key("text"));
}

QVector<QTextLayout::FormatRange> formatsFor(const QVector<QPoint> &ranges, int length, const QTextCharFormat &format)
{
    QVector<QTextLayout::FormatRange> formats;
    for (const QPoint &range : ranges) {
        const int start = qBound(0, range.x(), length);
        const int end = qBound(start, range.x() + range.y(), length);
        if (end > start)
            formats.append({start, end - start, format});
    }
    return formats;
}

// One line of @p text with @p formats, @p width wide.
qreal layOut(QTextLayout &layout, const QVector<QTextLayout::FormatRange> &formats, const QTextOption &textOption,
             int width)
{
    layout.setTextOption(textOption);
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qreal natural = 0;
    if (line.isValid()) {
        line.setLineWidth(width);
        natural = line.naturalTextWidth();
    }
    layout.endLayout();
    return natural;
}

} // namespace

MatchHighlightDelegate::MatchHighlightDelegate(int rangesRole, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_rangesRole(rangesRole)
{}

MatchHighlightDelegate::Colours MatchHighlightDelegate::matchColours()
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    Colours colours;
    // The tip's colour calls attention; a pale one is made as strong as a
    // marker pen's, so that the mark stands out on a white row too.
    colours.marker = ui->color(key("tip"));
    constexpr qreal kMarkerSaturation = 0.4;
    if (colours.marker.hsvSaturationF() < kMarkerSaturation)
        colours.marker.setHsvF(colours.marker.hsvHueF(), kMarkerSaturation, colours.marker.valueF());
    colours.text = ui->color(key("text"));
    // One of black and white always reaches 4.5:1 on any colour.
    if (contrast(colours.text, colours.marker) < 4.5)
        colours.text = contrast(Qt::black, colours.marker) >= contrast(Qt::white, colours.marker) ? QColor(Qt::black)
                                                                                                  : QColor(Qt::white);
    return colours;
}

void MatchHighlightDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    paintRow(painter, option, index);
    // The current row is the one Enter and Space act on, also while the
    // focus is in a search field above the view: it is framed in the row
    // text's colour, which reads on every row background.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (view && view->currentIndex() == index) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(rowTextColour(option), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(option.rect).adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

void MatchHighlightDelegate::paintRow(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const QVariant value = index.data(m_rangesRole);
    const QVector<QPoint> ranges = value.isValid() ? value.value<QVector<QPoint>>() : QVector<QPoint>();
    if (ranges.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // The style paints the row (background, check box, focus) without its
    // text; the text follows with its matched parts marked.
    QStyleOptionViewItem bare = opt;
    bare.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
    drawText(painter, opt, textRect, ranges);
}

// Laid out as QCommonStyle lays out an item's text: inside the focus frame's
// margin, one line, elided at the right where it does not fit.
void MatchHighlightDelegate::drawText(QPainter *painter, const QStyleOptionViewItem &opt, const QRect &textRect,
                                      const QVector<QPoint> &ranges) const
{
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = textRect.adjusted(margin, 0, -margin, 0);
    if (area.width() <= 0 || opt.text.isEmpty())
        return;

    const Colours colours = matchColours();
    QTextCharFormat matched;
    matched.setFontWeight(QFont::Bold);
    matched.setForeground(colours.text);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::NoWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));

    QString text = opt.text;
    auto layout = std::make_unique<QTextLayout>(text, opt.font, painter->device());
    QVector<QTextLayout::FormatRange> formats = formatsFor(ranges, text.size(), matched);
    const qreal natural = layOut(*layout, formats, textOption, area.width());
    if (natural > area.width() && opt.textElideMode != Qt::ElideNone) {
        const QString ellipsis(QChar(0x2026));
        const int room = area.width() - QFontMetrics(opt.font).horizontalAdvance(ellipsis);
        const int cut = qMax(0, layout->lineAt(0).xToCursor(room, QTextLine::CursorOnCharacter));
        text = text.left(cut) + ellipsis;
        layout = std::make_unique<QTextLayout>(text, opt.font, painter->device());
        formats = formatsFor(ranges, cut, matched);
        layOut(*layout, formats, textOption, area.width());
    }
    if (layout->lineCount() == 0)
        return;
    const QTextLine line = layout->lineAt(0);
    qreal top = area.top();
    if (opt.displayAlignment & Qt::AlignVCenter)
        top += (area.height() - line.height()) / 2;
    else if (opt.displayAlignment & Qt::AlignBottom)
        top += area.height() - line.height();
    const QPointF origin(area.left(), top);

    painter->save();
    painter->setClipRect(area, Qt::IntersectClip);
    // The markers leave a gap above and below, so that the marks of rows
    // one under the other stay apart.
    const qreal markerHeight = qMin(line.height(), qreal(area.height() - 2 * kMarkerGap));
    const qreal markerTop = area.top() + (area.height() - markerHeight) / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colours.marker);
    for (const QTextLayout::FormatRange &range : qAsConst(formats)) {
        const qreal from = line.cursorToX(range.start), to = line.cursorToX(range.start + range.length);
        painter->drawRoundedRect(QRectF(origin.x() + qMin(from, to), markerTop, qAbs(to - from), markerHeight),
                                 kMarkerRadius, kMarkerRadius);
    }
    painter->setPen(rowTextColour(opt));
    layout->draw(painter, origin);
    painter->restore();
}

} // namespace TC
