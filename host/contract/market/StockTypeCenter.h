// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef STOCKTYPECENTER_H
#define STOCKTYPECENTER_H

#include "CSingletonT.h"
#include "tchost_global.h"

#include <string>

/**
 * @brief The host's classification of instruments into numbered types,
 * reached through CSingletonT<StockTypeCenter>::instance().
 *
 * Types used by the instrument tree: 100003 stocks; 100016, 100004, 126,
 * 100017, 100015, 100013 funds, bonds, repos, warrants and ETFs.
 */
class TCHOST_EXPORT StockTypeCenter
{
public:
    enum EStockType {
        eTypeStock = 100003,
        eTypeFund = 100016,
        eTypeBond = 100004,
        eTypeRepo = 126,
        eTypeWarrant = 100017,
        eTypeEtf = 100015,
        eTypeLof = 100013
    };

    /** Whether instrument @p code of @p market belongs to type @p type. */
    bool isTypedStock(int type, const std::string &market, const std::string &code) const;
};

template<> TCHOST_EXPORT StockTypeCenter *CSingletonT<StockTypeCenter>::instance();

#endif // STOCKTYPECENTER_H
