// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef STORELOADED_P_H
#define STORELOADED_P_H

// Whether instrument data ever reached the stand-in's store in this process,
// so that a host that builds a tree before loading any hears of it once. Kept
// outside CMarketDataStore so that the exported class keeps its layout.
namespace StandIn {

/** Records that instrument lists were set from code or loaded from data. */
void noteInstrumentDataGiven();
/** Whether noteInstrumentDataGiven() was ever called. */
bool instrumentDataEverGiven();

} // namespace StandIn

#endif // STORELOADED_P_H
