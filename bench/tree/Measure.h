// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_MEASURE_H
#define TC_BENCH_MEASURE_H

#include <QtCore/QString>

#include <functional>

namespace Bench {

/** Runs posted events, timers and deferred deletions until nothing is left to do. */
void settle();

/** Bytes the C library's allocator has handed out (heap and mapped chunks). */
double allocatedBytes();

/** Wall time of @p operation in milliseconds. */
double elapsedMs(const std::function<void()> &operation);

/** True when running under valgrind: then instruction counts replace times. */
bool underCallgrind();

/** Counts the instructions of @p operation alone, dumped under @p label. */
void countInstructions(const QString &label, const std::function<void()> &operation);

} // namespace Bench

#endif // TC_BENCH_MEASURE_H
