// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The search's matcher on its own: which row texts a typed query finds.
#include "search/SearchQuery.h"

#include <QtTest/QtTest>

using TC::SearchQuery;

class SearchQueryTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesRowText_data();
    void matchesRowText();
    void narrowing_data();
    void narrowing();
};

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool rowMatches(const QString &query, const QString &row)
{
    return SearchQuery(query).matchesText(row);
}

} // namespace

void SearchQueryTest::matchesRowText_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("matches");

    const QString zsyh = u("600036 招商银行");
    QTest::newRow("initials") << u("zsyh") << zsyh << true;
    QTest::newRow("initials, 行 read xing") << u("zsyx") << zsyh << true;
    QTest::newRow("upper case") << u("ZSYH") << zsyh << true;
    QTest::newRow("full syllables") << u("zhaoshangyinhang") << zsyh << true;
    QTest::newRow("syllables and initials mixed") << u("zsyinh") << zsyh << true;
    QTest::newRow("a partial last syllable") << u("zhaosh") << zsyh << true;
    QTest::newRow("a character typed as itself") << u("招shang") << zsyh << true;
    QTest::newRow("initials of a later part only") << u("yh") << zsyh << false;
    QTest::newRow("one letter too many") << u("zsyhx") << zsyh << false;
    QTest::newRow("code prefix") << u("6000") << zsyh << true;
    QTest::newRow("code part") << u("0036") << zsyh << true;
    QTest::newRow("name part") << u("银行") << zsyh << true;
    QTest::newRow("code then initials") << u("600036zsyh") << zsyh << true;

    QTest::newRow("重 read chong") << u("cqpj") << u("600132 重庆啤酒") << true;
    QTest::newRow("重 read zhong") << u("zqpj") << u("600132 重庆啤酒") << true;
    QTest::newRow("长 read chang") << u("cjdl") << u("600900 长江电力") << true;
    QTest::newRow("长 full syllable") << u("changjiang") << u("600900 长江电力") << true;
    QTest::newRow("厦 read xia") << u("xmgm") << u("600755 厦门国贸") << true;
    QTest::newRow("厦 read sha") << u("smgm") << u("600755 厦门国贸") << true;
    QTest::newRow("中国平安") << u("zgpa") << u("601318 中国平安") << true;
    QTest::newRow("浦发银行 syllables") << u("pufa") << u("600000 浦发银行") << true;
    QTest::newRow("浦发银行 initials") << u("pfyh") << u("600000 浦发银行") << true;
    QTest::newRow("乐 read yue") << u("yqjt") << u("600000 乐器集团") << true;
    QTest::newRow("乐 read le") << u("lqjt") << u("600000 乐器集团") << true;
    QTest::newRow("letter in the name") << u("wka") << u("000002 万科A") << true;
    QTest::newRow("wrong letter in the name") << u("wkb") << u("000002 万科A") << false;
    QTest::newRow("digits in the name") << u("gz2405") << u("019547 国债2405") << true;
    QTest::newRow("latin after characters") << u("cybetf") << u("159915 创业板ETF") << true;
    QTest::newRow("u-umlaut as v") << u("ldkg") << u("600606 绿地控股") << true;
    QTest::newRow("u-umlaut spelled lv") << u("lvdi") << u("600606 绿地控股") << true;
    QTest::newRow("u-umlaut spelled lu") << u("ludi") << u("600606 绿地控股") << true;
    QTest::newRow("punctuation passed over") << u("jjzq") << u("基金，债券，回购，权证，ETF") << true;
    QTest::newRow("row without a code") << u("gp") << u("股票") << true;

    QTest::newRow("full-width letters") << u("ＭＡ") << u("MA2505 甲醇2505") << true;
    QTest::newRow("full-width digits") << u("６０００") << u("600000 浦发银行") << true;
    QTest::newRow("full-width in the row") << u("etf") << u("159915 创业板ＥＴＦ") << true;
    QTest::newRow("full-width comma") << u(",") << u("基金，债券") << true;
    QTest::newRow("white space around") << u("  zsyh ") << zsyh << true;
    QTest::newRow("no match") << u("xyz") << zsyh << false;
    QTest::newRow("only white space") << u("   ") << zsyh << false;
}

void SearchQueryTest::matchesRowText()
{
    QFETCH(QString, query);
    QFETCH(QString, row);
    QFETCH(bool, matches);
    QCOMPARE(rowMatches(query, row), matches);
}

void SearchQueryTest::narrowing_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("wider");
    QTest::addColumn<bool>("narrows");

    QTest::newRow("one more letter") << u("zsy") << u("zs") << true;
    QTest::newRow("the same") << u("zs") << u("zs") << true;
    QTest::newRow("folded alike") << u("ＺＳY") << u("zs") << true;
    QTest::newRow("shorter") << u("zs") << u("zsy") << false;
    QTest::newRow("another start") << u("sy") << u("zs") << false;
    QTest::newRow("nothing before") << u("zs") << QString() << false;
}

void SearchQueryTest::narrowing()
{
    QFETCH(QString, query);
    QFETCH(QString, wider);
    QFETCH(bool, narrows);
    QCOMPARE(SearchQuery(query).narrows(SearchQuery(wider)), narrows);
}

QTEST_APPLESS_MAIN(SearchQueryTest)
#include "tst_searchquery.moc"
