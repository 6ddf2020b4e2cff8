// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Rows added by the host (instruments and plain entries) and custom market lists.
#include "TreeSuite.h"

#include <QtTest/QAbstractItemModelTester>

using namespace TreeFixture;
using TC::CStockTreeWidget;

// Each case starts on a freshly built tree, with the number of its market rows kept in
// m_marketRows, and mostly lets the host add rows through addItem(), addData() or
// setItemChecked(). Rows are then read from the model beyond the markets, and checked ones through
// getAddDataList() and getAddStockDetailList(), which go by key and not by row. The clearing cases
// check that the rows in the model and the entries behind the getters go together. The custom
// market cases replace the whole content with rows made from codes.
class TreeAddedEntriesTest : public QObject, public TreeSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addedRowsFollowCallOrderGettersFollowKeyOrder();
    void addItemKeepsFirstRecordPerKey();
    void addDataSetsStateOfExistingEntry();
    void uncheckedAndPartialEntriesAreNotReadBack();
    void detailsComeFromTheDataCenter();
    void clearOperationsRemoveOnlyTheirOwnRows();
    void emptyingTheModelForgetsEntries_data();
    void emptyingTheModelForgetsEntries();
    void customMarketTexts_data();
    void customMarketTexts();
    void customMarketsBeforeAnyModelCreateAndConnectIt();
    void customMarketsAreCheckedThroughCheckAll();

private:
    // Index of the first added row. It holds as long as the markets of the build stay in place;
    // after clear() or setCustomMarkets() it no longer fits the model.
    int m_marketRows = 0;
};

void TreeAddedEntriesTest::init()
{
    buildStandardTree();
    m_marketRows = m_model->rowCount();
}

void TreeAddedEntriesTest::cleanup()
{
    dropTree();
}

void TreeAddedEntriesTest::addedRowsFollowCallOrderGettersFollowKeyOrder()
{
    QSignalSpy changed(m_model, &QStandardItemModel::itemChanged);
    // The null in the list makes no row: four records give three rows, and the two data entries
    // follow at the next indexes.
    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SZ", "000001", "平安银行"),
                                                        record("SH", "600000", "浦发银行"), nullptr,
                                                        record("HK", "00700", "腾讯控股")};
    m_tree->addItem(records);
    m_tree->addData(QStringLiteral("B"), true);
    m_tree->addData(QStringLiteral("A"), true);
    QCOMPARE(changed.count(), 0); // rows enter the model with their state set
    QCOMPARE(records.size(), 4); // the host's list is not touched

    QCOMPARE(topLevelTexts(m_model, m_marketRows),
             (QStringList{u("000001 平安银行"), u("600000 浦发银行"), u("00700 腾讯控股"), QStringLiteral("B"),
                          QStringLiteral("A")}));
    QCOMPARE(m_tree->getAddDataList(), (QList<QString>{QStringLiteral("A"), QStringLiteral("B")}));
    // Keys "000001.SZ" < "00700.HK" < "600000.SH".
    QCOMPARE(namesOf(m_tree->getAddStockDetailList()),
             (QStringList{QStringLiteral("SZ:000001"), QStringLiteral("HK:00700"), QStringLiteral("SH:600000")}));
    // A plain QStandardItem can also be edited and dragged; these flags leave the user selecting
    // and checking only.
    for (int r = m_marketRows; r < m_model->rowCount(); ++r) {
        QCOMPARE(m_model->item(r)->flags(), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QVERIFY(dynamic_cast<TC::CSuppleDialogTreeItem *>(m_model->item(r)));
    }
}

void TreeAddedEntriesTest::addItemKeepsFirstRecordPerKey()
{
    // Both records have the key 600000.SH, so the second adds nothing and the first text stays.
    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "第一"), record("SH", "600000", "第二")};
    m_tree->addItem(records);
    QCOMPARE(topLevelTexts(m_model, m_marketRows), QStringList{u("600000 第一")});

    // An existing entry keeps its text and its state, also when the user unchecked it.
    showForClicks(*m_tree);
    // The row came in checked, so one click unchecks it. Were addItem() to set the state again for
    // a known key, the user's choice would be lost below.
    clickCheckBox(view(*m_tree), find(m_model, {u("600000 第一")}));
    QVector<std::shared_ptr<CInstrumentDetail>> again{record("SH", "600000", "第三")};
    m_tree->addItem(again);
    QCOMPARE(topLevelTexts(m_model, m_marketRows), QStringList{u("600000 第一")});
    QCOMPARE(find(m_model, {u("600000 第一")})->checkState(), Qt::Unchecked);
}

void TreeAddedEntriesTest::addDataSetsStateOfExistingEntry()
{
    m_tree->addData(QStringLiteral("自选股"), false);
    QVERIFY(m_tree->getAddDataList().isEmpty());
    // Unlike addItem(), a repeated addData() sets the state: the same row turns checked, and only
    // then does the getter list it.
    m_tree->addData(QStringLiteral("自选股"), true);
    QCOMPARE(topLevelTexts(m_model, m_marketRows), QStringList{QStringLiteral("自选股")});
    QCOMPARE(m_tree->getAddDataList(), QList<QString>{QStringLiteral("自选股")});

    // The maps are separate: an entry with a market's text gets its own row.
    m_tree->addData(u("香港"), true);
    QCOMPARE(topLevelTexts(m_model, m_marketRows), (QStringList{QStringLiteral("自选股"), u("香港")}));
    QCOMPARE(find(m_model, {u("香港")})->checkState(), Qt::Unchecked); // the market, found first
}

void TreeAddedEntriesTest::uncheckedAndPartialEntriesAreNotReadBack()
{
    // The rows end up in mixed states: 000001 and a checked, 600000 partly checked, b unchecked by
    // the click. The getters then list just a and 000001.
    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "浦发银行"),
                                                        record("SZ", "000001", "平安银行")};
    m_tree->addItem(records);
    m_tree->addData(QStringLiteral("a"), true);
    m_tree->addData(QStringLiteral("b"), true);
    find(m_model, {u("600000 浦发银行")})->setCheckState(Qt::PartiallyChecked);
    showForClicks(*m_tree);
    clickCheckBox(view(*m_tree), find(m_model, {QStringLiteral("b")}));
    QCOMPARE(m_tree->getAddDataList(), QList<QString>{QStringLiteral("a")});
    QCOMPARE(namesOf(m_tree->getAddStockDetailList()), QStringList{QStringLiteral("SZ:000001")});
}

void TreeAddedEntriesTest::detailsComeFromTheDataCenter()
{
    // The widget returns the data center's record for the key, not the one it was given,
    // and leaves out keys that no longer resolve.
    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "给出的名称"),
                                                        record("SH", "688999", "未上市")};
    // 600000.SH resolves and comes back with the data center's name. 688999.SH does not resolve,
    // so two rows give one detail.
    m_tree->addItem(records);
    const auto details = m_tree->getAddStockDetailList();
    QCOMPARE(details.size(), 1);
    QVERIFY(details.first() != records.first());
    QCOMPARE(details.first()->instrumentName, std::string("浦发银行"));
}

void TreeAddedEntriesTest::clearOperationsRemoveOnlyTheirOwnRows()
{
    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "浦发银行"),
                                                        record("HK", "00700", "腾讯控股")};
    // The added rows end up as z, 600000, 00700, y, unknown key, so the two data entries are not
    // adjacent. Removing z shifts y from offset 3 to 2, and a removal by remembered row numbers
    // would hit the wrong row.
    m_tree->addData(QStringLiteral("z"), true);
    m_tree->addItem(records);
    m_tree->addData(QStringLiteral("y"), false);
    QVector<QString> keys{QStringLiteral("unknown key")};
    m_tree->setItemChecked(keys);
    // Depth 0 gives one line per top-level row, so the first m_marketRows lines are the markets;
    // with five of them, sections 0 to 4.
    const QString markets = outline(m_model, 0).section(QLatin1Char('\n'), 0, m_marketRows - 1);

    m_tree->clearAddData();
    QCOMPARE(topLevelTexts(m_model, m_marketRows),
             (QStringList{u("600000 浦发银行"), u("00700 腾讯控股"), QStringLiteral("unknown key")}));
    QVERIFY(m_tree->getAddDataList().isEmpty());
    m_tree->clearAddData(); // nothing left to remove

    // The row that setItemChecked() made for a key without a row counts as an item, so it goes
    // here and not with clearAddData().
    m_tree->clearAddItem();
    QCOMPARE(topLevelTexts(m_model, m_marketRows), QStringList{});
    QCOMPARE(outline(m_model, 0), markets);
    QVERIFY(m_tree->getAddStockDetailList().isEmpty());
}

void TreeAddedEntriesTest::emptyingTheModelForgetsEntries_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("clear") << 0;
    QTest::newRow("reload") << 1;
    QTest::newRow("custom markets") << 2;
}

void TreeAddedEntriesTest::emptyingTheModelForgetsEntries()
{
    QFETCH(int, how);
    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "浦发银行")};
    m_tree->addItem(records);
    m_tree->addData(QStringLiteral("a"), true);
    switch (how) {
    case 0: m_tree->clear(); break;
    case 1: m_tree->reload(); break;
    default: m_tree->setCustomMarkets({QStringLiteral("SH")}); break;
    }
    QVERIFY(m_tree->getAddDataList().isEmpty());
    QVERIFY(m_tree->getAddStockDetailList().isEmpty());
    // The model has deleted the added rows by now. If their entries were still held, the two calls
    // below would work on deleted items; the unchanged row count shows that they find nothing.
    const int rows = m_model->rowCount();
    m_tree->clearAddItem();
    m_tree->clearAddData();
    QCOMPARE(m_model->rowCount(), rows);

    // Entries can be added again afterwards.
    m_tree->addItem(records);
    QCOMPARE(m_tree->getAddStockDetailList().size(), 1);
}

void TreeAddedEntriesTest::customMarketTexts_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("empty list") << QStringList{} << QStringList{};
    QTest::newRow("named, unnamed, twice")
        << QStringList{QStringLiteral("SH"), QStringLiteral("NYSE"), QStringLiteral("SH")}
        << QStringList{u("SH 上海"), QStringLiteral("NYSE"), u("SH 上海")};
    // IB and WI have a built-in text that applies to the exact upper-case code; in lower case they
    // are shown as plain codes, like NYSE.
    QTest::newRow("IB and WI without names")
        << QStringList{QStringLiteral("IB"), QStringLiteral("WI"), QStringLiteral("ib"), QStringLiteral("wi")}
        << QStringList{u("IB 银行间"), u("WI WIND指数"), QStringLiteral("ib"), QStringLiteral("wi")};
    // A build shows list SF under the name of SHFE. Here the code is looked up as it stands, so SF
    // has no name.
    QTest::newRow("translated codes are used as given") << QStringList{QStringLiteral("SF"), QStringLiteral("SHFE")}
                                                        << QStringList{QStringLiteral("SF"), u("SHFE 上期所")};
}

void TreeAddedEntriesTest::customMarketTexts()
{
    QFETCH(QStringList, codes);
    // setCustomMarkets() does not count as a build: it sends no finish signal and fills the model
    // that the view already shows.
    QSignalSpy finished(m_tree.get(), &CStockTreeWidget::sigCreateTreeFinsh);
    m_tree->setCustomMarkets(codes);
    QTEST(topLevelTexts(m_model), "texts");
    QCOMPARE(finished.count(), 0);
    QCOMPARE(view(*m_tree)->model(), static_cast<QAbstractItemModel *>(m_model));
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QCOMPARE(m_model->item(r)->rowCount(), 0);
        QCOMPARE(m_model->item(r)->checkState(), Qt::Unchecked);
        QCOMPARE(m_model->item(r)->flags(), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }
}

void TreeAddedEntriesTest::customMarketsBeforeAnyModelCreateAndConnectIt()
{
    dropTree();
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    // With the instruments gone the constructor leaves the view without a model, so the first
    // setCustomMarkets() has to create one.
    store->clearInstruments();
    QMap<QString, QString> names = standardNames();
    names.insert(QStringLiteral("IB"), u("银行间市场"));
    names.insert(QStringLiteral("WI"), u("万得"));
    names.insert(QStringLiteral("hk"), u("小写港股"));
    // The names are in place before the widget is made, because it reads the table once, in its
    // constructor.
    store->setMarketNames(names);
    CStockTreeWidget tree;
    QVERIFY(!view(tree)->model());

    tree.setCustomMarkets({QStringLiteral("IB"), QStringLiteral("WI"), QStringLiteral("hk"), QStringLiteral("Hk")});
    QStandardItemModel *created = model(tree);
    QVERIFY(created);
    QAbstractItemModelTester tester(created, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A stored name replaces the IB default but not the WI suffix; a code in
    // another case shows the name stored under it exactly, or none.
    QCOMPARE(topLevelTexts(created),
             (QStringList{u("IB 银行间市场"), u("WI 万得 WIND指数"), u("hk 小写港股"), QStringLiteral("Hk")}));

    // Connected once: a click checks the node, and a second call reuses the model.
    tree.setCustomMarkets({QStringLiteral("IB")});
    QCOMPARE(model(tree), created);
    QSignalSpy changed(created, &QStandardItemModel::itemChanged);
    showForClicks(tree);
    clickCheckBox(view(tree), created->item(0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(created->item(0)->checkState(), Qt::Checked);
    QVERIFY(!tree.reqHistoryFutContracts());

    // A build from the lists afterwards never shows the looked-up codes as markets.
    loadStandardData();
    tree.reload();
    // Markets follow the order of their list codes, HK, HKEX, SF, SH, SZ, not that of their names.
    QCOMPARE(topLevelTexts(created), (QStringList{u("香港"), u("港期所"), u("上期所"), u("上海"), u("深圳")}));
}

void TreeAddedEntriesTest::customMarketsAreCheckedThroughCheckAll()
{
    m_tree->setCustomMarkets({QStringLiteral("SH"), QStringLiteral("X")});
    // The entry goes in unchecked, so its mark below can come only from checkAll(), which covers
    // market rows and data entries alike.
    m_tree->addData(QStringLiteral("d"), false);
    m_tree->checkAll();
    QCOMPARE(checkedPaths(m_model), (QStringList{u("SH 上海"), QStringLiteral("X"), QStringLiteral("d")}));
    m_tree->unCheckAll();
    QVERIFY(checkedPaths(m_model).isEmpty());
}

QTEST_MAIN(TreeAddedEntriesTest)
#include "tst_treeaddedentries.moc"
