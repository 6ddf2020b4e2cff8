// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_INSTRUMENTKEYS_H
#define TC_INSTRUMENTKEYS_H

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QStandardItem;

namespace TC {

class CSuppleDialogTreeItem;
class StockTreeAddedRows;
class StockTreeMarkets;
class StockTreeModel;

/**
 * The host's keys of the tree's instrument rows, as a host writes them
 * ("600000.SH", "00700.HK", "cu2505.SHFE"): for an instrument of a build,
 * kqStockKey() of the key its market is recorded under and its code; for an
 * instrument the host added, the key it was added under. Rows that are no
 * instrument (markets, categories, data entries, custom markets, the expired
 * contracts) have none. A view over the model and the parts that know the
 * markets and the added rows; made when needed, it holds nothing itself.
 */
class InstrumentKeys
{
public:
    InstrumentKeys(const StockTreeModel &model, const StockTreeMarkets &markets, const StockTreeAddedRows &added);

    /** The key of instrument row @p row of the model, or an empty string. */
    QString keyOf(const QStandardItem *row) const;
    /** The keys of the checked instruments, in the tree's order, each once. */
    QStringList checkedKeys() const;

    /**
     * Every instrument row, in the tree's order, with the market it is in:
     * @p visit(row, market), the market's key for a build's instrument, the
     * record's market code for an added one (empty where none is known).
     */
    void forEachInstrument(const std::function<void(CSuppleDialogTreeItem *, const QString &)> &visit) const;

private:
    const StockTreeModel &m_model;
    const StockTreeMarkets &m_markets;
    const StockTreeAddedRows &m_added;
};

} // namespace TC

#endif // TC_INSTRUMENTKEYS_H
