/*
 * Passes type questions to the shared market data store and keeps no data itself; an instrument
 * without recorded types gives false.
 */
#include "StockTypeCenter.h"

#include "CMarketDataStore.h"

template <> StockTypeCenter *CSingletonT<StockTypeCenter>::instance()
{
    static StockTypeCenter *center = new StockTypeCenter;
    return center;
}

bool StockTypeCenter::isTypedStock(int type, const std::string &market, const std::string &code) const
{
    return CSingletonT<CMarketDataStore>::instance()->hasType(type, market, code);
}
