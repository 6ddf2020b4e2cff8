// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_REPORT_H
#define TC_BENCH_REPORT_H

#include "Runner.h"

class QTextStream;

namespace Bench {

/** The median of @p values, or -1 for none. */
double median(std::vector<double> values);

/** Per size: the call times with the module's ratios to the batched floor, then the event times. */
void printTables(const Results &results, QTextStream &out);

/** The build taken apart: with and without the host's queries, against the rows allocated bare. */
void printBuildParts(const Results &results, QTextStream &out);

/** The targets at the largest size, and the growth of every row from a tenth of it. */
void printTargets(const Results &results, QTextStream &out);

/** size,"row",subject,call,events (medians, ms; bytes for the memory row). */
void writeCsv(const Results &results, const QString &path);

} // namespace Bench

#endif // TC_BENCH_REPORT_H
