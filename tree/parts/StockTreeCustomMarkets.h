// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREECUSTOMMARKETS_H
#define TC_STOCKTREECUSTOMMARKETS_H

#include <QtCore/QStringList>

namespace TC {

class StockTreeMarkets;
class StockTreeModel;

/** The tree as a flat list of markets the host chose: one checkable row per code. */
class StockTreeCustomMarkets
{
public:
    /**
     * Appends a row per code of @p codes to @p model (emptied by the caller),
     * showing the code and its name, and records each in @p markets.
     */
    static void fill(StockTreeModel &model, StockTreeMarkets &markets, const QStringList &codes);
};

} // namespace TC

#endif // TC_STOCKTREECUSTOMMARKETS_H
