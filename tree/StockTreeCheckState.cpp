// Check states: keeping a subtree consistent, check/uncheck all, check by key.
//
// The rules are applied by the model's CheckStatePropagator, which takes the
// same steps as a handler that reacts to every single change, at a cost
// linear in the number of nodes that change.
#include "CStockTreeWidget.h"

#include "CStockTreeWidgetPrivate.h"
#include "CheckKeyIndex.h"
#include "CheckStatePropagator.h"
#include "PendingRowChanges.h"
#include "StockTreeTexts.h"
#include "TreeNodes.h"

#include <QtGui/QStandardItemModel>

namespace TC {

namespace {

// The rules one change at a time, for an item of a model that has no
// propagator: each change that this makes comes back through the model.
void handleStepByStep(CSuppleDialogTreeItem *item)
{
    const Qt::CheckState state = item->checkState();
    if (state != Qt::PartiallyChecked) {
        const QList<CSuppleDialogTreeItem *> &children = item->children();
        for (int i = 0; i < children.size(); ++i)
            children.at(i)->setCheckState(state);
    }
    CSuppleDialogTreeItem *parent = TreeNodes::asNode(item->parent());
    if (!parent || parent->checkState() == state)
        return;
    Qt::CheckState parentState = state;
    const QList<CSuppleDialogTreeItem *> &siblings = parent->children();
    for (int i = 0; i < siblings.size(); ++i) {
        if (siblings.at(i)->checkState() != state) {
            parentState = Qt::PartiallyChecked;
            break;
        }
    }
    parent->setCheckState(parentState);
}

template <typename Work>
void asOneChange(QStandardItemModel *model, Work work)
{
    if (CheckStatePropagator *propagator = CheckStatePropagator::of(model))
        propagator->batch(work);
    else
        work();
}

// One step of the walk of setItemChecked: a node that an element names is
// checked and not searched below; any other node is searched below.
void checkByKey(CSuppleDialogTreeItem *item, CheckKeyIndex &keys, CheckStatePropagator *propagator)
{
    if (!item || keys.isEmpty())
        return;  // with no key left the rest of the walk would change nothing
    const QString text = item->text();
    if (!keys.contains(text)) {
        const QList<CSuppleDialogTreeItem *> &children = item->children();
        for (int i = 0; i < children.size(); ++i)
            checkByKey(children.at(i), keys, propagator);
        return;
    }
    if (!keys.take(text, item))
        return;
    if (propagator)
        propagator->setCheckState(item, Qt::Checked);
    else
        item->setCheckState(Qt::Checked);
}

} // namespace

void CStockTreeWidget::slotItemChanged(QStandardItem *changed)
{
    // The views being told of rows whose change is handled already.
    if (PendingRowChanges::isOwnNotification(changed))
        return;
    // Only tree nodes take part; an item of another kind put into the model
    // by someone else is left alone.
    CSuppleDialogTreeItem *item = TreeNodes::asNode(changed);
    if (!item)
        return;
    if (CheckStatePropagator *propagator = CheckStatePropagator::of(item->model()))
        propagator->itemChanged(item);
    else
        handleStepByStep(item);
}

void CStockTreeWidget::checkAll()
{
    asOneChange(d->m_model, [this] {
        for (CSuppleDialogTreeItem *market : qAsConst(d->m_marketItems))
            market->checkedAll();
        for (CSuppleDialogTreeItem *item : qAsConst(d->m_addedItems))
            item->checkedAll();
        for (CSuppleDialogTreeItem *item : qAsConst(d->m_addedData))
            item->checkedAll();
        if (d->m_hasHistoryContracts && d->m_historyRoot)
            d->m_historyRoot->checkedAll();
    });
}

void CStockTreeWidget::unCheckAll()
{
    asOneChange(d->m_model, [this] {
        for (CSuppleDialogTreeItem *market : qAsConst(d->m_marketItems))
            market->unCheckedAll();
        for (CSuppleDialogTreeItem *item : qAsConst(d->m_addedItems))
            item->unCheckedAll();
        for (CSuppleDialogTreeItem *item : qAsConst(d->m_addedData))
            item->unCheckedAll();
        if (d->m_hasHistoryContracts && d->m_historyRoot)
            d->m_historyRoot->unCheckedAll();
    });
}

void CStockTreeWidget::setItemChecked(QVector<QString> &keys)
{
    if (!d->m_model)
        return;
    // A look-up only: an unnamed market must not gain an empty name.
    CheckKeyIndex index(keys, d->marketName(StockTreeTexts::kShanghai), d->marketName(StockTreeTexts::kShenzhen));
    CheckStatePropagator *propagator = CheckStatePropagator::of(d->m_model);
    asOneChange(d->m_model, [&] {
        const int rows = d->m_model->rowCount();
        const int columns = d->m_model->columnCount();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                checkByKey(TreeNodes::asNode(d->m_model->item(row, column)), index, propagator);
        }
    });
    index.writeBack(keys);
    if (keys.isEmpty())
        return;

    // Keys that named no row become rows of their own, checked before they
    // enter the model so that no change is reported for them; they are
    // appended in one insertion.
    QList<QStandardItem *> rows;
    rows.reserve(keys.size());
    for (const QString &key : qAsConst(keys)) {
        CSuppleDialogTreeItem *item = TreeNodes::create(key, Qt::Checked);
        rows.append(item);
        d->m_addedItems.insert(key.section(QLatin1Char(' '), 0, 0), item);
    }
    d->m_model->invisibleRootItem()->appendRows(rows);
}

void CStockTreeWidget::recursiveCheck(CSuppleDialogTreeItem *item, QVector<QString> &keys)
{
    if (!item)
        return;
    CheckKeyIndex index(keys, d->marketName(StockTreeTexts::kShanghai), d->marketName(StockTreeTexts::kShenzhen));
    CheckStatePropagator *propagator = CheckStatePropagator::of(item->model());
    asOneChange(item->model(), [&] { checkByKey(item, index, propagator); });
    index.writeBack(keys);
}

} // namespace TC
