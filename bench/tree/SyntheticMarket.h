// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_SYNTHETICMARKET_H
#define TC_BENCH_SYNTHETICMARKET_H

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

namespace Bench {

/** Share of the instruments in each place of the tree. */
struct Shape
{
    // SH and SZ each: 25% stocks, 7.5% funds, 2.5% indices (35% in all).
    static constexpr double kStocks = 0.25;
    static constexpr double kFunds = 0.075;
    static constexpr double kIndices = 0.025;
    static constexpr double kHongKong = 0.15; // flat
    static constexpr double kFutures = 0.0375; // each of SF, DF, ZF, IF, flat
};

/**
 * Fills the host's market data with @p instruments synthetic instruments of
 * that shape, deterministically (the same count gives the same data): codes
 * unique per market, names of two to four CJK characters, types and index
 * flags that classify every SH and SZ instrument into its category.
 */
void loadSyntheticMarkets(int instruments);

/** Text of the category rows (0 stocks, 1 funds and the like, 2 indices), as the module shows them. */
QString categoryText(int category);

/** Display names of the markets, as the host's name table holds them. */
QString marketName(const char *key);

/** Text of the expired-contracts node's root, as the module shows it. */
QString contractsRootText();

/** Texts of the rows, in build order, under one market ("SH") and category (0..2, or -1 for flat markets). */
QStringList instrumentTexts(const char *market, int category);

/**
 * The host's lists walked and classified the way the tree's build does it
 * (the same queries, the same order): one call per row to show, with the
 * market key, its display name, the category (0 stocks, 1 funds, 2 indices,
 * -1 none: directly under the market) and the row's text.
 */
void forEachRow(const std::function<void(const QString &marketName, int category, const QString &text)> &row,
                const std::function<void(const QString &marketName, bool withCategories)> &market);

/**
 * The host's part of the build alone: the lists fetched and every SH and SZ
 * record classified by the same queries, in the same order, as the tree's
 * build makes them. Returns the number of records placed in a category.
 */
int classifyRecords();

/** The row texts alone, made as the build makes them, for every record; returns their number. */
int makeRowTexts();

/** The texts of the instrument rows grouped by their parent (a category or a flat market), in build order. */
QVector<QStringList> rowTextsByParent();

} // namespace Bench

#endif // TC_BENCH_SYNTHETICMARKET_H
