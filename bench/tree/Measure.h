#ifndef TC_BENCH_MEASURE_H
#define TC_BENCH_MEASURE_H

#include <QtCore/QString>

#include <functional>
#include <vector>

namespace Bench {

/** Runs posted events and deferred deletions until nothing is left to do. */
void settle();

/** Bytes the C library's allocator has handed out (heap and mapped chunks). */
double allocatedBytes();

/**
 * Median wall time of @p operation in milliseconds over up to @p repeat runs
 * (fewer once they have taken @p budgetMs), each after @p prepare and
 * settle(), neither of which is timed.
 */
double medianMs(int repeat, double budgetMs, const std::function<void()> &prepare,
                const std::function<void()> &operation);

/** True when running under valgrind: then instruction counts replace times. */
bool underCallgrind();

/** Counts the instructions of @p operation alone, dumped under @p label. */
void countInstructions(const QString &label, const std::function<void()> &operation);

} // namespace Bench

#endif // TC_BENCH_MEASURE_H
