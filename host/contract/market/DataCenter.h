// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef DATACENTER_H
#define DATACENTER_H

#include "CInstrumentDetail.h"
#include "CManualSingletonT.h"
#include "tchost_global.h"

#include <memory>
#include <string>

/**
 * @brief The host's instrument look-up, reached through
 * CManualSingletonT<DataCenter>::instance().
 */
class TCHOST_EXPORT DataCenter
{
public:
    /** The record for a key made by kqStockKey() (UTF-8), or null if there is none. */
    std::shared_ptr<CInstrumentDetail> getInstrument(const std::string &key) const;
};

template<> TCHOST_EXPORT DataCenter *CManualSingletonT<DataCenter>::instance();
template<> TCHOST_EXPORT void CManualSingletonT<DataCenter>::destroyInstance();

#endif // DATACENTER_H
