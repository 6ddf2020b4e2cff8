// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The tree's model on its own: the kinds of its nodes, and the one way in to
// a check-state change, also for receivers that write or empty the model
// while a change is being told.
#include "CSuppleDialogTreeItem.h"
#include "model/StockTreeModel.h"
#include "nodes/TreeNodes.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

using namespace TC;

Q_DECLARE_METATYPE(TC::NodeKind)
Q_DECLARE_METATYPE(QStandardItem *)

class StockTreeModelTest : public QObject
{
    Q_OBJECT

private slots:
    void kindsAreRecordedWhereNodesAreMade_data();
    void kindsAreRecordedWhereNodesAreMade();
    void kindsGoWithTheirRows();
    void everyWayInAppliesTheRules_data();
    void everyWayInAppliesTheRules();
    void aWriteFromItemChangedDuringPropagationIsHandled();
    void aDataChangedReceiverMayEmptyTheModel_data();
    void aDataChangedReceiverMayEmptyTheModel();
};

namespace {

// A market with a category of two instruments and one instrument of its
// own, the contracts node with a section of one contract, and an added row.
struct SmallTree
{
    explicit SmallTree(StockTreeModel &model)
    {
        market = model.createNode(NodeKind::Market, QStringLiteral("上海"));
        category = model.createNode(NodeKind::Category, QStringLiteral("股票"));
        TreeNodes::appendUnder(market, category);
        first = TreeNodes::create(QStringLiteral("600000 浦发银行"));
        second = TreeNodes::create(QStringLiteral("600036 招商银行"));
        TreeNodes::appendUnder(category, first);
        TreeNodes::appendUnder(category, second);
        flat = TreeNodes::create(QStringLiteral("000001 上证指数"));
        TreeNodes::appendUnder(market, flat);
        model.appendRow(market);

        contracts = model.createNode(NodeKind::ExpiredContracts, QStringLiteral("过期/退市/申万指数合约"));
        section = model.createNode(NodeKind::Section, QStringLiteral("SW"));
        TreeNodes::appendUnder(contracts, section);
        contract = TreeNodes::create(QStringLiteral("801010"));
        TreeNodes::appendUnder(section, contract);
        model.appendRow(contracts);

        added = model.createNode(NodeKind::AddedInstrument, QStringLiteral("00700 腾讯控股"), Qt::Checked);
        model.appendRow(added);
        custom = model.createNode(NodeKind::CustomMarket, QStringLiteral("IB 银行间"));
        model.appendRow(custom);
        data = model.createNode(NodeKind::AddedData, QStringLiteral("自选一"));
        model.appendRow(data);
        foreign = new QStandardItem(QStringLiteral("host's own"));
        model.appendRow(foreign);
    }

    CSuppleDialogTreeItem *market, *category, *first, *second, *flat, *contracts, *section, *contract, *added, *custom,
        *data;
    QStandardItem *foreign;
};

// Whether every node with children holds the aggregate of their states.
QString aggregateFault(QStandardItem *item)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem *child = item->child(row);
        const QString below = aggregateFault(child);
        if (!below.isEmpty())
            return below;
    }
    if (item->rowCount() == 0 || !item->parent())
        return QString();
    bool allChecked = true, allUnchecked = true;
    for (int row = 0; row < item->rowCount(); ++row) {
        allChecked &= item->child(row)->checkState() == Qt::Checked;
        allUnchecked &= item->child(row)->checkState() == Qt::Unchecked;
    }
    const Qt::CheckState expected = allChecked ? Qt::Checked : allUnchecked ? Qt::Unchecked : Qt::PartiallyChecked;
    return item->checkState() == expected ? QString()
                                          : QStringLiteral("%1 is %2, its children make %3")
                                                .arg(item->text())
                                                .arg(int(item->checkState()))
                                                .arg(int(expected));
}

} // namespace

void StockTreeModelTest::kindsAreRecordedWhereNodesAreMade_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<TC::NodeKind>("kind");
    QTest::addColumn<bool>("group");

    QTest::newRow("market") << QStringLiteral("上海") << NodeKind::Market << true;
    QTest::newRow("category") << QStringLiteral("股票") << NodeKind::Category << true;
    QTest::newRow("instrument of a category") << QStringLiteral("600000 浦发银行") << NodeKind::Instrument << false;
    QTest::newRow("instrument of a market") << QStringLiteral("000001 上证指数") << NodeKind::Instrument << false;
    QTest::newRow("contracts node") << QStringLiteral("过期/退市/申万指数合约") << NodeKind::ExpiredContracts << true;
    QTest::newRow("section") << QStringLiteral("SW") << NodeKind::Section << true;
    QTest::newRow("contract") << QStringLiteral("801010") << NodeKind::Contract << false;
    QTest::newRow("added instrument") << QStringLiteral("00700 腾讯控股") << NodeKind::AddedInstrument << false;
    QTest::newRow("custom market") << QStringLiteral("IB 银行间") << NodeKind::CustomMarket << false;
    QTest::newRow("added data") << QStringLiteral("自选一") << NodeKind::AddedData << false;
    QTest::newRow("a host's own item") << QStringLiteral("host's own") << NodeKind::Other << false;
}

void StockTreeModelTest::kindsAreRecordedWhereNodesAreMade()
{
    QFETCH(QString, node);
    QFETCH(TC::NodeKind, kind);
    QFETCH(bool, group);

    StockTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SmallTree tree(model);
    const QModelIndexList found =
        model.match(model.index(0, 0), Qt::DisplayRole, node, 1, Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
    QCOMPARE(found.size(), 1);
    const QStandardItem *item = model.itemFromIndex(found.first());
    QCOMPARE(model.kindOf(item), kind);
    QCOMPARE(model.isGroup(item), group);
}

void StockTreeModelTest::kindsGoWithTheirRows()
{
    StockTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SmallTree tree(model);

    // A removed market's kind goes with it: an item made afterwards (most
    // allocators hand out the freed memory again) is no market.
    model.removeRow(tree.market->row());
    auto *later = new CSuppleDialogTreeItem(QStringLiteral("later"));
    auto *laterChild = new CSuppleDialogTreeItem(QStringLiteral("later child"));
    later->appendRow(laterChild);
    model.appendRow(later);
    QCOMPARE(model.kindOf(later), NodeKind::Other);
    QCOMPARE(model.kindOf(laterChild), NodeKind::Other);
    QCOMPARE(model.kindOf(tree.section), NodeKind::Section);

    // An item out of the model is nothing of the tree's.
    QStandardItem *taken = model.takeItem(tree.custom->row());
    QCOMPARE(model.kindOf(taken), NodeKind::Other);
    delete taken;

    // Emptying the model forgets every kind.
    model.clearRows();
    auto *again = new CSuppleDialogTreeItem(QStringLiteral("again"));
    model.appendRow(again);
    QCOMPARE(model.kindOf(again), NodeKind::Other);
}

void StockTreeModelTest::everyWayInAppliesTheRules_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("the model's setData, as a click") << 0;
    QTest::newRow("setCheckState on the item") << 1;
    QTest::newRow("the model's setCheckState") << 2;
    QTest::newRow("setItemData") << 3;
}

void StockTreeModelTest::everyWayInAppliesTheRules()
{
    QFETCH(int, way);
    StockTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SmallTree tree(model);
    QSignalSpy itemChanged(&model, &QStandardItemModel::itemChanged);

    switch (way) {
    case 0: model.setData(tree.first->index(), Qt::Checked, Qt::CheckStateRole); break;
    case 1: tree.first->setCheckState(Qt::Checked); break;
    case 2: model.setCheckState(tree.first, Qt::Checked); break;
    case 3: model.setItemData(tree.first->index(), {{Qt::CheckStateRole, int(Qt::Checked)}}); break;
    }
    QCOMPARE(tree.category->checkState(), Qt::PartiallyChecked);
    QCOMPARE(tree.market->checkState(), Qt::PartiallyChecked);
    QCOMPARE(aggregateFault(model.invisibleRootItem()), QString());
    // The written row and the two ancestors that followed, each told once.
    QCOMPARE(itemChanged.count(), 3);

    // A check of the market reaches every row below it.
    model.setData(tree.market->index(), Qt::Checked, Qt::CheckStateRole);
    for (CSuppleDialogTreeItem *node : {tree.category, tree.first, tree.second, tree.flat})
        QCOMPARE(node->checkState(), Qt::Checked);
}

void StockTreeModelTest::aWriteFromItemChangedDuringPropagationIsHandled()
{
    // While the rows a check changed are being told of, a host writes another
    // row's state from its itemChanged slot: that write follows the rules
    // like any other, so the ancestors of both rows end up consistent.
    StockTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SmallTree tree(model);
    bool written = false;
    connect(&model, &QStandardItemModel::itemChanged, this, [&](QStandardItem *item) {
        if (!written && item == tree.second) {
            written = true;
            tree.flat->setCheckState(Qt::Checked);
            model.setData(tree.contract->index(), Qt::Checked, Qt::CheckStateRole);
        }
    });
    model.setData(tree.category->index(), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(written);
    QCOMPARE(aggregateFault(model.invisibleRootItem()), QString());
    QCOMPARE(tree.market->checkState(), Qt::Checked);
    QCOMPARE(tree.contracts->checkState(), Qt::Checked);
}

void StockTreeModelTest::aDataChangedReceiverMayEmptyTheModel_data()
{
    QTest::addColumn<int>("mutation");
    QTest::newRow("empties the model") << 0;
    QTest::newRow("removes the written row's parent") << 1;
    QTest::newRow("removes the written row") << 2;
}

void StockTreeModelTest::aDataChangedReceiverMayEmptyTheModel()
{
    QFETCH(int, mutation);
    StockTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SmallTree tree(model);
    QSignalSpy itemChanged(&model, &QStandardItemModel::itemChanged);
    QStandardItem *category = tree.category;
    QStandardItem *first = tree.first;
    bool done = false;
    connect(&model, &QAbstractItemModel::dataChanged, this, [&] {
        if (done)
            return;
        done = true;
        switch (mutation) {
        case 0: model.clearRows(); break;
        case 1: category->parent()->removeRow(category->row()); break;
        case 2: category->removeRow(first->row()); break;
        }
    });
    // The write's dataChanged empties the tree under it: nothing is told of
    // the freed rows (AddressSanitizer checks no freed item is touched).
    tree.first->setCheckState(Qt::Checked);
    QVERIFY(done);
    for (const QList<QVariant> &arguments : qAsConst(itemChanged))
        QVERIFY(arguments.at(0).value<QStandardItem *>() != first);
    QCOMPARE(aggregateFault(model.invisibleRootItem()), QString());
}

QTEST_MAIN(StockTreeModelTest)
#include "tst_stocktreemodel.moc"
