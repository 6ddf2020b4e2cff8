// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Every row the tree shows is reached by the bulk operations that act on its
// kind and removed by the clear that removes its kind, also where two rows
// share a key: keys that name no row and share a first word, an instrument
// key given to setItemChecked for an added instrument, market codes listed
// twice, market lists whose keys meet in one.
#include "TreeSuite.h"

using namespace TreeFixture;

namespace {

void collectRows(const QStandardItem *parent, QStringList &paths, const QString &prefix)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        const QString path = prefix + QString::number(r) + QLatin1Char(' ') + parent->child(r)->text();
        paths << path;
        collectRows(parent->child(r), paths, path + QLatin1Char('/'));
    }
}

// Every row's path (with row numbers, so rows of the same text stay apart) and its state.
QStringList rowsIn(const QStandardItemModel *model, Qt::CheckState state)
{
    QStringList all;
    collectRows(model->invisibleRootItem(), all, QString());
    QStringList matching;
    for (const QString &path : all) {
        QStandardItem *item = model->invisibleRootItem();
        for (const QString &step : path.split(QLatin1Char('/')))
            item = item->child(step.section(QLatin1Char(' '), 0, 0).toInt());
        if (item->checkState() == state)
            matching << path;
    }
    return matching;
}

int rowCountIn(const QStandardItemModel *model)
{
    return rowsIn(model, Qt::Checked).size() + rowsIn(model, Qt::Unchecked).size()
        + rowsIn(model, Qt::PartiallyChecked).size();
}

} // namespace

class TreeEveryRowTest : public QObject, public TreeSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysThatNameNoRowAreReachedAndCleared_data();
    void keysThatNameNoRowAreReachedAndCleared();
    void manyCollidingKeysLeaveNoRow();
    void addedRowCheckedAgainByItsKey();
    void marketsUnderOneKeyAreAllReached_data();
    void marketsUnderOneKeyAreAllReached();

private:
    int m_marketRows = 0;
};

void TreeEveryRowTest::init()
{
    buildStandardTree();
    m_marketRows = m_model->rowCount();
}

void TreeEveryRowTest::cleanup()
{
    dropTree();
}

void TreeEveryRowTest::keysThatNameNoRowAreReachedAndCleared_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("records"); // what getAddStockDetailList returns while all are checked

    QTest::newRow("keys of their own, read back in key order")
        << QStringList{u("600000.SH 浦发"), QStringLiteral("000001.SZ")}
        << QStringList{QStringLiteral("SZ:000001"), QStringLiteral("SH:600000")};
    QTest::newRow("one key twice") << QStringList{QStringLiteral("X"), QStringLiteral("X")} << QStringList{};
    QTest::newRow("same first word") << QStringList{QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("Y a"),
                                                    QStringLiteral("Y b")}
                                     << QStringList{};
    QTest::newRow("same instrument key first")
        << QStringList{u("600000.SH 浦发"), u("600000.SH 浦发银行"), QStringLiteral("600000.SH")}
        << QStringList{QStringLiteral("SH:600000")};
}

void TreeEveryRowTest::keysThatNameNoRowAreReachedAndCleared()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, records);
    const QString markets = outline(m_model);

    QVector<QString> vector = keys.toVector();
    m_tree->setItemChecked(vector);
    QCOMPARE(QStringList(vector.toList()), keys); // every key made a row
    QCOMPARE(topLevelTexts(m_model, m_marketRows), keys);
    QCOMPARE(rowsIn(m_model, Qt::Checked).size(), keys.size());
    QCOMPARE(namesOf(m_tree->getAddStockDetailList()), records);

    m_tree->unCheckAll();
    QCOMPARE(rowsIn(m_model, Qt::Checked), QStringList{});
    QVERIFY(m_tree->getAddStockDetailList().isEmpty());
    m_tree->checkAll();
    QCOMPARE(rowsIn(m_model, Qt::Unchecked), QStringList{});
    QCOMPARE(namesOf(m_tree->getAddStockDetailList()), records);

    m_tree->unCheckAll();
    m_tree->clearAddItem();
    QCOMPARE(outline(m_model), markets);
    QVERIFY(m_tree->getAddStockDetailList().isEmpty());
}

void TreeEveryRowTest::manyCollidingKeysLeaveNoRow()
{
    // 100,000 keys, each of 50,000 values twice.
    QVector<QString> keys;
    const int distinct = 50000;
    keys.reserve(2 * distinct);
    for (int i = 0; i < 2 * distinct; ++i)
        keys << QStringLiteral("U%1 n").arg(i % distinct);
    const int treeRows = rowCountIn(m_model);
    m_tree->setItemChecked(keys);
    QCOMPARE(keys.size(), 2 * distinct);
    QCOMPARE(m_model->rowCount(), m_marketRows + 2 * distinct);

    m_tree->unCheckAll();
    QCOMPARE(rowsIn(m_model, Qt::Checked).size(), 0);
    m_tree->checkAll();
    QCOMPARE(rowsIn(m_model, Qt::Checked).size(), treeRows + 2 * distinct);

    // The model tester checks the whole model again after every removed row,
    // which would make 100,000 of them quadratic: it checks the model before
    // and after the removal instead.
    m_tester.reset();
    m_tree->clearAddItem();
    m_tester.reset(new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    QCOMPARE(m_model->rowCount(), m_marketRows);
    QCOMPARE(rowCountIn(m_model), treeRows);
}

void TreeEveryRowTest::addedRowCheckedAgainByItsKey()
{
    // The host adds an instrument, then names it by its instrument key: no
    // row has that text, so the key makes a row of its own under the same key.
    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "浦发银行")};
    m_tree->addItem(records);
    QVector<QString> keys{QStringLiteral("600000.SH")};
    m_tree->setItemChecked(keys);
    QCOMPARE(topLevelTexts(m_model, m_marketRows), (QStringList{u("600000 浦发银行"), QStringLiteral("600000.SH")}));
    QCOMPARE(namesOf(m_tree->getAddStockDetailList()), QStringList{QStringLiteral("SH:600000")});

    // The instrument is asked for while every row that stands for it is checked.
    showForClicks(*m_tree);
    QStandardItem *added = find(m_model, {u("600000 浦发银行")});
    QStandardItem *byKey = find(m_model, {QStringLiteral("600000.SH")});
    clickCheckBox(view(*m_tree), added);
    QCOMPARE(added->checkState(), Qt::Unchecked);
    QCOMPARE(namesOf(m_tree->getAddStockDetailList()), QStringList{});
    clickCheckBox(view(*m_tree), added);
    QCOMPARE(namesOf(m_tree->getAddStockDetailList()), QStringList{QStringLiteral("SH:600000")});
    clickCheckBox(view(*m_tree), byKey);
    QCOMPARE(namesOf(m_tree->getAddStockDetailList()), QStringList{});

    m_tree->clearAddItem();
    QCOMPARE(topLevelTexts(m_model, m_marketRows), QStringList{});
    m_tree->addItem(records); // the key is free again
    QCOMPARE(topLevelTexts(m_model, m_marketRows), QStringList{u("600000 浦发银行")});
    QCOMPARE(namesOf(m_tree->getAddStockDetailList()), QStringList{QStringLiteral("SH:600000")});
}

void TreeEveryRowTest::marketsUnderOneKeyAreAllReached_data()
{
    QTest::addColumn<QStringList>("codes"); // custom markets; none: a build with HKEX and HKIF lists
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("SH twice") << QStringList{QStringLiteral("SH"), QStringLiteral("SH")}
                              << QStringList{u("SH 上海"), u("SH 上海")};
    QTest::newRow("IB, WI twice") << QStringList{QStringLiteral("IB"), QStringLiteral("WI"), QStringLiteral("WI")}
                                  << QStringList{u("IB 银行间"), u("WI WIND指数"), u("WI WIND指数")};
    QTest::newRow("empty codes and a blank") << QStringList{QString(), QStringLiteral(" "), QString()}
                                             << QStringList{QString(), QStringLiteral(" "), QString()};
    QTest::newRow("HKEX and HKIF lists, both shown as HKIF")
        << QStringList{} << QStringList{u("香港"), u("港期所"), u("港期所"), u("上期所"), u("上海"), u("深圳")};
}

void TreeEveryRowTest::marketsUnderOneKeyAreAllReached()
{
    QFETCH(QStringList, codes);
    if (codes.isEmpty()) {
        setMarket("HKIF", {{"HHI01", "国企", {}}});
        m_tree->reload();
    } else {
        m_tree->setCustomMarkets(codes);
    }
    QTEST(topLevelTexts(m_model), "texts");
    const int rows = rowCountIn(m_model);

    m_tree->checkAll();
    QCOMPARE(rowsIn(m_model, Qt::Unchecked), QStringList{});
    QCOMPARE(rowsIn(m_model, Qt::Checked).size(), rows);

    // The user unchecks the first market, then the host checks and unchecks everything.
    showForClicks(*m_tree);
    clickCheckBox(view(*m_tree), m_model->item(0));
    QCOMPARE(m_model->item(0)->checkState(), Qt::Unchecked);
    m_tree->checkAll();
    QCOMPARE(rowsIn(m_model, Qt::Unchecked), QStringList{});
    m_tree->unCheckAll();
    QCOMPARE(rowsIn(m_model, Qt::Checked), QStringList{});
    clickCheckBox(view(*m_tree), m_model->item(0));
    clickCheckBox(view(*m_tree), m_model->item(1));
    m_tree->unCheckAll();
    QCOMPARE(rowsIn(m_model, Qt::Checked), QStringList{});
}

QTEST_MAIN(TreeEveryRowTest)
#include "tst_treeeveryrow.moc"
