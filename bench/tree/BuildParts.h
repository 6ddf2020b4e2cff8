// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_BUILDPARTS_H
#define TC_BENCH_BUILDPARTS_H

#include "Scenario.h"

#include <vector>

namespace Bench {

/**
 * Rows that take the build apart, measured once per round rather than per
 * subject: the host's queries alone, the row texts alone, and the bare
 * allocation of the same rows (prototype copies with their texts, appended
 * per parent, no model, no view). The build minus the host's queries is the
 * module's own part; set against the last two it says what it costs beyond
 * making the rows at all.
 */
std::vector<Scenario> buildParts();

} // namespace Bench

#endif // TC_BENCH_BUILDPARTS_H
