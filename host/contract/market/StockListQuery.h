// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef STOCKLISTQUERY_H
#define STOCKLISTQUERY_H

#include "CInstrumentDetail.h"
#include "StockKey.h"
#include "tchost_global.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/**
 * Fills @p lists with the host's instrument lists: market code to the
 * market's records, in the host's order. Entries already in @p lists under
 * the same codes are replaced.
 */
TCHOST_EXPORT void queryStockList(std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> &lists);

/** Whether the instrument @p code of @p market is an index. */
TCHOST_EXPORT bool isIndexEx(const std::string &market, const std::string &code);

#endif // STOCKLISTQUERY_H
