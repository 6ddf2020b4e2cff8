/*
 * Wraps the market-name table and gives callers the store's current one, or null.
 */
#include "CMarketNameConfig.h"

#include "CMarketDataStore.h"

CMarketNameConfig::CMarketNameConfig(const QMap<QString, QString> &names)
    : m_names(names)
{
}

CMarketNameConfig *getMarketNameConfig()
{
    return CSingletonT<CMarketDataStore>::instance()->marketNameConfig();
}
