// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CMarketDataStore.h"

#include "StockKey.h"
#include "StoreLoaded_p.h"

#include <algorithm>

template<> CMarketDataStore *CSingletonT<CMarketDataStore>::instance()
{
    // Not deleted at exit, so the pointer stays good for code that runs during static destruction.
    static CMarketDataStore *store = new CMarketDataStore;
    return store;
}

namespace StandIn {

namespace {
bool instrumentDataGiven = false;
}

void noteInstrumentDataGiven()
{
    instrumentDataGiven = true;
}

bool instrumentDataEverGiven()
{
    return instrumentDataGiven;
}

} // namespace StandIn

CMarketDataStore::CMarketDataStore() = default;
CMarketDataStore::~CMarketDataStore() = default;

void CMarketDataStore::reset()
{
    m_lists.clear();
    m_names.reset();
    m_attributes.clear();
    // m_lastAttributes pointed into the map just cleared. The note that data was once given is
    // left set.
    forgetLastLookUp();
    m_byKey.clear();
    m_byKeyValid = false;
}

void CMarketDataStore::setInstruments(const std::string &market, InstrumentList instruments)
{
    m_lists[market] = std::move(instruments);
    // The old index keeps replaced records alive until the next findByKey() rebuilds it.
    m_byKeyValid = false;
    StandIn::noteInstrumentDataGiven();
}

void CMarketDataStore::clearInstruments()
{
    m_lists.clear();
    m_byKey.clear();
    m_byKeyValid = false;
}

void CMarketDataStore::setMarketNames(const QMap<QString, QString> &names)
{
    m_names.emplace(names);
}

void CMarketDataStore::removeMarketNames()
{
    m_names.reset();
}

// The pointer leads into m_names itself, so it must not be used after removeMarketNames() or
// reset().
CMarketNameConfig *CMarketDataStore::marketNameConfig()
{
    return m_names ? &*m_names : nullptr;
}

std::string CMarketDataStore::attributeKey(const std::string &market, const std::string &code)
{
    // A unit separator cannot occur in market codes, so the pair stays unique.
    std::string key;
    key.reserve(market.size() + 1 + code.size());
    key.append(market).append(1, '\x1f').append(code);
    return key;
}

const CMarketDataStore::Attributes *CMarketDataStore::attributes(const std::string &market,
                                                                 const std::string &code) const
{
    // Misses are remembered too: m_lastValid with a null entry means the instrument has no
    // attributes.
    if (m_lastValid && code == m_lastCode && market == m_lastMarket)
        return m_lastAttributes;
    const auto it = m_attributes.find(attributeKey(market, code));
    m_lastAttributes = it == m_attributes.end() ? nullptr : &it->second;
    m_lastMarket = market;
    m_lastCode = code;
    m_lastValid = true;
    return m_lastAttributes;
}

void CMarketDataStore::forgetLastLookUp()
{
    // Entries are added, replaced or dropped: a remembered answer may be stale.
    m_lastValid = false;
    m_lastAttributes = nullptr;
}

void CMarketDataStore::setTypes(const std::string &market, const std::string &code, std::vector<int> types)
{
    forgetLastLookUp();
    // An existing entry keeps its index flag; a new one starts with false.
    m_attributes[attributeKey(market, code)].types = std::move(types);
}

bool CMarketDataStore::hasType(int type, const std::string &market, const std::string &code) const
{
    const Attributes *a = attributes(market, code);
    return a && std::find(a->types.begin(), a->types.end(), type) != a->types.end();
}

void CMarketDataStore::setIndex(const std::string &market, const std::string &code, bool index)
{
    forgetLastLookUp();
    m_attributes[attributeKey(market, code)].index = index;
}

bool CMarketDataStore::isIndex(const std::string &market, const std::string &code) const
{
    const Attributes *a = attributes(market, code);
    return a && a->index;
}

std::shared_ptr<CInstrumentDetail> CMarketDataStore::findByKey(const std::string &key) const
{
    if (!m_byKeyValid) {
        m_byKey.clear();
        for (const auto &entry : m_lists) {
            for (const auto &record : entry.second) {
                // emplace() keeps the first record of a key, in market order and then list order.
                // The key takes the record's own marketCode, which may differ from the market it
                // is listed under.
                if (record)
                    m_byKey.emplace(kqStockKey(record->marketCode, record->instrumentCode), record);
            }
        }
        m_byKeyValid = true;
    }
    const auto it = m_byKey.find(key);
    return it == m_byKey.end() ? nullptr : it->second;
}
