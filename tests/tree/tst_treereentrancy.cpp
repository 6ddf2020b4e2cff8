// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// A host that calls the tree back from inside the tree's own signals: a slot
// on the model's itemChanged, on sigItemClicked or on sigCreateTreeFinsh that
// rebuilds, empties or changes the tree while a click or a bulk check is
// still being announced. Nothing may touch freed memory (the sanitizer build
// runs these), and the tree afterwards is what the host's call made of it:
// the same as the change followed by the call on a second tree that nobody
// calls back.
#include "ContractsFile.h"
#include "TreeFixture.h"

#include <QtTest/QAbstractItemModelTester>

#include <functional>

using namespace TreeFixture;
using TC::CStockTreeWidget;

namespace {

enum class Trigger { LeafClick, CategoryClick, MarketClick, ContractClick, CheckAll, SetItemChecked };
enum class Hook { ItemChanged, ItemClicked, TreeFinished };
enum class Call { Reload, Clear, CustomMarkets, UnCheckAll, CheckByKey, AddContracts, ClearAddItem };

QStringList pathOf(Trigger trigger)
{
    switch (trigger) {
    case Trigger::LeafClick: return {u("上海"), u("股票"), u("600000 浦发银行")};
    case Trigger::CategoryClick: return {u("上海"), u("股票")};
    case Trigger::MarketClick: return {u("上海")};
    case Trigger::ContractClick: return {u("过期/退市/申万指数合约"), QStringLiteral("SHFE"), QStringLiteral("cu2401")};
    case Trigger::CheckAll:
    case Trigger::SetItemChecked: break;
    }
    return {};
}

bool isClick(Trigger trigger)
{
    return !pathOf(trigger).isEmpty();
}

// The tree every case starts from: the standard markets, the expired
// contracts, an added instrument and an unchecked added entry.
void prepare(CStockTreeWidget &tree)
{
    tree.addItemFutContracts();
    QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600036", "招商银行")};
    tree.addItem(records);
    tree.addData(u("自选"), false);
}

// What the host's slot does to the tree.
void perform(CStockTreeWidget &tree, Call call)
{
    switch (call) {
    case Call::Reload: tree.reload(); break;
    case Call::Clear: tree.clear(); break;
    case Call::CustomMarkets: tree.setCustomMarkets({QStringLiteral("SH"), QStringLiteral("IB")}); break;
    case Call::UnCheckAll: tree.unCheckAll(); break;
    case Call::CheckByKey: {
        QVector<QString> keys{QStringLiteral("SZ"), u("股票"), u("不存在 的键")};
        tree.setItemChecked(keys);
        break;
    }
    case Call::AddContracts: tree.addItemFutContracts(); break;
    case Call::ClearAddItem: tree.clearAddItem(); break;
    }
}

// The change itself, on a tree that nobody calls back (no clicks needed:
// a click on an unchecked box checks it).
void change(CStockTreeWidget &tree, Trigger trigger)
{
    switch (trigger) {
    case Trigger::CheckAll: tree.checkAll(); return;
    case Trigger::SetItemChecked: {
        QVector<QString> keys{u("上海")};
        tree.setItemChecked(keys);
        return;
    }
    default: break;
    }
    find(model(tree), pathOf(trigger))->setCheckState(Qt::Checked);
}

// Everything the host can read back, beside the outline.
QString readBack(CStockTreeWidget &tree)
{
    return QStringLiteral("request %1, data %2, instruments %3")
        .arg(tree.reqHistoryFutContracts())
        .arg(QStringList(tree.getAddDataList()).join(QLatin1Char(',')))
        .arg(tree.getAddStockDetailList().size());
}

} // namespace

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Hook)
Q_DECLARE_METATYPE(Call)

class TreeReentrancyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostCallsBackDuringAChange_data();
    void hostCallsBackDuringAChange();
    void widgetDeletedLaterFromAClick();

private:
    std::unique_ptr<ContractsFile> m_contracts;
};

void TreeReentrancyTest::init()
{
    loadStandardData();
    m_contracts.reset(new ContractsFile);
    QVERIFY(m_contracts->write("[shfe]\nstocklist=cu2401,cu2402\n[SW]\nstocklist=801010\n"));
}

void TreeReentrancyTest::cleanup()
{
    m_contracts.reset();
}

void TreeReentrancyTest::hostCallsBackDuringAChange_data()
{
    QTest::addColumn<Hook>("hook");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<Call>("call");

    const std::vector<std::pair<Hook, const char *>> hooks{{Hook::ItemChanged, "itemChanged"},
                                                           {Hook::ItemClicked, "sigItemClicked"},
                                                           {Hook::TreeFinished, "sigCreateTreeFinsh after reload"}};
    const std::vector<std::pair<Trigger, const char *>> triggers{{Trigger::LeafClick, "leaf click"},
                                                                 {Trigger::CategoryClick, "category click"},
                                                                 {Trigger::MarketClick, "market click"},
                                                                 {Trigger::ContractClick, "contract click"},
                                                                 {Trigger::CheckAll, "checkAll"},
                                                                 {Trigger::SetItemChecked, "setItemChecked"}};
    const std::vector<std::pair<Call, const char *>> calls{{Call::Reload, "reload"},
                                                           {Call::Clear, "clear"},
                                                           {Call::CustomMarkets, "setCustomMarkets"},
                                                           {Call::UnCheckAll, "unCheckAll"},
                                                           {Call::CheckByKey, "setItemChecked"},
                                                           {Call::AddContracts, "addItemFutContracts"},
                                                           {Call::ClearAddItem, "clearAddItem"}};
    for (const auto &hook : hooks) {
        for (const auto &trigger : triggers) {
            // Only the user's clicks reach the view's clicked signal.
            if (hook.first == Hook::ItemClicked && !isClick(trigger.first))
                continue;
            for (const auto &call : calls) {
                QTest::addRow("%s / %s / %s", hook.second, trigger.second, call.second)
                    << hook.first << trigger.first << call.first;
            }
        }
    }
}

void TreeReentrancyTest::hostCallsBackDuringAChange()
{
    QFETCH(Hook, hook);
    QFETCH(Trigger, trigger);
    QFETCH(Call, call);

    CStockTreeWidget expected;
    prepare(expected);
    change(expected, trigger);
    if (hook == Hook::TreeFinished)
        expected.reload();
    perform(expected, call);

    CStockTreeWidget tree;
    prepare(tree);
    QStandardItemModel *treeModel = model(tree);
    QAbstractItemModelTester tester(treeModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    int calls = 0;
    // The host calls back once, from the first signal that reaches it.
    const auto once = [&](const std::function<void()> &work) {
        if (calls++ == 0)
            work();
    };
    int finished = 0;
    switch (hook) {
    case Hook::ItemChanged:
        connect(treeModel, &QStandardItemModel::itemChanged, &tree, [&] { once([&] { perform(tree, call); }); });
        break;
    case Hook::ItemClicked:
        connect(&tree, &CStockTreeWidget::sigItemClicked, &tree, [&] { once([&] { perform(tree, call); }); });
        break;
    case Hook::TreeFinished:
        connect(treeModel, &QStandardItemModel::itemChanged, &tree, [&] { once([&] { tree.reload(); }); });
        connect(&tree, &CStockTreeWidget::sigCreateTreeFinsh, &tree, [&] {
            if (finished++ == 0)
                perform(tree, call);
        });
        break;
    }

    if (isClick(trigger)) {
        showForClicks(tree);
        clickCheckBox(view(tree), find(treeModel, pathOf(trigger)));
    } else {
        change(tree, trigger);
    }
    QCOMPARE(calls > 0, true);
    if (hook == Hook::TreeFinished)
        QCOMPARE(finished > 0, true);

    QCOMPARE(model(tree), treeModel);
    QCOMPARE(outline(treeModel), outline(model(expected)));
    QCOMPARE(readBack(tree), readBack(expected));

    // And the tree goes on working: every row is reached by the next bulk change.
    disconnect(treeModel, nullptr, &tree, nullptr);
    disconnect(&tree, nullptr, &tree, nullptr);
    tree.checkAll();
    expected.checkAll();
    QCOMPARE(outline(treeModel), outline(model(expected)));
    QCOMPARE(readBack(tree), readBack(expected));
}

void TreeReentrancyTest::widgetDeletedLaterFromAClick()
{
    // The way for a host to drop the tree from its own click: deleteLater.
    // (Deleting it at once, inside the signal, is the host's error.)
    auto *tree = new CStockTreeWidget;
    prepare(*tree);
    QPointer<CStockTreeWidget> guard(tree);
    QStandardItemModel *treeModel = model(*tree);
    connect(treeModel, &QStandardItemModel::itemChanged, tree, [tree] { tree->deleteLater(); });
    connect(tree, &CStockTreeWidget::sigItemClicked, tree, [tree] { tree->deleteLater(); });
    showForClicks(*tree);
    clickCheckBox(view(*tree), find(treeModel, {u("上海")}));
    QVERIFY(guard);
    QCOMPARE(find(treeModel, {u("上海")})->checkState(), Qt::Checked);
    QTRY_VERIFY(!guard);
}

QTEST_MAIN(TreeReentrancyTest)
#include "tst_treereentrancy.moc"
