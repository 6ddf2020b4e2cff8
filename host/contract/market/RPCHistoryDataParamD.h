// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef RPCHISTORYDATAPARAMD_H
#define RPCHISTORYDATAPARAMD_H

#include <string>
#include <vector>

/**
 * @brief A request for history data, sent by the host to its data server.
 *
 * markets and stockLists are parallel: stockLists[i] are the instrument codes
 * requested in markets[i].
 */
struct RPCHistoryDataParamD
{
    std::vector<std::string> markets; ///< market codes, UTF-8
    int period = 0; ///< bar period in seconds; 0 = daily
    std::string beginDate; ///< "yyyyMMdd", empty = from the first bar
    std::string endDate; ///< "yyyyMMdd", empty = up to today
    std::vector<std::vector<std::string>> stockLists; ///< codes per entry of markets
};

#endif // RPCHISTORYDATAPARAMD_H
