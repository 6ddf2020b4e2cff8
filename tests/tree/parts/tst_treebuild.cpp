// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Building the instrument tree from the host's lists, and the widget's shell.
#include "TreeFixture.h"

#include <CStyleSheetCenter.h>
#include <CUiResource.h>

#include <QtTest/QAbstractItemModelTester>

using namespace TreeFixture;
using TC::CStockTreeWidget;

namespace {

// Builds the widget from the lists in the shared store and compares its rows, written as indented
// text by outline(), with expected trees. The constructor already builds, so a case that needs
// other lists at that point changes the store first; a later change of lists or filter waits for
// reload(). Signal spies count how often a build or an item change is reported, and a model tester
// watches the row changes in some cases. The remaining cases cover clicks, the enabled state, the
// style and the order of the meta-object's methods.
const char kAllMarkets[] = R"([ ] 香港
  [ ] 00700 腾讯控股
  [ ] 09988 阿里巴巴
[ ] 港期所
  [ ] HSI2501 恒指2501
[ ] 上期所
  [ ] cu2501 沪铜2501
[ ] 上海
  [ ] 股票
    [ ] 600000 浦发银行
    [ ] 600036 招商银行
  [ ] 基金，债券，回购，权证，ETF
    [ ] 510050 50ETF
    [ ] 019547 国债2405
  [ ] 指数
    [ ] 000001 上证指数
[ ] 深圳
  [ ] 股票
    [ ] 000001 平安银行
  [ ] 基金，债券，回购，权证，ETF
    [ ] 159915 创业板ETF
  [ ] 指数
    [ ] 399001 深证成指)";

// Markets without categories drop out under this filter, the futures lists among them, and 上海 and
// 深圳 keep the one category 股票.
const char kStocksOnly[] = R"([ ] 上海
  [ ] 股票
    [ ] 600000 浦发银行
    [ ] 600036 招商银行
[ ] 深圳
  [ ] 股票
    [ ] 000001 平安银行)";

const char kStocksWithExpired[] = R"([ ] 上海
  [ ] 股票
    [ ] 600000 浦发银行
    [ ] 600036 招商银行
  [ ] 过期股票
[ ] 深圳
  [ ] 股票
    [ ] 000001 平安银行
  [ ] 过期股票)";

// 香港 has no categories, so its stocks hang directly under the market, ahead of 上海 as in the full
// tree.
const char kStocksWithHK[] = R"([ ] 香港
  [ ] 00700 腾讯控股
  [ ] 09988 阿里巴巴
[ ] 上海
  [ ] 股票
    [ ] 600000 浦发银行
    [ ] 600036 招商银行
[ ] 深圳
  [ ] 股票
    [ ] 000001 平安银行)";

// Every node's child list mirrors its rows, in order.
void verifyChildListsMirrorRows(QStandardItem *parent)
{
    // Goes down through all levels below the given item, whose own child list is not compared; the
    // test passes the invisible root. A failed check returns from this call alone, so the callers
    // go on with their next row while QtTest has recorded the failure.
    for (int r = 0; r < parent->rowCount(); ++r) {
        auto *item = dynamic_cast<TC::CSuppleDialogTreeItem *>(parent->child(r));
        QVERIFY2(item, "every row is a tree node");
        QCOMPARE(item->children().size(), item->rowCount());
        for (int c = 0; c < item->rowCount(); ++c)
            QCOMPARE(static_cast<QStandardItem *>(item->children().at(c)), item->child(c));
        QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        verifyChildListsMirrorRows(item);
    }
}

} // namespace

class TreeBuildTest : public QObject
{
    Q_OBJECT

private slots:
    // The store is one object shared by all cases, and several of them empty or replace its lists,
    // so they are loaded again before each case.
    void init() { loadStandardData(); }

    void buildShowsMarketsUnderFilter_data();
    void buildShowsMarketsUnderFilter();
    void constructorBuildsWithAllMarketsAndFilterWaitsForReload();
    void withoutInstrumentsShowsMarketsAndCategoriesOnly();
    void marketKeysAreTranslatedExactly();
    void marketsWithoutNameOrCodeAreLeftOut();
    void withoutNameTableTheModelIsEmptyButShown();
    void emptyListChangesNothing();
    void emptyListAtConstructionLeavesNoModel();
    void reloadUnchecksEverythingAndEmitsOnce();
    void buildReportsNoItemChange();
    void clickOnRowEmitsItemClicked();
    void disabledViewIgnoresCheckBoxClicks();
    void clearEmptiesTreeUntilReload();
    void themeSwitchRestylesView();
    void foreignItemsAreSkipped();
    void metaObjectMatchesTheExportedInterface();
};

void TreeBuildTest::buildShowsMarketsUnderFilter_data()
{
    // The filter is an int so that values outside the enumeration can be given too; both of those
    // show the full tree.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all") << int(TC::eFilterAll) << u(kAllMarkets);
    QTest::newRow("stock") << int(TC::eFilterStock) << u(kStocksOnly);
    QTest::newRow("stock with expired") << int(TC::eFilterStockWithExpired) << u(kStocksWithExpired);
    QTest::newRow("stock with HK") << int(TC::eFilterStockWithHK) << u(kStocksWithHK);
    QTest::newRow("unknown value 7") << 7 << u(kAllMarkets);
    QTest::newRow("negative value") << -1 << u(kAllMarkets);
}

void TreeBuildTest::buildShowsMarketsUnderFilter()
{
    QFETCH(int, filter);
    QFETCH(QString, expected);
    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy finished(&tree, &CStockTreeWidget::sigCreateTreeFinsh);
    // The filter is set on a finished tree and takes effect in reload(), which is the one build
    // the spy sees; the constructor's own build came before the spy.
    tree.setFilterID(TC::EStockListFilterType(filter));
    tree.reload();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(outline(model(tree)), expected);
    verifyChildListsMirrorRows(model(tree)->invisibleRootItem());
    // setFilterID() returns the filter it replaces. An unknown value is kept as given: 7 comes
    // back as 7, although the tree is built as for all markets.
    QCOMPARE(int(tree.setFilterID(TC::eFilterAll)), filter);
}

void TreeBuildTest::constructorBuildsWithAllMarketsAndFilterWaitsForReload()
{
    CStockTreeWidget tree;
    QCOMPARE(outline(model(tree)), u(kAllMarkets));
    QVERIFY(view(tree)->isHeaderHidden());
    QCOMPARE(tree.objectName(), QStringLiteral("common_ui_widget"));

    QCOMPARE(tree.setFilterID(TC::eFilterStock), TC::eFilterAll);
    QCOMPARE(tree.setFilterID(TC::eFilterStock), TC::eFilterStock);
    QCOMPARE(outline(model(tree)), u(kAllMarkets)); // not rebuilt yet
    tree.reload();
    QCOMPARE(outline(model(tree)), u(kStocksOnly));
}

void TreeBuildTest::withoutInstrumentsShowsMarketsAndCategoriesOnly()
{
    // Without instruments a market without categories is a bare row, while 上海 and 深圳 keep their
    // three categories, empty.
    const QString groupsOnly = u(R"([ ] 香港
[ ] 港期所
[ ] 上期所
[ ] 上海
  [ ] 股票
  [ ] 基金，债券，回购，权证，ETF
  [ ] 指数
[ ] 深圳
  [ ] 股票
  [ ] 基金，债券，回购，权证，ETF
  [ ] 指数)");
    CStockTreeWidget tree(nullptr, false);
    QCOMPARE(outline(model(tree)), groupsOnly);
    QCOMPARE(tree.showInstruments(), false);

    // The property a form sets: a change rebuilds the tree once, the same
    // value does nothing.
    QSignalSpy builds(&tree, &CStockTreeWidget::sigCreateTreeFinsh);
    QVERIFY(tree.setProperty("showInstruments", true));
    QCOMPARE(builds.count(), 1);
    QCOMPARE(outline(model(tree)), u(kAllMarkets));
    tree.setShowInstruments(true);
    QCOMPARE(builds.count(), 1);
    tree.setShowInstruments(false);
    QCOMPARE(builds.count(), 2);
    QCOMPARE(tree.property("showInstruments"), QVariant(false));
    QCOMPARE(outline(model(tree)), groupsOnly);
}

void TreeBuildTest::marketKeysAreTranslatedExactly()
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    // Names are stored by market key, lists by list code. SF, DF, ZF, IF and HKEX have no name of
    // their own here and get theirs through SHFE, DCE, CZCE, CFFEX and HKIF; without the
    // translation these lists would be left out for want of a name.
    store->setMarketNames({{QStringLiteral("SHFE"), u("上期所")},
                           {QStringLiteral("DCE"), u("大商所")},
                           {QStringLiteral("CZCE"), u("郑商所")},
                           {QStringLiteral("CFFEX"), u("中金所")},
                           {QStringLiteral("HKIF"), u("港期所")},
                           {QStringLiteral("sf"), u("小写")}});
    setMarket("SF", {{"cu2501", "沪铜", {}}});
    setMarket("DF", {{"m2505", "豆粕", {}}});
    setMarket("ZF", {{"SR505", "白糖", {}}});
    setMarket("IF", {{"IF2501", "沪深300", {}}});
    setMarket("HKEX", {{"HSI01", "恒指", {}}});
    setMarket("HKIF", {{"HHI01", "国企", {}}});
    // The translation goes by exact case: sf is not taken for SF and keeps its own name.
    setMarket("sf", {{"al2501", "沪铝", {}}});
    // An empty list still makes a market row, the second 上期所 in the outline, which stands without
    // children.
    setMarket("SHFE", {});

    CStockTreeWidget tree;
    // Byte order of the list codes: DF, HKEX, HKIF, IF, SF, SHFE, ZF, sf.
    QCOMPARE(outline(model(tree)), u(R"([ ] 大商所
  [ ] m2505 豆粕
[ ] 港期所
  [ ] HSI01 恒指
[ ] 港期所
  [ ] HHI01 国企
[ ] 中金所
  [ ] IF2501 沪深300
[ ] 上期所
  [ ] cu2501 沪铜
[ ] 上期所
[ ] 郑商所
  [ ] SR505 白糖
[ ] 小写
  [ ] al2501 沪铝)"));

    // Markets are kept by key, and two lists with the same key are both
    // markets: checkAll reaches each of them.
    tree.checkAll();
    QCOMPARE(outline(model(tree), 0), u(R"([x] 大商所
[x] 港期所
[x] 港期所
[x] 中金所
[x] 上期所
[x] 上期所
[x] 郑商所
[x] 小写)"));
}

void TreeBuildTest::marketsWithoutNameOrCodeAreLeftOut()
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    // The name stored under the empty code does not save that list from being left out; ZZ is left
    // out because the table has no entry for it.
    store->setMarketNames({{QStringLiteral("SH"), QString()}, {QString(), u("无代码")}});
    setMarket("SH", {{"600000", "", {kStock}}});
    setMarket("", {{"X1", "无", {}}});
    setMarket("ZZ", {{"Z1", "未命名", {}}});

    CStockTreeWidget tree;
    // An empty name is still a name; an instrument with an empty name keeps its space.
    QCOMPARE(outline(model(tree)),
             u("[ ] \n  [ ] 股票\n    [ ] 600000 \n  [ ] 基金，债券，回购，权证，ETF\n  [ ] 指数"));
}

void TreeBuildTest::withoutNameTableTheModelIsEmptyButShown()
{
    // The instruments are still there, so the widget gets a model, but no market has a name and
    // none becomes a row.
    CSingletonT<CMarketDataStore>::instance()->removeMarketNames();
    CStockTreeWidget tree;
    QSignalSpy finished(&tree, &CStockTreeWidget::sigCreateTreeFinsh);
    QVERIFY(model(tree));
    QCOMPARE(model(tree)->rowCount(), 0);
    // A build that yields no rows is still a finished build and is reported, unlike the reload
    // without instruments in emptyListChangesNothing().
    tree.reload();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(model(tree)->rowCount(), 0);

    // The table is read once, at construction.
    CSingletonT<CMarketDataStore>::instance()->setMarketNames(standardNames());
    tree.reload();
    QCOMPARE(model(tree)->rowCount(), 0);
}

void TreeBuildTest::emptyListChangesNothing()
{
    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    showForClicks(tree);
    // The mark shows whether reload() built anything: a build would clear it. The check of the
    // outline below makes sure that the click has set it.
    clickCheckBox(view(tree), find(model(tree), {u("上海"), u("股票"), u("600000 浦发银行")}));
    const QString before = outline(model(tree));
    QVERIFY(before.contains(u("[x] 600000 浦发银行")));

    QSignalSpy finished(&tree, &CStockTreeWidget::sigCreateTreeFinsh);
    QSignalSpy changed(model(tree), &QStandardItemModel::itemChanged);
    // With the list empty, reload() leaves the model alone, so the old rows stay and no finish
    // signal is sent.
    CSingletonT<CMarketDataStore>::instance()->clearInstruments();
    tree.reload();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(outline(model(tree)), before);
}

void TreeBuildTest::emptyListAtConstructionLeavesNoModel()
{
    CSingletonT<CMarketDataStore>::instance()->clearInstruments();
    CStockTreeWidget tree;
    QVERIFY(!view(tree)->model());

    // With no model the host's calls have nothing to work on. They are ignored and not kept for
    // later: the build at the end shows the plain markets, without the entry and without a mark on
    // 600000.
    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "浦发银行")};
    tree.addItem(records);
    tree.addData(QStringLiteral("entry"), true);
    QVector<QString> keys{QStringLiteral("600000 浦发银行")};
    tree.setItemChecked(keys);
    QCOMPARE(keys.size(), 1); // untouched without a model
    tree.checkAll();
    tree.clear();
    QVERIFY(!view(tree)->model());
    QVERIFY(tree.getAddDataList().isEmpty());
    QVERIFY(tree.getAddStockDetailList().isEmpty());

    loadStandardData();
    tree.reload();
    QCOMPARE(outline(model(tree)), u(kAllMarkets));
}

void TreeBuildTest::reloadUnchecksEverythingAndEmitsOnce()
{
    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    showForClicks(tree);
    clickCheckBox(view(tree), find(model(tree), {u("香港")}));
    clickCheckBox(view(tree), find(model(tree), {u("上海"), u("指数")}));
    QVERIFY(outline(model(tree)).contains(u("[x] 09988 阿里巴巴")));

    QSignalSpy finished(&tree, &CStockTreeWidget::sigCreateTreeFinsh);
    tree.reload();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(outline(model(tree)), u(kAllMarkets));
}

void TreeBuildTest::buildReportsNoItemChange()
{
    CStockTreeWidget tree;
    QSignalSpy changed(model(tree), &QStandardItemModel::itemChanged);
    // Items have to get their text and state before they enter the model; a change to an item
    // already in it would emit itemChanged, once for each such row.
    tree.reload();
    tree.addItemFutContracts(); // a build with the contracts node too
    tree.reload();
    QCOMPARE(changed.count(), 0);
}

void TreeBuildTest::clickOnRowEmitsItemClicked()
{
    CStockTreeWidget tree;
    showForClicks(tree);
    QSignalSpy clicked(&tree, &CStockTreeWidget::sigItemClicked);
    clickRow(view(tree), find(model(tree), {u("上海"), u("股票"), u("600036 招商银行")}));
    QCOMPARE(clicked.count(), 1);
    clickRow(view(tree), find(model(tree), {u("香港")}));
    QCOMPARE(clicked.count(), 2);
    // A click on a check box is a click on its row too, so it is counted like the others.
    clickCheckBox(view(tree), find(model(tree), {u("港期所")}));
    QCOMPARE(clicked.count(), 3);

    // Below the last row there is nothing to click.
    const QRect last = view(tree)->visualRect(model(tree)->index(model(tree)->rowCount() - 1, 0));
    // The point lies 40 pixels under the last market. If that market were expanded, its children
    // could be there, hence the check that no index is found before the click.
    const QPoint empty(20, last.bottom() + 40);
    QVERIFY(!view(tree)->indexAt(empty).isValid());
    QTest::mouseClick(view(tree)->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    QCOMPARE(clicked.count(), 3);
}

void TreeBuildTest::disabledViewIgnoresCheckBoxClicks()
{
    CStockTreeWidget tree;
    showForClicks(tree);
    QStandardItem *hk = find(model(tree), {u("香港")});
    // setEnable() reaches the view and not the widget around it, which stays enabled.
    tree.setEnable(false);
    QVERIFY(!view(tree)->isEnabled());
    QVERIFY(tree.isEnabled());
    clickCheckBox(view(tree), hk);
    QCOMPARE(hk->checkState(), Qt::Unchecked);

    tree.setEnable(true);
    clickCheckBox(view(tree), hk);
    QCOMPARE(hk->checkState(), Qt::Checked);
}

void TreeBuildTest::clearEmptiesTreeUntilReload()
{
    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    tree.addData(QStringLiteral("entry"), true);
    QSignalSpy finished(&tree, &CStockTreeWidget::sigCreateTreeFinsh);
    tree.clear();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(view(tree)->model(), static_cast<QAbstractItemModel *>(model(tree)));
    QCOMPARE(model(tree)->rowCount(), 0);
    QVERIFY(tree.getAddDataList().isEmpty());
    tree.checkAll(); // finds nothing to check
    QCOMPARE(model(tree)->rowCount(), 0);

    tree.reload();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(outline(model(tree)), u(kAllMarkets));
}

void TreeBuildTest::themeSwitchRestylesView()
{
    CUiResource *ui = CSingletonT<CUiResource>::instance();
    ui->setTheme(CUiResource::eThemeLight);
    CStockTreeWidget tree;
    // getStyle() answers for the theme that is current, so the light style has to be read before
    // the switch.
    const QString light = CStyleSheetCenter::getStyle(SS_TreeView, nullptr);
    QCOMPARE(view(tree)->styleSheet(), light);
    QVERIFY(tree.styleSheet().isEmpty());

    ui->setTheme(CUiResource::eThemeDark);
    const QString dark = CStyleSheetCenter::getStyle(SS_TreeView, nullptr);
    // If both themes had the same style, the next comparison would hold without any restyling.
    QVERIFY(dark != light);
    QCOMPARE(view(tree)->styleSheet(), dark);
    QVERIFY(tree.styleSheet().isEmpty());
    // The theme belongs to the shared instance, so it is set back for the cases that follow.
    ui->setTheme(CUiResource::eThemeLight);
}

void TreeBuildTest::foreignItemsAreSkipped()
{
    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A host that puts plain items into the model must not crash the widget.
    auto *foreign = new QStandardItem(u("600000 浦发银行"));
    foreign->setCheckable(true);
    model(tree)->appendRow(foreign);
    auto *foreignChild = new QStandardItem(u("child"));
    foreignChild->setCheckable(true);
    find(model(tree), {u("香港")})->appendRow(foreignChild);

    // Both calls emit itemChanged with an item that is not of the widget's own type. A checked
    // child of the widget's type would have changed the state of 香港; this one leaves it alone.
    foreign->setCheckState(Qt::Checked);
    foreignChild->setCheckState(Qt::Checked);
    QCOMPARE(find(model(tree), {u("香港")})->checkState(), Qt::Unchecked);

    // The foreign row has the same text as the stock, yet the stock is the one that gets checked.
    // setItemChecked() takes out the keys it has used, so the empty list means that the key was
    // found.
    QVector<QString> keys{u("600000 浦发银行")};
    tree.setItemChecked(keys);
    QVERIFY(keys.isEmpty());
    QCOMPARE(find(model(tree), {u("上海"), u("股票"), u("600000 浦发银行")})->checkState(), Qt::Checked);
}

void TreeBuildTest::metaObjectMatchesTheExportedInterface()
{
    const QMetaObject &mo = CStockTreeWidget::staticMetaObject;
    QCOMPARE(mo.className(), "TC::CStockTreeWidget");
    QCOMPARE(mo.superClass(), &CBaseWidget::staticMetaObject);
    // The original four methods keep their order; moc lists signals before
    // slots, so the search's two signals and the paste's come after the
    // first two, and the public slots that forms connect to by name come last.
    const QByteArray expected[] = {"sigCreateTreeFinsh()",
                                   "sigItemClicked()",
                                   "sigSearchMatchCountChanged(int)",
                                   "sigSearchTextChanged(QString)",
                                   "sigCodesNotFound(QStringList)",
                                   "slotItemClicked(QModelIndex)",
                                   "slotItemChanged(QStandardItem*)",
                                   "clear()",
                                   "reload()",
                                   "clearSelection()",
                                   "setEnable(bool)",
                                   "checkAll()",
                                   "unCheckAll()",
                                   "setSearchText(QString)",
                                   "setSearchResultsChecked(bool)",
                                   "setShowInstruments(bool)"};
    const int count = int(sizeof(expected) / sizeof(expected[0]));
    // The five signals come first, so indexes 5 and 6 are the two protected slots and 7 to 15 the
    // public ones. A new signal has to be counted here as well as entered in the array, or the
    // type and access checks shift.
    constexpr int kSignals = 5;
    // The offset is the number of inherited methods, so the difference counts those the class adds
    // itself.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), count);
    for (int i = 0; i < count; ++i) {
        const QMetaMethod method = mo.method(mo.methodOffset() + i);
        QCOMPARE(method.methodSignature(), expected[i]);
        QCOMPARE(method.methodType(), i < kSignals ? QMetaMethod::Signal : QMetaMethod::Slot);
        QCOMPARE(method.access(), i < kSignals || i >= kSignals + 2 ? QMetaMethod::Public : QMetaMethod::Protected);
    }
    // Both protected slots are declared with unnamed parameters.
    for (int i = kSignals; i < kSignals + 2; ++i)
        QCOMPARE(mo.method(mo.methodOffset() + i).parameterNames(), QList<QByteArray>{QByteArray()});

    // The properties a form or a binding sets.
    QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 3);
    const QMetaProperty search = mo.property(mo.indexOfProperty("searchText"));
    QVERIFY(search.isWritable());
    QCOMPARE(search.notifySignal().methodSignature(), QByteArray("sigSearchTextChanged(QString)"));
    const QMetaProperty matches = mo.property(mo.indexOfProperty("searchMatchCount"));
    QVERIFY(!matches.isWritable());
    QCOMPARE(matches.notifySignal().methodSignature(), QByteArray("sigSearchMatchCountChanged(int)"));
    QVERIFY(mo.property(mo.indexOfProperty("showInstruments")).isWritable());
    QCOMPARE(mo.enumeratorCount() - mo.enumeratorOffset(), 0);
    CStockTreeWidget tree;
    QVERIFY(tree.qt_metacast("TC::CStockTreeWidget"));
    QVERIFY(tree.qt_metacast("CBaseWidget"));
}

QTEST_MAIN(TreeBuildTest)
#include "tst_treebuild.moc"
