#include "UserInput.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

namespace {

// Exposes the delegate's option set-up, so the check box is found where the
// view's delegate draws it, whatever the style.
class OptionProbe : public QStyledItemDelegate
{
public:
    void init(QStyleOptionViewItem *option, const QModelIndex &index) const { initStyleOption(option, index); }
};

} // namespace

void UserInput::click(QWidget *widget, const QPoint &pos)
{
    const QPoint global = widget->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void UserInput::clickCheckBox(QTreeView *view, const QModelIndex &index)
{
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        view->expand(p);
    view->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    OptionProbe().init(&option, index);
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    click(view->viewport(), box.center());
}
