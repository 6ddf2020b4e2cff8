// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The host's market-data services and the store that answers for them.
#include <CMarketDataStore.h>
#include <CMarketNameConfig.h>
#include <DataCenter.h>
#include <StockListQuery.h>
#include <StockTypeCenter.h>
#include <StringConvert.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

// Feeds small JSON texts and direct edits into the one CMarketDataStore singleton, then asks the
// services in front of it what they now answer. Data goes in through loadFile, loadData or the set
// functions and comes back through queryStockList, getMarketNameConfig, StockTypeCenter, isIndexEx
// and DataCenter. The store outlives each test, so it is emptied before one starts. A load
// replaces what was there, or, if the text is refused, leaves it alone.
class MarketDataTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and before each data row, so rows of one test
    // do not see each other's data either.
    void init() { store()->reset(); }

    void dataFileFeedsEveryService();
    void badDataFilesLeaveTheStoreAsItWas_data();
    void badDataFilesLeaveTheStoreAsItWas();
    void nameTableCanBeAbsent();
    void keysAreEqualForEqualPairsOnly();
    void stringsAreUtf8();
    void answersFollowEveryChangeOfTheStore();

private:
    static CMarketDataStore *store() { return CSingletonT<CMarketDataStore>::instance(); }
};

void MarketDataTest::dataFileFeedsEveryService()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("data.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"marketNames": {"SH": "上海"},
                   "markets": {"SH": [{"code": "600000", "name": "浦发银行", "types": [100003]},
                                      null,
                                      {"code": "000001", "name": "上证指数", "index": true}],
                               "SF": [{"code": "cu2501", "name": "沪铜"}]}})");
    // Closing writes out the buffered text; loadFile opens the file by name and could otherwise
    // find it empty or cut short.
    file.close();
    QVERIFY(store()->loadFile(file.fileName()));

    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    QCOMPARE(lists.size(), size_t(2));
    // The null entry counts and keeps its place, so the index record stays at position 2.
    QCOMPARE(lists["SH"].size(), size_t(3));
    QVERIFY(!lists["SH"][1]); // null records are passed on as the host hands them out
    QCOMPARE(lists["SH"][0]->instrumentName, std::string("浦发银行"));
    // The record itself names no market; the code comes from the key of the list it stands in.
    QCOMPARE(lists["SF"][0]->marketCode, std::string("SF"));

    QVERIFY(getMarketNameConfig());
    QCOMPARE(getMarketNameConfig()->getDataMap().value(QStringLiteral("SH")), QString::fromUtf8("上海"));
    const StockTypeCenter *types = CSingletonT<StockTypeCenter>::instance();
    QVERIFY(types->isTypedStock(100003, "SH", "600000"));
    // This check and the next change one thing each, first the type and then the market, so an
    // answer that ignored either would show.
    QVERIFY(!types->isTypedStock(100015, "SH", "600000"));
    QVERIFY(!types->isTypedStock(100003, "SZ", "600000"));
    QVERIFY(isIndexEx("SH", "000001"));
    QVERIFY(!isIndexEx("SH", "600000"));

    const auto record = CManualSingletonT<DataCenter>::instance()->getInstrument(kqStockKey("SH", "600000"));
    QVERIFY(record);
    // Compares addresses: the data center hands out the same object as the list, not an equal
    // copy.
    QCOMPARE(record.get(), lists["SH"][0].get());
    QVERIFY(!CManualSingletonT<DataCenter>::instance()->getInstrument("nothing"));

    // The data center follows later changes of the lists.
    store()->setInstruments("SH", {});
    // The local lists still keep the old record alive, so a null here means the lookup follows the
    // store and not the record's lifetime.
    QVERIFY(!CManualSingletonT<DataCenter>::instance()->getInstrument(kqStockKey("SH", "600000")));
    CManualSingletonT<DataCenter>::destroyInstance();
    QVERIFY(CManualSingletonT<DataCenter>::instance());
}

void MarketDataTest::badDataFilesLeaveTheStoreAsItWas_data()
{
    // The rows fail at growing depth: the parse, the top level, the name table, a market, a
    // record. A number in a market's list is refused, while null is accepted there.
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"markets\": ");
    QTest::newRow("top level is an array") << QByteArray("[]");
    QTest::newRow("names not an object") << QByteArray(R"({"marketNames": 3})");
    QTest::newRow("market not an array") << QByteArray(R"({"markets": {"SH": {}}})");
    QTest::newRow("record not an object") << QByteArray(R"({"markets": {"SH": [1]}})");
}

void MarketDataTest::badDataFilesLeaveTheStoreAsItWas()
{
    QFETCH(QByteArray, json);
    // Names and instruments are both filled first, so a loader that cleared either before it had
    // checked the whole text would be caught.
    store()->setMarketNames({{QStringLiteral("SH"), QStringLiteral("x")}});
    store()->setInstruments("SH", {std::make_shared<CInstrumentDetail>()});
    QString error;
    // Must come before the load. The test also fails if no such warning arrives, so the warning is
    // required and not just tolerated.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CMarketDataStore: ")));
    QVERIFY(!store()->loadData(json, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(getMarketNameConfig());
    QCOMPARE(store()->instrumentLists().size(), size_t(1));
}

void MarketDataTest::nameTableCanBeAbsent()
{
    // An absent table and an empty one differ: after a reset or a JSON null the pointer is null,
    // after {} it points to an empty map. Callers have to test the pointer before they use it.
    QVERIFY(!getMarketNameConfig());
    QVERIFY(store()->loadData(R"({"marketNames": {}, "markets": {}})"));
    QVERIFY(getMarketNameConfig());
    QVERIFY(getMarketNameConfig()->getDataMap().isEmpty());
    QVERIFY(store()->loadData(R"({"marketNames": null})"));
    QVERIFY(!getMarketNameConfig());
}

void MarketDataTest::keysAreEqualForEqualPairsOnly()
{
    QCOMPARE(kqStockKey("SH", "600000"), kqStockKey("SH", "600000"));
    QVERIFY(kqStockKey("SH", "600000") != kqStockKey("SZ", "600000"));
    // Both pairs join to SH600000, so a key made by plain joining would mix them up.
    QVERIFY(kqStockKey("SH", "600000") != kqStockKey("SH6", "00000"));
}

void MarketDataTest::stringsAreUtf8()
{
    QCOMPARE(sToQs("浦发银行"), QString::fromUtf8("浦发银行"));
    // The explicit length keeps the NUL inside the string; a conversion that stopped there would
    // give size 1.
    QCOMPARE(sToQs(std::string("a\0b", 3)).size(), 3);
    // The byte 0xff cannot occur in UTF-8 and becomes one replacement character.
    QCOMPARE(sToQs("\xff"), QString(QChar(0xFFFD)));
}

// The store remembers the instrument it was last asked about; every way of
// changing its answers must be seen by the very next question about it.
void MarketDataTest::answersFollowEveryChangeOfTheStore()
{
    const StockTypeCenter *types = CSingletonT<StockTypeCenter>::instance();
    // Asking before any change matters: the store now remembers a "no" for this instrument, which
    // the changes below must displace.
    QVERIFY(!types->isTypedStock(100003, "SH", "600000"));
    QVERIFY(!isIndexEx("SH", "600000"));

    store()->setTypes("SH", "600000", {100003});
    QVERIFY(types->isTypedStock(100003, "SH", "600000"));
    store()->setIndex("SH", "600000", true);
    QVERIFY(isIndexEx("SH", "600000"));
    store()->setTypes("SH", "600000", {100015});
    QVERIFY(!types->isTypedStock(100003, "SH", "600000"));
    QVERIFY(types->isTypedStock(100015, "SH", "600000"));
    // Other instruments in between, then the first again.
    QVERIFY(!types->isTypedStock(100015, "SZ", "600000"));
    // This neighbour differs in the code alone and the one before in the market alone, so a memory
    // compared on half the pair would wrongly say yes.
    QVERIFY(!types->isTypedStock(100015, "SH", "600001"));
    QVERIFY(types->isTypedStock(100015, "SH", "600000"));

    QVERIFY(store()->loadData(R"({"markets": {"SH": [{"code": "600000", "name": "x", "types": [126]}]}})"));
    QVERIFY(!types->isTypedStock(100015, "SH", "600000"));
    QVERIFY(types->isTypedStock(126, "SH", "600000"));
    // The loaded record has no index entry, so the flag set by setIndex above is gone as well.
    QVERIFY(!isIndexEx("SH", "600000"));

    store()->reset();
    QVERIFY(!types->isTypedStock(126, "SH", "600000"));
}

QTEST_GUILESS_MAIN(MarketDataTest)
#include "tst_marketdata.moc"
