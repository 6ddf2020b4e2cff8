// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "HistoryContractCodes.h"

namespace TC {
namespace HistoryContracts {

QStringList contractCodes(const QString &value)
{
    // simplified() turns every run of whitespace into one blank; removing the
    // blanks then removes all whitespace.
    QString text = value.simplified();
    text.remove(QLatin1Char(' '));
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace HistoryContracts
} // namespace TC
