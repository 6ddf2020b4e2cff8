// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CSTOCKTREEWIDGETPRIVATE_H
#define TC_CSTOCKTREEWIDGETPRIVATE_H

#include "EStockListFilterType.h"
#include "StockTreeAddedRows.h"
#include "StockTreeHistoryNode.h"
#include "StockTreeMarkets.h"
#include "search/TreeSearch.h"

#include <memory>

class QStandardItemModel;
class QTreeView;

namespace TC {

/**
 * The state of a CStockTreeWidget, kept out of the public header so that
 * its layout does not change with the implementation. Each feature's members
 * come from that feature's class: the market nodes, the added rows, the
 * expired-contracts node, the search; the view, the model and the build
 * settings are the shell's.
 */
class CStockTreeWidgetPrivate : public StockTreeMarkets, public StockTreeAddedRows, public StockTreeHistoryNode
{
public:
    explicit CStockTreeWidgetPrivate(bool showInstruments)
        : m_showInstruments(showInstruments)
    {}

    /** Empties the model and forgets every row the features hold. */
    void emptyModel();

    /** The view; a child of the widget, made by createUi(). */
    QTreeView *m_treeView = nullptr;
    /** The model, a child of the view; made by the first build. */
    QStandardItemModel *m_model = nullptr;
    /** The filter of the next build. */
    EStockListFilterType m_filterType = eFilterAll;
    /** Whether builds make instrument rows; setShowInstruments() changes it. */
    bool m_showInstruments;
    /** Find as you type; made by the constructor once the view exists. */
    std::unique_ptr<TreeSearch> m_search;
};

} // namespace TC

#endif // TC_CSTOCKTREEWIDGETPRIVATE_H
