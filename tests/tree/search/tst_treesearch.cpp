// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Find as you type in the instrument tree, driven as a user drives it: typing
// into a line edit connected to the search, clicking check boxes of matches.
#include "TextTyping.h"
#include "TreeFixture.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

using namespace TreeFixture;
using TC::CStockTreeWidget;

class TreeSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsMatchesAndAncestors_data();
    void showsMatchesAndAncestors();
    void typingNarrowsAndErasingRestoresTheView();
    void clickOnAMatchFollowsTheCheckRules();
    void checkingAllResultsThenEndingLeavesExactlyThem();
    void searchSurvivesBuildsAndAddedRows();
    void bulkOperationsActOnTheWholeTree();
    void formDrivesTheSearchByNameAndProperty();
};

namespace {

void loadSearchData()
{
    qRegisterMetaType<QStandardItem *>();
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    QMap<QString, QString> names = standardNames();
    names.insert(QStringLiteral("CZCE"), u("郑商所"));
    store->setMarketNames(names);
    setMarket("SH",
              {{"600000", "浦发银行", {kStock}},
               {"600036", "招商银行", {kStock}},
               {"600132", "重庆啤酒", {kStock}},
               {"600900", "长江电力", {kStock}},
               {"600755", "厦门国贸", {kStock}},
               {"601318", "中国平安", {kStock}},
               {"510050", "50ETF", {kEtf}},
               {"000001", "上证指数", {}, true}});
    setMarket("SZ", {{"000001", "平安银行", {kStock}}, {"000002", "万科A", {kStock}}, {"159915", "创业板ETF", {kEtf}}});
    setMarket("HK", {{"00700", "腾讯控股", {}}, {"09988", "阿里巴巴", {}}});
    setMarket("ZF", {{"MA2505", "甲醇2505", {}}});
}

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

void clickShownCheckBox(QTreeView *view, const QStringList &path)
{
    const QModelIndex index = shownIndex(view, path);
    QVERIFY2(index.isValid(), qPrintable(path.join(QLatin1Char('/'))));
    const QRect box = CItemViewHitTest::checkIndicatorRect(view, index);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// The tree's own model, shown or not.
QStandardItemModel *source(CStockTreeWidget &tree)
{
    return tree.model();
}

// A tester on whatever the view shows while a search is on.
std::unique_ptr<QAbstractItemModelTester> testShownModel(CStockTreeWidget &tree)
{
    return std::make_unique<QAbstractItemModelTester>(view(tree)->model(),
                                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
}

} // namespace

void TreeSearchTest::init()
{
    loadSearchData();
}

void TreeSearchTest::showsMatchesAndAncestors_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");

    QTest::newRow("code") << u("600036") << u("[ ] 上海\n  [ ] 股票\n    [ ] 600036 招商银行") << 1;
    QTest::newRow("name part") << u("银行")
                               << u("[ ] 上海\n  [ ] 股票\n    [ ] 600000 浦发银行\n    [ ] 600036 招商银行\n"
                                    "[ ] 深圳\n  [ ] 股票\n    [ ] 000001 平安银行")
                               << 3;
    QTest::newRow("initials") << u("zsyh") << u("[ ] 上海\n  [ ] 股票\n    [ ] 600036 招商银行") << 1;
    QTest::newRow("initials, other reading") << u("zsyx") << u("[ ] 上海\n  [ ] 股票\n    [ ] 600036 招商银行") << 1;
    QTest::newRow("full pinyin") << u("pufa") << u("[ ] 上海\n  [ ] 股票\n    [ ] 600000 浦发银行") << 1;
    QTest::newRow("polyphone 重") << u("cqpj") << u("[ ] 上海\n  [ ] 股票\n    [ ] 600132 重庆啤酒") << 1;
    QTest::newRow("polyphone 长") << u("cjdl") << u("[ ] 上海\n  [ ] 股票\n    [ ] 600900 长江电力") << 1;
    QTest::newRow("polyphone 厦") << u("xmgm") << u("[ ] 上海\n  [ ] 股票\n    [ ] 600755 厦门国贸") << 1;
    QTest::newRow("two markets") << u("zgpa") << u("[ ] 上海\n  [ ] 股票\n    [ ] 601318 中国平安") << 1;
    QTest::newRow("latin in a name") << u("wka") << u("[ ] 深圳\n  [ ] 股票\n    [ ] 000002 万科A") << 1;
    QTest::newRow("full-width") << u("ＭＡ") << u("[ ] 郑商所\n  [ ] MA2505 甲醇2505") << 1;
    QTest::newRow("upper-case initials") << u("PAYH") << u("[ ] 深圳\n  [ ] 股票\n    [ ] 000001 平安银行") << 1;
    QTest::newRow("no match") << u("qqqq") << QString() << 0;
    QTest::newRow("a market's name") << u("香港") << u("[ ] 香港 +") << 2;
    QTest::newRow("a category's name") << u("etf")
                                       << u("[ ] 上海\n  [ ] 基金，债券，回购，权证，ETF +\n"
                                            "[ ] 深圳\n  [ ] 基金，债券，回购，权证，ETF +")
                                       << 2;
}

void TreeSearchTest::showsMatchesAndAncestors()
{
    QFETCH(QString, query);
    QFETCH(QString, expected);
    QFETCH(int, count);

    CStockTreeWidget tree;
    QSignalSpy counts(&tree, &CStockTreeWidget::sigSearchMatchCountChanged);
    tree.setSearchText(query);
    const auto tester = testShownModel(tree);
    QCOMPARE(shown(view(tree)), expected);
    QCOMPARE(tree.searchMatchCount(), count);
    QCOMPARE(tree.searchText(), query);
    QCOMPARE(counts.count(), count == 0 ? 0 : 1);
}

void TreeSearchTest::typingNarrowsAndErasingRestoresTheView()
{
    CStockTreeWidget tree;
    QTreeView *v = view(tree);
    tree.resize(300, 120); // a few rows: the view scrolls
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    v->expand(find(source(tree), {u("上海")})->index());
    v->expand(find(source(tree), {u("上海"), u("股票")})->index());
    v->expand(find(source(tree), {u("深圳")})->index());
    const QModelIndex current = find(source(tree), {u("上海"), u("股票"), u("600755 厦门国贸")})->index();
    v->setCurrentIndex(current);
    v->verticalScrollBar()->setValue(4);
    QCoreApplication::processEvents();
    const QString before = shown(v);
    const int scroll = v->verticalScrollBar()->value();
    QVERIFY(scroll > 0);

    QLineEdit edit;
    connect(&edit, &QLineEdit::textChanged, &tree, &CStockTreeWidget::setSearchText);
    QSignalSpy counts(&tree, &CStockTreeWidget::sigSearchMatchCountChanged);
    TestSupport::typeText(&edit, u("z"));
    const auto tester = testShownModel(tree);
    // 招商 重庆 长江 中国; 上证指数 under 指数 (zhi); MA2505 under 郑商所 (zheng).
    QCOMPARE(tree.searchMatchCount(), 6);
    TestSupport::typeText(&edit, u("sy"));
    QCOMPARE(tree.searchMatchCount(), 1);
    TestSupport::typeText(&edit, u("h"));
    QCOMPARE(shown(v), u("[ ] 上海\n  [ ] 股票\n    [ ] 600036 招商银行"));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(tree.searchText(), QString());
    // z, zs (招商, 指数, 郑商所), zsy, zsyh; then erasing: zsy, zs, z, empty.
    QList<int> announced;
    for (const QList<QVariant> &signal : qAsConst(counts))
        announced << signal.at(0).toInt();
    QCOMPARE(announced, QList<int>({6, 3, 1, 3, 6, 0}));

    QCOMPARE(v->model(), static_cast<QAbstractItemModel *>(model(tree)));
    QCOMPARE(shown(v), before);
    QCOMPARE(v->verticalScrollBar()->value(), scroll);
    QCOMPARE(v->currentIndex(), current);
}

void TreeSearchTest::clickOnAMatchFollowsTheCheckRules()
{
    CStockTreeWidget tree;
    showForClicks(tree);
    tree.setSearchText(u("银行"));
    const auto tester = testShownModel(tree);
    clickShownCheckBox(view(tree), {u("上海"), u("股票"), u("600036 招商银行")});
    // The category and market follow over all their children, hidden ones too.
    QCOMPARE(shown(view(tree)),
             u("[~] 上海\n  [~] 股票\n    [ ] 600000 浦发银行\n    [x] 600036 招商银行\n"
               "[ ] 深圳\n  [ ] 股票\n    [ ] 000001 平安银行"));
    clickShownCheckBox(view(tree), {u("上海"), u("股票")});
    QCOMPARE(find(source(tree), {u("上海"), u("股票"), u("600132 重庆啤酒")})->checkState(), Qt::Checked);
    QCOMPARE(shown(view(tree)).section(QLatin1Char('\n'), 0, 3),
             u("[~] 上海\n  [x] 股票\n    [x] 600000 浦发银行\n    [x] 600036 招商银行"));

    tree.setSearchText(QString());
    QCOMPARE(find(source(tree), {u("上海")})->checkState(), Qt::PartiallyChecked);
    QCOMPARE(find(source(tree), {u("上海"), u("股票")})->checkState(), Qt::Checked);
    QCOMPARE(find(source(tree), {u("深圳")})->checkState(), Qt::Unchecked);
}

void TreeSearchTest::checkingAllResultsThenEndingLeavesExactlyThem()
{
    CStockTreeWidget tree;
    tree.setSearchText(u("yh")); // no pinyin start: nothing
    tree.setSearchResultsChecked(true);
    tree.setSearchText(u("银行"));
    const auto tester = testShownModel(tree);
    tree.setSearchResultsChecked(true);
    tree.setSearchText(QString());
    QCOMPARE(checkedPaths(source(tree)),
             QStringList(
                 {u("上海/股票/600000 浦发银行"), u("上海/股票/600036 招商银行"), u("深圳/股票/000001 平安银行")}));
    QCOMPARE(find(source(tree), {u("上海")})->checkState(), Qt::PartiallyChecked);
    QCOMPARE(find(source(tree), {u("上海"), u("股票")})->checkState(), Qt::PartiallyChecked);
    QCOMPARE(find(source(tree), {u("深圳"), u("股票")})->checkState(), Qt::PartiallyChecked);

    // A matching market: its whole subtree, then unchecking the results again.
    tree.setSearchText(u("深圳"));
    tree.setSearchResultsChecked(true);
    QCOMPARE(find(source(tree), {u("深圳"), u("股票")})->checkState(), Qt::Checked);
    // Its empty 指数 category holds no instrument to check.
    QCOMPARE(find(source(tree), {u("深圳")})->checkState(), Qt::PartiallyChecked);
    tree.setSearchText(u("银行"));
    tree.setSearchResultsChecked(false);
    tree.setSearchText(QString());
    QCOMPARE(checkedPaths(source(tree)),
             QStringList({u("深圳/股票/000002 万科A"), u("深圳/基金，债券，回购，权证，ETF"),
                          u("深圳/基金，债券，回购，权证，ETF/159915 创业板ETF")}));
    QCOMPARE(find(source(tree), {u("深圳")})->checkState(), Qt::PartiallyChecked);
}

void TreeSearchTest::searchSurvivesBuildsAndAddedRows()
{
    CStockTreeWidget tree;
    QSignalSpy counts(&tree, &CStockTreeWidget::sigSearchMatchCountChanged);
    tree.setSearchText(u("银行"));
    const auto tester = testShownModel(tree);
    tree.reload();
    QCOMPARE(tree.searchMatchCount(), 3);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(shown(view(tree)).count(QLatin1Char('\n')), 6);

    setMarket("SH",
              {{"600000", "浦发银行", {kStock}}, {"601988", "中国银行", {kStock}}, {"601398", "工商银行", {kStock}}});
    tree.reload();
    QCOMPARE(tree.searchMatchCount(), 4);
    QCOMPARE(counts.count(), 2);
    tree.setFilterID(TC::eFilterStockWithHK);
    tree.reload();
    tree.setSearchText(u("zgyh"));
    QCOMPARE(shown(view(tree)), u("[ ] 上海\n  [ ] 股票\n    [ ] 601988 中国银行"));

    // Rows the host adds take part; removing them takes them out.
    tree.setSearchText(u("tx"));
    tree.addData(u("腾讯 自选"), false);
    QVector<QString> keys{u("TX 同心")};
    tree.setItemChecked(keys);
    QCOMPARE(shown(view(tree)), u("[ ] 香港\n  [ ] 00700 腾讯控股\n[ ] 腾讯 自选\n[x] TX 同心"));
    QCOMPARE(tree.searchMatchCount(), 3);
    tree.clearAddData();
    QCOMPARE(shown(view(tree)), u("[ ] 香港\n  [ ] 00700 腾讯控股\n[x] TX 同心"));
    QCOMPARE(tree.searchMatchCount(), 2);

    // Custom markets: their rows are what the user picks.
    tree.setSearchText(u("sz"));
    tree.setCustomMarkets({QStringLiteral("SH"), QStringLiteral("SZ"), QStringLiteral("IB")});
    QCOMPARE(shown(view(tree)), u("[ ] SZ 深圳"));
    QCOMPARE(tree.searchMatchCount(), 1);
    tree.clear();
    QCOMPARE(shown(view(tree)), QString());
    QCOMPARE(tree.searchMatchCount(), 0);
    tree.reload();
    QCOMPARE(shown(view(tree)), u("[ ] 深圳 +"));
    tree.setSearchText(QString());
    QCOMPARE(view(tree)->model(), static_cast<QAbstractItemModel *>(model(tree)));
}

void TreeSearchTest::bulkOperationsActOnTheWholeTree()
{
    CStockTreeWidget tree;
    tree.addItemFutContracts();
    tree.setSearchText(u("pfyh"));
    const auto tester = testShownModel(tree);
    tree.checkAll();
    QCOMPARE(shown(view(tree)), u("[x] 上海\n  [x] 股票\n    [x] 600000 浦发银行"));
    tree.setSearchText(QString());
    QVERIFY(checkedPaths(source(tree)).contains(u("香港/09988 阿里巴巴")));
    tree.setSearchText(u("pfyh"));
    tree.unCheckAll();
    QVector<QString> keys{u("00700 腾讯控股")};
    tree.setItemChecked(keys);
    QVERIFY(keys.isEmpty());
    QCOMPARE(shown(view(tree)), u("[ ] 上海\n  [ ] 股票\n    [ ] 600000 浦发银行"));
    tree.setSearchText(QString());
    QCOMPARE(checkedPaths(source(tree)), QStringList{u("香港/00700 腾讯控股")});
}

void TreeSearchTest::formDrivesTheSearchByNameAndProperty()
{
    // What a form built in Designer or a .ui file does: string-based
    // connections and properties by name.
    CStockTreeWidget tree;
    QLineEdit edit;
    QPushButton checkAll;
    QPushButton unCheckAll;
    QVERIFY(connect(&edit, SIGNAL(textChanged(QString)), &tree, SLOT(setSearchText(QString))));
    QVERIFY(connect(&checkAll, SIGNAL(clicked()), &tree, SLOT(checkAll())));
    QVERIFY(connect(&unCheckAll, SIGNAL(clicked()), &tree, SLOT(unCheckAll())));
    QSignalSpy texts(&tree, &CStockTreeWidget::sigSearchTextChanged);
    QSignalSpy counts(&tree, &CStockTreeWidget::sigSearchMatchCountChanged);

    TestSupport::typeText(&edit, u("银行"));
    const auto tester = testShownModel(tree);
    QCOMPARE(tree.property("searchText").toString(), u("银行"));
    QCOMPARE(tree.property("searchMatchCount").toInt(), 3);
    // One input-method commit: one change of the text, one of the count.
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.at(0).at(0).toString(), u("银行"));
    QCOMPARE(counts.count(), 1);

    // The same text again changes nothing and says nothing.
    QVERIFY(tree.setProperty("searchText", u("银行")));
    QCOMPARE(texts.count(), 1);
    QTest::mouseClick(&checkAll, Qt::LeftButton);
    QCOMPARE(shown(view(tree)).count(QStringLiteral("[x]")), 7);

    QVERIFY(tree.setProperty("searchText", u("pfyh")));
    QCOMPARE(texts.count(), 2);
    QCOMPARE(texts.at(1).at(0).toString(), u("pfyh"));
    QCOMPARE(tree.searchMatchCount(), 1);
    QTest::mouseClick(&unCheckAll, Qt::LeftButton);
    QCOMPARE(shown(view(tree)), u("[ ] 上海\n  [ ] 股票\n    [ ] 600000 浦发银行"));

    // Emptying the field ends the search: the count falls to 0 once.
    TestSupport::replaceText(&edit, QString());
    QCOMPARE(texts.count(), 3);
    QCOMPARE(tree.searchText(), QString());
    QCOMPARE(counts.count(), 3);
    QCOMPARE(counts.last().at(0).toInt(), 0);
    QCOMPARE(checkedPaths(source(tree)), QStringList());
}

QTEST_MAIN(TreeSearchTest)
#include "tst_treesearch.moc"
