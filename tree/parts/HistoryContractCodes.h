// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_HISTORYCONTRACTCODES_H
#define TC_HISTORYCONTRACTCODES_H

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string>

namespace TC {
namespace HistoryContracts {

/**
 * The contract codes of a "stocklist" value: the items between commas, with
 * every whitespace character (QChar::isSpace) removed, also inside an item;
 * items left empty are skipped. Codes keep their case and order; a code listed
 * twice comes twice.
 */
QStringList contractCodes(const QString &value);

/**
 * The first @p maximum codes of a "stocklist" value as the host's reader
 * hands it over, before sToQs: the same codes as contractCodes(sToQs(value)),
 * cut after @p maximum. Only as much of the value is converted and looked at
 * as those codes need, so time and memory follow the codes kept, not the
 * length of the value.
 */
QStringList contractCodes(const std::string &value, int maximum);

} // namespace HistoryContracts
} // namespace TC

#endif // TC_HISTORYCONTRACTCODES_H
