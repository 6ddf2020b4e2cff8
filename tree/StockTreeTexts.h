#ifndef TC_STOCKTREETEXTS_H
#define TC_STOCKTREETEXTS_H

// The market codes and fixed texts of the instrument tree, in one place.

#include <QtCore/QLatin1String>
#include <QtCore/QString>

namespace TC {
namespace StockTreeTexts {

// Market codes. "SH" and "SZ" are split into categories and qualify the keys
// of setItemChecked; "HK" is kept by the filter eFilterStockWithHK; "IB" and
// "WI" have fixed names among custom markets.
constexpr QLatin1String kShanghai("SH");
constexpr QLatin1String kShenzhen("SZ");
constexpr QLatin1String kHongKong("HK");
constexpr QLatin1String kInterbank("IB");
constexpr QLatin1String kWind("WI");

/** A list code that the name table names under another market key. */
struct MarketKeyAlias
{
    const char *listCode;
    const char *marketKey;
};
constexpr MarketKeyAlias kMarketKeyAliases[] = {
    {"SF", "SHFE"}, {"DF", "DCE"}, {"ZF", "CZCE"}, {"IF", "CFFEX"}, {"HKEX", "HKIF"}};

/** The object name every toolkit widget of this kind carries. */
constexpr QLatin1String kWidgetName("common_ui_widget");

// The file of expired contracts, as passed to the host's reader, and the key
// of a section's contract codes.
constexpr char kHistoryContractsFile[] = "../config/HistoryContracts.ini";
constexpr char kStockListKey[] = "stocklist";

inline const QString &historyRootText()
{
    static const QString text = QString::fromUtf8("过期/退市/申万指数合约");
    return text;
}

// The categories of the "SH" and "SZ" markets.
inline const QString &stockCategoryText()
{
    static const QString text = QString::fromUtf8("股票");
    return text;
}

inline const QString &expiredCategoryText()
{
    static const QString text = QString::fromUtf8("过期股票");
    return text;
}

inline const QString &fundCategoryText()
{
    static const QString text = QString::fromUtf8("基金，债券，回购，权证，ETF");
    return text;
}

inline const QString &indexCategoryText()
{
    static const QString text = QString::fromUtf8("指数");
    return text;
}

// The names that custom markets "IB" and "WI" are shown with.
inline const QString &interbankName()
{
    static const QString text = QString::fromUtf8("银行间");
    return text;
}

inline const QString &windName()
{
    static const QString text = QString::fromUtf8("WIND指数");
    return text;
}

} // namespace StockTreeTexts
} // namespace TC

#endif // TC_STOCKTREETEXTS_H
