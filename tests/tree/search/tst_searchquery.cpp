// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The search's matcher on its own: which rows a typed query finds, how well,
// and which parts of a row it takes.
#include "search/SearchQuery.h"

#include <QtTest/QtTest>

using TC::SearchMatch;
using TC::SearchQuery;
using TC::SearchRange;
using TC::SearchRank;
using TC::SearchRow;

// Makes the enum known to Qt's meta-type system, so that a data table column can hold it and
// QFETCH can read it back. The macro specializes a Qt template, so it has to stand outside every
// namespace.
Q_DECLARE_METATYPE(TC::SearchRank)

class SearchQueryTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a slot ending in _data to fill the table for the slot of the same name without
    // the ending, so the two have to be renamed together.
    void matchesRows_data();
    void matchesRows();
    void quickLookPassesOverWhatCannotMatch();
    void foldingKeepsPositions();
    void codeLists_data();
    void codeLists();
    void narrowing_data();
    void narrowing();
    void narrowingKeepsEveryMatch();
};

namespace {

// Decodes as UTF-8 explicitly: fromLatin1() would turn each byte of a Chinese character into a
// character of its own, and the positions compared below would shift.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Ranks are compared by name, so that a failure prints "NameStarts" instead of a bare number.
QString rankName(SearchRank rank)
{
    // Indexed by the enum's numeric value: the names have to keep the order of the enumerators,
    // and a rank added to SearchRank needs its name at the same place here.
    static const char *const names[] = {"CodeEquals",       "CodeStarts",    "NameStarts",  "Contains",
                                        "SpelledFromStart", "SpelledInside", "Abbreviated", "None"};
    return QString::fromLatin1(names[int(rank)]);
}

// A row's text with the parts a match takes in brackets: "600036 [招商]银行".
struct MarkedRow
{
    QString text;
    std::vector<SearchRange> ranges;

    // Splits the marked text into plain text and ranges. In "600036 [招商]银行" the opening bracket
    // comes after 7 characters and the closing one after 9, which gives the range {7, 2}.
    explicit MarkedRow(const QString &marked)
    {
        for (const QChar c : marked) {
            // The brackets are not copied, so the size of the text so far is the position in the
            // plain row. A row therefore can't hold brackets of its own, and a closing bracket
            // needs an opening one before it, as back() on an empty vector is undefined.
            if (c == QLatin1Char('['))
                ranges.push_back({int(text.size()), 0});
            else if (c == QLatin1Char(']'))
                ranges.back().length = int(text.size()) - ranges.back().start;
            else
                text += c;
        }
    }
};

// The reverse of MarkedRow. Ranges that touch would come out as "[招商][银行]", so the rows that
// expect "[招商银行]" for two terms also require touching ranges to be returned as one.
QString marked(const QString &text, const std::vector<SearchRange> &ranges)
{
    QString out = text;
    // From the last range to the first, so that an inserted bracket doesn't move the positions
    // still to be used. This relies on ranges in ascending order that don't overlap.
    for (auto r = ranges.rbegin(); r != ranges.rend(); ++r) {
        // The end goes in before the start: for {7, 2} the closing bracket is put at 9, then the
        // opening one at 7. The other way round the end would have moved to 10.
        out.insert(r->start + r->length, QLatin1Char(']'));
        out.insert(r->start, QLatin1Char('['));
    }
    return out;
}

// A row's text folded, and the SearchRow that views it.
struct FoldedRow
{
    std::u16string folded;
    std::u16string market;
    int nameStart;
    bool group;

    // The name's start is taken from the unfolded text but used with the folded one, which holds
    // only because folding keeps every position; foldingKeepsPositions() tests that.
    FoldedRow(const QString &text, const QString &marketKey, bool isGroup)
        : market(marketKey.toStdU16String())
        , nameStart(SearchQuery::nameStart(text))
        , group(isGroup)
    {
        TC::appendFolded(text, folded);
    }
    // The result points into this object's strings, so the object has to outlive it. Making it
    // anew on each call keeps it right after the object was moved, as happens when a vector of
    // them grows.
    SearchRow row() const { return {folded, nameStart, market, group}; }
};

// The values are streamed in the order in which matchesRows_data() adds its columns, and both have
// to change together. An empty market stands for a row outside markets.
void addRow(const char *name, const char *query, const char *row, SearchRank rank, const char *market = "",
            bool group = false)
{
    QTest::newRow(name) << u(query) << u(row) << QString::fromLatin1(market) << group << rank;
}

void addGroupRow(const char *name, const char *query, const char *row, SearchRank rank)
{
    addRow(name, query, row, rank, "", true);
}

} // namespace

void SearchQueryTest::matchesRows_data()
{
    // Column names and types have to agree with the QFETCH lines of matchesRows(), which look them
    // up at run time.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("row"); // the parts the best match takes in brackets
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("group");
    QTest::addColumn<SearchRank>("rank");

    using R = SearchRank;
    // The name and its pinyin from the start.
    addRow("initials", "zsyh", "600036 [招商银行]", R::NameStarts);
    // 行 is read both hang and xing, so h and x each stand for it.
    addRow("initials, 行 read xing", "zsyx", "600036 [招商银行]", R::NameStarts);
    addRow("upper case", "ZSYH", "600036 [招商银行]", R::NameStarts);
    // Spelling out syllables ranks below typing initials, although both take the whole name.
    addRow("full syllables", "zhaoshangyinhang", "600036 [招商银行]", R::SpelledFromStart);
    // Read as z, s, yin, h: a single full syllable among initials is enough to make the match a
    // spelled one.
    addRow("syllables and initials mixed", "zsyinh", "600036 [招商银行]", R::SpelledFromStart);
    // Read as zhao and sh, the beginning of shang, so two characters are taken.
    addRow("a partial last syllable", "zhaosh", "600036 [招商]银行", R::SpelledFromStart);
    addRow("a character typed as itself", "招shang", "600036 [招商]银行", R::SpelledFromStart);
    addRow("a character and an initial", "招s", "600036 [招商]银行", R::NameStarts);
    addRow("initials of a later part only", "yh", "600036 招商[银行]", R::SpelledInside);
    // The four characters take z, s, y and h, and nothing is left for the x. A term has to be used
    // up entirely, so the row is not found at all.
    addRow("one letter too many", "zsyhx", "600036 招商银行", R::None);
    addRow("code prefix", "6000", "[6000]36 招商银行", R::CodeStarts);
    addRow("code", "600036", "[600036] 招商银行", R::CodeEquals);
    // The digits start at position 2 of the code, so this is no code prefix and ranks with text
    // found anywhere.
    addRow("code part", "0036", "60[0036] 招商银行", R::Contains);
    addRow("name part", "银行", "600036 招商[银行]", R::Contains);
    addRow("name start", "招商", "600036 [招商]银行", R::NameStarts);
    // One term may run from the code on into the name without the space being typed. The space
    // stays outside the brackets, which gives two ranges.
    addRow("code then initials", "600036zsyh", "[600036] [招商银行]", R::SpelledFromStart);

    // Polyphones, letters and digits in names, signs passed over.
    addRow("重 read chong", "cqpj", "600132 [重庆啤酒]", R::NameStarts);
    // Each reading of a character is accepted by itself, also one that is wrong for the word: 重庆
    // is read chongqing.
    addRow("重 read zhong", "zqpj", "600132 [重庆啤酒]", R::NameStarts);
    addRow("长 read chang", "cjdl", "600900 [长江电力]", R::NameStarts);
    addRow("长 full syllable", "changjiang", "600900 [长江]电力", R::SpelledFromStart);
    addRow("厦 read xia", "xmgm", "600755 [厦门国贸]", R::NameStarts);
    addRow("厦 read sha", "smgm", "600755 [厦门国贸]", R::NameStarts);
    addRow("中国平安", "zgpa", "601318 [中国平安]", R::NameStarts);
    addRow("浦发银行 syllables", "pufa", "600000 [浦发]银行", R::SpelledFromStart);
    addRow("浦发银行 initials", "pfyh", "600000 [浦发银行]", R::NameStarts);
    addRow("乐 read yue", "yqjt", "600000 [乐器集团]", R::NameStarts);
    addRow("乐 read le", "lqjt", "600000 [乐器集团]", R::NameStarts);
    addRow("letter in the name", "wka", "000002 [万科A]", R::NameStarts);
    addRow("wrong letter in the name", "wkb", "000002 万科A", R::None);
    // Digits in a name stand for themselves: g and z take 国债, the rest is taken literally.
    addRow("digits in the name", "gz2405", "019547 [国债2405]", R::NameStarts);
    addRow("latin after characters", "cybetf", "159915 [创业板ETF]", R::NameStarts);
    addRow("u-umlaut as v", "ldkg", "600606 [绿地控股]", R::NameStarts);
    addRow("u-umlaut spelled lv", "lvdi", "600606 [绿地]控股", R::SpelledFromStart);
    addRow("u-umlaut spelled lu", "ludi", "600606 [绿地]控股", R::SpelledFromStart);
    // 绿 also has a reading lu of its own, but 旅 has only the one with the umlaut, so this row
    // shows that a plain u is accepted for it.
    addRow("u-umlaut alone, spelled lu", "luyou", "600000 [旅游]集团", R::SpelledFromStart);
    // The initials run across the comma: jj takes 基金 and zq takes 债券, while the comma is left out
    // of both ranges.
    addRow("punctuation passed over", "jjzq", "[基金]，[债券]，回购，权证，ETF", R::NameStarts);
    addRow("row without a code", "gp", "[股票]", R::NameStarts);

    // Pinyin from inside the name, below the name's start.
    addRow("syllables inside", "yinhang", "600036 招商[银行]", R::SpelledInside);
    // Read as shang, y, h, starting at the second character of the name.
    addRow("mixed inside", "shangyh", "600036 招[商银行]", R::SpelledInside);
    addRow("one letter inside", "h", "600036 招商银[行]", R::SpelledInside);
    // The sh fits 商 and the x fits 行, but 银 lies between them. A match that starts inside the name
    // may not leave out a character.
    addRow("inside, no character left out", "shx", "600036 招商银行", R::None);

    // Abbreviations: from the first character, some of the others in order.
    addRow("characters", "招银", "600036 [招]商[银]行", R::Abbreviated);
    addRow("characters of 浦发银行", "浦银", "600000 [浦]发[银]行", R::Abbreviated);
    // The p and f take 浦发, 银 is passed over and h takes 行. The gap is allowed because the match
    // starts at the first character.
    addRow("initials with a gap", "pfh", "600000 [浦发]银[行]", R::Abbreviated);
    addRow("initials, gap first", "zyh", "600036 [招]商[银行]", R::Abbreviated);
    addRow("a character and initials", "招yh", "600036 [招]商[银行]", R::Abbreviated);
    addRow("not from the first character", "商行", "600036 招商银行", R::None);
    addRow("initials not from the first character", "sx", "600036 招商银行", R::None);
    addRow("characters out of order", "银招", "600036 招商银行", R::None);

    // Codes with their markets.
    addRow("code.SH", "600000.SH", "[600000] 浦发银行", R::CodeEquals, "SH");
    // The market is compared without regard to case.
    addRow("code.sh", "600000.sh", "[600000] 浦发银行", R::CodeEquals, "SH");
    addRow("SH code", "SH600000", "[600000] 浦发银行", R::CodeEquals, "SH");
    addRow("sh code", "sh600000", "[600000] 浦发银行", R::CodeEquals, "SH");
    // The code alone would be equal, but a market that is written out has to be the row's own.
    addRow("code.SH in SZ", "600000.SH", "600000 某某银行", R::None, "SZ");
    addRow("SH code in SZ", "SH600000", "600000 某某银行", R::None, "SZ");
    // A row without a market can't meet a query that names one.
    addRow("code.SH outside markets", "600000.SH", "600000 浦发银行", R::None);
    addRow("SZ code", "SZ000001", "[000001] 平安银行", R::CodeEquals, "SZ");
    addRow("code.SZ", "000001.SZ", "[000001] 平安银行", R::CodeEquals, "SZ");
    addRow("code.SZ in SH", "000001.SZ", "000001 上证指数", R::None, "SH");
    addRow("SH code prefix", "SH6000", "[6000]00 浦发银行", R::CodeStarts, "SH");
    // After a bare dot no market is named yet, so the code is found in every market while the user
    // is still typing.
    addRow("code. in any market", "600000.", "[600000] 浦发银行", R::CodeEquals, "SZ");
    addRow("a market key after the dot", "rb2505.SHFE", "[rb2505] 螺纹钢2505", R::CodeEquals, "SHFE");
    // The letters belong to the code itself here. Read only as market SH with code 2505, the query
    // would miss this row, whose market is CZCE.
    addRow("a futures code like a market", "SH2505", "[SH2505] 烧碱2505", R::CodeEquals, "CZCE");
    addRow("full-width code.SH", "６０００００．ＳＨ", "[600000] 浦发银行", R::CodeEquals, "SH");
    // In HK leading zeros may be left out and the code still counts as equal. The range covers
    // only the digits typed, so it starts at position 1.
    addRow("HK four digits and market", "0700.HK", "0[0700] 腾讯控股", R::CodeEquals, "HK");
    addRow("HK market and four digits", "HK0700", "0[0700] 腾讯控股", R::CodeEquals, "HK");
    addRow("HK three digits", "700.HK", "00[700] 腾讯控股", R::CodeEquals, "HK");
    addRow("HK five digits", "00700.hk", "[00700] 腾讯控股", R::CodeEquals, "HK");
    addRow("HK bare, zeros left out", "700", "00[700] 腾讯控股", R::CodeEquals, "HK");
    addRow("HK code prefix", "70", "00[70]0 腾讯控股", R::CodeStarts, "HK");
    addRow("HK code in SH", "700.HK", "000700 某某股份", R::None, "SH");
    // Outside HK the zeros count: 700 is then only a part of 000700.
    addRow("zeros kept outside HK", "700", "000[700] 某某股份", R::Contains, "SZ");
    addRow("another HK number", "701.HK", "00700 腾讯控股", R::None, "HK");

    // White space: trimmed at both ends, separating terms inside.
    addRow("white space around", "  zsyh ", "600036 [招商银行]", R::NameStarts);
    addRow("no-break space around", "\u00a0zsyh\u00a0", "600036 [招商银行]", R::NameStarts);
    addRow("tab, line breaks, ideographic space", "\tzsyh\r\n\u3000", "600036 [招商银行]", R::NameStarts);
    // Each term is matched by itself: zs alone would be NameStarts, yh is SpelledInside, and the
    // row gets the worse of the two.
    addRow("two terms, the worst counts", "zs yh", "600036 [招商银行]", R::SpelledInside);
    addRow("two terms of the name", "招商 银行", "600036 [招商银行]", R::Contains);
    addRow("code and name", "600036 招商", "[600036] [招商]银行", R::NameStarts);
    addRow("terms in any order", "银行 招商", "600036 [招商银行]", R::Contains);
    // Two separators in a row make one break, with no empty term between them.
    addRow("no-break space and tab inside", "zs\u00a0\tyh", "600036 [招商银行]", R::SpelledInside);
    // All terms have to be found; zs alone would match this row.
    addRow("one term not found", "zs xyz", "600036 招商银行", R::None);
    // A query without terms finds no row, rather than all of them.
    addRow("only white space", "  \t\u00a0 ", "600036 招商银行", R::None);

    // Traditional and simplified characters alike.
    addRow("traditional query", "招商銀行", "600036 [招商银行]", R::NameStarts);
    addRow("traditional row", "招商银行", "600036 [招商銀行]", R::NameStarts);
    addRow("浦發 finds 浦发", "浦發", "600000 [浦发]银行", R::NameStarts);
    addRow("浦发 finds 浦發", "浦发", "600000 [浦發]銀行", R::NameStarts);
    addRow("中國平安 finds 中国平安", "中國平安", "601318 [中国平安]", R::NameStarts);
    addRow("中国平安 finds 中國平安", "中国平安", "601318 [中國平安]", R::NameStarts);
    addRow("pinyin of traditional characters", "zgpa", "601318 [中國平安]", R::NameStarts);
    addRow("syllables of traditional characters", "yinhang", "600036 招商[銀行]", R::SpelledInside);
    addRow("a character that is both forms", "乾", "000001 [乾]照光电", R::NameStarts);
    // 乾 can be the traditional form of 干 but is also a simplified character in its own right, as
    // in this name. It is kept as it is, so 干 doesn't find it.
    addRow("a character that is both forms, not folded", "干", "000001 乾照光电", R::None);

    // Group rows: one or two letters find none by pinyin.
    addGroupRow("two letters, a category", "zs", "指数", R::None);
    // The same two letters find the instrument 上海机场 below; only the group flag makes the
    // difference.
    addGroupRow("two letters, a market", "sh", "上海", R::None);
    addGroupRow("one letter, a category", "g", "股票", R::None);
    addGroupRow("full syllables, a category", "zhishu", "[指数]", R::SpelledFromStart);
    addGroupRow("characters, a category", "指数", "[指数]", R::NameStarts);
    // The limit on short queries concerns pinyin only: latin text that stands in the group's name
    // is found as plain text.
    addGroupRow("two letters, a group's latin text", "et", "基金，债券，回购，权证，[ET]F", R::Contains);
    addRow("two letters, an instrument", "sh", "600009 [上海]机场", R::NameStarts);
    addRow("one letter, an instrument", "g", "[股]票", R::NameStarts);

    // Full-width forms and odd texts.
    addRow("full-width letters", "ＭＡ", "[MA]2505 甲醇2505", R::CodeStarts);
    addRow("full-width digits", "６０００", "[6000]00 浦发银行", R::CodeStarts);
    addRow("full-width in the row", "etf", "159915 创业板[ＥＴＦ]", R::Contains);
    // The full-width comma folds to the plain one, so either finds the other. A comma alone is a
    // term, not a separated list.
    addRow("full-width comma", ",", "基金[，]债券", R::Contains);
    addRow("no match", "xyz", "600036 招商银行", R::None);
    addRow("a term too long to spell", "zsyhzsyhzsyhzsyhzsyhzsyhzsyhzsyhzsyhzsyhzsyhzsyhzsyhzsyhzsyhzsyh",
           "600036 招商银行", R::None);
}

void SearchQueryTest::matchesRows()
{
    QFETCH(QString, query);
    QFETCH(QString, row);
    QFETCH(QString, market);
    QFETCH(bool, group);
    QFETCH(SearchRank, rank);

    const MarkedRow expected(row);
    const FoldedRow folded(expected.text, market, group);
    const SearchQuery q(query);
    const SearchMatch m = q.match(folded.row());
    // Compared before the ranges, so a row that fails shows first whether the rank was already
    // wrong.
    QCOMPARE(rankName(m.rank), rankName(rank));
    QCOMPARE(bool(m), rank != SearchRank::None);
    // Checked for rows that are not found as well, so nameLength has to be set whatever the rank
    // is.
    QCOMPARE(m.nameLength, int(expected.text.size()) - SearchQuery::nameStart(expected.text));
    // Marking the ranges again has to give back the table's row. For a row with rank None this
    // means that no range may be returned.
    QCOMPARE(marked(expected.text, q.matchedRanges(folded.row())), row);
    // The quick look passes every row that matches.
    if (m)
        QVERIFY(q.mayMatch(SearchQuery::rowSignature(folded.row().text)));

    // What the tree asks today: an instrument outside markets, found up to a spelling from the start.
    if (market.isEmpty() && !group)
        QCOMPARE(q.matchesText(expected.text), rank <= SearchRank::SpelledFromStart);
}

// The quick look may let through a row that doesn't match, but must not stop one that does: a
// false pass costs a full match, a false stop loses a result.
void SearchQueryTest::quickLookPassesOverWhatCannotMatch()
{
    const auto passes = [](const char *query, const char *row) {
        const FoldedRow folded(u(row), QString(), false);
        return SearchQuery(u(query)).mayMatch(SearchQuery::rowSignature(folded.row().text));
    };
    QVERIFY(!passes("6", "000001 平安银行"));
    QVERIFY(!passes("银", "000002 万科A"));
    // The z and s could pass here; the q is what stops the row.
    QVERIFY(!passes("zs q", "600036 招商银行")); // every term
    QVERIFY(passes("zs", "600036 招商银行"));
    // The row's text holds neither S nor H, so the quick look must not ask for the letters of a
    // market prefix.
    QVERIFY(passes("SH600036", "600036 招商银行")); // the code written with its market
    // The row has neither code of the list and still passes; match() alone decides about lists.
    QVERIFY(passes("600036\n000001", "000002 万科A")); // lists are matched whole
}

// Ranges found in the folded text are applied to the original, so folding has to turn each
// character into exactly one. White space becomes a plain space and is not trimmed, not even at
// the end.
void SearchQueryTest::foldingKeepsPositions()
{
    const QString text = u("600036 招商銀行ＥＴＦ\u00a0中國\t");
    std::u16string folded;
    TC::appendFolded(text, folded);
    QCOMPARE(QString::fromStdU16String(folded), u("600036 招商银行etf 中国 "));
    QCOMPARE(int(folded.size()), int(text.size()));
}

void SearchQueryTest::codeLists_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("items"); // empty: not a list
    QTest::addColumn<QStringList>("found"); // codes of the rows matched
    // Indexes into the items column, in ascending order.
    QTest::addColumn<QList<int>>("matched"); // items that some row matched

    QTest::newRow("lines") << u("600000\n600036") << QStringList{u("600000"), u("600036")}
                           << QStringList{u("600000"), u("600036")} << QList<int>{0, 1};
    // The rows found come in the order of the table in codeLists(), not in that of the query:
    // 000001 is the second item but the third row found.
    QTest::newRow("CR LF, tabs, commas, spaces")
        << u(" 600000\r\n000001\t00700 ,600036，") << QStringList{u("600000"), u("000001"), u("00700"), u("600036")}
        << QStringList{u("600000"), u("600036"), u("000001"), u("00700")} << QList<int>{0, 1, 2, 3};
    QTest::newRow("with markets") << u("600000.SH,SZ000001,0700.HK")
                                  << QStringList{u("600000.SH"), u("SZ000001"), u("0700.HK")}
                                  << QStringList{u("600000"), u("000001"), u("00700")} << QList<int>{0, 1, 2};
    // The only 000001 in the table is in SZ, so item 0 stays unmatched while the list as a whole
    // still finds a row.
    QTest::newRow("an item in another market") << u("000001.SH\n600036") << QStringList{u("000001.SH"), u("600036")}
                                               << QStringList{u("600036")} << QList<int>{1};
    QTest::newRow("an item that is no code")
        << u("600036\n999999") << QStringList{u("600036"), u("999999")} << QStringList{u("600036")} << QList<int>{0};
    // As ordinary terms these would find 600036 by its start and by its end; an item of a list has
    // to be the whole code.
    QTest::newRow("codes only, not parts")
        << u("6000\n0036") << QStringList{u("6000"), u("0036")} << QStringList{} << QList<int>{};
    // Both items name the same row, which is found once but counts for both.
    QTest::newRow("two items for one row") << u("600000\n600000.SH") << QStringList{u("600000"), u("600000.SH")}
                                           << QStringList{u("600000")} << QList<int>{0, 1};
    QTest::newRow("HK without zeros, a futures code") << u("700，SH2505") << QStringList{u("700"), u("SH2505")}
                                                      << QStringList{u("00700"), u("SH2505")} << QList<int>{0, 1};

    // Not lists: terms as usual.
    QTest::newRow("a comma alone") << u(",") << QStringList{} << QStringList{} << QList<int>{};
    QTest::newRow("names") << u("招商银行\n浦发银行") << QStringList{} << QStringList{} << QList<int>{};
    // It takes two codes to make a list; with one, the query is searched as terms.
    QTest::newRow("one code and a comma") << u("600000,") << QStringList{} << QStringList{} << QList<int>{};
    // A single line that holds more than a code makes the whole query no list.
    QTest::newRow("a code and a name per line")
        << u("600000 浦发银行\n600036") << QStringList{} << QStringList{} << QList<int>{};
    // Spaces by themselves separate terms, which all have to match one row, whereas any item of a
    // list may match.
    QTest::newRow("codes between spaces") << u("600000 600036") << QStringList{} << QStringList{} << QList<int>{};
}

void SearchQueryTest::codeLists()
{
    QFETCH(QString, query);
    QFETCH(QStringList, items);
    QFETCH(QStringList, found);
    QFETCH(QList<int>, matched);

    const struct
    {
        const char *text;
        const char *market;
    } rows[] = {{"600000 浦发银行", "SH"}, {"600036 招商银行", "SH"},   {"000001 平安银行", "SZ"},
                {"00700 腾讯控股", "HK"},  {"SH2505 烧碱2505", "CZCE"}, {"上海", ""}};
    const SearchQuery q(query);
    QCOMPARE(q.isCodeList(), !items.isEmpty());
    QStringList listed;
    for (const QString &item : q.listItems())
        listed << item;
    QCOMPARE(listed, items);
    // What is not a list is checked no further; its empty found and matched columns say nothing
    // about the rows it finds as terms.
    if (items.isEmpty())
        return;

    QStringList codes;
    std::vector<int> itemsFound;
    for (const auto &r : rows) {
        const QString text = u(r.text);
        const FoldedRow folded(text, QString::fromLatin1(r.market), false);
        const SearchMatch m = q.match(folded.row());
        std::vector<int> ofRow;
        q.listItemsMatching(folded.row(), &ofRow);
        // match() and listItemsMatching() have to agree on every row: a rank without an item, or
        // an item without a rank, fails.
        QCOMPARE(bool(m), !ofRow.empty());
        if (!m)
            continue;
        QCOMPARE(rankName(m.rank), rankName(SearchRank::CodeEquals));
        const QString code = text.section(QLatin1Char(' '), 0, 0);
        codes << code;
        const std::vector<SearchRange> ranges = q.matchedRanges(folded.row());
        QCOMPARE(int(ranges.size()), 1);
        // Only the end of the range is fixed to the end of the code, since its start depends on
        // zeros left out: 700 takes 00700 from position 2.
        QCOMPARE(ranges[0].start + ranges[0].length, int(code.size()));
        itemsFound.insert(itemsFound.end(), ofRow.begin(), ofRow.end());
    }
    QCOMPARE(codes, found);
    // Items are collected row by row, for the second table row as 0, 3, 1, 2, and an item could be
    // met by several rows; sorting and removing repeats gives the form of the matched column.
    std::sort(itemsFound.begin(), itemsFound.end());
    itemsFound.erase(std::unique(itemsFound.begin(), itemsFound.end()), itemsFound.end());
    QCOMPARE(QList<int>(itemsFound.begin(), itemsFound.end()), matched);
}

// A query narrows a wider one if it can only find rows that the wider one found, so that searching
// those is enough. Where that isn't certain the answer has to be false, or rows would be lost.
void SearchQueryTest::narrowing_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("wider");
    QTest::addColumn<bool>("narrows");
    // Kept apart from narrows because one or two letters find no group by pinyin: a third letter
    // can bring up groups that were not among the matches before.
    QTest::addColumn<bool>("narrowsGroups");

    QTest::newRow("one more letter") << u("zsy") << u("zs") << true << false;
    QTest::newRow("one more letter, past two") << u("zsyh") << u("zsy") << true << true;
    QTest::newRow("the same") << u("zs") << u("zs") << true << true;
    // Compared after folding, so the full-width letters count as zs with a y added.
    QTest::newRow("folded alike") << u("ＺＳY") << u("zs") << true << false;
    QTest::newRow("shorter") << u("zs") << u("zsy") << false << false;
    QTest::newRow("another start") << u("sy") << u("zs") << false << false;
    // An empty query finds nothing, so its matches can't serve as a start for the next one.
    QTest::newRow("nothing before") << u("zs") << QString() << false << false;
    QTest::newRow("a space typed") << u("zs ") << u("zs") << true << true;
    QTest::newRow("a new term") << u("zs y") << u("zs ") << true << true;
    QTest::newRow("the new term longer") << u("zs yh") << u("zs y") << true << true;
    // The term yh grows to three letters and may now find groups by pinyin that it passed over
    // before; instruments are not affected.
    QTest::newRow("the new term to three letters") << u("zs yhx") << u("zs yh") << true << false;
    QTest::newRow("the new term past three letters") << u("zs yhxy") << u("zs yhx") << true << true;
    QTest::newRow("a term fewer") << u("zs") << u("zs y") << false << false;
    QTest::newRow("terms in another order") << u("yh zs") << u("zs yh") << true << true;
    // The letters sh alone are searched as text or pinyin, but before a digit they are a market:
    // sh6 finds 600000 in SH, which sh need not have found.
    QTest::newRow("market before digits") << u("sh6") << u("sh") << false << false;
    QTest::newRow("more digits after the market") << u("sh60") << u("sh6") << true << true;
    QTest::newRow("a market after the code") << u("600000.sh") << u("600000") << true << true;
    QTest::newRow("a market after the dot") << u("600000.sh") << u("600000.") << true << true;
    QTest::newRow("the market's second letter") << u("600000.sh") << u("600000.s") << false << false;
    // The list also finds 600036, which the single code before it did not.
    QTest::newRow("a code list") << u("600000\n600036") << u("600000") << false << false;
    // Another item adds rows, unlike another term, which can only take rows away.
    QTest::newRow("an item more") << u("600000\n600036\n000001") << u("600000\n600036") << false << false;
    QTest::newRow("the same list") << u("600000,600036") << u("600000\n600036") << true << true;
}

void SearchQueryTest::narrowing()
{
    QFETCH(QString, query);
    QFETCH(QString, wider);
    QFETCH(bool, narrows);
    QFETCH(bool, narrowsGroups);
    // The query typed later is the object asked, the one before it the argument; exchanged, the
    // one-sided rows of the table would fail.
    QCOMPARE(SearchQuery(query).narrows(SearchQuery(wider)), narrows);
    QCOMPARE(SearchQuery(query).narrowsGroups(SearchQuery(wider)), narrowsGroups);
}

void SearchQueryTest::narrowingKeepsEveryMatch()
{
    // Each text typed a character at a time: whenever a query is said to
    // narrow the one before, it finds no row that the one before did not.
    const struct
    {
        const char *text;
        const char *market;
        bool group;
    } rows[] = {{"600000 浦发银行", "SH", false},
                {"600036 招商银行", "SH", false},
                {"000001 平安银行", "SZ", false},
                {"00700 腾讯控股", "HK", false},
                {"SH2505 烧碱2505", "CZCE", false},
                {"上海", "SH", true},
                {"指数", "SH", true},
                {"上证指数样本", "", true},
                {"000001 上证指数", "SH", false}};
    const char *typed[] = {"sh600000", "SH2505", "600000.sh", "00700.hk", "zsyh yh",
                           "zsy",      "szzsyb", "0700",      "招银 zs",  "shang"};
    // The rows own the strings that row() points into, so they are kept for the whole test, while
    // the views are made after the vector has stopped growing.
    std::vector<FoldedRow> folded;
    for (const auto &r : rows)
        folded.emplace_back(u(r.text), QString::fromLatin1(r.market), r.group);
    for (const char *text : typed) {
        const QString full = u(text);
        // Starts at 2 so that the query before has at least one character: "sh600000" is first
        // tested as "sh" against "s".
        for (int length = 2; length <= full.size(); ++length) {
            const SearchQuery wider(full.left(length - 1));
            const SearchQuery query(full.left(length));
            for (const FoldedRow &r : folded) {
                // Tested for every beginning of the text and before the narrowing is looked at, so
                // the quick look is covered also where nothing narrows.
                if (query.match(r.row()))
                    QVERIFY(query.mayMatch(SearchQuery::rowSignature(r.row().text)));
                // Groups and instruments are asked by their own rule, as a query may narrow one
                // kind and not the other. Rows the query doesn't find can't break the promise and
                // are passed over.
                if (!(r.group ? query.narrowsGroups(wider) : query.narrows(wider)) || !query.match(r.row()))
                    continue;
                QVERIFY2(wider.match(r.row()),
                         qPrintable(
                             QStringLiteral("\"%1\" finds %2, \"%3\" did not")
                                 .arg(full.left(length), QString::fromStdU16String(r.folded), full.left(length - 1))));
            }
        }
    }
}

// Runs without an application object, so a test that needs an event loop can't simply be added
// here.
QTEST_APPLESS_MAIN(SearchQueryTest)
#include "tst_searchquery.moc"
