// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_SEARCHQUERY_H
#define TC_SEARCHQUERY_H

#include <QtCore/QString>

#include <string>
#include <string_view>

namespace TC {

/**
 * Folds @p c for comparing: full-width ASCII forms (U+FF01 to U+FF5E) become
 * their ASCII letters, digits and signs, the ideographic space a space, and
 * letters their case-folded form. One UTF-16 unit gives one, so a folded text
 * has the positions of the original.
 */
char16_t foldForSearch(char16_t c);

/** Appends @p text, folded unit by unit, to @p out. */
void appendFolded(const QString &text, std::u16string &out);

/**
 * What the user typed into the tree's search, and the test of a row's text
 * against it.
 *
 * A row matches when its folded text contains the folded query (a code
 * prefix is one such case), or when the query spells the start of the row's
 * name (the text after the first space, or the whole text if it has none; a
 * spelling may also start at the text's beginning): each character of the
 * name takes, in order, a non-empty prefix of one of its readings (so full
 * syllables "pufa", initials "pfyh" and any mix), or itself; letters and
 * digits stand for themselves ("wka" for 万科A), u also spells u-umlaut, and
 * characters that are neither letters, digits nor ideographs are passed over.
 *
 * The spelling is matched character by character, keeping the set of query
 * positions reached so far (a bit per position), so a name with many
 * polyphones costs no more than the sum of its characters' readings.
 */
class SearchQuery
{
public:
    SearchQuery() = default;
    /** @p text folded, with white space at both ends dropped. */
    explicit SearchQuery(const QString &text);

    bool isEmpty() const { return m_text.empty(); }
    const std::u16string &folded() const { return m_text; }

    /** Whether every row that this query matches also matches @p wider (its prefix). */
    bool narrows(const SearchQuery &wider) const;

    /** Whether a row with the folded text @p row, its name starting at @p nameStart, matches. */
    bool matches(std::u16string_view row, int nameStart) const;
    /** matches() for a row's text as shown (folded here, once per call). */
    bool matchesText(const QString &row) const;

    /** Where the name begins in a row's text: after the first space, or at 0. */
    static int nameStart(const QString &row);

private:
    bool spellsStart(std::u16string_view row, int nameStart) const;

    std::u16string m_text;
};

} // namespace TC

#endif // TC_SEARCHQUERY_H
