/*
 * Puts a CStockTreeWidget through the steps the benchmarks time. Calls go to the widget itself,
 * except where a single node is needed: that node is found by its text in the view's
 * QStandardItemModel. build() has to run first, since the other calls work on m_widget, and the
 * market lookups need the names SyntheticMarkets gives.
 */
#include "ModuleContender.h"

#include "SyntheticMarkets.h"

#include <CStockTreeWidget.h>
#include <CSuppleDialogTreeItem.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

namespace {

QStandardItem *topLevel(QStandardItemModel *model, const QString &text)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->item(r)->text() == text)
            return model->item(r);
    }
    return nullptr;
}

} // namespace

ModuleContender::ModuleContender() = default;
ModuleContender::~ModuleContender() = default;

void ModuleContender::build()
{
    // The old widget is destroyed before the new one is made; the assignment alone would hold both
    // trees at once.
    m_widget.reset();
    m_widget = std::make_unique<TC::CStockTreeWidget>();
}

void ModuleContender::reload()
{
    m_widget->reload();
}

QWidget *ModuleContender::widget() const
{
    return m_widget.get();
}

QTreeView *ModuleContender::view() const
{
    return m_widget->findChild<QTreeView *>();
}

void ModuleContender::checkAll()
{
    m_widget->checkAll();
}

void ModuleContender::unCheckAll()
{
    m_widget->unCheckAll();
}

QModelIndex ModuleContender::largestFlatMarket() const
{
    auto *model = qobject_cast<QStandardItemModel *>(view()->model());
    return topLevel(model, SyntheticMarkets::marketName("HK"))->index();
}

// Takes the third child of the SH market, so row 2 has to agree with the order of the widget's
// categories.
TC::CSuppleDialogTreeItem *ModuleContender::bigCategoryNode() const
{
    auto *model = qobject_cast<QStandardItemModel *>(view()->model());
    QStandardItem *sh = topLevel(model, SyntheticMarkets::marketName("SH"));
    return dynamic_cast<TC::CSuppleDialogTreeItem *>(sh->child(2));
}

QModelIndex ModuleContender::bigCategory() const
{
    return bigCategoryNode()->index();
}

void ModuleContender::setBigCategory(bool checked)
{
    checked ? bigCategoryNode()->checkedAll() : bigCategoryNode()->unCheckedAll();
}

void ModuleContender::setMiddleSibling(bool checked)
{
    TC::CSuppleDialogTreeItem *category = bigCategoryNode();
    category->child(category->rowCount() / 2)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int ModuleContender::setItemChecked(const QVector<QString> &keys)
{
    // The widget works on a copy, so the caller's keys stay as they are, and the size is read
    // after the call to count what it left.
    QVector<QString> copy = keys;
    m_widget->setItemChecked(copy);
    return copy.size();
}
