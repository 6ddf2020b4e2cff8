// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "SearchQuery.h"

#include "PinyinTable.h"

#include <QtCore/QChar>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace TC {

namespace {

// A term longer than this is not spelled: one bit per position reached, and
// one more for the end, in 64 bits.
constexpr int kMaxSpelled = 63;

bool isLetter(char16_t c)
{
    return c >= u'a' && c <= u'z';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Ideographs without a reading in the table can still be typed as themselves.
bool isIdeograph(char16_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Spaces and signs: a spelling passes over them (folded text: letters are lower case).
inline bool isPassedOver(char16_t c)
{
    return !isLetter(c) && !isDigit(c) && !isIdeograph(c);
}

// A character's bit in a row's signature: one each for the letters and
// digits, the other characters spread over the rest.
quint64 signatureBit(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return quint64(1) << (c - u'a');
    if (c >= u'0' && c <= u'9')
        return quint64(1) << (26 + c - u'0');
    return quint64(1) << (36 + (quint32(c) * 2654435761u >> 16) % 28);
}

// A reading's letter against a typed one: u-umlaut (v) is also typed as u.
bool sameLetter(char reading, char16_t typed)
{
    return char16_t(reading) == typed || (reading == 'v' && typed == u'u');
}

// Whether @p text holds @p c, four units at a time: after the exclusive or, a
// unit that was c is zero, and (x - ones) & ~x keeps a top bit only then.
bool holds(std::u16string_view text, char16_t c)
{
    constexpr std::uint64_t ones = 0x0001000100010001u;
    constexpr std::uint64_t tops = 0x8000800080008000u;
    const std::uint64_t pattern = ones * c;
    size_t i = 0;
    for (; i + 4 <= text.size(); i += 4) {
        std::uint64_t x;
        std::memcpy(&x, text.data() + i, sizeof x);
        x ^= pattern;
        if ((x - ones) & ~x & tops)
            return true;
    }
    for (; i < text.size(); ++i) {
        if (text[i] == c)
            return true;
    }
    return false;
}

// Where @p text holds @p part, or npos.
size_t find(std::u16string_view text, std::u16string_view part)
{
    return holds(text, part[0]) ? text.find(part) : std::u16string_view::npos;
}

bool startsWith(std::u16string_view text, std::u16string_view prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A typed market (folded: lower case; empty for any) against a market key as the tree writes it.
bool isMarket(std::u16string_view typed, std::u16string_view key)
{
    if (typed.empty())
        return true;
    if (typed.size() != key.size())
        return false;
    for (size_t i = 0; i < typed.size(); ++i) {
        if (foldForSearch(key[i]) != typed[i])
            return false;
    }
    return true;
}

// How many leading zeros of a row's code may be left out: in HK, all but the last digit.
int droppableZeros(std::u16string_view code, std::u16string_view market)
{
    if (market.size() != 2 || (market[0] | 0x20) != u'h' || (market[1] | 0x20) != u'k')
        return 0;
    int zeros = 0;
    while (zeros + 1 < int(code.size()) && code[size_t(zeros)] == u'0')
        ++zeros;
    return zeros;
}

// A code and the market it is meant in (empty for any), as a term or a list item writes it.
struct MarketCode
{
    std::u16string code;
    std::u16string market;
    bool marketFirst = false; // "sh600000" rather than "600000.sh"
};

// Markets that traders write before a code's digits.
constexpr std::u16string_view kMarketPrefixes[] = {u"sh", u"sz", u"bj", u"hk"};

// "600000.sh", "rb2505.shfe", "600000." (any market), "sh600000"; false for other texts.
bool parseMarketCode(std::u16string_view text, MarketCode *out)
{
    const size_t dot = text.find(u'.');
    if (dot != std::u16string_view::npos && dot > 0) {
        const std::u16string_view code = text.substr(0, dot);
        const std::u16string_view market = text.substr(dot + 1);
        const bool codeOk = std::all_of(code.begin(), code.end(), [](char16_t c) { return isLetter(c) || isDigit(c); })
            && std::any_of(code.begin(), code.end(), isDigit);
        if (codeOk && std::all_of(market.begin(), market.end(), isLetter)) {
            *out = {std::u16string(code), std::u16string(market), false};
            return true;
        }
        return false;
    }
    for (const std::u16string_view prefix : kMarketPrefixes) {
        if (text.size() > prefix.size() && startsWith(text, prefix)
            && std::all_of(text.begin() + prefix.size(), text.end(), isDigit)) {
            *out = {std::u16string(text.substr(prefix.size())), std::u16string(prefix), true};
            return true;
        }
    }
    return false;
}

// How @p typed compares with a row's code, whose first @p drop zeros may be
// left out; sets @p at to where the code's part that matched begins.
SearchRank compareCode(std::u16string_view typed, std::u16string_view code, int drop, int *at)
{
    SearchRank best = SearchRank::None;
    for (int j = 0; j <= drop; ++j) {
        const std::u16string_view form = code.substr(size_t(j));
        if (!startsWith(form, typed))
            continue;
        if (form.size() == typed.size()) {
            *at = j;
            return SearchRank::CodeEquals;
        }
        if (best == SearchRank::None) {
            best = SearchRank::CodeStarts;
            *at = j;
        }
    }
    return best;
}

// Adds the characters of s[from, to] that a spelling takes (not the signs it passes over).
void addCharacters(std::u16string_view s, int from, int to, std::vector<SearchRange> *ranges)
{
    for (int i = from; i <= to; ++i) {
        if (isPassedOver(s[size_t(i)]))
            continue;
        if (!ranges->empty() && ranges->back().start + ranges->back().length == i)
            ++ranges->back().length;
        else
            ranges->push_back({i, 1});
    }
}

// Flags of a character for the quick scan of a row, against a term's first two characters.
enum : std::uint8_t {
    kTakesFirst = 1, // it can spell the term's first character
    kTakesSecond = 2, // it can spell the second
    kTakesBoth = 4, // one of its readings starts with both
};

// One term of the query, with what its spellings are matched with.
struct Term
{
    std::u16string text;
    bool hasMarketCode = false;
    MarketCode marketCode;
    bool fewLetters = false; // one or two letters: no pinyin against group rows
    bool spelled = false; // short enough to be spelled
    std::uint64_t done = 0; // the bit of the whole term spelled

    // Bit p: the term has this character at position p.
    std::array<std::uint64_t, 128> ascii{};
    std::vector<std::pair<char16_t, std::uint64_t>> others;
    // Bit p: a reading's letter ('a' + index) can spell the term's position p.
    std::array<std::uint64_t, 26> letters{};
    // Per character of the pinyin table: its kTakes flags, by its readings or
    // itself (empty when the term's first two characters are no letters).
    std::vector<std::uint8_t> readingFlags;
    char16_t second = 0; // the term's second character, 0 if none

    explicit Term(std::u16string_view typed);

    std::uint64_t self(char16_t c) const
    {
        if (c < 128)
            return ascii[c];
        for (const auto &other : others) {
            if (other.first == c)
                return other.second;
        }
        return 0;
    }

    // The kTakes flags of a character.
    std::uint8_t flags(char16_t c) const
    {
        const unsigned offset = unsigned(c) - PinyinTable::kFirst;
        if (offset <= unsigned(PinyinTable::kLast - PinyinTable::kFirst) && !readingFlags.empty())
            return readingFlags[offset];
        return std::uint8_t((c == text[0] ? kTakesFirst : 0) | (c == second ? kTakesSecond : 0));
    }

    struct Leads;
    Leads leads(std::u16string_view s, int nameStart, bool pinyin) const;
    bool spellings(std::u16string_view s, int nameStart, Leads *l) const;

    // Whether character c can spell position p alone: itself or its initial.
    bool takesOne(char16_t c, int p) const
    {
        std::uint64_t bits = self(c);
        const std::uint16_t *ids = nullptr;
        const int count = PinyinTable::readings(c, &ids);
        for (int k = 0; k < count; ++k)
            bits |= letters[size_t(PinyinTable::syllable(ids[k]).text[0] - 'a')];
        return (bits >> p) & 1;
    }

    // The positions reached after character c from those in @p reached.
    std::uint64_t step(char16_t c, std::uint64_t reached) const
    {
        std::uint64_t next = (reached & self(c)) << 1;
        const std::uint16_t *ids = nullptr;
        const int count = PinyinTable::readings(c, &ids);
        for (int k = 0; k < count; ++k) {
            const PinyinTable::Syllable s = PinyinTable::syllable(ids[k]);
            std::uint64_t d = reached;
            for (int j = 0; j < s.size && d; ++j) {
                d = (d & letters[size_t(s.text[j] - 'a')]) << 1;
                next |= d;
            }
        }
        return next;
    }
};

Term::Term(std::u16string_view typed)
    : text(typed)
    , second(typed.size() > 1 ? typed[1] : 0)
{
    hasMarketCode = parseMarketCode(text, &marketCode);
    fewLetters = text.size() <= 2 && std::all_of(text.begin(), text.end(), isLetter);
    const int length = int(text.size());
    spelled = length <= kMaxSpelled;
    if (!spelled)
        return;
    done = std::uint64_t(1) << length;
    for (int p = 0; p < length; ++p) {
        const char16_t c = text[size_t(p)];
        const std::uint64_t bit = std::uint64_t(1) << p;
        if (c < 128) {
            ascii[c] |= bit;
        } else {
            auto found = std::find_if(others.begin(), others.end(), [c](const auto &o) { return o.first == c; });
            if (found == others.end())
                others.emplace_back(c, bit);
            else
                found->second |= bit;
        }
        if (isLetter(c))
            letters[size_t(c - u'a')] |= bit;
    }
    letters[size_t('v' - 'a')] |= ascii[u'u'];
    if (!isLetter(text[0]) && !(length > 1 && isLetter(text[1])))
        return; // no reading can spell the start
    std::vector<std::uint8_t> syllableFlags(static_cast<size_t>(PinyinTable::kSyllableCount));
    for (int id = 0; id < PinyinTable::kSyllableCount; ++id) {
        const PinyinTable::Syllable s = PinyinTable::syllable(std::uint16_t(id));
        std::uint8_t f = 0;
        const bool first = sameLetter(s.text[0], text[0]);
        if (first)
            f |= kTakesFirst;
        if (length > 1 && sameLetter(s.text[0], text[1]))
            f |= kTakesSecond;
        if (first && length > 1 && s.size > 1 && sameLetter(s.text[1], text[1]))
            f |= kTakesBoth;
        syllableFlags[size_t(id)] = f;
    }
    readingFlags.resize(size_t(PinyinTable::kLast - PinyinTable::kFirst + 1));
    for (char16_t c = PinyinTable::kFirst;; ++c) {
        const std::uint16_t *ids = nullptr;
        const int count = PinyinTable::readings(c, &ids);
        std::uint8_t f = 0;
        for (int k = 0; k < count; ++k)
            f |= syllableFlags[ids[k]];
        if (c == text[0])
            f |= kTakesFirst;
        if (c == second)
            f |= kTakesSecond;
        readingFlags[size_t(c - PinyinTable::kFirst)] = f;
        if (c == PinyinTable::kLast)
            break;
    }
}

// What a quick look at a row leaves possible, so that most rows are passed
// over at once and the others tested only in the ways still open.
struct Term::Leads
{
    size_t found = std::u16string_view::npos; // where the text holds the term
    bool marketCode = false; // the code part holds the code that the term writes with a market
    int nameFirst = -1; // the name's first character (not a sign)
    bool fromName = false; // it takes the term's first character
    // Filled by spellings(): where a spelling or an abbreviation may be.
    bool fromText = false; // the text's first character takes the term's first
    bool inside = false;
    bool abbreviation = false;
};

// The text and the name's first character.
Term::Leads Term::leads(std::u16string_view s, int nameStart, bool pinyin) const
{
    Leads l;
    l.found = find(s, text);
    if (hasMarketCode && nameStart > 0)
        l.marketCode = s.substr(0, size_t(nameStart - 1)).find(marketCode.code) != std::u16string_view::npos;
    if (!pinyin)
        return l;
    int i = nameStart;
    while (i < int(s.size()) && isPassedOver(s[size_t(i)]))
        ++i;
    if (i < int(s.size())) {
        l.nameFirst = i;
        l.fromName = flags(s[size_t(i)]) & kTakesFirst;
    }
    return l;
}

// For a spelling inside the name, the name has a character that takes the
// term's first two characters, or one that takes the first followed by one
// that takes the second; for an abbreviation, its first character takes the
// first and a later one the second.
bool Term::spellings(std::u16string_view s, int nameStart, Leads *l) const
{
    for (int i = 0; i < nameStart; ++i) {
        if (!isPassedOver(s[size_t(i)])) {
            l->fromText = flags(s[size_t(i)]) & kTakesFirst;
            break;
        }
    }
    if (l->nameFirst < 0)
        return l->fromText;
    if (readingFlags.empty() && s.find(text[0], size_t(l->nameFirst)) == std::u16string_view::npos)
        return l->fromText; // no reading takes the first: only the character itself, which is not there
    const int size = int(s.size());
    const std::uint8_t first = flags(s[size_t(l->nameFirst)]);
    std::uint8_t later = 0; // flags of the name's characters after the first
    // kTakesBoth of a character, or kTakesSecond of one after one that takes the first.
    std::uint8_t pairs = first & kTakesBoth;
    std::uint8_t before = first;
    const std::uint8_t *table = readingFlags.empty() ? nullptr : readingFlags.data();
    for (int i = l->nameFirst + 1; i < size; ++i) {
        const char16_t c = s[size_t(i)];
        std::uint8_t f;
        const unsigned offset = unsigned(c) - PinyinTable::kFirst;
        if (table && offset <= unsigned(PinyinTable::kLast - PinyinTable::kFirst))
            f = table[offset]; // the usual case: an ideograph of the pinyin table
        else if (isPassedOver(c))
            continue;
        else
            f = flags(c);
        later |= f;
        pairs |= (f & kTakesBoth) | ((before << 1) & f & kTakesSecond);
        before = f;
    }
    const bool one = text.size() == 1;
    l->inside = one ? ((first | later) & kTakesFirst) : pairs;
    l->abbreviation = l->fromName && (one || (later & kTakesSecond));
    return l->fromText || l->inside || l->abbreviation;
}

// Where a spelling started at @p begin ends: the index of the character that
// completes the term, or -1.
int spellFrom(const Term &t, std::u16string_view s, int begin)
{
    std::uint64_t reached = 1;
    for (int i = begin; i < int(s.size()) && reached; ++i) {
        const char16_t c = s[size_t(i)];
        if (isPassedOver(c))
            continue;
        reached = t.step(c, reached);
        if (reached & t.done)
            return i;
    }
    return -1;
}

// Where the first spelling that starts at any character from @p begin ends, or -1.
int spellAnywhere(const Term &t, std::u16string_view s, int begin)
{
    std::uint64_t reached = 0;
    for (int i = begin; i < int(s.size()); ++i) {
        const char16_t c = s[size_t(i)];
        if (isPassedOver(c))
            continue;
        reached = t.step(c, reached | 1);
        if (reached & t.done)
            return i;
    }
    return -1;
}

// Where the term ends when each character from @p first on takes one of its
// positions (itself or its initial), or -1.
int initialsEnd(const Term &t, std::u16string_view s, int first)
{
    int p = 0;
    for (int i = first; i < int(s.size()); ++i) {
        const char16_t c = s[size_t(i)];
        if (isPassedOver(c))
            continue;
        if (!t.takesOne(c, p))
            return -1;
        if (++p == int(t.text.size()))
            return i;
    }
    return -1;
}

// Whether the term is the character at @p first (which takes its first
// position) followed by some of the later ones, each itself or its initial;
// adds the characters taken to @p ranges if given.
bool abbreviates(const Term &t, std::u16string_view s, int first, std::vector<SearchRange> *ranges)
{
    const size_t before = ranges ? ranges->size() : 0;
    if (ranges)
        ranges->push_back({first, 1});
    int p = 1;
    for (int i = first + 1; i < int(s.size()) && p < int(t.text.size()); ++i) {
        const char16_t c = s[size_t(i)];
        if (isPassedOver(c) || !t.takesOne(c, p))
            continue;
        ++p;
        if (ranges)
            ranges->push_back({i, 1});
    }
    if (p == int(t.text.size()))
        return true;
    if (ranges)
        ranges->resize(before);
    return false;
}

// How the term matches the row, up to rank @p worst (None: all ranks); the
// parts of the text it takes are added to @p ranges if given.
SearchRank matchTerm(const Term &t, const SearchRow &row, SearchRank worst, std::vector<SearchRange> *ranges)
{
    const std::u16string_view s = row.text;
    const int size = int(s.size());
    const int n = std::clamp(row.nameStart, 0, size);
    const int length = int(t.text.size());
    const bool pinyin = t.spelled && !(row.group && t.fewLetters);
    Term::Leads l = t.leads(s, n, pinyin);
    const bool found = l.found != std::u16string_view::npos;

    if (n > 0 && (found || l.marketCode)) {
        const std::u16string_view code = s.substr(0, size_t(n - 1));
        const int drop = droppableZeros(code, row.market);
        int at = 0;
        SearchRank best = found ? compareCode(t.text, code, drop, &at) : SearchRank::None;
        int typedLength = length;
        if (best != SearchRank::CodeEquals && l.marketCode && isMarket(t.marketCode.market, row.market)) {
            int qualifiedAt = 0;
            const SearchRank qualified = compareCode(t.marketCode.code, code, drop, &qualifiedAt);
            if (qualified < best) {
                best = qualified;
                at = qualifiedAt;
                typedLength = int(t.marketCode.code.size());
            }
        }
        if (best != SearchRank::None) {
            if (ranges)
                ranges->push_back({at, typedLength});
            return best;
        }
    }

    if (found && s.compare(size_t(n), size_t(length), t.text) == 0) {
        if (ranges)
            ranges->push_back({n, length});
        return SearchRank::NameStarts;
    }
    if (l.fromName) {
        const int end = initialsEnd(t, s, l.nameFirst);
        if (end >= 0) {
            if (ranges)
                addCharacters(s, l.nameFirst, end, ranges);
            return SearchRank::NameStarts;
        }
    }
    if (worst < SearchRank::Contains)
        return SearchRank::None;
    if (found) {
        if (ranges)
            ranges->push_back({int(l.found), length});
        return SearchRank::Contains;
    }
    if (worst < SearchRank::SpelledFromStart || !pinyin || !t.spellings(s, n, &l))
        return SearchRank::None;

    if (l.fromName || l.fromText) {
        // The name's start first, for the ranges: it is what a reader means.
        int start = n;
        int end = l.fromName ? spellFrom(t, s, n) : -1;
        if (end < 0 && l.fromText) {
            start = 0;
            end = spellFrom(t, s, 0);
        }
        if (end >= 0) {
            if (ranges)
                addCharacters(s, start, end, ranges);
            return SearchRank::SpelledFromStart;
        }
    }
    if (worst < SearchRank::SpelledInside)
        return SearchRank::None;
    // For one or two characters the quick look has found the spelling itself.
    if (l.inside && (length <= 2 || spellAnywhere(t, s, l.nameFirst) >= 0)) {
        if (ranges) {
            // The first start that spells the term, and its shortest spelling.
            for (int start = l.nameFirst; start < size; ++start) {
                if (isPassedOver(s[size_t(start)]))
                    continue;
                const int end = spellFrom(t, s, start);
                if (end >= 0) {
                    addCharacters(s, start, end, ranges);
                    break;
                }
            }
        }
        return SearchRank::SpelledInside;
    }
    if (worst < SearchRank::Abbreviated)
        return SearchRank::None;
    if (l.abbreviation && ((length <= 2 && !ranges) || abbreviates(t, s, l.nameFirst, ranges)))
        return SearchRank::Abbreviated;
    return SearchRank::None;
}

// Separates the items of a pasted list of codes.
bool isListSeparator(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == u'\t' || u == u',' || u == 0xFF0C;
}

std::u16string foldedText(const QString &text)
{
    std::u16string out;
    appendFolded(text, out);
    return out;
}

} // namespace

struct SearchQuery::Data
{
    std::u16string folded;
    std::vector<Term> terms;
    // For mayMatch(): per term, the signature bits of which a row needs one.
    std::vector<quint64> needs;

    // A code list: the items as typed, and each code an item stands for (a
    // view into codes) with the market it is meant in (empty for any).
    std::vector<QString> items;
    std::vector<MarketCode> codes;
    std::vector<int> codeItem;
    std::unordered_map<std::u16string_view, std::vector<int>> codesByText;

    bool parseList(const QString &text);
    // Adds the items that the row's code is to found (stopping at the first if
    // any); returns where the code's part that an item wrote begins, or -1.
    int listItemsMatching(const SearchRow &row, std::vector<int> *found, bool any) const;
};

bool SearchQuery::Data::parseList(const QString &text)
{
    if (!std::any_of(text.begin(), text.end(), isListSeparator))
        return false;
    std::vector<QString> parts;
    int begin = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isListSeparator(text.at(i)))
            continue;
        const QString item = text.mid(begin, i - begin).trimmed();
        begin = i + 1;
        if (item.isEmpty())
            continue;
        const std::u16string f = foldedText(item);
        if (std::any_of(f.begin(), f.end(), [](char16_t c) { return c == u' '; })
            || !std::any_of(f.begin(), f.end(), isDigit))
            return false;
        parts.push_back(item);
    }
    if (parts.size() < 2)
        return false;
    items = std::move(parts);
    for (int k = 0; k < int(items.size()); ++k) {
        const std::u16string f = foldedText(items[size_t(k)]);
        if (k > 0)
            folded += u'\n';
        folded += f;
        codes.push_back({f, std::u16string(), false});
        codeItem.push_back(k);
        MarketCode qualified;
        if (parseMarketCode(f, &qualified)) {
            codes.push_back(std::move(qualified));
            codeItem.push_back(k);
        }
    }
    // Views into codes: filled only now that it no longer grows.
    for (int c = 0; c < int(codes.size()); ++c)
        codesByText[codes[size_t(c)].code].push_back(c);
    return true;
}

int SearchQuery::Data::listItemsMatching(const SearchRow &row, std::vector<int> *found, bool any) const
{
    const int n = std::clamp(row.nameStart, 0, int(row.text.size()));
    if (n == 0)
        return -1;
    const std::u16string_view code = row.text.substr(0, size_t(n - 1));
    const int drop = droppableZeros(code, row.market);
    int at = -1;
    for (int j = 0; j <= drop; ++j) {
        const auto bucket = codesByText.find(code.substr(size_t(j)));
        if (bucket == codesByText.end())
            continue;
        for (int c : bucket->second) {
            if (!isMarket(codes[size_t(c)].market, row.market))
                continue;
            if (at < 0)
                at = j;
            const int item = codeItem[size_t(c)];
            if (std::find(found->begin(), found->end(), item) == found->end())
                found->push_back(item);
            if (any)
                return at;
        }
    }
    return at;
}

char16_t foldForSearch(char16_t c)
{
    if (c < 0x80) {
        if (c >= u'A' && c <= u'Z')
            return char16_t(c + 32);
        return (c >= 0x09 && c <= 0x0D) ? u' ' : c;
    }
    if (c >= 0xFF01 && c <= 0xFF5E) {
        c = char16_t(c - 0xFEE0);
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    }
    if (isIdeograph(c))
        return PinyinTable::simplified(c);
    if (c >= 0xD800 && c <= 0xDFFF)
        return c; // halves of a pair stay as they are
    const QChar q(c);
    if (q.isSpace())
        return u' ';
    return char16_t(q.toCaseFolded().unicode());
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
    auto data = std::make_shared<Data>();
    if (!data->parseList(text)) {
        const std::u16string all = foldedText(text);
        size_t begin = 0;
        while (begin < all.size()) {
            const size_t space = std::min(all.find(u' ', begin), all.size());
            if (space > begin) {
                const std::u16string_view term = std::u16string_view(all).substr(begin, space - begin);
                if (!data->folded.empty())
                    data->folded += u' ';
                data->folded += term;
                data->terms.emplace_back(term);
            }
            begin = space + 1;
        }
        if (data->terms.empty())
            return;
        for (const Term &t : data->terms) {
            quint64 need = signatureBit(t.text[0]);
            if (t.hasMarketCode && !t.marketCode.code.empty())
                need |= signatureBit(t.marketCode.code[0]);
            data->needs.push_back(need);
        }
    }
    d = std::move(data);
}

namespace {

// The signature bits of the initials of each ideograph's readings, made at
// the first use.
const std::vector<std::uint32_t> &readingInitials()
{
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> bits(size_t(PinyinTable::kLast - PinyinTable::kFirst + 1), 0);
        for (size_t i = 0; i < bits.size(); ++i) {
            const std::uint16_t *ids = nullptr;
            const int count = PinyinTable::readings(char16_t(PinyinTable::kFirst + i), &ids);
            for (int k = 0; k < count; ++k) {
                const char initial = PinyinTable::syllable(ids[k]).text[0];
                bits[i] |= std::uint32_t(signatureBit(char16_t(initial)));
                // A typed u spells u-umlaut too.
                if (initial == 'v')
                    bits[i] |= std::uint32_t(signatureBit(u'u'));
            }
        }
        return bits;
    }();
    return table;
}

} // namespace

quint64 SearchQuery::rowSignature(std::u16string_view row)
{
    const std::uint32_t *initials = readingInitials().data();
    quint64 signature = 0;
    for (const char16_t c : row) {
        signature |= signatureBit(c);
        const unsigned offset = unsigned(c) - PinyinTable::kFirst;
        if (offset <= unsigned(PinyinTable::kLast - PinyinTable::kFirst))
            signature |= initials[offset];
    }
    return signature;
}

bool SearchQuery::mayMatch(quint64 signature) const
{
    if (!d)
        return false;
    for (const quint64 need : d->needs) {
        if (!(signature & need))
            return false;
    }
    return true;
}

const std::u16string &SearchQuery::folded() const
{
    static const std::u16string none;
    return d ? d->folded : none;
}

bool SearchQuery::isCodeList() const
{
    return d && !d->items.empty();
}

std::vector<QString> SearchQuery::listItems() const
{
    return d ? d->items : std::vector<QString>();
}

void SearchQuery::listItemsMatching(const SearchRow &row, std::vector<int> *items) const
{
    if (isCodeList())
        d->listItemsMatching(row, items, false);
}

SearchMatch SearchQuery::match(const SearchRow &row) const
{
    SearchMatch m;
    m.nameLength = int(row.text.size()) - std::clamp(row.nameStart, 0, int(row.text.size()));
    if (!d)
        return m;
    if (isCodeList()) {
        std::vector<int> found;
        d->listItemsMatching(row, &found, true);
        if (!found.empty())
            m.rank = SearchRank::CodeEquals;
        return m;
    }
    SearchRank worst = SearchRank::CodeEquals;
    for (const Term &t : d->terms) {
        const SearchRank r = matchTerm(t, row, SearchRank::None, nullptr);
        if (r == SearchRank::None)
            return m;
        worst = std::max(worst, r);
    }
    m.rank = worst;
    return m;
}

std::vector<SearchRange> SearchQuery::matchedRanges(const SearchRow &row) const
{
    std::vector<SearchRange> ranges;
    if (!d)
        return ranges;
    if (isCodeList()) {
        std::vector<int> found;
        const int at = d->listItemsMatching(row, &found, true);
        if (at >= 0)
            ranges.push_back({at, std::clamp(row.nameStart, 0, int(row.text.size())) - 1 - at});
        return ranges;
    }
    for (const Term &t : d->terms) {
        if (matchTerm(t, row, SearchRank::None, &ranges) == SearchRank::None)
            return {};
    }
    std::sort(ranges.begin(), ranges.end(), [](const SearchRange &a, const SearchRange &b) {
        return a.start < b.start || (a.start == b.start && a.length > b.length);
    });
    std::vector<SearchRange> merged;
    for (const SearchRange &r : ranges) {
        if (!merged.empty() && r.start <= merged.back().start + merged.back().length) {
            merged.back().length = std::max(merged.back().length, r.start + r.length - merged.back().start);
            continue;
        }
        merged.push_back(r);
    }
    return merged;
}

bool SearchQuery::narrows(const SearchQuery &wider) const
{
    return narrows(wider, false);
}

bool SearchQuery::narrowsGroups(const SearchQuery &wider) const
{
    return narrows(wider, true);
}

bool SearchQuery::narrows(const SearchQuery &wider, bool groups) const
{
    if (!d || !wider.d)
        return false;
    if (d->folded == wider.d->folded)
        return true;
    if (isCodeList() || wider.isCodeList())
        return false; // an item changed or added finds other rows
    // Every term of the wider query is made longer (or kept) by one of ours.
    // A longer term finds fewer rows, except where it writes a market: that
    // finds codes in the market which the text typed before need not have
    // found ("sh6" finds 600000, "sh" did not).
    auto longer = [groups](const Term &q, const Term &w) {
        if (!startsWith(q.text, w.text))
            return false;
        if (q.text.size() == w.text.size())
            return true;
        if (groups && w.fewLetters && !q.fewLetters)
            return false;
        if (!q.hasMarketCode)
            return true;
        if (q.marketCode.marketFirst)
            return w.hasMarketCode && w.marketCode.marketFirst && w.marketCode.market == q.marketCode.market;
        return w.text.size() <= q.marketCode.code.size() + 1; // the code, or the code and the dot
    };
    for (const Term &w : wider.d->terms) {
        if (std::none_of(d->terms.begin(), d->terms.end(), [&](const Term &q) { return longer(q, w); }))
            return false;
    }
    return true;
}

bool SearchQuery::matches(std::u16string_view row, int nameStart) const
{
    if (!d)
        return false;
    const SearchRow r{row, nameStart, {}, false};
    if (isCodeList())
        return bool(match(r));
    for (const Term &t : d->terms) {
        if (matchTerm(t, r, SearchRank::SpelledFromStart, nullptr) == SearchRank::None)
            return false;
    }
    return true;
}

bool SearchQuery::matchesText(const QString &row) const
{
    std::u16string f;
    appendFolded(row, f);
    return matches(f, nameStart(row));
}

int SearchQuery::nameStart(const QString &row)
{
    const int space = row.indexOf(QLatin1Char(' '));
    return space < 0 ? 0 : space + 1;
}

} // namespace TC
