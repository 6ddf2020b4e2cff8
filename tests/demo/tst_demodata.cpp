// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The demo's data: the shipped sample files and the synthetic data generator.
// Both must load through the host layer and show every instrument in the tree.
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>
#include <CConfigurationPaths.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QTreeView>

#include <cmath>
#include <set>

namespace {

// The expected node texts are Chinese literals held as UTF-8 bytes, so they are decoded
// explicitly; a Latin-1 conversion would give strings that match nothing in the tree.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// One store serves the whole process, and what a test loads is still there when the next one
// starts. Each test therefore loads its own data before it reads the lists or creates a tree.
CMarketDataStore *store()
{
    return CSingletonT<CMarketDataStore>::instance();
}

// Sums the records of the store's lists without looking at the tree, so comparing it with
// instrumentRows() exposes an instrument that the tree left out.
size_t instrumentCount()
{
    size_t n = 0;
    for (const auto &market : store()->instrumentLists())
        n += market.second.size();
    return n;
}

// Leaves of the tree below market nodes: every instrument row that a build made.
int instrumentRows(const QStandardItem *item, int depth)
{
    // Callers pass the invisible root with depth 0, so a market node without children is not
    // counted. An empty category is childless too, at depth 1, but its text has no space, whereas
    // an instrument's row is recognised by having one. With no instruments at all the result is
    // therefore 0.
    int rows = 0;
    for (int r = 0; r < item->rowCount(); ++r) {
        const QStandardItem *child = item->child(r);
        if (child->hasChildren())
            rows += instrumentRows(child, depth + 1);
        else if (depth > 0 && child->text().contains(QLatin1Char(' ')))
            ++rows;
    }
    return rows;
}

QStandardItemModel *modelOf(TC::CStockTreeWidget &tree)
{
    return tree.model();
}

// Takes the direct children only, in row order, so a comparison with an expected list checks the
// order as well as the texts.
QStringList texts(const QStandardItem *parent)
{
    QStringList list;
    for (int r = 0; r < parent->rowCount(); ++r)
        list << parent->child(r)->text();
    return list;
}

} // namespace

class DemoDataTest : public QObject
{
    Q_OBJECT

private slots:
    void sampleHasEveryMarketWithAName();
    void everySampleInstrumentIsShownInTheTree();
    void sampleCodesAreUniquePerMarket();
    void sampleHistoryContractsGiveOneNonEmptySectionPerMarket();

    void generatorWritesLoadableDataInMarketProportions_data();
    void generatorWritesLoadableDataInMarketProportions();
    void generatorIsDeterministicPerSeed();

private:
    // Returns the generator's standard output. An empty result means failure, so callers check for
    // it before they load anything.
    QByteArray generate(int count, int seed);
    QTemporaryDir m_tmp;
};

void DemoDataTest::sampleHasEveryMarketWithAName()
{
    QString error;
    QVERIFY2(store()->loadFile(QStringLiteral(TC_DEMO_SOURCE_DIR "/data/instruments.json"), &error), qPrintable(error));

    std::set<std::string> markets;
    for (const auto &market : store()->instrumentLists())
        markets.insert(market.first);
    QCOMPARE(markets, (std::set<std::string>{"DF", "HK", "IF", "SF", "SH", "SZ", "ZF"}));

    // The names are looked up by market key, so the futures lists go under the exchanges' codes.
    const QMap<QString, QString> names = store()->marketNameConfig()->getDataMap();
    // value() gives an empty string for a key that is not in the map, so a missing name and a
    // blank one both fail here, with the key as the message.
    for (const char *key : {"SH", "SZ", "HK", "SHFE", "DCE", "CZCE", "CFFEX"})
        QVERIFY2(!names.value(QLatin1String(key)).isEmpty(), key);

    // A few hundred instruments: enough to scroll, small enough to read.
    QVERIFY2(instrumentCount() >= 300 && instrumentCount() <= 1000, qPrintable(QString::number(instrumentCount())));
}

void DemoDataTest::everySampleInstrumentIsShownInTheTree()
{
    QVERIFY(store()->loadFile(QStringLiteral(TC_DEMO_SOURCE_DIR "/data/instruments.json")));
    // An SH or SZ instrument without a type number or index flag would be
    // dropped silently by the build; the sample must have none.
    TC::CStockTreeWidget tree;
    QStandardItemModel *model = modelOf(tree);
    QVERIFY(model);
    QCOMPARE(size_t(instrumentRows(model->invisibleRootItem(), 0)), instrumentCount());
    // The nodes come in the order of the store's market keys: DF, HK, IF, SF, SH, SZ, ZF.
    QCOMPARE(texts(model->invisibleRootItem()),
             QStringList({u("大连商品交易所"), u("香港联交所"), u("中国金融期货交易所"), u("上海期货交易所"),
                          u("上海证券交易所"), u("深圳证券交易所"), u("郑州商品交易所")}));
    // Rows 4 and 5 are SH and SZ by the order just compared. That comparison ends the test if it
    // fails, so neither item can be null here.
    for (int row : {4, 5}) {
        const QStandardItem *market = model->item(row);
        QCOMPARE(texts(market), QStringList({u("股票"), u("基金，债券，回购，权证，ETF"), u("指数")}));
        for (int c = 0; c < market->rowCount(); ++c)
            QVERIFY2(market->child(c)->rowCount() > 0, qPrintable(market->child(c)->text()));
    }
}

void DemoDataTest::sampleCodesAreUniquePerMarket()
{
    QVERIFY(store()->loadFile(QStringLiteral(TC_DEMO_SOURCE_DIR "/data/instruments.json")));
    for (const auto &market : store()->instrumentLists()) {
        // The set starts anew for each market: the same code may occur in two markets, but not
        // twice in one.
        std::set<std::string> codes;
        for (const auto &record : market.second) {
            QVERIFY(record);
            QVERIFY2(!record->instrumentName.empty(), record->instrumentCode.c_str());
            QVERIFY2(codes.insert(record->instrumentCode).second,
                     (market.first + " " + record->instrumentCode).c_str());
        }
    }
}

void DemoDataTest::sampleHistoryContractsGiveOneNonEmptySectionPerMarket()
{
    QVERIFY(store()->loadFile(QStringLiteral(TC_DEMO_SOURCE_DIR "/data/instruments.json")));
    // The demo resolves "../config/HistoryContracts.ini" from its data directory's sibling.
    CConfigurationPaths::setBaseDirectory(TC_DEMO_SOURCE_DIR "/data");
    TC::CStockTreeWidget tree;
    tree.addItemFutContracts();
    // The base directory is static state that outlives this test. It is changed before the first
    // check because a failing QCOMPARE returns at once and would skip a reset placed further down.
    CConfigurationPaths::setBaseDirectory(std::string());

    QStandardItemModel *model = modelOf(tree);
    // The contracts' root is expected as the last top-level row, after the market nodes; the text
    // comparison that follows confirms it is the right one.
    const QStandardItem *root = model->item(model->rowCount() - 1);
    QCOMPARE(root->text(), u("过期/退市/申万指数合约"));
    QCOMPARE(texts(root),
             QStringList({QStringLiteral("SHFE"), QStringLiteral("DCE"), QStringLiteral("CZCE"),
                          QStringLiteral("CFFEX"), QStringLiteral("SH"), QStringLiteral("SZ"), QStringLiteral("SW")}));
    for (int r = 0; r < root->rowCount(); ++r) {
        const QStandardItem *section = root->child(r);
        QVERIFY2(section->rowCount() > 0, qPrintable(section->text()));
        for (const QString &code : texts(section))
            QVERIFY2(!code.isEmpty() && !code.contains(QLatin1Char(' ')), qPrintable(code));
    }
}

QByteArray DemoDataTest::generate(int count, int seed)
{
    const QString python = QStringLiteral(TC_PYTHON3);
    if (python.isEmpty())
        return QByteArray();
    QProcess process;
    process.start(python,
                  {QStringLiteral(TC_GENERATOR_SCRIPT), QString::number(count), QStringLiteral("--seed"),
                   QString::number(seed)});
    // Waits up to two minutes, well beyond QProcess's default of 30 seconds, as the largest row
    // asks for 50000 instruments. The exit status is tested before the exit code, which means
    // something only after a normal exit.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("generator failed: %s", process.readAllStandardError().constData());
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

void DemoDataTest::generatorWritesLoadableDataInMarketProportions_data()
{
    QTest::addColumn<int>("count");
    // Even with no instruments the generator must write a document that loads, and the tree must
    // still have the SH node with its three categories.
    QTest::newRow("empty") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("seven") << 7;
    QTest::newRow("thousand") << 1000;
    QTest::newRow("fifty thousand") << 50000;
}

void DemoDataTest::generatorWritesLoadableDataInMarketProportions()
{
    QFETCH(int, count);
    // Without this skip, generate() would return an empty array and the missing interpreter would
    // be reported as a failure.
    if (QStringLiteral(TC_PYTHON3).isEmpty())
        QSKIP("python3 not found at configure time");
    const QByteArray json = generate(count, 1);
    QVERIFY(!json.isEmpty());
    QString error;
    QVERIFY2(store()->loadData(json, &error), qPrintable(error));
    // The total must be exact although each list may be rounded: the shares below add up to 1, so
    // what one list gains by rounding another has to give up.
    QCOMPARE(instrumentCount(), size_t(count));

    // Each list within one instrument of its share (the split rounds).
    const std::map<std::string, double> shares = {{"SH", 0.35},  {"SZ", 0.35}, {"HK", 0.15},  {"SF", 0.0525},
                                                  {"DF", 0.045}, {"ZF", 0.03}, {"IF", 0.0225}};
    for (const auto &share : shares) {
        const auto it = store()->instrumentLists().find(share.first);
        QVERIFY2(it != store()->instrumentLists().end(), share.first.c_str());
        const double expected = count * share.second;
        // For a count of 7, SH's share is 2.45, so 2 or 3 instruments pass; for a count of 1 it is
        // 0.35, so 0 or 1 does.
        QVERIFY2(std::abs(double(it->second.size()) - expected) < 1.0,
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(QString::fromStdString(share.first))
                                .arg(it->second.size())
                                .arg(expected)));
        std::set<std::string> codes;
        for (const auto &record : it->second)
            QVERIFY2(codes.insert(record->instrumentCode).second, (share.first + " " + record->instrumentCode).c_str());
    }

    // Every instrument has a place in the tree: SH and SZ ones are typed or indices.
    TC::CStockTreeWidget tree;
    QStandardItemModel *model = modelOf(tree);
    QVERIFY(model);
    QCOMPARE(instrumentRows(model->invisibleRootItem(), 0), count);
    // SH is split over its three categories in the ratio 70 : 20 : 10.
    const QStandardItem *sh = modelOf(tree)->findItems(u("上海证券交易所")).value(0);
    QVERIFY(sh);
    // This is the ideal share, not the size of the list. For 1000 instruments it is 350, giving
    // categories of 245, 70 and 35. The tolerance is 2 rather than 1 because the list's size is
    // already rounded before it is split again.
    const double shCount = count * 0.35;
    const double categoryShares[] = {0.70, 0.20, 0.10};
    for (int c = 0; c < 3; ++c)
        QVERIFY(std::abs(sh->child(c)->rowCount() - shCount * categoryShares[c]) < 2.0);
}

void DemoDataTest::generatorIsDeterministicPerSeed()
{
    if (QStringLiteral(TC_PYTHON3).isEmpty())
        QSKIP("python3 not found at configure time");
    const QByteArray first = generate(3000, 42);
    QVERIFY(!first.isEmpty());
    // Compared byte for byte, so even a change in the order of the output between two runs with
    // one seed would fail.
    QCOMPARE(generate(3000, 42), first);
    const QByteArray other = generate(3000, 43);
    QVERIFY(!other.isEmpty());
    QVERIFY(other != first);
    // Another seed changes names, never the codes or the proportions.
    QVERIFY(store()->loadData(first));
    // The codes are copied out because the next loadData() goes into the same store. Vectors keep
    // the order, so the second seed must give the same codes in the same places, not just the same
    // set.
    std::map<std::string, std::vector<std::string>> codes;
    for (const auto &market : store()->instrumentLists())
        for (const auto &record : market.second)
            codes[market.first].push_back(record->instrumentCode);
    QVERIFY(store()->loadData(other));
    for (const auto &market : store()->instrumentLists()) {
        std::vector<std::string> otherCodes;
        for (const auto &record : market.second)
            otherCodes.push_back(record->instrumentCode);
        QVERIFY2(otherCodes == codes[market.first], market.first.c_str());
    }
}

// Creates the application object before the tests run; the tree widgets cannot be constructed
// without one.
QTEST_MAIN(DemoDataTest)
#include "tst_demodata.moc"
