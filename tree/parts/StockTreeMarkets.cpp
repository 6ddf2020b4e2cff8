// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeMarkets.h"

#include <CMarketNameConfig.h>

namespace TC {

StockTreeMarkets::StockTreeMarkets()
{
    if (const CMarketNameConfig *names = getMarketNameConfig())
        m_names = names->getDataMap();
}

} // namespace TC
