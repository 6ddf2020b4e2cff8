// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Find as you type: the widget's side of the search (see search/TreeSearch.h).
#include "CStockTreeWidget.h"

#include "CStockTreeWidgetPrivate.h"
#include "StockTreeModel.h"
#include "StockTreeTexts.h"
#include "TreeNodes.h"
#include "search/TreeSearch.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

namespace TC {

void CStockTreeWidget::createSearch()
{
    // Which childless rows are groups (an empty market, category or section)
    // rather than instruments; rows with children always are.
    auto isGroup = [this](const QStandardItem *item) {
        const QStandardItem *parent = item->parent();
        if (!parent) {
            if (item == d->m_historyRoot)
                return true;
            // A market of a build shows its name; a row of setCustomMarkets
            // shows its code and is what the user picks.
            for (auto market = d->m_marketItems.constBegin(); market != d->m_marketItems.constEnd(); ++market) {
                if (market.value() == item)
                    return item->text() == d->m_marketNames.value(market.key());
            }
            return false;
        }
        if (parent == d->m_historyRoot)
            return true; // a section
        // Categories hang under SH and SZ, which have at most four.
        if (parent->parent() || parent->rowCount() > 4)
            return false;
        return parent == d->m_marketItems.value(StockTreeTexts::kShanghai)
            || parent == d->m_marketItems.value(StockTreeTexts::kShenzhen);
    };
    d->m_search = std::make_unique<TreeSearch>(d->m_treeView, isGroup, nullptr);
    connect(d->m_search.get(), &TreeSearch::matchCountChanged, this, &CStockTreeWidget::sigSearchMatchCountChanged);
}

void CStockTreeWidget::showModel()
{
    d->m_treeView->setModel(d->m_model);
    if (d->m_search)
        d->m_search->sourceRefilled(d->m_model);
}

void CStockTreeWidget::setSearchText(const QString &text)
{
    const bool changed = text != d->m_search->text();
    d->m_search->setText(text, d->m_model);
    if (changed)
        emit sigSearchTextChanged(text);
}

QString CStockTreeWidget::searchText() const
{
    return d->m_search->text();
}

int CStockTreeWidget::searchMatchCount() const
{
    return d->m_search->matchCount();
}

void CStockTreeWidget::setSearchResultsChecked(bool checked)
{
    if (!d->m_model || !d->m_search->isOn())
        return;
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    const std::vector<QStandardItem *> items = d->m_search->matchingItems();
    // One change for the views, each row through the check rules.
    CheckStatePropagator &engine = static_cast<StockTreeModel *>(d->m_model)->checkStates();
    engine.batch([&] {
        for (QStandardItem *item : items) {
            if (CSuppleDialogTreeItem *node = TreeNodes::asNode(item))
                engine.setCheckState(node, state);
            else if (item->checkState() != state)
                item->setCheckState(state);
        }
    });
}

} // namespace TC
