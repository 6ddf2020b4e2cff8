// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CMarketNameConfig.h"

CMarketNameConfig::CMarketNameConfig(const QMap<QString, QString> &names)
    : m_names(names)
{}
