// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_RUNNER_H
#define TC_BENCH_RUNNER_H

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <vector>

namespace Bench {

/** The runs of one row by one subject: call times, event times (ms) and bytes per instrument. */
struct Sample
{
    std::vector<double> call;
    std::vector<double> events;
    QString failure; // the first failed check, if any
};

// size -> row -> subject -> runs
using Results = std::map<int, std::map<QString, std::map<QString, Sample>>>;

struct RunSettings
{
    int repeat = 5;
    double budgetMs = 4000; // per row and subject; at least one run is made
    QStringList subjects;
    QStringList rows; // run the rows whose names start with one of these; empty: all
    bool wideShapes = false; // run the rows with data shapes of their own
    int smallestSize = 0; // ... at this size only
};

class TreeSubject;

/** Shows @p subject's widget the way every subject is shown for the rows; then settles if @p settled. */
void showSubject(TreeSubject &subject, bool settled = true);

/** Subject name under which the rows that measure one part of the build alone are kept. */
QString aloneSubject();

/**
 * Loads the synthetic data of @p size instruments, builds every subject and
 * runs every row round by round, the subjects interleaved in an order that
 * turns by one each round, checking the tree after each run. Returns false
 * when a check failed (the failures are printed and kept in @p results).
 */
bool runSize(int size, const RunSettings &settings, Results &results);

} // namespace Bench

#endif // TC_BENCH_RUNNER_H
