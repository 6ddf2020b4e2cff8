// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CSTOCKTREEWIDGETPRIVATE_H
#define TC_CSTOCKTREEWIDGETPRIVATE_H

#include "EStockListFilterType.h"
#include "parts/InstrumentKeys.h"
#include "parts/StockTreeAddedRows.h"
#include "parts/StockTreeHistoryNode.h"
#include "parts/StockTreeMarkets.h"
#include "search/TreeSearch.h"
#include "view/StockTreeView.h"

#include <QtCore/QString>
#include <QtCore/Qt>

#include <memory>

class QStandardItem;

namespace TC {

class StockTreeModel;

/**
 * The state of a CStockTreeWidget, kept out of the public header so that
 * its layout does not change with the implementation. Each feature is a part
 * of its own with its own state; the parts meet through the model and this
 * class, never through each other. It answers the view's commands for the
 * widget (StockTreeViewHost).
 */
class CStockTreeWidgetPrivate : public StockTreeViewHost
{
public:
    explicit CStockTreeWidgetPrivate(bool showInstruments)
        : showInstruments(showInstruments)
    {}

    /** Empties the model and forgets every row the parts hold. */
    void emptyModel();
    /** What checkAll() and unCheckAll() do: every market, added row and the contracts node set to @p state. */
    void setEverythingChecked(Qt::CheckState state);
    /** The instrument rows that match the search by themselves set to @p state, as one change. */
    void setSearchResultsChecked(Qt::CheckState state);
    /**
     * For the search's index: the key of a market row, the market of an
     * added instrument's record or of a section's contracts; else empty.
     */
    QString marketKeyOf(const QStandardItem *row) const;

    /** The keys' names of the SH and SZ markets, for check-by-key. */
    QString shanghaiName() const;
    QString shenzhenName() const;
    /**
     * The instrument rows that @p codes name set to @p state, as one change;
     * returns the codes that named none, in their order.
     */
    QStringList setCodesChecked(const QStringList &codes, Qt::CheckState state);
    /** The widget's texts for screen readers, in the language of the catalog installed now. */
    void nameForScreenReaders(QWidget *widget);

    /** The view; a child of the widget. */
    StockTreeView *view = nullptr;
    /** The model, a child of the view; made by the first build or setCustomMarkets(). */
    StockTreeModel *model = nullptr;
    /** The filter of the next build. */
    EStockListFilterType filter = eFilterAll;
    /** Whether builds make instrument rows; setShowInstruments() changes it. */
    bool showInstruments;

    StockTreeMarkets markets;
    StockTreeAddedRows added;
    StockTreeHistoryNode history;
    /** Find as you type; made by the constructor once the view exists. */
    std::unique_ptr<TreeSearch> search;

    // StockTreeViewHost
    QStandardItem *itemOf(const QModelIndex &shown) const override;
    QString instrumentKey(const QStandardItem *row) const override;
    QStringList checkedInstrumentKeys() const override;
    QStringList checkPastedCodes(const QString &text) override;
};

} // namespace TC

#endif // TC_CSTOCKTREEWIDGETPRIVATE_H
