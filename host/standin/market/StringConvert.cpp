// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StringConvert.h"

QString sToQs(const std::string &text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}
