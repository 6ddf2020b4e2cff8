// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTypeCenter.h"

template<> StockTypeCenter *CSingletonT<StockTypeCenter>::instance()
{
    static StockTypeCenter *center = new StockTypeCenter;
    return center;
}
