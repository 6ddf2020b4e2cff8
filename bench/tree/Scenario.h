// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_SCENARIO_H
#define TC_BENCH_SCENARIO_H

#include <QtCore/QHash>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>
#include <memory>
#include <vector>

class QStandardItem;

namespace Bench {

class TreeSubject;

/** What is known of the synthetic data at one size, the same for every subject. */
struct DataFacts
{
    int instruments = 0;
    int rows = 0; // every row of the built tree: markets, categories, instruments
    int topLevelRows = 0; // markets
    int categorised = 0; // SH and SZ instruments, each in one of their categories
    QHash<QString, int> rowsByText; // instrument texts, with the number of rows showing each
    QStringList keyTexts; // every instrument text, in build order
};

/** One subject at one size, with what its scenarios keep from run to run. */
struct Context
{
    TreeSubject *subject = nullptr; // null for a scenario that measures the host or Qt alone
    const DataFacts *facts = nullptr;
    QVector<QString> keys;
    QPersistentModelIndex row;
    std::shared_ptr<void> scratch;
};

/**
 * One row of the tables: an operation run the same way on every subject.
 *
 * The runner calls setUp once per subject, then, round by round and subject
 * by subject, prepare (not timed), run (timed), the event loop until it is
 * idle (timed as its own column) and check (not timed), then tearDown once.
 * check returns what is wrong with the tree after the run, or an empty
 * string when it holds exactly what the operation must give.
 */
struct Scenario
{
    explicit Scenario(const QString &rowName)
        : name(rowName)
    {}

    QString name;
    int repeat = 1; // runs: tcbench's --repeat times this
    bool beforeShow = false; // runs while the widgets are hidden (the build)
    bool alone = false; // measures one part of the work once per round, not each subject
    bool ownData = false; // brings its own data shape: runs with --wide-shapes, at the smallest size only
    std::function<void(Context &)> setUp;
    std::function<void(Context &)> prepare;
    std::function<void(Context &)> run;
    std::function<QString(Context &)> check;
    std::function<void(Context &)> tearDown;
};

/** Every scenario, in the order they run. Add a row by adding one here. */
std::vector<Scenario> scenarios();

/** Name of the row holding the memory per instrument that the build's runs allocated. */
QString memoryRow();

} // namespace Bench

#endif // TC_BENCH_SCENARIO_H
