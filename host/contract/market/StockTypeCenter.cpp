/*
 * Creates the shared StockTypeCenter on the first call; held by plain pointer, it outlives static
 * destruction at exit.
 */
#include "StockTypeCenter.h"

template <> StockTypeCenter *CSingletonT<StockTypeCenter>::instance()
{
    static StockTypeCenter *center = new StockTypeCenter;
    return center;
}
