/*
 * Finds a check box through the view's style and clicks it with a synthetic mouse event on the
 * viewport.
 */
#include "CheckBoxClick.h"

#include <QtTest/QTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

namespace {

// Only makes the protected initStyleOption() callable.
class OptionProbe : public QStyledItemDelegate
{
public:
    void init(QStyleOptionViewItem *option, const QModelIndex &index) const { initStyleOption(option, index); }
};

} // namespace

namespace CheckBoxClick {

QPoint centre(QTreeView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    // Fills in the index's check state and text, from which the style works out the indicator's
    // place.
    OptionProbe().init(&option, index);
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
}

void click(QTreeView *view, const QPoint &position)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, position);
}

} // namespace CheckBoxClick
