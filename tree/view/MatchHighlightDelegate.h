// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_MATCHHIGHLIGHTDELEGATE_H
#define TC_MATCHHIGHLIGHTDELEGATE_H

#include <QtCore/QPoint>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtWidgets/QStyledItemDelegate>

namespace TC {

/**
 * The tree view's delegate: paints a row as QStyledItemDelegate does, and
 * where the model answers the ranges role for it (the search's matched
 * characters), the text of those ranges in bold on a marker of their own.
 *
 * Rows are asked for their ranges only when they are painted; a row without
 * ranges is painted by QStyledItemDelegate alone, and no row changes its
 * size. The marker and its text come from the toolkit's theme: the marker
 * is the theme's tip colour (made as strong as a marker pen's where it is
 * paler), its text the theme's text colour where that reads at 4.5:1 on it,
 * black or white otherwise, so the matched characters read the same on
 * every row background (normal, hovered, selected).
 *
 * The view's current row is framed in the row text's colour, whether the
 * view has the focus or not: a search field above the view keeps the focus
 * while its keys move the current row, which Enter then checks.
 */
class MatchHighlightDelegate : public QStyledItemDelegate
{
public:
    /** @p rangesRole holds a QVector<QPoint>: x the start, y the length in the display text. */
    MatchHighlightDelegate(int rangesRole, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    struct Colours
    {
        QColor marker;
        QColor text;
    };
    /** The marker and its text in the current theme. */
    static Colours matchColours();

private:
    void paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void drawText(QPainter *painter, const QStyleOptionViewItem &option, const QRect &textRect,
                  const QVector<QPoint> &ranges) const;

    int m_rangesRole;
};

} // namespace TC

#endif // TC_MATCHHIGHLIGHTDELEGATE_H
