// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The stand-in's answers to the market-data calls of the contract, all taken
// from the data store. The contract's own files hold only what does not
// depend on where the data comes from, so they never include the store.
#include "CMarketDataStore.h"
#include "DataCenter.h"
#include "StockListQuery.h"
#include "StockTypeCenter.h"
#include "StoreLoaded_p.h"

#include <QtCore/QDebug>

void queryStockList(std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> &lists)
{
    const CMarketDataStore::InstrumentLists &stored = CSingletonT<CMarketDataStore>::instance()->instrumentLists();
    // The tree asks for the lists when it is built: an empty store that
    // nothing ever filled is a host that forgot the data step, which would
    // otherwise only show as an empty tree. Said once per process.
    static bool warned = false;
    if (stored.empty() && !warned && !StandIn::instrumentDataEverGiven()) {
        warned = true;
        qWarning("tchost: a tree is built but no instrument data was loaded; load a data file with "
                 "CSingletonT<CMarketDataStore>::instance()->loadFile(path) before building a tree "
                 "(format: docs/host-data.md)");
    }
    for (const auto &entry : stored)
        lists[entry.first] = entry.second;
}

bool isIndexEx(const std::string &market, const std::string &code)
{
    return CSingletonT<CMarketDataStore>::instance()->isIndex(market, code);
}

CMarketNameConfig *getMarketNameConfig()
{
    return CSingletonT<CMarketDataStore>::instance()->marketNameConfig();
}

bool StockTypeCenter::isTypedStock(int type, const std::string &market, const std::string &code) const
{
    return CSingletonT<CMarketDataStore>::instance()->hasType(type, market, code);
}

std::shared_ptr<CInstrumentDetail> DataCenter::getInstrument(const std::string &key) const
{
    return CSingletonT<CMarketDataStore>::instance()->findByKey(key);
}
