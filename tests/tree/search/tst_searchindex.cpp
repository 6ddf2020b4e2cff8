// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The search's index over many rows: a pass shared out among threads finds
// exactly what one pass on the calling thread finds (the same matches in the
// same order, the same count and the same best match), for a first key over
// every row and for a narrowing key over the matches before it, also once a
// market was inserted above the others (the tree's order then differs from
// the entries').
#include "search/SearchIndex.h"
#include "search/SearchQuery.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

#include <memory>

using TC::SearchIndex;
using TC::SearchQuery;

class SearchIndexTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sharedPassFindsWhatOnePassFinds_data();
    void sharedPassFindsWhatOnePassFinds();

private:
    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<SearchIndex> m_index;
};

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Markets of categories of instruments, 48,000 per market: enough rows for
// the pass to be shared out among four threads.
void addMarket(QStandardItemModel &model, int row, const QString &name, const QString &codePrefix, int seed)
{
    static const char *const parts[] = {"招商", "银行", "平安", "中国", "浦发", "科技", "证券", "上海",
                                        "能源", "医药", "ETF",  "指数", "国際", "發展", "电子", "控股"};
    const int partCount = int(sizeof(parts) / sizeof(parts[0]));
    auto *market = new QStandardItem(name);
    const QStringList categories{u("股票"), u("基金，债券，回购，权证，ETF"), u("指数"), u("其他")};
    int n = seed;
    for (const QString &category : categories) {
        auto *group = new QStandardItem(category);
        for (int i = 0; i < 12000; ++i, ++n) {
            // Names of two or three parts; equal names in other markets
            // make ties that the tree's order decides.
            QString text = codePrefix + QStringLiteral("%1").arg(n % 100000, 5, 10, QLatin1Char('0')) + QLatin1Char(' ')
                + u(parts[n % partCount]) + u(parts[(n / partCount) % partCount]);
            if (n % 3 == 0)
                text += u(parts[(n / 7) % partCount]);
            group->appendRow(new QStandardItem(text));
        }
        market->appendRow(group);
    }
    model.insertRow(row, market);
}

} // namespace

void SearchIndexTest::initTestCase()
{
    m_model = std::make_unique<QStandardItemModel>();
    addMarket(*m_model, 0, u("上海"), QStringLiteral("6"), 0);
    addMarket(*m_model, 1, u("深圳"), QStringLiteral("0"), 7);
    const auto isGroup = [](const QStandardItem *item) { return item->hasChildren() || !item->parent(); };
    const auto marketKey = [](const QStandardItem *item) {
        if (item->parent())
            return QString();
        return item->text() == u("上海") ? QStringLiteral("SH")
            : item->text() == u("深圳")  ? QStringLiteral("SZ")
                                         : QStringLiteral("HK");
    };
    m_index = std::make_unique<SearchIndex>(SearchIndex::RowFacts{isGroup, marketKey});
    QVERIFY(m_index->build(*m_model, -1));
    // A market inserted above the others after the build: its entries come
    // last, its rows first in the tree.
    addMarket(*m_model, 0, u("香港"), QStringLiteral("0"), 3);
    m_index->topLevelInserted(*m_model, 0, 0);
    QVERIFY(m_index->isComplete());
    QVERIFY(!m_index->inTreeOrder());
    QVERIFY(m_index->size() > 4 * 32768);
}

void SearchIndexTest::sharedPassFindsWhatOnePassFinds_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("narrower");
    QTest::newRow("a digit, then a code") << u("6") << u("600");
    QTest::newRow("a code's start, then the code") << u("0") << u("00012");
    QTest::newRow("a name, then more of it") << u("银") << u("银行");
    QTest::newRow("pinyin initials") << u("z") << u("zsyh");
    QTest::newRow("traditional against simplified") << u("國") << u("中國");
    QTest::newRow("a market-qualified code") << u("SH6") << u("SH60001");
    QTest::newRow("two terms") << u("招商 科") << u("招商 科技");
    QTest::newRow("a group's name") << u("指数") << u("指数 6");
    QTest::newRow("nothing") << u("qqqq") << u("qqqqq");
}

void SearchIndexTest::sharedPassFindsWhatOnePassFinds()
{
    QFETCH(QString, first);
    QFETCH(QString, narrower);
    const auto pass = [this](const SearchQuery &query, const std::vector<int> *among, int workers,
                             std::vector<SearchIndex::Match> &out) {
        m_index->setMatchWorkers(workers);
        return m_index->match(query, among, out);
    };
    const auto same = [](const std::vector<SearchIndex::Match> &a, const std::vector<SearchIndex::Match> &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto &x, const auto &y) { return x.entry == y.entry && x.key == y.key; });
    };

    const SearchQuery wide(first);
    std::vector<SearchIndex::Match> alone;
    std::vector<SearchIndex::Match> shared;
    const SearchIndex::Found foundAlone = pass(wide, nullptr, 1, alone);
    const SearchIndex::Found foundShared = pass(wide, nullptr, 4, shared);
    QCOMPARE(shared.size(), alone.size());
    QVERIFY(same(shared, alone));
    QCOMPARE(foundShared.instruments, foundAlone.instruments);
    QCOMPARE(foundShared.best, foundAlone.best);

    // The next key tests the wider query's matches only.
    std::vector<int> among;
    for (const SearchIndex::Match &m : alone)
        among.push_back(m.entry);
    const SearchQuery narrow(narrower);
    std::vector<SearchIndex::Match> narrowAlone;
    std::vector<SearchIndex::Match> narrowShared;
    const SearchIndex::Found narrowFoundAlone = pass(narrow, &among, 1, narrowAlone);
    const SearchIndex::Found narrowFoundShared = pass(narrow, &among, 4, narrowShared);
    QVERIFY(same(narrowShared, narrowAlone));
    QCOMPARE(narrowFoundShared.instruments, narrowFoundAlone.instruments);
    QCOMPARE(narrowFoundShared.best, narrowFoundAlone.best);
    // What match() says of its matches is what summarize() says of them.
    const SearchIndex::Found summary = m_index->summarize(narrowShared);
    QCOMPARE(summary.instruments, narrowFoundShared.instruments);
    QCOMPARE(summary.best, narrowFoundShared.best);
}

QTEST_MAIN(SearchIndexTest)
#include "tst_searchindex.moc"
