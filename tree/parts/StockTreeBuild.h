// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEBUILD_H
#define TC_STOCKTREEBUILD_H

#include "EStockListFilterType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct CInstrumentDetail;

namespace TC {

class StockTreeMarkets;
class StockTreeModel;

/**
 * One build of the tree from the host's instrument lists: a market node per
 * list whose market the name table names (filtered), the SH and SZ markets
 * split into categories, the instruments below as "code name" rows.
 */
class StockTreeBuild
{
public:
    /** Reads the host's lists; false if there are none, and then a build changes nothing. */
    bool readHostLists();

    /**
     * Appends the markets to @p model (emptied by the caller) and records
     * them in @p markets. With @p showInstruments false only market and
     * category rows are made.
     */
    void fill(StockTreeModel &model, StockTreeMarkets &markets, EStockListFilterType filter,
              bool showInstruments) const;

private:
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> m_lists;
};

} // namespace TC

#endif // TC_STOCKTREEBUILD_H
