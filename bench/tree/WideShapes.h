// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_WIDESHAPES_H
#define TC_BENCH_WIDESHAPES_H

#include "Runner.h"
#include "Scenario.h"

#include <QtCore/QTextStream>

#include <vector>

namespace Bench {

/**
 * Rows on two shapes of their own, where one bulk change reaches many parents
 * of one child each: checkAll over markets of one instrument, and a click on
 * the root of the expanded expired-contracts node of sections of one
 * contract each. Each at 10,000 and 100,000 parents; run with --wide-shapes.
 */
std::vector<Scenario> wideShapes();

/** The time per parent at 100,000 against 10,000, for every subject. */
void printWideShapes(const Results &results, QTextStream &out);

} // namespace Bench

#endif // TC_BENCH_WIDESHAPES_H
