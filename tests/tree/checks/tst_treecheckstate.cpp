// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Check states: spreading a change through the tree, check/uncheck all, check by key.
#include "ContractsFile.h"
#include "TreeSuite.h"

using namespace TreeFixture;
using TC::CStockTreeWidget;

namespace {

// "a/b/c" -> {"a", "b", "c"}
QStringList pathOf(const QString &path)
{
    // A slash inside a row's own text would be cut in two, so a row such as 过期/退市/申万指数合约 cannot be
    // addressed this way.
    return path.split(QLatin1Char('/'));
}

} // namespace

// The two table-driven tests name paths from the market down and compare states after the whole
// sequence of changes. In the expected outlines [x] is checked, [ ] unchecked and [~] partial,
// with two spaces of indent per level. Qt Test runs init and cleanup around each data row, so
// checks made for one row don't carry over into the next.
class TreeCheckStateTest : public QObject, public TreeSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clicksSpreadDownAndUp_data();
    void clicksSpreadDownAndUp();
    void partialFromCodeLeavesChildrenAndMarksAncestors();
    void topLevelChangesSpreadDownOnly();
    void checkAllReachesEveryNodeAndUnCheckAllClearsIt();
    void checkedAllOnCategoryChecksParentWhenComplete();
    void setItemCheckedByKeys_data();
    void setItemCheckedByKeys();
    void qualifierOfUnnamedMarketIsIgnored();
    void newRowsForUnknownKeysAreAddedItems();
};

void TreeCheckStateTest::init()
{
    // Unlike the click test, most tests here change states through the model or the tree's own
    // methods, so the tree is not shown at this point.
    buildStandardTree();
}

void TreeCheckStateTest::cleanup()
{
    dropTree();
}

void TreeCheckStateTest::clicksSpreadDownAndUp_data()
{
    // Paths clicked in order on one tree; the second column is the outline of 上海 after the last
    // click.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("shanghai");

    // One of two instruments is checked, so 股票 is partial, and a partial category is enough to
    // make the market partial.
    QTest::newRow("one instrument: category and market partial")
        << QStringList{u("上海/股票/600000 浦发银行")} << u(R"([~] 上海
  [~] 股票
    [x] 600000 浦发银行
    [ ] 600036 招商银行
  [ ] 基金，债券，回购，权证，ETF
    [ ] 510050 50ETF
    [ ] 019547 国债2405
  [ ] 指数
    [ ] 000001 上证指数)");
    // Both instruments under 股票 are now checked, which turns it from partial to checked. The
    // market stays partial because its other two categories are still unchecked.
    QTest::newRow("last sibling checks the category")
        << QStringList{u("上海/股票/600000 浦发银行"), u("上海/股票/600036 招商银行")} << u(R"([~] 上海
  [x] 股票
    [x] 600000 浦发银行
    [x] 600036 招商银行
  [ ] 基金，债券，回购，权证，ETF
    [ ] 510050 50ETF
    [ ] 019547 国债2405
  [ ] 指数
    [ ] 000001 上证指数)");
    // No category or market is clicked: the five leaf clicks alone must carry the state up two
    // levels.
    QTest::newRow("every instrument checks the market")
        << QStringList{u("上海/股票/600000 浦发银行"), u("上海/股票/600036 招商银行"),
                       u("上海/基金，债券，回购，权证，ETF/510050 50ETF"),
                       u("上海/基金，债券，回购，权证，ETF/019547 国债2405"), u("上海/指数/000001 上证指数")}
        << u(R"([x] 上海
  [x] 股票
    [x] 600000 浦发银行
    [x] 600036 招商银行
  [x] 基金，债券，回购，权证，ETF
    [x] 510050 50ETF
    [x] 019547 国债2405
  [x] 指数
    [x] 000001 上证指数)");
    // The first click checks all nine rows. The second clears 510050 only, so its category keeps
    // one checked row of two and turns partial, as does the market, while the other two categories
    // stay checked.
    QTest::newRow("market checks its subtree; unchecking one leaf makes ancestors partial")
        << QStringList{u("上海"), u("上海/基金，债券，回购，权证，ETF/510050 50ETF")} << u(R"([~] 上海
  [x] 股票
    [x] 600000 浦发银行
    [x] 600036 招商银行
  [~] 基金，债券，回购，权证，ETF
    [ ] 510050 50ETF
    [x] 019547 国债2405
  [x] 指数
    [x] 000001 上证指数)");
    QTest::newRow("category checks its instruments")
        << QStringList{u("上海/基金，债券，回购，权证，ETF")} << u(R"([~] 上海
  [ ] 股票
    [ ] 600000 浦发银行
    [ ] 600036 招商银行
  [x] 基金，债券，回购，权证，ETF
    [x] 510050 50ETF
    [x] 019547 国债2405
  [ ] 指数
    [ ] 000001 上证指数)");
    // 指数 has a single instrument, so clearing it leaves nothing checked below: the category goes
    // straight to unchecked, and the market follows from partial to unchecked.
    QTest::newRow("unchecking the only child unchecks its parent and the market")
        << QStringList{u("上海/指数"), u("上海/指数/000001 上证指数")} << u(R"([ ] 上海
  [ ] 股票
    [ ] 600000 浦发银行
    [ ] 600036 招商银行
  [ ] 基金，债券，回购，权证，ETF
    [ ] 510050 50ETF
    [ ] 019547 国债2405
  [ ] 指数
    [ ] 000001 上证指数)");
    // The first click leaves the market partial. A click on a partial box must go to checked, not
    // to unchecked, and the instrument already checked must stay so.
    QTest::newRow("clicking a partial market checks everything")
        << QStringList{u("上海/股票/600000 浦发银行"), u("上海")} << u(R"([x] 上海
  [x] 股票
    [x] 600000 浦发银行
    [x] 600036 招商银行
  [x] 基金，债券，回购，权证，ETF
    [x] 510050 50ETF
    [x] 019547 国债2405
  [x] 指数
    [x] 000001 上证指数)");
    QTest::newRow("unchecking a checked market clears it") << QStringList{u("上海"), u("上海")} << u(R"([ ] 上海
  [ ] 股票
    [ ] 600000 浦发银行
    [ ] 600036 招商银行
  [ ] 基金，债券，回购，权证，ETF
    [ ] 510050 50ETF
    [ ] 019547 国债2405
  [ ] 指数
    [ ] 000001 上证指数)");
}

void TreeCheckStateTest::clicksSpreadDownAndUp()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, shanghai);
    showForClicks(*m_tree);
    // Only the state after the last click is compared, so a wrong state in between shows up only
    // if it affects the final outline.
    for (const QString &path : clicks)
        clickCheckBox(view(*m_tree), find(m_model, pathOf(path)));
    QCOMPARE(outlineOf(find(m_model, {u("上海")})), shanghai);
    // Other markets are untouched.
    QCOMPARE(outlineOf(find(m_model, {u("深圳")})).count(QStringLiteral("[ ]")), 7);
}

void TreeCheckStateTest::partialFromCodeLeavesChildrenAndMarksAncestors()
{
    find(m_model, {u("上海")})->setCheckState(Qt::Checked);
    // 股票 turns partial although both its instruments stay checked: a partial state set from code
    // is kept as given, not worked out again from the children, and it still pulls the market down
    // from checked to partial.
    find(m_model, {u("上海"), u("股票")})->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(outlineOf(find(m_model, {u("上海")})), u(R"([~] 上海
  [~] 股票
    [x] 600000 浦发银行
    [x] 600036 招商银行
  [x] 基金，债券，回购，权证，ETF
    [x] 510050 50ETF
    [x] 019547 国债2405
  [x] 指数
    [x] 000001 上证指数)"));

    // A leaf set partial marks every ancestor partial.
    find(m_model, {u("深圳"), u("指数"), u("399001 深证成指")})->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(find(m_model, {u("深圳"), u("指数")})->checkState(), Qt::PartiallyChecked);
    // The sibling category must not change: a partial state moves up through the ancestors, not
    // sideways.
    QCOMPARE(find(m_model, {u("深圳"), u("股票")})->checkState(), Qt::Unchecked);
    QCOMPARE(find(m_model, {u("深圳")})->checkState(), Qt::PartiallyChecked);
}

void TreeCheckStateTest::topLevelChangesSpreadDownOnly()
{
    m_tree->addData(QStringLiteral("自选"), false);
    QStandardItem *entry = find(m_model, {QStringLiteral("自选")});
    entry->setCheckState(Qt::Checked);
    QCOMPARE(checkedPaths(m_model), QStringList{QStringLiteral("自选")});

    find(m_model, {u("香港")})->setCheckState(Qt::Checked);
    // The paths come in row order, not in the order of checking: 自选 was checked first but its row
    // lies after the markets.
    QCOMPARE(checkedPaths(m_model),
             (QStringList{u("香港"), u("香港/00700 腾讯控股"), u("香港/09988 阿里巴巴"), QStringLiteral("自选")}));
}

void TreeCheckStateTest::checkAllReachesEveryNodeAndUnCheckAllClearsIt()
{
    // The contracts must be written before addItemFutContracts is called below, as the cu2401 row
    // expected under SHFE comes from them.
    ContractsFile contracts;
    QVERIFY(contracts.write("[shfe]\nstocklist=cu2401,cu2402\n"));

    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "浦发银行")};
    m_tree->addItem(records);
    // Cleared first so that checkAll has to set this added row itself, whatever state addItem left
    // it in.
    find(m_model, {u("600000 浦发银行")})->setCheckState(Qt::Unchecked);
    m_tree->addData(QStringLiteral("entry"), false);
    m_tree->addItemFutContracts();
    // Created after the rows are added, so the spy counts only signals sent during checkAll and
    // unCheckAll; neither may report a finished tree.
    QSignalSpy finished(m_tree.get(), &CStockTreeWidget::sigCreateTreeFinsh);

    m_tree->checkAll();
    const QString all = outline(m_model);
    QVERIFY2(!all.contains(QStringLiteral("[ ]")) && !all.contains(QStringLiteral("[~]")), qPrintable(all));
    QVERIFY(all.contains(u("[x] 过期/退市/申万指数合约\n  [x] SHFE\n    [x] cu2401")));

    m_tree->unCheckAll();
    const QString none = outline(m_model);
    QVERIFY2(!none.contains(QStringLiteral("[x]")) && !none.contains(QStringLiteral("[~]")), qPrintable(none));
    QCOMPARE(finished.count(), 0);
}

void TreeCheckStateTest::checkedAllOnCategoryChecksParentWhenComplete()
{
    auto *stocks = node(m_model, {u("深圳"), u("股票")});
    auto *funds = node(m_model, {u("深圳"), u("基金，债券，回购，权证，ETF")});
    auto *indices = node(m_model, {u("深圳"), u("指数")});
    stocks->checkedAll();
    // One category of three is complete, so the market is partial; it turns checked only once the
    // other two are done as well.
    QCOMPARE(find(m_model, {u("深圳")})->checkState(), Qt::PartiallyChecked);
    funds->checkedAll();
    indices->checkedAll();
    QCOMPARE(find(m_model, {u("深圳")})->checkState(), Qt::Checked);
    // Clearing a category also updates the market: with two of three categories still checked it
    // drops from checked to partial.
    funds->unCheckedAll();
    QCOMPARE(outlineOf(find(m_model, {u("深圳")})), u(R"([~] 深圳
  [x] 股票
    [x] 000001 平安银行
  [ ] 基金，债券，回购，权证，ETF
    [ ] 159915 创业板ETF
  [x] 指数
    [x] 399001 深证成指)"));
}

void TreeCheckStateTest::setItemCheckedByKeys_data()
{
    // The columns hold the vector passed in, the paths checked afterwards in row order, and the
    // keys still in the vector after the call.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("empty vector") << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("unqualified instrument")
        << QStringList{u("600036 招商银行")} << QStringList{u("上海/股票/600036 招商银行")} << QStringList{};
    QTest::newRow("shared category text goes to the first market in row order")
        << QStringList{u("股票")}
        << QStringList{u("上海/股票"), u("上海/股票/600000 浦发银行"), u("上海/股票/600036 招商银行")} << QStringList{};
    // A row answers one key only: the first 指数 takes the one in 上海, so the second goes on to 深圳.
    QTest::newRow("the same category twice reaches both markets")
        << QStringList{u("指数"), u("指数")}
        << QStringList{u("上海/指数"), u("上海/指数/000001 上证指数"), u("深圳/指数"), u("深圳/指数/399001 深证成指")}
        << QStringList{};
    QTest::newRow("qualifier selects the later market")
        << QStringList{QStringLiteral("SZ"), u("指数")} << QStringList{u("深圳/指数"), u("深圳/指数/399001 深证成指")}
        << QStringList{};
    // SZ is paired with 600000, which is not a category of 深圳, so both keys stay. 股票 is then
    // searched without a qualifier and matches in 上海; the 600000 row there is checked by that
    // spread, not by its own key.
    QTest::newRow("qualifier applies only to the key right after it")
        << QStringList{QStringLiteral("SZ"), u("600000 浦发银行"), u("股票")}
        << QStringList{u("上海/股票"), u("上海/股票/600000 浦发银行"), u("上海/股票/600036 招商银行"),
                       QStringLiteral("SZ"), u("600000 浦发银行")}
        << QStringList{QStringLiteral("SZ"), u("600000 浦发银行")};
    QTest::newRow("instruments are not children of the market: a qualified instrument names nothing")
        << QStringList{QStringLiteral("SH"), u("600000 浦发银行")}
        << QStringList{QStringLiteral("SH"), u("600000 浦发银行")}
        << QStringList{QStringLiteral("SH"), u("600000 浦发银行")};
    QTest::newRow("market text itself") << QStringList{u("香港")}
                                        << QStringList{u("香港"), u("香港/00700 腾讯控股"), u("香港/09988 阿里巴巴")}
                                        << QStringList{};
    QTest::newRow("unknown key becomes a checked row")
        << QStringList{u("XYZ 不存在"), u("09988 阿里巴巴")} << QStringList{u("香港/09988 阿里巴巴"), u("XYZ 不存在")}
        << QStringList{u("XYZ 不存在")};
    // The second key does not fall back on the row already matched; it gets a new top-level row of
    // its own.
    QTest::newRow("duplicate instrument key: the second names nothing")
        << QStringList{u("00700 腾讯控股"), u("00700 腾讯控股")}
        << QStringList{u("香港/00700 腾讯控股"), u("00700 腾讯控股")} << QStringList{u("00700 腾讯控股")};
    // 香港 is matched first and its children are checked by the spread, so the second key finds no
    // row and becomes a new one, though the same text is shown under 香港.
    QTest::newRow("a matched node is not searched below")
        << QStringList{u("香港"), u("00700 腾讯控股")}
        << QStringList{u("香港"), u("香港/00700 腾讯控股"), u("香港/09988 阿里巴巴"), u("00700 腾讯控股")}
        << QStringList{u("00700 腾讯控股")};
    QTest::newRow("a lone qualifier becomes a row")
        << QStringList{QStringLiteral("SH")} << QStringList{QStringLiteral("SH")} << QStringList{QStringLiteral("SH")};
    QTest::newRow("qualifier pair used up, order of the rest kept")
        << QStringList{u("A 1"), QStringLiteral("SH"), u("股票"), u("B 2")}
        << QStringList{u("上海/股票"), u("上海/股票/600000 浦发银行"), u("上海/股票/600036 招商银行"), u("A 1"),
                       u("B 2")}
        << QStringList{u("A 1"), u("B 2")};
}

void TreeCheckStateTest::setItemCheckedByKeys()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, left);
    // Taken before the call, so that rows from this index on are the ones setItemChecked appended.
    const int marketRows = m_model->rowCount();
    // The call removes the keys it used from the vector it is given, hence a local copy to compare
    // with afterwards.
    QVector<QString> vector = keys.toVector();
    m_tree->setItemChecked(vector);
    QTEST(checkedPaths(m_model), "checked");
    QCOMPARE(QStringList(vector.toList()), left);
    // One new checked top-level row per key left, in vector order.
    QCOMPARE(topLevelTexts(m_model, marketRows), left);
}

void TreeCheckStateTest::qualifierOfUnnamedMarketIsIgnored()
{
    // SH is shown under an empty name: its qualifier restricts nothing.
    QMap<QString, QString> names = standardNames();
    names.insert(QStringLiteral("SH"), QString());
    // The names must be in the store before makeTree builds the tree from them.
    CSingletonT<CMarketDataStore>::instance()->setMarketNames(names);
    makeTree();

    QVector<QString> keys{QStringLiteral("SH"), u("指数")};
    m_tree->setItemChecked(keys);
    // 指数 was found and used up, while SH matched nothing and stays. The market's empty text is why
    // the paths below start with a slash.
    QCOMPARE(keys, QVector<QString>{QStringLiteral("SH")});
    QCOMPARE(checkedPaths(m_model), (QStringList{u("/指数"), u("/指数/000001 上证指数"), QStringLiteral("SH")}));

    // A market the host never named stays unnamed: no empty-named SZ node appears later.
    names.remove(QStringLiteral("SZ"));
    CSingletonT<CMarketDataStore>::instance()->setMarketNames(names);
    makeTree();
    QVector<QString> szKeys{QStringLiteral("SZ"), u("股票")};
    m_tree->setItemChecked(szKeys);
    QCOMPARE(szKeys, QVector<QString>{QStringLiteral("SZ")});
    m_tree->reload();
    // The single empty text belongs to SH, still mapped to an empty name; a second one would mean
    // that SZ had come back. The row made for the SZ key does not survive the reload.
    QCOMPARE(topLevelTexts(m_model), (QStringList{u("香港"), u("港期所"), u("上期所"), QString()}));
}

void TreeCheckStateTest::newRowsForUnknownKeysAreAddedItems()
{
    // A row made for an unknown key is kept under the key's first word, like
    // an added instrument: the data center resolves "600000.SH".
    QVector<QString> keys{u("600000.SH 浦发"), u("nothing here")};
    m_tree->setItemChecked(keys);
    QCOMPARE(keys.size(), 2);
    const QVector<std::shared_ptr<CInstrumentDetail>> details = m_tree->getAddStockDetailList();
    // Both keys became rows, but only the first word 600000.SH resolves to an instrument. The name
    // comes from that record, 浦发银行, not from the shorter text in the key.
    QCOMPARE(details.size(), 1);
    QCOMPARE(details.first()->instrumentName, std::string("浦发银行"));

    const int rows = m_model->rowCount();
    m_tree->clearAddItem();
    // Both rows go, including the one that never resolved to an instrument.
    QCOMPARE(m_model->rowCount(), rows - 2);
    QVERIFY(m_tree->getAddStockDetailList().isEmpty());
}

QTEST_MAIN(TreeCheckStateTest)
#include "tst_treecheckstate.moc"
