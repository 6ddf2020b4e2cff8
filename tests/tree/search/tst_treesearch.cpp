// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Find as you type in the instrument tree, driven as a user drives it: typing
// into a line edit connected to the search, keys and clicks in the view,
// clicks on check boxes of what the search shows.
#include "InstrumentRecord.h"
#include "TextTyping.h"
#include "TreeFixture.h"

#include "search/SearchRoles.h"

#include <QtCore/QPointer>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The compiler sets this macro itself when the address sanitizer is on; the branch below covers
// compilers that answer through __has_feature instead. Either way TC_TEST_ASAN decides which heap
// counter the memory test reads.
#define TC_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The call to __has_feature sits in an #if of its own, inside the branch that knows the macro
// exists, because a preprocessor without it could not parse the call even in an unused condition.
#define TC_TEST_ASAN 1
#endif
#endif
#ifdef TC_TEST_ASAN
// The sanitizer's allocator keeps the heap: its count of bytes in use.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <functional>

using namespace TreeFixture;
using TC::CStockTreeWidget;

// Each test makes its own tree over the lists init() loads, sets a search text and reads the
// outcome from two sides: view(tree)->model(), which during a search holds the matches under their
// groups, and model(tree), which holds all rows with their own check states. Many checks compare
// the two, since a group's box may differ between them. When the search ends the view has
// model(tree) back. Slots ending in _data fill the table for the test of the same name.
class TreeSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsWhatMatchesByItself_data();
    void showsWhatMatchesByItself();
    void matchedPartsAreTheRowsOwn();
    void typingNarrowsAndErasingRestoresTheView();
    void everyMatchIsReachedByScrolling();
    void clickOnAMatchFollowsTheCheckRules();
    void groupBoxActsOnTheShownRowsOnly_data();
    void groupBoxActsOnTheShownRowsOnly();
    void shownBoxesFollowEveryChange();
    void checkingAllResultsThenEndingLeavesExactlyThem();
    void resultKeysComeBestFirst();
    void selectionModelLivesAcrossSearches();
    void pickedRowStaysWhenTheSearchEnds_data();
    void pickedRowStaysWhenTheSearchEnds();
    void searchSurvivesBuildsAndAddedRows();
    void bulkOperationsActOnTheWholeTree();
    void countIsAnnouncedOnceTheTreeIsWhole_data();
    void countIsAnnouncedOnceTheTreeIsWhole();
    void tenThousandSearchesLeaveTheHeapFlat();
    void formDrivesTheSearchByNameAndProperty();
};

namespace {

// Markets as a terminal names them, in the build's order (by list code):
// 香港联交所 (HK), 上海期货交易所 (SF), 上海证券交易所 (SH), 深圳证券交易所 (SZ),
// 郑州商品交易所 (ZF).
void loadSearchData()
{
    // A QSignalSpy keeps arguments as QVariant, so the pointer type that itemChanged carries has
    // to be registered before a spy is set on that signal.
    qRegisterMetaType<QStandardItem *>();
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    // The store is one instance for the whole process. Emptying it here keeps a list that one test
    // replaces, such as the 1500 rows of the scrolling test, out of the next.
    store->reset();
    // Two markets have one code here and another where their rows are set: SHFE and CZCE for
    // names, SF and ZF for lists. Result keys carry the first form, as in cu2505.SHFE.
    store->setMarketNames({{QStringLiteral("SH"), u("上海证券交易所")},
                           {QStringLiteral("SZ"), u("深圳证券交易所")},
                           {QStringLiteral("HK"), u("香港联交所")},
                           {QStringLiteral("SHFE"), u("上海期货交易所")},
                           {QStringLiteral("CZCE"), u("郑州商品交易所")}});
    // The lists overlap on purpose of the queries: code 000001 is an index here and a stock in SZ,
    // 招商银行 is listed here and in HK, and 中国平安 has a twin in HK in traditional characters. A query
    // that mixes up markets or scripts therefore gives a different row or count.
    setMarket("SH",
              {{"600000", "浦发银行", {kStock}},
               {"600009", "上海机场", {kStock}},
               {"600030", "中信证券", {kStock}},
               {"600036", "招商银行", {kStock}},
               {"600132", "重庆啤酒", {kStock}},
               {"600900", "长江电力", {kStock}},
               {"601318", "中国平安", {kStock}},
               {"510300", "沪深300ETF", {kEtf}},
               {"000001", "上证指数", {}, true}});
    setMarket("SZ",
              {{"000001", "平安银行", {kStock}},
               {"000002", "万科A", {kStock}},
               {"000776", "广发证券", {kStock}},
               {"159915", "创业板ETF", {kEtf}},
               {"399001", "深证成指", {}, true}});
    setMarket("HK", {{"00700", "腾讯控股", {}}, {"03968", "招商银行", {}}, {"02318", "中國平安", {}}});
    setMarket("SF", {{"cu2505", "沪铜2505", {}}});
    setMarket("ZF", {{"MA505", "甲醇505", {}}});
}

// Writes one line for each row, two spaces per level, and goes down only into expanded rows. What
// a collapsed parent holds appears as " +" alone, so an expected text checks the expansion as well
// as the rows and their boxes.
void describeShown(const QTreeView *view, const QModelIndex &parent, int depth, QStringList &lines)
{
    const QAbstractItemModel *model = view->model();
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        const bool closed = model->hasChildren(index) && !view->isExpanded(index);
        lines << QString(depth * 2, QLatin1Char(' '))
                + stateMark(Qt::CheckState(index.data(Qt::CheckStateRole).toInt())) + QLatin1Char(' ')
                + index.data().toString() + (closed ? QStringLiteral(" +") : QString());
        if (view->isExpanded(index))
            describeShown(view, index, depth + 1, lines);
    }
}

/** What the view shows: expanded rows' children indented, a collapsed parent marked " +". */
QString shown(const QTreeView *view)
{
    QStringList lines;
    describeShown(view, QModelIndex(), 0, lines);
    return lines.join(QLatin1Char('\n'));
}

/** The index the view shows for a path of texts. */
QModelIndex shownIndex(const QTreeView *view, const QStringList &path)
{
    // Goes down one level per text and takes the first row with that text, so of two equal
    // siblings the earlier wins. A missing text gives an invalid index, and so does an empty path.
    // It looks through rowCount() only: a match the view has not been given yet is not found.
    const QAbstractItemModel *model = view->model();
    QModelIndex parent;
    for (const QString &text : path) {
        QModelIndex next;
        for (int r = 0; r < model->rowCount(parent) && !next.isValid(); ++r) {
            if (model->index(r, 0, parent).data().toString() == text)
                next = model->index(r, 0, parent);
        }
        if (!next.isValid())
            return QModelIndex();
        parent = next;
    }
    return parent;
}

// A failed QVERIFY here returns from this helper only; the test is marked failed but its caller
// runs on. The row is scrolled to first, because the click goes to a point in the viewport and the
// box must lie inside it.
void clickShownCheckBox(QTreeView *view, const QStringList &path)
{
    const QModelIndex index = shownIndex(view, path);
    QVERIFY2(index.isValid(), qPrintable(path.join(QLatin1Char('/'))));
    view->scrollTo(index);
    const QRect box = CItemViewHitTest::checkIndicatorRect(view, index);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// Without a current row this is an empty string, since an invalid index has no data. The "no
// match" case relies on that.
QString currentText(const QTreeView *view)
{
    return view->currentIndex().data().toString();
}

// Instrument rows the view shows, laid out or not: leaves of the shown model.
int shownLeaves(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    int count = 0;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex child = model->index(r, 0, parent);
        // A parent counts through its leaves alone: a market with one category and two matches
        // gives 2, not 4. That makes the sum comparable with searchMatchCount(), which leaves
        // groups out too.
        count += model->hasChildren(child) ? shownLeaves(model, child) : 1;
    }
    return count;
}

// A tester on whatever the view shows while a search is on.
std::unique_ptr<QAbstractItemModelTester> testShownModel(CStockTreeWidget &tree)
{
    // The tester stays bound to the model the view has at this moment, so the tests call this
    // after setting a search text; earlier it would watch the tree's own model. In QtTest mode a
    // breach of the model rules, such as a wrong parent or a bad insert, fails the running test.
    return std::make_unique<QAbstractItemModelTester>(view(tree)->model(),
                                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
}

} // namespace

void TreeSearchTest::init()
{
    // Qt Test calls init() before each test and again before each row of its table, so every case
    // starts from the same lists.
    loadSearchData();
}

void TreeSearchTest::showsWhatMatchesByItself_data()
{
    // The columns are the text to search, the view as shown() writes it, the number of matching
    // instruments, and the text of the row made current.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");
    // The current row is the best match, which need not be the first one shown: for ETF it is
    // 159915 in the second market, not 510300 in the first.
    QTest::addColumn<QString>("current");

    // A group found by its name shows only what matches below it, or itself
    // collapsed; its rows neither count nor hide what matches.
    QTest::newRow("ETF: a category's name and two funds")
        << u("ETF")
        << u("[ ] 上海证券交易所\n  [ ] 基金，债券，回购，权证，ETF\n    [ ] 510300 沪深300ETF\n"
             "[ ] 深圳证券交易所\n  [ ] 基金，债券，回购，权证，ETF\n    [ ] 159915 创业板ETF")
        << 2 << u("159915 创业板ETF");
    // 399001 深证成指 does not contain 指数, so in Shenzhen only the category's name matches. It stays
    // as a collapsed row with " +" and adds nothing to the count, which is 1 for 上证指数.
    QTest::newRow("指数: an index, and a category with none")
        << u("指数")
        << u("[ ] 上海证券交易所\n  [ ] 指数\n    [ ] 000001 上证指数\n"
             "[ ] 深圳证券交易所\n  [ ] 指数 +")
        << 1 << u("000001 上证指数");
    // The markets' own names contain 证券 as well, yet only the two brokers count, and the markets
    // do not bring in their other rows.
    QTest::newRow("证券: two markets' names, two brokers")
        << u("证券")
        << u("[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600030 中信证券\n"
             "[ ] 深圳证券交易所\n  [ ] 股票\n    [ ] 000776 广发证券")
        << 2 << u("600030 中信证券");
    QTest::newRow("上海: one market with a match, one without")
        << u("上海") << u("[ ] 上海期货交易所 +\n[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600009 上海机场") << 1
        << u("600009 上海机场");
    // Two letters of pinyin spell no group's name (zs: 指数, g: 股票, sh: 上海).
    QTest::newRow("zs")
        << u("zs")
        << u("[ ] 香港联交所\n  [ ] 03968 招商银行\n"
             "[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600036 招商银行\n  [ ] 指数\n    [ ] 000001 上证指数")
        << 3 << u("03968 招商银行");
    // In 腾讯控股 and the two 平安 names the g is the initial of a later character (股, 国), while 广发证券
    // begins with it. So the last row shown is the current one.
    QTest::newRow("g") << u("g")
                       << u("[ ] 香港联交所\n  [ ] 00700 腾讯控股\n  [ ] 02318 中國平安\n"
                            "[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 601318 中国平安\n"
                            "[ ] 深圳证券交易所\n  [ ] 股票\n    [ ] 000776 广发证券")
                       << 4 << u("000776 广发证券");
    // The letters match in two ways: as the start of one syllable, shang in 招商 or shen in 沪深, and
    // as the initials of 上海. Six rows are found, and 上海机场 becomes current although HK's row stands
    // above it.
    QTest::newRow("sh") << u("sh")
                        << u("[ ] 香港联交所\n  [ ] 03968 招商银行\n"
                             "[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600009 上海机场\n    [ ] 600036 招商银行\n"
                             "  [ ] 基金，债券，回购，权证，ETF\n    [ ] 510300 沪深300ETF\n"
                             "  [ ] 指数\n    [ ] 000001 上证指数\n"
                             "[ ] 深圳证券交易所\n  [ ] 指数\n    [ ] 399001 深证成指")
                        << 6 << u("600009 上海机场");
    // Best first below the markets: the code, then its start, then the name's.
    QTest::newRow("60000: codes that start with it, by name length")
        << u("60000") << u("[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600000 浦发银行\n    [ ] 600009 上海机场") << 2
        << u("600000 浦发银行");
    // All four names have four characters, so length settles nothing between them and the row of
    // the first market is current.
    QTest::newRow("银行: the shorter name first, then the tree's order")
        << u("银行")
        << u("[ ] 香港联交所\n  [ ] 03968 招商银行\n"
             "[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600000 浦发银行\n    [ ] 600036 招商银行\n"
             "[ ] 深圳证券交易所\n  [ ] 股票\n    [ ] 000001 平安银行")
        << 4 << u("03968 招商银行");
    // Codes as traders write them find their market's row only.
    QTest::newRow("000001.SZ") << u("000001.SZ") << u("[ ] 深圳证券交易所\n  [ ] 股票\n    [ ] 000001 平安银行") << 1
                               << u("000001 平安银行");
    // The SZ stock 平安银行 has the same code 000001; the prefix is what keeps it out.
    QTest::newRow("SH000001") << u("SH000001") << u("[ ] 上海证券交易所\n  [ ] 指数\n    [ ] 000001 上证指数") << 1
                              << u("000001 上证指数");
    // A prefix in small letters works like one in capitals.
    QTest::newRow("sh600000") << u("sh600000") << u("[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600000 浦发银行") << 1
                              << u("600000 浦发银行");
    // The stored code is 00700. The query leaves out one leading zero and still finds it, as
    // 9988.HK finds 09988 in a later test.
    QTest::newRow("0700.HK") << u("0700.HK") << u("[ ] 香港联交所\n  [ ] 00700 腾讯控股") << 1 << u("00700 腾讯控股");
    QTest::newRow("a pasted cell") << u("\u00A0600036\t\r\n")
                                   << u("[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600036 招商银行") << 1
                                   << u("600036 招商银行");
    // Line ends, of either kind, separate alternatives: a row matching one of the three codes is
    // shown, so the count is 3. The current row is 000002, though the list names it second and the
    // view shows it last.
    QTest::newRow("a pasted list") << u("600036\n000002\r\n00700")
                                   << u("[ ] 香港联交所\n  [ ] 00700 腾讯控股\n"
                                        "[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600036 招商银行\n"
                                        "[ ] 深圳证券交易所\n  [ ] 股票\n    [ ] 000002 万科A")
                                   << 3 << u("000002 万科A");
    // One query finds both spellings, the traditional name in HK and the simplified one in
    // Shanghai.
    QTest::newRow("traditional characters") << u("中國平安")
                                            << u("[ ] 香港联交所\n  [ ] 02318 中國平安\n"
                                                 "[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 601318 中国平安")
                                            << 2 << u("02318 中國平安");
    // Terms with a space between them must all match, unlike the lines of a pasted list: 银行 alone
    // finds four rows, 招商 with it only two.
    QTest::newRow("terms") << u("招商 银行")
                           << u("[ ] 香港联交所\n  [ ] 03968 招商银行\n"
                                "[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600036 招商银行")
                           << 2 << u("03968 招商银行");
    // Nothing found shows an empty view with no current row, not the whole tree.
    QTest::newRow("no match") << u("qqqq") << QString() << 0 << QString();
}

void TreeSearchTest::showsWhatMatchesByItself()
{
    QFETCH(QString, query);
    QFETCH(QString, expected);
    QFETCH(int, count);
    QFETCH(QString, current);

    CStockTreeWidget tree;
    // The spy is in place before the text is set, so the first announcement is counted too.
    QSignalSpy counts(&tree, &CStockTreeWidget::sigSearchMatchCountChanged);
    tree.setSearchText(query);
    const auto tester = testShownModel(tree);
    QCOMPARE(shown(view(tree)), expected);
    QCOMPARE(tree.searchMatchCount(), count);
    // The text comes back exactly as it was set. For the pasted cell that includes the no-break
    // space and the line end, which matching ignores.
    QCOMPARE(tree.searchText(), query);
    // The count starts at 0 and is announced when it changes, so a search without matches sends no
    // signal.
    QCOMPARE(counts.count(), count == 0 ? 0 : 1);
    QCOMPARE(currentText(view(tree)), current);
    // The view's current index belongs to the shown model, but currentItem() has to lead to the
    // item in the tree's own model, which is what a host works with.
    QCOMPARE(tree.currentItem() ? tree.currentItem()->text() : QString(), current);
    if (tree.currentItem())
        QCOMPARE(tree.currentItem()->model(), static_cast<QAbstractItemModel *>(model(tree)));
}

void TreeSearchTest::matchedPartsAreTheRowsOwn()
{
    CStockTreeWidget tree;
    tree.setSearchText(u("zsyh"));
    const QModelIndex match = shownIndex(view(tree), {u("上海证券交易所"), u("股票"), u("600036 招商银行")});
    QVERIFY(match.isValid());
    // The four characters the initials spell, after "600036 ".
    const QVector<QPoint> ranges = match.data(TC::SearchRoles::MatchedRanges).value<QVector<QPoint>>();
    // Each point is a range, x its first character and y its length. "600036 " takes positions 0
    // to 6, so the name starts at 7 and its four characters give (7, 4).
    QCOMPARE(ranges, QVector<QPoint>({QPoint(7, 4)}));
    // Rows shown for what is below them have none; nor has the tree's own model.
    QVERIFY(!match.parent().data(TC::SearchRoles::MatchedRanges).isValid());
    QVERIFY(!find(model(tree), {u("上海证券交易所"), u("股票"), u("600036 招商银行")})
                 ->data(TC::SearchRoles::MatchedRanges)
                 .isValid());
}

void TreeSearchTest::typingNarrowsAndErasingRestoresTheView()
{
    CStockTreeWidget tree;
    QTreeView *v = view(tree);
    tree.resize(300, 120); // a few rows: the view scrolls
    tree.show();
    // The scroll bar has a range only once the window is laid out, and the scroll position is part
    // of what must come back.
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    v->expand(find(model(tree), {u("上海证券交易所")})->index());
    v->expand(find(model(tree), {u("上海证券交易所"), u("股票")})->index());
    v->expand(find(model(tree), {u("深圳证券交易所")})->index());
    // A plain QModelIndex is enough to compare with at the end, because searching leaves the rows
    // of the tree's own model where they are.
    const QModelIndex current = find(model(tree), {u("上海证券交易所"), u("股票"), u("600900 长江电力")})->index();
    v->setCurrentIndex(current);
    v->verticalScrollBar()->setValue(4);
    QCoreApplication::processEvents();
    const QString before = shown(v);
    // The value is read back rather than taken as 4, because the bar limits it to its range. The
    // check that follows makes sure the view really scrolled; at 0 the later comparison would
    // prove nothing.
    const int scroll = v->verticalScrollBar()->value();
    QVERIFY(scroll > 0);

    QLineEdit edit;
    connect(&edit, &QLineEdit::textChanged, &tree, &CStockTreeWidget::setSearchText);
    QSignalSpy counts(&tree, &CStockTreeWidget::sigSearchMatchCountChanged);
    TestSupport::typeText(&edit, u("z"));
    const auto tester = testShownModel(tree);
    // The count for z is taken from the tree, as only its return while erasing matters here. For
    // zs the exact number, 3, is checked.
    const int z = tree.searchMatchCount();
    TestSupport::typeText(&edit, u("s"));
    const int zs = tree.searchMatchCount();
    QCOMPARE(zs, 3);
    TestSupport::typeText(&edit, u("yh"));
    QCOMPARE(shown(v),
             u("[ ] 香港联交所\n  [ ] 03968 招商银行\n[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600036 招商银行"));
    // Four backspaces, one for each letter of zsyh, so the search passes back through every
    // shorter text.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(tree.searchText(), QString());
    // z, zs, zsy, zsyh (招商银行 twice both times); then erasing: zsy, zs, z, empty.
    QList<int> announced;
    for (const QList<QVariant> &signal : qAsConst(counts))
        announced << signal.at(0).toInt();
    // Eight texts give six announcements: zsy, zsyh and zsy again all have 2 matches, and an
    // unchanged count is not repeated.
    QCOMPARE(announced, QList<int>({z, zs, 2, zs, z, 0}));

    // The view is on the tree's own model again, with the same expanded rows, scroll position and
    // current row as before the first letter.
    QCOMPARE(v->model(), static_cast<QAbstractItemModel *>(model(tree)));
    QCOMPARE(shown(v), before);
    QCOMPARE(v->verticalScrollBar()->value(), scroll);
    QCOMPARE(v->currentIndex(), current);
}

void TreeSearchTest::everyMatchIsReachedByScrolling()
{
    // Many matches in two markets: the view is given rows as it scrolls, and
    // scrolling alone reaches every one, first the best of each category.
    std::vector<Instrument> sh;
    // These strings own the characters the instruments are built from. Both vectors are filled
    // completely before the first c_str() is taken: a growing vector moves its strings, and a
    // short string keeps its characters inside itself, so earlier pointers would dangle.
    std::vector<std::string> codes, names;
    for (int i = 0; i < 1500; ++i) {
        codes.push_back(std::to_string(600000 + i));
        // Rows 7, 507 and 1007 are named just 银, the other 1497 银行 and a number. These three are
        // the best matches, which shows that ranking works over the whole list and not only over
        // the first rows handed out.
        names.push_back(i % 500 == 7 ? "银" : "银行" + std::to_string(i));
    }
    for (size_t i = 0; i < codes.size(); ++i)
        sh.push_back({codes[i].c_str(), names[i].c_str(), {kStock}});
    // This replaces the Shanghai list of init() before the tree is made, so no reload is needed.
    setMarket("SH", sh);
    CStockTreeWidget tree;
    showForClicks(tree);
    tree.resize(300, 400);
    tree.setSearchText(u("银"));
    const auto tester = testShownModel(tree);
    QTreeView *v = view(tree);
    QCOMPARE(tree.searchMatchCount(), 1500 + 2); // and HK's 招商银行, SZ's 平安银行
    QCOMPARE(currentText(v), u("600007 银"));
    const QAbstractItemModel *shownModel = v->model();
    const QModelIndex stocks = shownIndex(v, {u("上海证券交易所"), u("股票")});
    // The count above is already complete while the category holds only part of its 1500 rows; the
    // rest come as the view scrolls.
    QVERIFY(shownModel->rowCount(stocks) < 1500);
    QCOMPARE(shownModel->index(1, 0, stocks).data().toString(), u("600507 银"));
    // Down the view to its end, as often as the rows grow.
    for (int round = 0; round < 200 && shownLeaves(shownModel) < tree.searchMatchCount(); ++round) {
        // Half a viewport per round moves down as a user would, without skipping rows. The limit
        // of 200 rounds ends the loop if no more rows come, and the comparison after it then fails
        // instead of the test hanging.
        v->verticalScrollBar()->setValue(v->verticalScrollBar()->value() + v->viewport()->height() / 2);
        QCoreApplication::processEvents();
    }
    QCOMPARE(shownLeaves(shownModel), tree.searchMatchCount());
    // The category is looked up again, since a plain QModelIndex is not kept up to date while rows
    // are inserted.
    QCOMPARE(shownModel->rowCount(shownIndex(v, {u("上海证券交易所"), u("股票")})), 1500);
}

void TreeSearchTest::clickOnAMatchFollowsTheCheckRules()
{
    CStockTreeWidget tree;
    showForClicks(tree);
    tree.setSearchText(u("银行"));
    const auto tester = testShownModel(tree);
    clickShownCheckBox(view(tree), {u("上海证券交易所"), u("股票"), u("600036 招商银行")});
    // The boxes above show the shown rows; the tree's own states follow all rows.
    QCOMPARE(shown(view(tree)),
             u("[ ] 香港联交所\n  [ ] 03968 招商银行\n"
               "[~] 上海证券交易所\n  [~] 股票\n    [ ] 600000 浦发银行\n    [x] 600036 招商银行\n"
               "[ ] 深圳证券交易所\n  [ ] 股票\n    [ ] 000001 平安银行"));
    // One of the seven Shanghai stocks is checked, so the tree's own category is partial too.
    QCOMPARE(find(model(tree), {u("上海证券交易所"), u("股票")})->checkState(), Qt::PartiallyChecked);
    clickShownCheckBox(view(tree), {u("上海证券交易所"), u("股票"), u("600000 浦发银行")});
    QCOMPARE(shown(view(tree)).section(QLatin1Char('\n'), 2, 5),
             u("[x] 上海证券交易所\n  [x] 股票\n    [x] 600000 浦发银行\n    [x] 600036 招商银行"));
    // Both shown rows are checked, so the shown box is full, but the tree has five more stocks
    // unchecked and its own item stays partial.
    QCOMPARE(find(model(tree), {u("上海证券交易所"), u("股票")})->checkState(), Qt::PartiallyChecked);

    tree.setSearchText(QString());
    // Once the search ends the boxes are the tree's own again, and the clicks have left the rows
    // that were not shown unchecked.
    QCOMPARE(find(model(tree), {u("上海证券交易所")})->checkState(), Qt::PartiallyChecked);
    QCOMPARE(find(model(tree), {u("上海证券交易所"), u("股票"), u("600009 上海机场")})->checkState(), Qt::Unchecked);
    QCOMPARE(find(model(tree), {u("深圳证券交易所")})->checkState(), Qt::Unchecked);
}

void TreeSearchTest::groupBoxActsOnTheShownRowsOnly_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("the view's model's setData, as the keyboard's toggle") << true;
}

void TreeSearchTest::groupBoxActsOnTheShownRowsOnly()
{
    QFETCH(bool, byKey);
    CStockTreeWidget tree;
    showForClicks(tree);
    // A pick made before the search, under the group.
    const auto picked = [&] { return find(model(tree), {u("上海证券交易所"), u("股票"), u("600009 上海机场")}); };
    // This click happens while the whole tree is shown, so clickCheckBox() takes an item of the
    // tree and not a path in the search's view.
    clickCheckBox(view(tree), picked());
    QVERIFY(picked()->checkState() == Qt::Checked);
    tree.setSearchText(u("银行"));
    const auto tester = testShownModel(tree);
    QTreeView *v = view(tree);
    const QStringList stocks{u("上海证券交易所"), u("股票")};
    // None of the rows shown under it is checked.
    QCOMPARE(Qt::CheckState(shownIndex(v, stocks).data(Qt::CheckStateRole).toInt()), Qt::Unchecked);
    // The same category has two states at once: unchecked in the search, which leaves 600009 out,
    // and partial in the tree, which counts it.
    QCOMPARE(find(model(tree), stocks)->checkState(), Qt::PartiallyChecked);

    // Turns the category's box over in one of two ways, by a click through hit testing or by
    // writing to the shown model directly, and both must have the same effect. The state is read
    // at each call, so the first call checks and the second unchecks.
    const auto toggle = [&] {
        if (!byKey) {
            clickShownCheckBox(v, stocks);
            return;
        }
        const QModelIndex group = shownIndex(v, stocks);
        const int state = group.data(Qt::CheckStateRole).toInt();
        v->model()->setData(group, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    };
    // Set up after the first pick, so that only the changes of the toggle are counted.
    QSignalSpy changed(model(tree), &QStandardItemModel::itemChanged);
    toggle();
    QCOMPARE(shown(v).section(QLatin1Char('\n'), 2, 5),
             u("[x] 上海证券交易所\n  [x] 股票\n    [x] 600000 浦发银行\n    [x] 600036 招商银行"));
    // Three paths, two from the toggle and the pick from before. The category itself is not listed
    // because it is only partly checked.
    QCOMPARE(checkedPaths(model(tree)),
             QStringList({u("上海证券交易所/股票/600000 浦发银行"), u("上海证券交易所/股票/600009 上海机场"),
                          u("上海证券交易所/股票/600036 招商银行")}));
    // Two rows and the group above them (partial already), as one change.
    QCOMPARE(changed.count(), 2);
    // The second toggle takes back the two shown rows only; 600009 was not shown and keeps its
    // check.
    toggle();
    QCOMPARE(shown(v).section(QLatin1Char('\n'), 2, 5),
             u("[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600000 浦发银行\n    [ ] 600036 招商银行"));
    QCOMPARE(checkedPaths(model(tree)), QStringList{u("上海证券交易所/股票/600009 上海机场")});

    // A group found by its name, with nothing found below it, shows and
    // sets all its rows: they are a click away.
    tree.setSearchText(u("上海"));
    const QStringList futures{u("上海期货交易所")};
    // The market is shown collapsed for its name alone, so its box reflects all its rows, here one
    // unchecked contract.
    QCOMPARE(shownIndex(v, futures).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    if (byKey)
        v->model()->setData(shownIndex(v, futures), Qt::Checked, Qt::CheckStateRole);
    else
        clickShownCheckBox(v, futures);
    QCOMPARE(find(model(tree), {u("上海期货交易所"), u("cu2505 沪铜2505")})->checkState(), Qt::Checked);
    // The whole tree's states again once the search ends.
    tree.setSearchText(QString());
    QCOMPARE(find(model(tree), {u("上海证券交易所")})->checkState(), Qt::PartiallyChecked);
    // The futures market is listed along with its contract: with its only row checked it is fully
    // checked itself.
    QCOMPARE(checkedPaths(model(tree)),
             QStringList(
                 {u("上海期货交易所"), u("上海期货交易所/cu2505 沪铜2505"), u("上海证券交易所/股票/600009 上海机场")}));
}

namespace {

// Every shown row with shown rows below holds what they hold together
// (all checked: checked; none checked or partial: unchecked; else partial).
// Returns the first row that does not.
QString firstWrongBox(const QAbstractItemModel *shownModel, const QModelIndex &parent = QModelIndex())
{
    // Goes through the rows depth first and judges a parent before what lies below it, so the
    // answer is the uppermost wrong box on the first branch that has one. An empty string means
    // every box agrees.
    for (int r = 0; r < shownModel->rowCount(parent); ++r) {
        const QModelIndex row = shownModel->index(r, 0, parent);
        const int rows = shownModel->rowCount(row);
        int checked = 0, partial = 0;
        for (int c = 0; c < rows; ++c) {
            const int state = shownModel->index(c, 0, row).data(Qt::CheckStateRole).toInt();
            checked += state == Qt::Checked ? 1 : 0;
            partial += state == Qt::PartiallyChecked ? 1 : 0;
        }
        // With two rows: both checked gives checked, one checked gives partial, one partial beside
        // one unchecked also gives partial, and neither gives unchecked.
        const int expected =
            checked == rows ? Qt::Checked : (checked == 0 && partial == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
        // A row without children has no sum to follow. Without the test on rows it would be
        // expected checked, as 0 checked equals 0 rows.
        if (rows > 0 && row.data(Qt::CheckStateRole).toInt() != expected)
            return row.data().toString();
        const QString below = firstWrongBox(shownModel, row);
        if (!below.isEmpty())
            return below;
    }
    return QString();
}

} // namespace

void TreeSearchTest::shownBoxesFollowEveryChange()
{
    // Random changes of check states during searches: clicks on shown rows
    // (groups too), the host's writes to items, bulk checks, rows added and
    // removed, builds; after each, every shown box against its shown rows.
    CStockTreeWidget tree;
    showForClicks(tree);
    QTreeView *v = view(tree);
    // A fixed seed makes the same changes in each run, so the step number in a failure message
    // leads back to the same state.
    QRandomGenerator random(20260101);
    // None of these is empty, so the view stays on search results throughout. 自选 matches only rows
    // that the steps below add, so it may find nothing at all.
    const QStringList queries{u("银行"), u("zs"), u("证券"), u("上海"), u("指数"), u("6"), u("g"), u("自选")};
    tree.setSearchText(queries.at(0));
    std::unique_ptr<QAbstractItemModelTester> tester = testShownModel(tree);
    // Collects groups and leaves alike, each parent before its children. A lambda cannot name
    // itself, so it is handed to itself as self for the recursion.
    const auto allShown = [&](const QModelIndex &parent, auto &self, std::vector<QModelIndex> &out) -> void {
        for (int r = 0; r < v->model()->rowCount(parent); ++r) {
            const QModelIndex row = v->model()->index(r, 0, parent);
            out.push_back(row);
            self(row, self, out);
        }
    };
    for (int step = 0; step < 400; ++step) {
        // Out of 100: 40 toggle a shown row, 15 write to an item, 8 check or uncheck everything,
        // 12 change the query, 8 add a row, 5 clear added rows, 5 check by key, 3 set all results
        // and 4 reload.
        const quint32 what = random.bounded(100);
        if (what < 40) {
            // The indexes are gathered anew for each step and used at once, because the step
            // before may have added or removed rows. With no match the list is empty and there is
            // nothing to pick from.
            std::vector<QModelIndex> rows;
            allShown(QModelIndex(), allShown, rows);
            if (!rows.empty()) {
                const QModelIndex row = rows[random.bounded(quint32(rows.size()))];
                const int state = row.data(Qt::CheckStateRole).toInt();
                v->model()->setData(row, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            }
        } else if (what < 55) {
            // The host writes an item's state, shown or not.
            std::vector<QStandardItem *> items;
            // Walks the tree's own model with a stack instead of recursion. The invisible root is
            // only the start and is not among the items to choose from.
            std::vector<QStandardItem *> pending{model(tree)->invisibleRootItem()};
            while (!pending.empty()) {
                QStandardItem *at = pending.back();
                pending.pop_back();
                for (int r = 0; r < at->rowCount(); ++r) {
                    items.push_back(at->child(r));
                    pending.push_back(at->child(r));
                }
            }
            if (!items.empty())
                items[random.bounded(quint32(items.size()))]->setCheckState(random.bounded(2) ? Qt::Checked
                                                                                              : Qt::Unchecked);
        } else if (what < 63) {
            if (random.bounded(2))
                tree.checkAll();
            else
                tree.unCheckAll();
        } else if (what < 75) {
            tree.setSearchText(queries.at(int(random.bounded(quint32(queries.size())))));
            // The tester is renewed after the text is set, so that it watches the model the view
            // has now.
            tester = testShownModel(tree);
        } else if (what < 83) {
            tree.addData(u("自选 %1").arg(random.bounded(6)), random.bounded(2));
        } else if (what < 88) {
            tree.clearAddData();
        } else if (what < 93) {
            // The first key names a known instrument, the second none, so a row may be added for
            // it. The vector is made anew at each step because setItemChecked() takes keys out of
            // it.
            QVector<QString> keys{u("600036 招商银行"), u("ZX%1 自选").arg(random.bounded(4))};
            tree.setItemChecked(keys);
        } else if (what < 96) {
            tree.setSearchResultsChecked(random.bounded(2));
        } else {
            tree.reload();
        }
        // Checked after every single step, so a wrong box is caught at the change that caused it
        // and not some steps later.
        const QString wrong = firstWrongBox(v->model());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("step %1: the box of \"%2\"").arg(step).arg(wrong)));
    }
}

void TreeSearchTest::checkingAllResultsThenEndingLeavesExactlyThem()
{
    CStockTreeWidget tree;
    tree.setSearchText(u("yinhang")); // pinyin from inside the name
    const auto tester = testShownModel(tree);
    // One match in HK, two in Shanghai and one in Shenzhen, the same four banks that 银行 finds.
    QCOMPARE(tree.searchMatchCount(), 4);
    tree.setSearchResultsChecked(true);
    tree.setSearchText(QString());
    // The list holds the four matches and no group: each market and category also has rows that
    // did not match, so none becomes fully checked.
    QCOMPARE(checkedPaths(model(tree)),
             QStringList({u("香港联交所/03968 招商银行"), u("上海证券交易所/股票/600000 浦发银行"),
                          u("上海证券交易所/股票/600036 招商银行"), u("深圳证券交易所/股票/000001 平安银行")}));
    QCOMPARE(find(model(tree), {u("上海证券交易所")})->checkState(), Qt::PartiallyChecked);
    QCOMPARE(find(model(tree), {u("上海证券交易所"), u("股票")})->checkState(), Qt::PartiallyChecked);

    // A market found by its name brings none of its rows.
    tree.setSearchText(u("深圳"));
    // The market is shown for its name, but groups are not matches. Setting the results therefore
    // has nothing to act on.
    QCOMPARE(tree.searchMatchCount(), 0);
    tree.setSearchResultsChecked(true);
    QCOMPARE(find(model(tree), {u("深圳证券交易所"), u("股票"), u("000002 万科A")})->checkState(), Qt::Unchecked);
    // 指数 finds 上证指数, not the rows of the categories of that name.
    tree.setSearchText(u("指数"));
    tree.setSearchResultsChecked(true);
    tree.setSearchText(u("银行"));
    // Unchecks the four banks from the first part while the index, outside these results, keeps
    // its check.
    tree.setSearchResultsChecked(false);
    tree.setSearchText(QString());
    // 上证指数 is the only row of its category, so the category is fully checked and listed before it.
    QCOMPARE(checkedPaths(model(tree)),
             QStringList({u("上海证券交易所/指数"), u("上海证券交易所/指数/000001 上证指数")}));
}

void TreeSearchTest::resultKeysComeBestFirst()
{
    CStockTreeWidget tree;
    QCOMPARE(tree.searchResultKeys(), QStringList());
    tree.setSearchText(u("zs"));
    // 招商银行 twice (initials from the start: the earlier market first), then 上证指数 (from inside).
    QCOMPARE(tree.searchResultKeys(), QStringList({u("03968.HK"), u("600036.SH"), u("000001.SH")}));
    // The limit cuts the ranked list from its end. A limit of 0 means no keys, not all of them.
    QCOMPARE(tree.searchResultKeys(2), QStringList({u("03968.HK"), u("600036.SH")}));
    QCOMPARE(tree.searchResultKeys(0), QStringList());
    tree.setSearchText(u("沪铜"));
    QCOMPARE(tree.searchResultKeys(), QStringList{u("cu2505.SHFE")});
    tree.setSearchText(QString());
    QCOMPARE(tree.searchResultKeys(), QStringList());
}

void TreeSearchTest::selectionModelLivesAcrossSearches()
{
    CStockTreeWidget tree;
    showForClicks(tree);
    QTreeView *v = view(tree);
    // A QPointer becomes null when its object is deleted, so the test notices a selection model
    // that was destroyed, even if a new one were to take the same address.
    const QPointer<QItemSelectionModel> selection = v->selectionModel();
    QVERIFY(selection);
    QSignalSpy current(selection.data(), &QItemSelectionModel::currentChanged);
    // QAbstractItemView::setModel() creates a selection model on every call. Counting them under
    // the view shows whether swapping models leaves such extras behind.
    const auto selectionModels = [v] { return v->findChildren<QItemSelectionModel *>().size(); };
    const int before = selectionModels();

    tree.setSearchText(u("银行"));
    QCOMPARE(v->selectionModel(), selection.data());
    // The header has to share the view's selection model as well, since it is a view with a
    // setModel() of its own.
    QCOMPARE(v->header()->selectionModel(), selection.data());
    QVERIFY(current.count() > 0);
    QCOMPARE(selection->currentIndex().data().toString(), u("03968 招商银行"));
    // The user moves the current row: the host's connection hears of it.
    current.clear();
    // From 03968 招商银行 the three steps go to the Shanghai market, its category 股票 and then 600000
    // 浦发银行.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(v, Qt::Key_Down);
    QCOMPARE(current.count(), 3);
    QCOMPARE(current.at(2).at(0).toModelIndex().data().toString(), u("600000 浦发银行"));
    QCOMPARE(tree.currentItem(), find(model(tree), {u("上海证券交易所"), u("股票"), u("600000 浦发银行")}));

    // Covers each kind of passage: ending a search, starting one, changing the text within one,
    // ending again and starting once more.
    for (const QString &text : {QString(), u("zs"), u("zsyh"), QString(), u("6")}) {
        tree.setSearchText(text);
        QCOMPARE(v->selectionModel(), selection.data());
    }
    // Builds replace rows while the search for 6 is still on, once for the usual markets and once
    // around custom ones.
    tree.reload();
    tree.setCustomMarkets({QStringLiteral("SH")});
    tree.reload();
    tree.setSearchText(QString());
    QVERIFY(selection);
    QCOMPARE(v->selectionModel(), selection.data());
    QCOMPARE(selectionModels(), before);
    current.clear();
    v->setCurrentIndex(find(model(tree), {u("上海证券交易所")})->index());
    // Exactly one signal for one move: the connection made at the start is neither lost nor
    // doubled after all the swaps.
    QCOMPARE(current.count(), 1);
}

void TreeSearchTest::pickedRowStaysWhenTheSearchEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("key down") << u("key");
    QTest::newRow("click on the row") << u("click");
    QTest::newRow("check box of the current row, as Enter") << u("toggle");
}

void TreeSearchTest::pickedRowStaysWhenTheSearchEnds()
{
    QFETCH(QString, how);
    CStockTreeWidget tree;
    showForClicks(tree);
    // A low window, so that the row found has to be scrolled to after the search ends.
    tree.resize(300, 160);
    QTreeView *v = view(tree);
    // Expanded before the search, to check at the end that the user's own expansion is kept.
    v->expand(find(model(tree), {u("香港联交所")})->index());
    QLineEdit edit;
    connect(&edit, &QLineEdit::textChanged, &tree, &CStockTreeWidget::setSearchText);
    TestSupport::typeText(&edit, u("招商"));
    QCOMPARE(currentText(v), u("03968 招商银行"));
    // The toggle acts on the row the search made current; the other two ways move on to the second
    // match.
    const QString wanted = how == u("toggle") ? u("03968 招商银行") : u("600036 招商银行");
    if (how == u("key")) {
        // Past the market and the category to the next match.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(v, Qt::Key_Down);
    } else if (how == u("click")) {
        // Four pixels inside the right end of the row, well away from the check box, so that the
        // click picks the row without changing its check.
        const QRect row = v->visualRect(shownIndex(v, {u("上海证券交易所"), u("股票"), wanted}));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.right() - 4, row.center().y()));
    } else {
        // Changes the check of the current row without moving to it. That alone counts as picking
        // the row, which must then stay when the search ends.
        v->model()->setData(v->currentIndex(), Qt::Checked, Qt::CheckStateRole);
    }
    QCOMPARE(tree.currentItem()->text(), wanted);
    TestSupport::replaceText(&edit, QString());

    // The row found is current (and selected, if the user selected it), in
    // the tree, with its ancestors expanded and scrolled to.
    QCOMPARE(v->model(), static_cast<QAbstractItemModel *>(model(tree)));
    QCOMPARE(tree.currentItem()->text(), wanted);
    const QModelIndex found = tree.currentItem()->index();
    QCOMPARE(v->currentIndex(), found);
    // The toggle does not select anything by itself, so the selection is compared only for the key
    // and the click.
    if (how != u("toggle"))
        QCOMPARE(v->selectionModel()->selectedIndexes(), QModelIndexList{found});
    // Walks up from the row to the top level; one collapsed ancestor would hide the row.
    for (QModelIndex above = found.parent(); above.isValid(); above = above.parent())
        QVERIFY(v->isExpanded(above));
    QVERIFY(v->viewport()->rect().contains(v->visualRect(found)));
    // What was expanded before stays so.
    QVERIFY(v->isExpanded(find(model(tree), {u("香港联交所")})->index()));
}

void TreeSearchTest::searchSurvivesBuildsAndAddedRows()
{
    CStockTreeWidget tree;
    QSignalSpy counts(&tree, &CStockTreeWidget::sigSearchMatchCountChanged);
    tree.setSearchText(u("银行"));
    const auto tester = testShownModel(tree);
    tree.reload();
    QCOMPARE(tree.searchMatchCount(), 4);
    // The rebuilt tree has the same four matches, so the announcement from the start remains the
    // only one.
    QCOMPARE(counts.count(), 1);
    // Eight line breaks make nine lines: two for HK, four for Shanghai and three for Shenzhen.
    QCOMPARE(shown(view(tree)).count(QLatin1Char('\n')), 8);

    setMarket("SH",
              {{"600000", "浦发银行", {kStock}}, {"601988", "中国银行", {kStock}}, {"601398", "工商银行", {kStock}}});
    tree.reload();
    // Three banks in the new Shanghai list and one each in HK and Shenzhen. The count moves from 4
    // to 5 and is announced a second time.
    QCOMPARE(tree.searchMatchCount(), 5);
    QCOMPARE(counts.count(), 2);
    tree.setFilterID(TC::eFilterStockWithHK);
    tree.reload();
    tree.setSearchText(u("zgyh"));
    QCOMPARE(shown(view(tree)), u("[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 601988 中国银行"));

    // Rows the host adds take part; removing them takes them out.
    tree.setSearchText(u("tx"));
    tree.addData(u("腾讯 自选"), false);
    // No instrument has this key, so setItemChecked() adds a row for it, already checked, where
    // addData() with false adds an unchecked one.
    QVector<QString> keys{u("TX 同心")};
    tree.setItemChecked(keys);
    QCOMPARE(shown(view(tree)), u("[ ] 香港联交所\n  [ ] 00700 腾讯控股\n[ ] 腾讯 自选\n[x] TX 同心"));
    QCOMPARE(tree.searchMatchCount(), 3);
    // Takes out only what addData() brought; the row added through a key stays.
    tree.clearAddData();
    QCOMPARE(shown(view(tree)), u("[ ] 香港联交所\n  [ ] 00700 腾讯控股\n[x] TX 同心"));
    QCOMPARE(tree.searchMatchCount(), 2);
    // An instrument the host adds is found by its code with its market.
    QVector<std::shared_ptr<CInstrumentDetail>> records{TestRecords::record("HK", "09988", "阿里巴巴")};
    tree.addItem(records);
    tree.setSearchText(u("9988.HK"));
    QCOMPARE(shown(view(tree)), u("[x] 09988 阿里巴巴"));
    QCOMPARE(tree.searchMatchCount(), 1);
    // The code fits but the market does not, so nothing is found.
    tree.setSearchText(u("9988.SZ"));
    QCOMPARE(shown(view(tree)), QString());
    tree.clearAddItem();

    // Custom markets: their rows are what the user picks.
    tree.setSearchText(u("sz"));
    tree.setCustomMarkets({QStringLiteral("SH"), QStringLiteral("SZ"), QStringLiteral("IB")});
    // 深圳 and, abbreviated, 上海证券: a custom market is no group.
    QCOMPARE(shown(view(tree)), u("[ ] SH 上海证券交易所\n[ ] SZ 深圳证券交易所"));
    QCOMPARE(tree.searchMatchCount(), 2);
    // Empties the tree but not the search: the text sz is still in force when reload() brings the
    // markets back, which is why the view stays empty after it.
    tree.clear();
    QCOMPARE(shown(view(tree)), QString());
    QCOMPARE(tree.searchMatchCount(), 0);
    tree.reload();
    // Two letters of pinyin find no market by its name.
    QCOMPARE(shown(view(tree)), QString());
    tree.setSearchText(u("深圳"));
    QCOMPARE(shown(view(tree)), u("[ ] 深圳证券交易所 +"));
    tree.setSearchText(QString());
    QCOMPARE(view(tree)->model(), static_cast<QAbstractItemModel *>(model(tree)));
}

void TreeSearchTest::bulkOperationsActOnTheWholeTree()
{
    CStockTreeWidget tree;
    tree.addItemFutContracts();
    tree.setSearchText(u("pfyh"));
    const auto tester = testShownModel(tree);
    // Only one row is shown, yet every row of the tree is checked, as the HK stock looked up after
    // the search shows.
    tree.checkAll();
    QCOMPARE(shown(view(tree)), u("[x] 上海证券交易所\n  [x] 股票\n    [x] 600000 浦发银行"));
    tree.setSearchText(QString());
    QVERIFY(checkedPaths(model(tree)).contains(u("香港联交所/02318 中國平安")));
    tree.setSearchText(u("pfyh"));
    tree.unCheckAll();
    QVector<QString> keys{u("00700 腾讯控股")};
    tree.setItemChecked(keys);
    // setItemChecked() takes the keys it has handled out of the caller's list. Here the one key
    // was found although its row is not among the results.
    QVERIFY(keys.isEmpty());
    QCOMPARE(shown(view(tree)), u("[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600000 浦发银行"));
    tree.setSearchText(QString());
    QCOMPARE(checkedPaths(model(tree)), QStringList{u("香港联交所/00700 腾讯控股")});
}

void TreeSearchTest::countIsAnnouncedOnceTheTreeIsWhole_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reaction");
    QTest::addColumn<bool>("onShownRows"); // the host listens to the shown model's rowsRemoved instead
    // Three changes with four reactions make 12 cases, and the second loop adds two with three, 6
    // more.
    for (const char *change : {"clearAddData", "clearAddItem", "reload"}) {
        for (const char *reaction : {"addData", "reload", "clear", "setCustomMarkets"})
            QTest::newRow(qPrintable(QStringLiteral("%1, the host's %2").arg(u(change), u(reaction))))
                << u(change) << u(reaction) << false;
    }
    for (const char *change : {"clearAddData", "clearAddItem"}) {
        for (const char *reaction : {"addData", "reload", "clear"})
            QTest::newRow(
                qPrintable(QStringLiteral("%1, the host's %2 when shown rows go").arg(u(change), u(reaction))))
                << u(change) << u(reaction) << true;
    }
}

void TreeSearchTest::countIsAnnouncedOnceTheTreeIsWhole()
{
    // A host that reacts to the count by changing the tree: it must find the
    // tree whole, never in the middle of the change that moved the count.
    QFETCH(QString, change);
    QFETCH(QString, reaction);
    QFETCH(bool, onShownRows);
    CStockTreeWidget tree;
    // The shown model tells of its rows as the tree's model tells of its
    // own, as any proxy does: a host that changes the tree there does so
    // inside the tree's rowsRemoved, which its later receivers then find
    // changed. The tree must come through whole.
    std::unique_ptr<QAbstractItemModelTester> tester;
    // The tester is itself a receiver of the model's signals. In the cases where the host changes
    // the tree inside rowsRemoved it would be told of the removal with the model already changed,
    // so it is left out there.
    if (!onShownRows)
        tester = std::make_unique<QAbstractItemModelTester>(model(tree),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Three rows from addData() and two from unknown keys give the five matches checked below, so
    // either clearing call has rows to take away.
    for (const char *text : {"自选 甲", "自选 乙", "自选 丙"})
        tree.addData(u(text), true);
    QVector<QString> unknown{u("ZX1 自选一"), u("ZX2 自选二")};
    tree.setItemChecked(unknown);
    tree.setSearchText(u("自选"));
    QCOMPARE(tree.searchMatchCount(), 5);
    const auto shownTester = testShownModel(tree);

    int reactions = 0;
    // The table names actions by text and these maps turn the names into calls. at() throws on a
    // name without an entry, so a misspelt case cannot pass as one that does nothing.
    const std::map<QString, std::function<void()>> react{
        {u("addData"), [&] { tree.addData(u("自选 丁"), false); }},
        {u("reload"), [&] { tree.reload(); }},
        {u("clear"), [&] { tree.clear(); }},
        {u("setCustomMarkets"),
         [&] {
             tree.setCustomMarkets({QStringLiteral("SH"), QStringLiteral("SZ")});
         }},
    };
    const std::map<QString, std::function<void()>> changes{
        {u("clearAddData"), [&] { tree.clearAddData(); }},
        {u("clearAddItem"), [&] { tree.clearAddItem(); }},
        {u("reload"), [&] { tree.reload(); }},
    };
    // Only the first signal sets off the reaction. The counter is raised before the call, so
    // signals sent by the reaction itself find it above 0 and do not recurse.
    const auto reactOnce = [&] {
        if (reactions++ == 0)
            react.at(reaction)();
    };
    // Connected after the rows and the search are set up, so the first signal heard comes from the
    // change under test.
    if (onShownRows)
        connect(view(tree)->model(), &QAbstractItemModel::rowsRemoved, &tree, reactOnce);
    else
        connect(&tree, &CStockTreeWidget::sigSearchMatchCountChanged, &tree, reactOnce);
    changes.at(change)();
    QCOMPARE(reactions >= 1, true);
    QCoreApplication::processEvents();
    // What the count says is what matches.
    int matching = 0;
    // Top-level rows are enough, since added rows stand beside the markets. The number is counted
    // from the tree because each pair of change and reaction leaves a different one.
    for (int r = 0; r < model(tree)->rowCount(); ++r) {
        if (model(tree)->item(r)->text().contains(u("自选")))
            ++matching;
    }
    QCOMPARE(tree.searchMatchCount(), matching);
    // The shown rows, the announced count and the tree must all agree, whatever the reaction did
    // in between.
    QCOMPARE(shownLeaves(view(tree)->model()), matching);
}

void TreeSearchTest::tenThousandSearchesLeaveTheHeapFlat()
{
    // Bytes in use, not memory taken from the system, so freed blocks that the allocator keeps do
    // not count as growth.
    const auto heapInUse = [] {
#ifdef TC_TEST_ASAN
        return size_t(__sanitizer_get_current_allocated_bytes());
#else
        return size_t(mallinfo2().uordblks);
#endif
    };
    CStockTreeWidget tree;
    showForClicks(tree);
    QTreeView *v = view(tree);
    const QStringList queries{u("银行"), u("zs"), u("600000.SH"), u("上海"), u("6")};
    // Each call starts a search and ends it, so the view goes to the results and back to the tree
    // every time.
    const auto search = [&](int i) {
        tree.setSearchText(queries.at(i % queries.size()));
        tree.setSearchText(QString());
    };
    // A warm-up of 200 rounds for each of the five queries, so that caches filled on first use are
    // part of the starting value.
    for (int i = 0; i < 1000; ++i)
        search(i);
    QCoreApplication::processEvents();
    const size_t warm = heapInUse();
    const int selectionModels = v->findChildren<QItemSelectionModel *>().size();
    for (int i = 0; i < 10000; ++i)
        search(i);
    QCoreApplication::processEvents();
    QCOMPARE(v->findChildren<QItemSelectionModel *>().size(), selectionModels);
    // Exactly one selection model, so the count was not merely stable after piling up during the
    // warm-up.
    QCOMPARE(selectionModels, 1);
    // Both values are made signed first: if the heap shrank, an unsigned difference would wrap to
    // a huge number and fail the test. The limit of 65,536 bytes over 10,000 searches is under 7
    // bytes each, so even a small block lost per search exceeds it.
    const qint64 growth = qint64(heapInUse()) - qint64(warm);
    // Within what a few allocations more or less in Qt's caches make.
    QVERIFY2(growth < 64 * 1024, qPrintable(QStringLiteral("%1 bytes more after 10,000 searches").arg(growth)));
}

void TreeSearchTest::formDrivesTheSearchByNameAndProperty()
{
    // What a form built in Designer or a .ui file does: string-based
    // connections and properties by name.
    CStockTreeWidget tree;
    QLineEdit edit;
    QPushButton checkAll;
    QPushButton unCheckAll;
    // Signatures given as text are looked up at run time, and connect() returns false when one is
    // not found. The checks therefore fail if a slot is renamed or is no longer known to the
    // meta-object.
    QVERIFY(connect(&edit, SIGNAL(textChanged(QString)), &tree, SLOT(setSearchText(QString))));
    QVERIFY(connect(&checkAll, SIGNAL(clicked()), &tree, SLOT(checkAll())));
    QVERIFY(connect(&unCheckAll, SIGNAL(clicked()), &tree, SLOT(unCheckAll())));
    QSignalSpy texts(&tree, &CStockTreeWidget::sigSearchTextChanged);
    QSignalSpy counts(&tree, &CStockTreeWidget::sigSearchMatchCountChanged);

    TestSupport::typeText(&edit, u("银行"));
    const auto tester = testShownModel(tree);
    QCOMPARE(tree.property("searchText").toString(), u("银行"));
    QCOMPARE(tree.property("searchMatchCount").toInt(), 4);
    // One input-method commit: one change of the text, one of the count.
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.at(0).at(0).toString(), u("银行"));
    QCOMPARE(counts.count(), 1);

    // The same text again changes nothing and says nothing.
    QVERIFY(tree.setProperty("searchText", u("银行")));
    QCOMPARE(texts.count(), 1);
    QTest::mouseClick(&checkAll, Qt::LeftButton);
    // Every one of the nine shown rows, groups included, has its box checked.
    QCOMPARE(shown(view(tree)).count(QStringLiteral("[x]")), 9);

    QVERIFY(tree.setProperty("searchText", u("pfyh")));
    QCOMPARE(texts.count(), 2);
    QCOMPARE(texts.at(1).at(0).toString(), u("pfyh"));
    QCOMPARE(tree.searchMatchCount(), 1);
    QTest::mouseClick(&unCheckAll, Qt::LeftButton);
    // The button clears the whole tree and not only this match, which the empty list of checked
    // paths at the end confirms.
    QCOMPARE(shown(view(tree)), u("[ ] 上海证券交易所\n  [ ] 股票\n    [ ] 600000 浦发银行"));

    // Emptying the field ends the search: the count falls to 0 once.
    TestSupport::replaceText(&edit, QString());
    QCOMPARE(texts.count(), 3);
    QCOMPARE(tree.searchText(), QString());
    // Three announcements in all: 4 for 银行, 1 for pfyh and 0 for the empty field. Checking boxes
    // in between sent none.
    QCOMPARE(counts.count(), 3);
    QCOMPARE(counts.last().at(0).toInt(), 0);
    QCOMPARE(checkedPaths(model(tree)), QStringList());
}

// Supplies main() with a QApplication, which widgets need, and runs the private slots. The
// generated moc file is included after it because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TreeSearchTest)
#include "tst_treesearch.moc"
