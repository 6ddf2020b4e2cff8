// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Codes in and out: instrumentKey() gives the host's key of every kind of
// row (the market's own key for a build's instrument, the added key for an
// added one, nothing for rows that are no instrument), and setCodesChecked()
// checks the instruments that codes name, as traders write them, as one
// change, and hands back the codes that named none without making rows.
#include "ContractsFile.h"
#include "TreeSuite.h"

#include <DataCenter.h>

using namespace TreeFixture;

// Each case starts from the tree that init() builds and ends with cleanup() dropping it; m_tree is
// the widget under test and m_model the model its rows are read from. The key case finds a row by
// its path of texts and compares what instrumentKey() gives for it. The code cases pass codes to
// setCodesChecked() and look at the codes it returns and at the check marks in the model. The last
// case empties the shared store and asks a second widget that has no model.
class InstrumentKeysTest : public QObject, private TreeSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyRowHasItsKey_data();
    void everyRowHasItsKey();
    void codesCheckTheInstrumentsTheyName_data();
    void codesCheckTheInstrumentsTheyName();
    void codesUncheck();
    void codesAreOneChange();
    void withoutATreeEveryCodeIsLeft();

private:
    void addRowsOfEveryKind();
};

void InstrumentKeysTest::init()
{
    buildStandardTree();
}

void InstrumentKeysTest::cleanup()
{
    dropTree();
}

void InstrumentKeysTest::addRowsOfEveryKind()
{
    QVector<std::shared_ptr<CInstrumentDetail>> added{record("SZ", "300750", "宁德时代")};
    m_tree->addItem(added);
    // A named list is needed here, as setItemChecked() takes keys out of it. No row has this text,
    // so the call makes one, and its key is then just the part before the space, 888888, with no
    // market.
    QVector<QString> keys{u("888888 新股")};
    m_tree->setItemChecked(keys);
    m_tree->addData(u("自定义条目"), true);
}

void InstrumentKeysTest::everyRowHasItsKey_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("key");
    QTest::newRow("stock of SH") << QStringList{u("上海"), u("股票"), u("600000 浦发银行")} << u("600000.SH");
    QTest::newRow("index of SH") << QStringList{u("上海"), u("指数"), u("000001 上证指数")} << u("000001.SH");
    QTest::newRow("stock of SZ, same code")
        << QStringList{u("深圳"), u("股票"), u("000001 平安银行")} << u("000001.SZ");
    QTest::newRow("flat market") << QStringList{u("香港"), u("00700 腾讯控股")} << u("00700.HK");
    QTest::newRow("list SF, market key SHFE") << QStringList{u("上期所"), u("cu2501 沪铜2501")} << u("cu2501.SHFE");
    QTest::newRow("list HKEX, market key HKIF") << QStringList{u("港期所"), u("HSI2501 恒指2501")} << u("HSI2501.HKIF");
    QTest::newRow("added instrument") << QStringList{u("300750 宁德时代")} << u("300750.SZ");
    QTest::newRow("row of an unknown key") << QStringList{u("888888 新股")} << u("888888");
    QTest::newRow("market") << QStringList{u("上海")} << QString();
    QTest::newRow("category") << QStringList{u("上海"), u("股票")} << QString();
    QTest::newRow("data entry") << QStringList{u("自定义条目")} << QString();
    QTest::newRow("contract") << QStringList{u("过期/退市/申万指数合约"), u("SHFE"), u("cu2401")} << QString();
}

void InstrumentKeysTest::everyRowHasItsKey()
{
    QFETCH(QStringList, row);
    QFETCH(QString, key);
    ContractsFile contracts;
    // The contract row of the data table comes from this text: the section gives the SHFE node and
    // cu2401 its child. It is written before addItemFutContracts(), which puts those rows into the
    // tree.
    QVERIFY(contracts.write(QByteArrayLiteral("[shfe]\nstocklist=cu2401\n")));
    m_tree->addItemFutContracts();
    addRowsOfEveryKind();
    QStandardItem *item = find(m_model, row);
    QVERIFY2(item, qPrintable(outline(m_model)));
    QCOMPARE(m_tree->instrumentKey(item), key);
    // The data center resolves the key of a build's instrument whose list
    // code is its market key (the stand-in keys records by list code: SF,
    // not SHFE).
    if (row.size() > 1 && !key.isEmpty() && !key.endsWith(u(".SHFE")) && !key.endsWith(u(".HKIF")))
        QVERIFY(CManualSingletonT<DataCenter>::instance()->getInstrument(key.toStdString()));
}

void InstrumentKeysTest::codesCheckTheInstrumentsTheyName_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("left");
    const QString pufa = u("上海/股票/600000 浦发银行");
    // checkedPaths() lists rows that are fully checked, groups included. The index and the SZ
    // stock are alone in their categories, so the category is listed too. 600000 shares its
    // category with 600036, which stays unchecked, so pufa stands alone.
    const QStringList shIndex{u("上海/指数"), u("上海/指数/000001 上证指数")};
    const QStringList szStock{u("深圳/股票"), u("深圳/股票/000001 平安银行")};
    QTest::newRow("code.market") << QStringList{u("600000.SH")} << QStringList{pufa} << QStringList();
    QTest::newRow("market before the code") << QStringList{u("SH600000")} << QStringList{pufa} << QStringList();
    QTest::newRow("in lower case") << QStringList{u("sh600000")} << QStringList{pufa} << QStringList();
    QTest::newRow("bare code: every market") << QStringList{u("000001")} << (shIndex + szStock) << QStringList();
    QTest::newRow("code of one market") << QStringList{u("000001.SZ")} << szStock << QStringList();
    QTest::newRow("HK without leading zeros")
        << QStringList{u("0700.HK")} << QStringList{u("香港/00700 腾讯控股")} << QStringList();
    QTest::newRow("a market key after the dot")
        << QStringList{u("cu2501.SHFE")} << QStringList{u("上期所"), u("上期所/cu2501 沪铜2501")} << QStringList();
    QTest::newRow("the wrong market") << QStringList{u("600000.SZ")} << QStringList() << QStringList{u("600000.SZ")};
    QTest::newRow("a list, unknown and empty ones left in order")
        << QStringList{u("999999.XX"), u("600000.SH"), QString(), u("sz000001"), u("浦发")}
        << (QStringList{pufa} + szStock) << QStringList{u("999999.XX"), QString(), u("浦发")};
    QTest::newRow("an added instrument, by its market")
        << QStringList{u("300750.SZ"), u("300750.SH")} << QStringList{u("300750 宁德时代")}
        << QStringList{u("300750.SH")};
    QTest::newRow("a data entry is no code")
        << QStringList{u("自定义条目")} << QStringList() << QStringList{u("自定义条目")};
}

void InstrumentKeysTest::codesCheckTheInstrumentsTheyName()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, left);
    QVector<std::shared_ptr<CInstrumentDetail>> added{record("SZ", "300750", "宁德时代")};
    m_tree->addItem(added);
    // addItem() puts its row in checked, which would show up in the checked paths of each case, so
    // the marks are cleared before the codes are applied.
    m_tree->unCheckAll();
    m_tree->addData(u("自定义条目"), false);
    const int rows = m_model->rowCount();
    QCOMPARE(m_tree->setCodesChecked(codes), left);
    QCOMPARE(checkedPaths(m_model), checked);
    // Codes that named nothing made no rows.
    QCOMPARE(m_model->rowCount(), rows);
}

void InstrumentKeysTest::codesUncheck()
{
    m_tree->checkAll();
    // Both stocks of 上海 lose their marks, so 股票 ends unchecked, while the funds and the index keep
    // theirs and leave 上海 partly checked. 深圳 has neither code and stays as checkAll() left it.
    QCOMPARE(m_tree->setCodesChecked({u("600000.SH"), u("600036")}, false), QStringList());
    QCOMPARE(find(m_model, {u("上海"), u("股票")})->checkState(), Qt::Unchecked);
    QCOMPARE(find(m_model, {u("上海")})->checkState(), Qt::PartiallyChecked);
    QCOMPARE(find(m_model, {u("深圳")})->checkState(), Qt::Checked);
}

void InstrumentKeysTest::codesAreOneChange()
{
    // A host that reads the tree at the first signal sees the whole change.
    QStringList seenAtFirst;
    // The underscore keeps the name apart from Qt's signals macro.
    int signals_ = 0;
    connect(m_model, &QAbstractItemModel::dataChanged, this, [&] {
        if (signals_++ == 0)
            seenAtFirst = checkedPaths(m_model);
    });
    // The two HK codes are the whole market, so 香港 itself is checked and comes first in the paths.
    // If the marks were set row by row with a signal each, the first signal would show fewer paths
    // than the end state.
    m_tree->setCodesChecked({u("00700.HK"), u("09988.HK"), u("600000.SH")});
    QCOMPARE(seenAtFirst, checkedPaths(m_model));
    QCOMPARE(seenAtFirst.first(), u("香港"));
}

void InstrumentKeysTest::withoutATreeEveryCodeIsLeft()
{
    // The store is emptied before the second widget is made, because a widget builds in its
    // constructor and gets no model from an empty list. m_tree keeps the tree it built earlier.
    CSingletonT<CMarketDataStore>::instance()->reset();
    TC::CStockTreeWidget empty;
    QVERIFY(!empty.model());
    QCOMPARE(empty.setCodesChecked({u("600000.SH"), u("x")}), (QStringList{u("600000.SH"), u("x")}));
    QCOMPARE(empty.instrumentKey(nullptr), QString());
    QStandardItemModel other;
    // The text equals that of a real row, but the item belongs to another model, so m_tree has no
    // key for it; a look-up by text alone would give one.
    auto *item = new QStandardItem(u("600000 浦发银行"));
    other.appendRow(item);
    QCOMPARE(m_tree->instrumentKey(item), QString());
}

QTEST_MAIN(InstrumentKeysTest)
#include "tst_instrumentkeys.moc"
