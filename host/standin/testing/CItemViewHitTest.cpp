// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CItemViewHitTest.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyledItemDelegate>

namespace {

// The default delegate fills a row's style option from the model's data; its
// filling function is protected, so a subclass lends it out.
class OptionFiller : public QStyledItemDelegate
{
public:
    void fill(QStyleOptionViewItem *option, const QModelIndex &index) const { initStyleOption(option, index); }
};

} // namespace

QRect CItemViewHitTest::checkIndicatorRect(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!view || !index.isValid())
        return QRect();
    const QRect row = view->visualRect(index);
    if (row.isEmpty())
        return QRect();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = row;
    OptionFiller().fill(&option, index);
    if (!(option.features & QStyleOptionViewItem::HasCheckIndicator))
        return QRect();
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
}
