/*
 * Answers stock queries from the shared store. Lists are copied into the caller's map, replacing
 * markets of the same name and keeping others, while the records themselves stay shared.
 */
#include "StockListQuery.h"

#include "CMarketDataStore.h"

void queryStockList(std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> &lists)
{
    for (const auto &entry : CSingletonT<CMarketDataStore>::instance()->instrumentLists())
        lists[entry.first] = entry.second;
}

bool isIndexEx(const std::string &market, const std::string &code)
{
    return CSingletonT<CMarketDataStore>::instance()->isIndex(market, code);
}

// Code comes first: market "sh" and code "600000" give "600000.sh".
std::string kqStockKey(const std::string &market, const std::string &code)
{
    std::string key;
    key.reserve(code.size() + 1 + market.size());
    key.append(code).append(1, '.').append(market);
    return key;
}
