// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_VIEWSETTINGS_H
#define TC_BENCH_VIEWSETTINGS_H

class QTreeView;

namespace Bench {

/**
 * Gives a peer's view the settings of the module's own view: no header,
 * uniform row heights and the tree's style sheet. Every subject is measured
 * with them, so that no ratio comes from a view setting.
 */
void applyViewSettings(QTreeView *view);

} // namespace Bench

#endif // TC_BENCH_VIEWSETTINGS_H
