// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_HISTORYCONTRACTCODES_H
#define TC_HISTORYCONTRACTCODES_H

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace TC {
namespace HistoryContracts {

/**
 * The contract codes of a "stocklist" value: the items between commas, with
 * every whitespace character (QChar::isSpace) removed, also inside an item;
 * items left empty are skipped. Codes keep their case and order; a code listed
 * twice comes twice.
 */
QStringList contractCodes(const QString &value);

} // namespace HistoryContracts
} // namespace TC

#endif // TC_HISTORYCONTRACTCODES_H
