// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "SearchQuery.h"

#include "PinyinTable.h"

#include <QtCore/QChar>

#include <cstdint>

namespace TC {

namespace {

// Folds text to one comparable form and tests a row against a typed query, first as a plain
// substring and then as a pinyin spelling of the row's start. The constructor folds and trims the
// query once; matches() expects a row folded the same way, and matchesText() does that folding for
// a caller that holds the text as shown. Since folding gives one unit per unit, a name position
// found in the raw text is valid in the folded one.
bool isLetterOrDigit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// Ideographs without a reading in the table can still be typed as themselves.
bool isIdeograph(char16_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// A reading's letter against a typed one: u-umlaut (v) is also typed as u.
bool sameLetter(char reading, char16_t typed)
{
    return char16_t(reading) == typed || (reading == 'v' && typed == u'u');
}

int lowestBit(std::uint64_t bits)
{
    return __builtin_ctzll(bits);
}

} // namespace

char16_t foldForSearch(char16_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    // U+FF21 less 0xFEE0 is 0x41, 'A', which is then lowered to 'a'.
    if (c >= 0xFF01 && c <= 0xFF5E) {
        c = char16_t(c - 0xFEE0);
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    }
    if (c == 0x3000)
        return u' ';
    if (c >= 0xD800 && c <= 0xDFFF)
        return c; // halves of a pair stay as they are
    if (isIdeograph(c))
        return c;
    return char16_t(QChar(c).toCaseFolded().unicode());
}

void appendFolded(const QString &text, std::u16string &out)
{
    const QChar *chars = text.constData();
    const int size = text.size();
    out.reserve(out.size() + size_t(size));
    for (int i = 0; i < size; ++i)
        out.push_back(foldForSearch(chars[i].unicode()));
}

SearchQuery::SearchQuery(const QString &text)
{
    // Trimming comes after folding, so an ideographic space at either end is dropped like a plain
    // one.
    appendFolded(text, m_text);
    const size_t first = m_text.find_first_not_of(u' ');
    if (first == std::u16string::npos) {
        m_text.clear();
        return;
    }
    m_text.erase(m_text.find_last_not_of(u' ') + 1);
    m_text.erase(0, first);
}

bool SearchQuery::narrows(const SearchQuery &wider) const
{
    // An empty query matches no row, so its matches can't serve as the wider set. Equal queries do
    // narrow each other.
    return !wider.isEmpty() && m_text.size() >= wider.m_text.size()
        && m_text.compare(0, wider.m_text.size(), wider.m_text) == 0;
}

bool SearchQuery::matches(std::u16string_view row, int nameStart) const
{
    if (m_text.empty())
        return false;
    if (row.find(m_text) != std::u16string_view::npos)
        return true;
    return spellsStart(row, nameStart);
}

bool SearchQuery::matchesText(const QString &row) const
{
    std::u16string folded;
    appendFolded(row, folded);
    return matches(folded, nameStart(row));
}

int SearchQuery::nameStart(const QString &row)
{
    const int space = row.indexOf(QLatin1Char(' '));
    return space < 0 ? 0 : space + 1;
}

bool SearchQuery::spellsStart(std::u16string_view row, int nameStart) const
{
    const int length = int(m_text.size());
    // Bit number length must exist in 64 bits, so 63 typed characters are the limit.
    if (length > 63)
        return false; // longer than any spelling of a name
    const char16_t *typed = m_text.data();
    const std::uint64_t done = std::uint64_t(1) << length;
    // Bit p: the first p typed characters are spelled by the characters so far.
    std::uint64_t reached = 1;
    const int size = int(row.size());
    for (int i = 0; i < size; ++i) {
        // The name gets a fresh start, alongside any spelling still running from the text's
        // beginning.
        if (i == nameStart)
            reached |= 1;
        if (!reached) {
            if (i >= nameStart)
                return false;
            // The spelling from the text's beginning has failed: jump to the name, less one for
            // the loop's increment.
            i = nameStart - 1;
            continue;
        }
        const char16_t c = row[size_t(i)];
        const std::uint16_t *ids = nullptr;
        const int count = PinyinTable::readings(c, &ids);
        if (!count && !isLetterOrDigit(c) && !isIdeograph(c))
            continue; // spaces, punctuation: passed over
        std::uint64_t next = 0;
        // With "pufa" typed and readings pu and fa, the first character sets bits 1 and 2; from
        // bit 2 the second sets 3 and 4, and bit 4 is done.
        for (std::uint64_t open = reached; open; open &= open - 1) {
            const int at = lowestBit(open);
            if (typed[at] == c)
                next |= std::uint64_t(1) << (at + 1);
            for (int k = 0; k < count; ++k) {
                const PinyinTable::Syllable s = PinyinTable::syllable(ids[k]);
                for (int j = 0; j < s.size && at + j < length && sameLetter(s.text[j], typed[at + j]); ++j)
                    next |= std::uint64_t(1) << (at + j + 1);
            }
        }
        if (next & done)
            return true;
        reached = next;
    }
    return false;
}

} // namespace TC
