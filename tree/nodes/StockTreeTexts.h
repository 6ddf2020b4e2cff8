// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREETEXTS_H
#define TC_STOCKTREETEXTS_H

// The market codes and fixed texts of the instrument tree, in one place.

#include <QtCore/QLatin1String>

namespace TC {
namespace StockTreeTexts {

// Market codes. "SH" and "SZ" are split into categories and qualify the keys
// of setItemChecked; "HK" is kept by the filter eFilterStockWithHK; "IB" and
// "WI" have fixed names among custom markets. The lengths are spelled out:
// the pointer-only constructor calls strlen, which clang does not take as a
// constant expression.
constexpr QLatin1String kShanghai("SH", 2);
constexpr QLatin1String kShenzhen("SZ", 2);
constexpr QLatin1String kHongKong("HK", 2);
constexpr QLatin1String kInterbank("IB", 2);
constexpr QLatin1String kWind("WI", 2);

/** A list code that the name table names under another market key. */
struct MarketKeyAlias
{
    const char *listCode;
    const char *marketKey;
};
constexpr MarketKeyAlias kMarketKeyAliases[] = {
    {"SF", "SHFE"}, {"DF", "DCE"}, {"ZF", "CZCE"}, {"IF", "CFFEX"}, {"HKEX", "HKIF"}};

/** The object name the widget gives itself (through CBaseWidget). */
constexpr QLatin1String kWidgetName("common_ui_widget", 16);

// The file of expired contracts, as passed to the host's reader, and the key
// of a section's contract codes.
constexpr char kHistoryContractsFile[] = "../config/HistoryContracts.ini";
constexpr char kStockListKey[] = "stocklist";

// Fixed texts, UTF-8 (QString::fromUtf8): the expired-contracts node, the
// categories of the "SH" and "SZ" markets, and the names that the custom
// markets "IB" (when the name table has none) and "WI" are shown with.
constexpr char kHistoryRoot[] = "过期/退市/申万指数合约";
constexpr char kStockCategory[] = "股票";
constexpr char kExpiredCategory[] = "过期股票";
constexpr char kFundCategory[] = "基金，债券，回购，权证，ETF";
constexpr char kIndexCategory[] = "指数";
constexpr char kInterbankName[] = "银行间";
constexpr char kWindName[] = "WIND指数";

} // namespace StockTreeTexts
} // namespace TC

#endif // TC_STOCKTREETEXTS_H
