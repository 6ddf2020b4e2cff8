// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockKey.h"

std::string kqStockKey(const std::string &market, const std::string &code)
{
    std::string key;
    key.reserve(code.size() + 1 + market.size());
    key.append(code).append(1, '.').append(market);
    return key;
}
