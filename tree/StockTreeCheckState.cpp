// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Check states: keeping a subtree consistent, check/uncheck all, check by key.
//
// The rules are applied by the engine that the tree's model owns
// (CheckStatePropagator), which takes the same steps as a handler that reacts
// to every single change, at a cost linear in the number of nodes that change.
#include "CStockTreeWidget.h"

#include "CStockTreeWidgetPrivate.h"
#include "CheckKeyIndex.h"
#include "StockTreeModel.h"
#include "StockTreeTexts.h"
#include "TreeNodes.h"

#include <utility>
#include <vector>

namespace TC {

namespace {

CheckStatePropagator *engineOf(QStandardItemModel *model)
{
    StockTreeModel *tree = StockTreeModel::of(model);
    return tree ? &tree->checkStates() : nullptr;
}

// Runs the work as one change of the engine (the views hear of it at its
// end); without a model (nothing built yet) the nodes change on their own.
template<typename Work> void asOneChange(QStandardItemModel *model, Work work)
{
    if (CheckStatePropagator *engine = engineOf(model))
        engine->batch(work);
    else
        work();
}

// The walk of setItemChecked under one node, depth first, pre-order, in
// child list order: a node that an element names is checked and not
// searched below; any other node is searched below. Iterative, so that any
// depth a host builds is walked; each list's size is read again at every
// step, as the rules say.
void checkByKey(CSuppleDialogTreeItem *top, CheckKeyIndex &keys, CheckStatePropagator *engine)
{
    std::vector<std::pair<CSuppleDialogTreeItem *, int>> path;
    CSuppleDialogTreeItem *item = top;
    while (!keys.isEmpty()) { // with no key left the rest of the walk changes nothing
        if (item) {
            const QString text = item->text();
            if (!keys.contains(text)) {
                path.emplace_back(item, 0);
            } else if (keys.take(text, item)) {
                if (engine)
                    engine->setCheckState(item, Qt::Checked);
                else
                    item->setCheckState(Qt::Checked);
            }
        }
        item = nullptr;
        while (!path.empty() && !item) {
            auto &step = path.back();
            const QList<CSuppleDialogTreeItem *> &children = step.first->children();
            if (step.second < children.size())
                item = children.at(step.second++);
            else
                path.pop_back();
        }
        if (!item)
            return;
    }
}

} // namespace

void CStockTreeWidget::slotItemChanged(QStandardItem *changed)
{
    auto *model = static_cast<StockTreeModel *>(d->m_model);
    // The engine telling of rows whose change it has handled already.
    if (model->isTellingOwnChange())
        return;
    // Only tree nodes take part; an item of another kind put into the model
    // by someone else is left alone.
    if (CSuppleDialogTreeItem *item = TreeNodes::asNode(changed))
        model->checkStates().itemChanged(item);
}

void CStockTreeWidget::checkAll()
{
    asOneChange(d->m_model, [this] {
        d->forEachMarket([](CSuppleDialogTreeItem *market) { market->checkedAll(); });
        d->forEachAddedItem([](CSuppleDialogTreeItem *item) { item->checkedAll(); });
        for (CSuppleDialogTreeItem *item : qAsConst(d->m_addedData))
            item->checkedAll();
        if (d->m_hasHistoryContracts && d->m_historyRoot)
            d->m_historyRoot->checkedAll();
    });
}

void CStockTreeWidget::unCheckAll()
{
    asOneChange(d->m_model, [this] {
        d->forEachMarket([](CSuppleDialogTreeItem *market) { market->unCheckedAll(); });
        d->forEachAddedItem([](CSuppleDialogTreeItem *item) { item->unCheckedAll(); });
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
    auto *model = static_cast<StockTreeModel *>(d->m_model);
    model->checkStates().batch([&] {
        const int rows = model->rowCount();
        const int columns = model->columnCount();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                checkByKey(TreeNodes::asNode(model->item(row, column)), index, &model->checkStates());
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
        d->insertAddedItem(key.section(QLatin1Char(' '), 0, 0), item);
    }
    model->appendTopLevelRows(rows);
}

void CStockTreeWidget::recursiveCheck(CSuppleDialogTreeItem *item, QVector<QString> &keys)
{
    if (!item)
        return;
    CheckKeyIndex index(keys, d->marketName(StockTreeTexts::kShanghai), d->marketName(StockTreeTexts::kShenzhen));
    // The host may hand in a node of a model of its own, or of none.
    CheckStatePropagator *engine = engineOf(item->model());
    asOneChange(item->model(), [&] { checkByKey(item, index, engine); });
    index.writeBack(keys);
}

} // namespace TC
