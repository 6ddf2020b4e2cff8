// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CINSTRUMENTDETAIL_H
#define CINSTRUMENTDETAIL_H

#include <string>

/**
 * @brief The host's record of one instrument, shared as
 * std::shared_ptr<CInstrumentDetail>.
 *
 * Strings are UTF-8.
 */
struct CInstrumentDetail
{
    std::string marketCode; ///< market code of the instrument list ("SH", "SF", ...)
    std::string instrumentCode; ///< code within the market ("600000")
    std::string instrumentName; ///< display name ("浦发银行")
    std::string pinyin; ///< initials for keyboard look-up, may be empty
    double priceTick = 0.01; ///< smallest price step
};

#endif // CINSTRUMENTDETAIL_H
