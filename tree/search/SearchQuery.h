// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_SEARCHQUERY_H
#define TC_SEARCHQUERY_H

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TC {

/**
 * Folds @p c for comparing: full-width ASCII forms (U+FF01 to U+FF5E) become
 * their ASCII letters, digits and signs, white space (QChar::isSpace: tabs,
 * line breaks, U+00A0, U+3000, ...) a space, letters their case-folded form
 * and traditional Chinese characters their simplified form (國 gives 国). One
 * UTF-16 unit gives one, so a folded text has the positions of the original.
 */
char16_t foldForSearch(char16_t c);

/** Appends @p text, folded unit by unit, to @p out. */
void appendFolded(const QString &text, std::u16string &out);

/**
 * How well a row matches a query, best first. A query of several terms takes
 * the rank of its worst-matching term.
 */
enum class SearchRank : quint8 {
    /** The code is the term, also as written with its market (600000.SH, SH600000, 0700.HK). */
    CodeEquals,
    /** The code starts with the term. */
    CodeStarts,
    /** The name starts with the term, or the initials of its pinyin do ("zsy" for 招商银行). */
    NameStarts,
    /** The row's text contains the term. */
    Contains,
    /** Full or mixed pinyin from the name's start ("zhaoshang", "zsyinh"), or from the text's ("600036zsyh"). */
    SpelledFromStart,
    /** Pinyin from a later character of the name ("yinhang", "yh" for 招商银行). */
    SpelledInside,
    /** From the name's first character on, some of its characters in order, each typed as itself or its initial ("招银", "zsh"). */
    Abbreviated,
    /** No match. */
    None
};

/** A row as the matcher reads it. */
struct SearchRow
{
    /** The row's text, folded (appendFolded()). */
    std::u16string_view text;
    /** Where the name begins: after the first space (the text before it is the code), or 0. */
    int nameStart = 0;
    /** The tree's key of the market the row is under ("SH", "SZ", "HK", "SHFE", ...), empty outside a market. */
    std::u16string_view market;
    /** Whether the row is a market, a category or a section rather than an instrument. */
    bool group = false;
};

/** The result of SearchQuery::match(). */
struct SearchMatch
{
    SearchRank rank = SearchRank::None;
    /** Length of the row's name: the shorter name comes first among equal ranks. */
    int nameLength = 0;

    explicit operator bool() const { return rank != SearchRank::None; }
    /** Smaller is better: the rank, then the name's length. Equal keys keep the tree's order. */
    quint32 sortKey() const { return quint32(rank) << 16 | quint32(qMin(nameLength, 0xFFFF)); }
};

/** Part of a row's text: UTF-16 units, which the folded text and the original share. */
struct SearchRange
{
    int start = 0;
    int length = 0;

    friend bool operator==(const SearchRange &a, const SearchRange &b)
    {
        return a.start == b.start && a.length == b.length;
    }
};

/**
 * What the user typed into the tree's search, and the test of a row against
 * it.
 *
 * The text is folded (foldForSearch()) and trimmed of white space. White
 * space inside separates terms, which must all match. A text of at least two
 * items separated by line breaks, tabs or commas (ASCII or full-width), each
 * item one word holding a digit, is a list of codes instead: a row matches
 * when its code is one of the items (also written with its market, as
 * below), and listItemsMatching() tells which.
 *
 * A term matches a row in the ways SearchRank lists. A code may carry its
 * market as traders write it: "600000.SH", "SH600000" (SH, SZ, BJ or HK
 * before digits), "0700.HK" or any market key after a dot ("rb2505.SHFE"), or
 * nothing after the dot for any market; as a code it then finds rows of that
 * market only (600000.SH: not 600000 in SZ), while the term as typed still
 * matches as any other ("SH2505" is also the contract SH2505). The leading
 * zeros of a code in HK may be left out ("700" is 00700).
 * A spelling takes, for each character of the name in turn, a non-empty
 * prefix of one of its readings (any reading of a polyphone, u also spelling
 * u-umlaut), or the character itself; letters and digits stand for
 * themselves, other signs are passed over. A term of one or two letters finds
 * no group row by its pinyin ("zs" does not find the category 指数).
 *
 * The spellings are matched character by character, keeping the set of term
 * positions reached so far (a bit per position, advanced a reading's letter
 * at a time for all of them at once), so no spelling is ever listed; a scan
 * of the name for a character that can start the term, followed by one that
 * can go on with it, passes over most rows before any of that.
 */
class SearchQuery
{
public:
    SearchQuery() = default;
    explicit SearchQuery(const QString &text);

    bool isEmpty() const { return !d; }
    /** The folded query: its terms joined by one space, or a code list's items by line breaks. */
    const std::u16string &folded() const;

    /** Whether the query is a list of codes. */
    bool isCodeList() const;
    /** A code list's items as typed, trimmed, in order (empty for other queries). */
    std::vector<QString> listItems() const;
    /** For a code list, appends to @p items the numbers of the items that @p row's code is. */
    void listItemsMatching(const SearchRow &row, std::vector<int> *items) const;

    /** How @p row matches; cheap enough to test every row at each keystroke. */
    SearchMatch match(const SearchRow &row) const;
    /**
     * A summary of a row's folded text for mayMatch(): the letters and
     * digits it holds, the letters its characters' readings begin with, and
     * a bit for each other character it holds (shared by many).
     */
    static quint64 rowSignature(std::u16string_view row);
    /**
     * False when a row of signature @p signature cannot match: a term's
     * first character is neither in it nor the initial of a reading of one
     * of its characters (nor the first of the code it writes with a market).
     * A quick test before match(), which passes over most rows of a broad
     * query at once.
     */
    bool mayMatch(quint64 signature) const;
    /**
     * The parts of @p row that the best match of each term takes, sorted and
     * merged: the code's digits, the text found, the characters a spelling or
     * an abbreviation takes. Slower than match(): for rows being painted.
     */
    std::vector<SearchRange> matchedRanges(const SearchRow &row) const;

    /**
     * Whether every instrument row (not a group) that this query matches also
     * matches @p wider, so that only @p wider's matches need testing.
     */
    bool narrows(const SearchQuery &wider) const;
    /**
     * Whether narrows() holds for group rows too: not when @p wider has a
     * term of one or two letters that this query makes longer.
     */
    bool narrowsGroups(const SearchQuery &wider) const;

    /**
     * Whether a row with the folded text @p row, its name starting at
     * @p nameStart, taken as an instrument outside any market, matches at a
     * rank up to SearchRank::SpelledFromStart.
     */
    bool matches(std::u16string_view row, int nameStart) const;
    /** matches() for a row's text as shown (folded here, once per call). */
    bool matchesText(const QString &row) const;

    /** Where the name begins in a row's text: after the first space, or at 0. */
    static int nameStart(const QString &row);

private:
    struct Data;
    bool narrows(const SearchQuery &wider, bool groups) const;

    std::shared_ptr<const Data> d; // shared by copies: the query never changes
};

} // namespace TC

#endif // TC_SEARCHQUERY_H
