// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TESTS_INSTRUMENTRECORD_H
#define TC_TESTS_INSTRUMENTRECORD_H

// The one way tests, fuzzers and benchmarks make the host's instrument records.

#include <CInstrumentDetail.h>

#include <memory>
#include <string>

namespace TestRecords {

/** A record of @p code in @p market, shown as @p name (all UTF-8). */
inline std::shared_ptr<CInstrumentDetail> record(const std::string &market, const std::string &code,
                                                 const std::string &name)
{
    auto r = std::make_shared<CInstrumentDetail>();
    r->marketCode = market;
    r->instrumentCode = code;
    r->instrumentName = name;
    return r;
}

} // namespace TestRecords

#endif // TC_TESTS_INSTRUMENTRECORD_H
