// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "DataCenter.h"

namespace {
// Creates the single DataCenter on first use and deletes it on request.
DataCenter *g_dataCenter = nullptr;
}

template<> DataCenter *CManualSingletonT<DataCenter>::instance()
{
    if (!g_dataCenter)
        g_dataCenter = new DataCenter;
    return g_dataCenter;
}

template<> void CManualSingletonT<DataCenter>::destroyInstance()
{
    delete g_dataCenter;
    // Lets a later instance() build a new object.
    g_dataCenter = nullptr;
}
