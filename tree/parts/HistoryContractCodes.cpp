// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "HistoryContractCodes.h"

#include <StringConvert.h>

#include <algorithm>
#include <limits>

namespace TC {
namespace HistoryContracts {

namespace {

// What is left of @p item without its whitespace.
QString withoutSpaces(const QChar *item, int length)
{
    const QChar *const end = item + length;
    if (std::none_of(item, end, [](QChar c) { return c.isSpace(); }))
        return QString(item, length);
    // simplified() turns every run of whitespace into one blank; removing the
    // blanks then removes all whitespace.
    QString text = QString(item, length).simplified();
    text.remove(QLatin1Char(' '));
    return text;
}

// Appends the codes of @p text to @p codes until they are @p maximum.
void takeCodes(const QString &text, int maximum, QStringList &codes)
{
    const QChar *item = text.constData();
    const QChar *const end = item + text.size();
    while (item != end && codes.size() < maximum) {
        const QChar *comma = std::find(item, end, QLatin1Char(','));
        const QString code = withoutSpaces(item, int(comma - item));
        if (!code.isEmpty())
            codes << code;
        item = comma == end ? end : comma + 1;
    }
}

} // namespace

QStringList contractCodes(const QString &value)
{
    QStringList codes;
    takeCodes(value, std::numeric_limits<int>::max(), codes);
    return codes;
}

QStringList contractCodes(const std::string &value, int maximum)
{
    QStringList codes;
    // Only the start of the value is converted, cut just after a comma: up to
    // there it reads as in the whole value (a comma byte is a comma in every
    // encoding the host's text may be in, and it ends any character before
    // it). A start too short for the codes wanted is taken twice as long.
    std::size_t wanted = std::size_t(std::max(maximum, 0)) * 16 + 16;
    while (maximum > 0) {
        std::size_t cut = value.size();
        if (wanted < value.size()) {
            const std::size_t comma = value.find(',', wanted);
            if (comma != std::string::npos)
                cut = comma + 1;
        }
        codes.clear();
        takeCodes(sToQs(cut == value.size() ? value : value.substr(0, cut)), maximum, codes);
        if (codes.size() >= maximum || cut == value.size())
            break;
        wanted = cut * 2;
    }
    return codes;
}

} // namespace HistoryContracts
} // namespace TC
