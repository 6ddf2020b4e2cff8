// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef STOCKKEY_H
#define STOCKKEY_H

#include "tchost_global.h"

#include <string>

/**
 * The host's key of an instrument, the same for the same market and code:
 * "<code>.<market>" (for example "600000.SH"). DataCenter resolves it.
 * StockListQuery.h includes this header, so the key comes with the lists.
 */
TCHOST_EXPORT std::string kqStockKey(const std::string &market, const std::string &code);

#endif // STOCKKEY_H
