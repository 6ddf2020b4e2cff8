// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CMARKETNAMECONFIG_H
#define CMARKETNAMECONFIG_H

#include "tchost_global.h"

#include <QtCore/QMap>
#include <QtCore/QString>

/**
 * @brief The host's table of market display names, market code to name.
 */
class TCHOST_EXPORT CMarketNameConfig
{
public:
    CMarketNameConfig() = default;
    explicit CMarketNameConfig(const QMap<QString, QString> &names);

    /** Market code ("SH", "SHFE", "HKIF", ...) to display name. */
    const QMap<QString, QString> &getDataMap() const { return m_names; }
    void setDataMap(const QMap<QString, QString> &names) { m_names = names; }

private:
    QMap<QString, QString> m_names;
};

/**
 * The host's market-name table, or null while the host has none
 * (CMarketDataStore::setMarketNames / removeMarketNames decide which).
 */
TCHOST_EXPORT CMarketNameConfig *getMarketNameConfig();

#endif // CMARKETNAMECONFIG_H
