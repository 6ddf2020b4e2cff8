// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef ESTOCKLISTFILTERTYPE_H
#define ESTOCKLISTFILTERTYPE_H

namespace TC {

/**
 * What a build of CStockTreeWidget shows. Any other value builds as
 * eFilterAll.
 */
enum EStockListFilterType : int {
    /** Every named market; SH and SZ with stocks, funds/bonds/... and indices. */
    eFilterAll = 0,
    /** SH and SZ with their stocks only. */
    eFilterStock = 1,
    /** SH and SZ with their stocks and an empty "过期股票" category. */
    eFilterStockWithExpired = 2,
    /** SH and SZ with their stocks, and HK. */
    eFilterStockWithHK = 3
};

} // namespace TC

#endif // ESTOCKLISTFILTERTYPE_H
