#ifndef TC_TESTS_TREESCENARIO_H
#define TC_TESTS_TREESCENARIO_H

#include "ChoiceSource.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace TreeReference {

/**
 * A random host data set for the differential runs: markets with and without
 * categories (SH and SZ share their category texts), instruments with
 * duplicate codes and texts, odd code bytes, a market-name table with missing,
 * empty and repeated names (or none at all), and an expired-contracts file.
 */
class TreeScenario
{
public:
    /**
     * Fills the host layer's store from @p choices, with at most
     * @p maxInstruments instruments per market, and writes the
     * expired-contracts file that "../config/HistoryContracts.ini" names
     * relative to @p baseDirectory (or removes it).
     */
    static void load(ChoiceSource &choices, int maxInstruments, const QString &baseDirectory);

    /** Texts that keys, entries and custom markets are drawn from besides the tree's own. */
    static const QStringList &extraTexts();
    static const QStringList &customMarketCodes();
};

} // namespace TreeReference

#endif // TC_TESTS_TREESCENARIO_H
