#ifndef TC_BENCH_SYNTHETICMARKETS_H
#define TC_BENCH_SYNTHETICMARKETS_H

#include <QtCore/QString>
#include <QtCore/QVector>

#include <string>

/**
 * The benchmarks' instrument lists, the same for the same size on every run
 * and machine: SH and SZ each about 35% of the instruments (60% stocks, one
 * fourteenth indices, the rest funds), HK about 15% with no categories, and
 * four futures markets (SF, DF, ZF, IF) sharing the last 15%. At 200,000
 * instruments HK has 30,000 rows and the SH index category 5,000.
 */
class SyntheticMarkets
{
public:
    /** Fills the host layer's store with the lists and names for @p instruments instruments. */
    static void load(int instruments);

    /** The display name of a market key ("SH", "HK", "SHFE", ...). */
    static QString marketName(const std::string &key);
    /** The text of every SH stock, in list order. */
    static QVector<QString> shStockTexts(int instruments);
    /**
     * @p count keys for setItemChecked, drawn from all markets: instrument
     * texts, 5% of them naming nothing.
     */
    static QVector<QString> keys(int instruments, int count);
};

#endif // TC_BENCH_SYNTHETICMARKETS_H
