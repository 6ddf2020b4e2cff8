// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// How check-state changes reach the views, and that the states stay right
// when the host changes rows, child lists, texts or the model's signals
// under the tree.
#include "TreeSuite.h"

#include <functional>

using namespace TreeFixture;
using TC::CStockTreeWidget;
using TC::CSuppleDialogTreeItem;

namespace {

QStringList pathOf(const QString &path)
{
    return path.split(QLatin1Char('/'));
}

void collectStates(QStandardItem *parent, QHash<QStandardItem *, Qt::CheckState> &states)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        states.insert(parent->child(r), parent->child(r)->checkState());
        collectStates(parent->child(r), states);
    }
}

QHash<QStandardItem *, Qt::CheckState> statesOf(QStandardItemModel *model)
{
    QHash<QStandardItem *, Qt::CheckState> states;
    collectStates(model->invisibleRootItem(), states);
    return states;
}

using Operation = std::function<void(CStockTreeWidget &, QStandardItemModel *)>;
// How a host sets a row's state: on the item, or through the model.
using SetState = std::function<void(QStandardItemModel *, QStandardItem *, Qt::CheckState)>;

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(SetState)

class TreeBulkChangesTest : public QObject, public TreeSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void viewsHearOncePerRunOfChangedRows_data();
    void viewsHearOncePerRunOfChangedRows();
    void rowsAddedByTheHostAreCounted();
    void childListEntryWithoutRowIsWalked();
    void textChangeRunsTheRules();
    void heldModelSignalsLeaveTheRulesOut();
    void receiverRemovingRowsMeanwhileMeetsOnlyRowsThatExist();
    void statesSetUnderHeldSignalsCount_data();
    void statesSetUnderHeldSignalsCount();
    void appendingToAnEmptiedModelNestsNoChange_data();
    void appendingToAnEmptiedModelNestsNoChange();
    void hostCallFromItemChangedLeavesWhatItMade_data();
    void hostCallFromItemChangedLeavesWhatItMade();
    void deepRowsOfTheHostGoWithTheTree();
};

void TreeBulkChangesTest::init()
{
    buildStandardTree();
    showForClicks(*m_tree);
}

void TreeBulkChangesTest::cleanup()
{
    dropTree();
}

void TreeBulkChangesTest::viewsHearOncePerRunOfChangedRows_data()
{
    QTest::addColumn<Operation>("before");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("notifications");

    const Operation nothing = [](CStockTreeWidget &, QStandardItemModel *) {};
    // The click's own row, then HK's two instruments as one run.
    QTest::newRow("click on a market") << nothing << Operation([](CStockTreeWidget &tree, QStandardItemModel *m) {
        clickCheckBox(view(tree), find(m, {u("香港")}));
    }) << 2;
    // Top level (five markets in a row), the categories of SH and of SZ, the
    // rows of each of the six categories, of HK, HKIF and SHFE.
    QTest::newRow("checkAll") << nothing
                              << Operation([](CStockTreeWidget &tree, QStandardItemModel *) { tree.checkAll(); }) << 12;
    QTest::newRow("unCheckAll after checkAll")
        << Operation([](CStockTreeWidget &tree, QStandardItemModel *) { tree.checkAll(); })
        << Operation([](CStockTreeWidget &tree, QStandardItemModel *) { tree.unCheckAll(); }) << 12;
    // The two instruments, the category, the market: three parents.
    QTest::newRow("checkedAll on a category") << nothing << Operation([](CStockTreeWidget &, QStandardItemModel *m) {
        node(m, pathOf(u("上海/股票")))->checkedAll();
    }) << 3;
    // The click's own row and the category; the market stays partially checked.
    QTest::newRow("unchecking one of two checked siblings") << Operation([](CStockTreeWidget &, QStandardItemModel *m) {
        node(m, pathOf(u("上海/股票")))->checkedAll();
    }) << Operation([](CStockTreeWidget &tree, QStandardItemModel *m) {
        clickCheckBox(view(tree), find(m, pathOf(u("上海/股票/600000 浦发银行"))));
    }) << 2;
    // Two keys under categories of SH and SZ: each instrument, each category,
    // and the two markets, adjacent top-level rows, as one run; then the new
    // row for the unknown key is inserted.
    QTest::newRow("setItemChecked") << nothing << Operation([](CStockTreeWidget &tree, QStandardItemModel *) {
        QVector<QString> keys{u("600000 浦发银行"), u("159915 创业板ETF"), u("nothing")};
        tree.setItemChecked(keys);
    }) << 5;
}

void TreeBulkChangesTest::viewsHearOncePerRunOfChangedRows()
{
    QFETCH(Operation, before);
    QFETCH(Operation, operation);
    QFETCH(int, notifications);
    before(*m_tree, m_model);

    const QHash<QStandardItem *, Qt::CheckState> statesBefore = statesOf(m_model);
    QSignalSpy dataChanged(m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy itemChanged(m_model, &QStandardItemModel::itemChanged);
    operation(*m_tree, m_model);

    // Every row whose state differs afterwards is reported once, and no other.
    QMultiHash<QStandardItem *, int> reported;
    for (const QList<QVariant> &arguments : qAsConst(itemChanged))
        reported.insert(arguments.at(0).value<QStandardItem *>(), 0);
    const QHash<QStandardItem *, Qt::CheckState> statesAfter = statesOf(m_model);
    for (auto it = statesAfter.constBegin(); it != statesAfter.constEnd(); ++it) {
        const bool changed = !statesBefore.contains(it.key()) || statesBefore.value(it.key()) != it.value();
        if (statesBefore.contains(it.key()))
            QCOMPARE(reported.count(it.key()), changed ? 1 : 0);
    }
    // A single dataChanged per run of adjacent changed rows of one parent,
    // each naming the check-state role (new rows are inserted, not changed).
    int changes = 0;
    for (const QList<QVariant> &arguments : qAsConst(dataChanged)) {
        QCOMPARE(arguments.at(2).value<QVector<int>>(), QVector<int>{Qt::CheckStateRole});
        ++changes;
    }
    QCOMPARE(changes, notifications);
}

void TreeBulkChangesTest::rowsAddedByTheHostAreCounted()
{
    CSuppleDialogTreeItem *stocks = node(m_model, pathOf(u("上海/股票")));
    stocks->checkedAll();
    // A host's own unchecked row, appended as the tree appends its rows.
    auto *extra = new CSuppleDialogTreeItem(u("600519 贵州茅台"));
    extra->setCheckable(true);
    stocks->appendRow(extra);
    stocks->appendChild(extra);
    QCOMPARE(stocks->checkState(), Qt::Checked); // inserting a row changes no state

    QStandardItem *first = find(m_model, pathOf(u("上海/股票/600000 浦发银行")));
    clickCheckBox(view(*m_tree), first);
    QCOMPARE(stocks->checkState(), Qt::PartiallyChecked);
    clickCheckBox(view(*m_tree), first);
    QCOMPARE(stocks->checkState(), Qt::PartiallyChecked); // the new row is still unchecked

    clickCheckBox(view(*m_tree), extra);
    QCOMPARE(stocks->checkState(), Qt::Checked);
    QCOMPARE(find(m_model, {u("上海")})->checkState(), Qt::PartiallyChecked);
}

void TreeBulkChangesTest::childListEntryWithoutRowIsWalked()
{
    // An entry of the child list that is no row: the rules still walk it.
    CSuppleDialogTreeItem *stocks = node(m_model, pathOf(u("上海/股票")));
    CSuppleDialogTreeItem outside(u("outside"));
    outside.setCheckable(true);
    stocks->appendChild(&outside);

    clickCheckBox(view(*m_tree), find(m_model, pathOf(u("上海/股票/600000 浦发银行"))));
    clickCheckBox(view(*m_tree), find(m_model, pathOf(u("上海/股票/600036 招商银行"))));
    QCOMPARE(stocks->checkState(), Qt::PartiallyChecked);

    stocks->checkedAll(); // sets the entry too, though no model reports it
    QCOMPARE(outside.checkState(), Qt::Checked);
    QCOMPARE(stocks->checkState(), Qt::Checked);
}

void TreeBulkChangesTest::textChangeRunsTheRules()
{
    // A partial state set from code leaves the unchecked children alone; the
    // next change of any data of a child recomputes the parent from them.
    CSuppleDialogTreeItem *stocks = node(m_model, pathOf(u("上海/股票")));
    stocks->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(find(m_model, {u("上海")})->checkState(), Qt::PartiallyChecked);

    find(m_model, pathOf(u("上海/股票/600000 浦发银行")))->setText(u("600000 浦发银行（新）"));
    QCOMPARE(stocks->checkState(), Qt::Unchecked);
    QCOMPARE(find(m_model, {u("上海")})->checkState(), Qt::Unchecked);
}

void TreeBulkChangesTest::heldModelSignalsLeaveTheRulesOut()
{
    // With the model's signals held nothing reaches the change handler, so
    // checkAll sets each market and its direct children only.
    m_model->blockSignals(true);
    m_tree->checkAll();
    m_model->blockSignals(false);
    QCOMPARE(outline(m_model, 2).section(QLatin1Char('\n'), 7, 11), u(R"([x] 上海
  [x] 股票
    [ ] 600000 浦发银行
    [ ] 600036 招商银行
  [x] 基金，债券，回购，权证，ETF)"));

    // Later changes are handled from the states as they are now.
    QStandardItem *first = find(m_model, pathOf(u("上海/股票/600000 浦发银行")));
    clickCheckBox(view(*m_tree), first); // checked under a checked category: nothing else changes
    QCOMPARE(find(m_model, pathOf(u("上海/股票")))->checkState(), Qt::Checked);
    clickCheckBox(view(*m_tree), first); // unchecked: both rows unchecked, so is the category
    QCOMPARE(find(m_model, pathOf(u("上海/股票")))->checkState(), Qt::Unchecked);
    QCOMPARE(find(m_model, {u("上海")})->checkState(), Qt::PartiallyChecked);
}

void TreeBulkChangesTest::receiverRemovingRowsMeanwhileMeetsOnlyRowsThatExist()
{
    // The top-level rows are told first; a host that removes HK's rows when
    // it hears of them must not then be told of rows that are gone (the
    // model tester checks every index it is given).
    QStandardItem *hk = find(m_model, {u("香港")});
    bool removed = false;
    connect(m_model, &QStandardItemModel::itemChanged, this, [&](QStandardItem *item) {
        if (!removed && !item->parent()) {
            removed = true;
            hk->removeRows(0, hk->rowCount());
        }
    });
    QSignalSpy dataChanged(m_model, &QAbstractItemModel::dataChanged);
    m_tree->checkAll();
    QVERIFY(removed);
    for (const QList<QVariant> &arguments : qAsConst(dataChanged)) {
        const QModelIndex topLeft = arguments.at(0).toModelIndex();
        QVERIFY(topLeft.isValid());
        QVERIFY(topLeft.parent() != hk->index());
    }
    QCOMPARE(find(m_model, pathOf(u("上海/股票/600000 浦发银行")))->checkState(), Qt::Checked);
}

void TreeBulkChangesTest::statesSetUnderHeldSignalsCount_data()
{
    // How a host sets a row's state with the model's signals held: on the
    // item, or through the model as a view's delegate does.
    using Set = SetState;
    QTest::addColumn<Set>("set");
    QTest::addColumn<bool>("completeByClick");

    const Set onItem = [](QStandardItemModel *, QStandardItem *item, Qt::CheckState state) {
        item->setCheckState(state);
    };
    const Set onModel = [](QStandardItemModel *m, QStandardItem *item, Qt::CheckState state) {
        QVERIFY(m->setData(item->index(), state, Qt::CheckStateRole));
    };
    // checkAll, a row unchecked under held signals, checkAll again.
    QTest::newRow("checkAll after an uncheck, on the item") << onItem << false;
    QTest::newRow("checkAll after an uncheck, through the model") << onModel << false;
    // Nothing checked, one of HK's two rows checked under held signals,
    // then the user checks the other one.
    QTest::newRow("click completes a market, on the item") << onItem << true;
    QTest::newRow("click completes a market, through the model") << onModel << true;
}

void TreeBulkChangesTest::statesSetUnderHeldSignalsCount()
{
    QFETCH(SetState, set);
    QFETCH(bool, completeByClick);
    QStandardItem *hk = find(m_model, {u("香港")});
    m_tree->checkAll();
    if (completeByClick)
        m_tree->unCheckAll();
    {
        const QSignalBlocker held(m_model);
        set(m_model, hk->child(0), completeByClick ? Qt::Checked : Qt::Unchecked);
    }
    if (completeByClick)
        clickCheckBox(view(*m_tree), hk->child(1));
    else
        m_tree->checkAll();

    QCOMPARE(outlineOf(hk), u("[x] 香港\n  [x] 00700 腾讯控股\n  [x] 09988 阿里巴巴"));
    if (!completeByClick)
        QVERIFY2(!outline(m_model).contains(QLatin1String("[ ]")) && !outline(m_model).contains(QLatin1String("[~]")),
                 qPrintable(outline(m_model)));
}

void TreeBulkChangesTest::appendingToAnEmptiedModelNestsNoChange_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("clearFirst");

    QTest::newRow("setItemChecked with an unknown key after clear")
        << Operation([](CStockTreeWidget &tree, QStandardItemModel *) {
               QVector<QString> keys{QStringLiteral("nothing")};
               tree.setItemChecked(keys);
           })
        << true;
    QTest::newRow("addData after clear") << Operation([](CStockTreeWidget &tree, QStandardItemModel *) {
        tree.addData(QStringLiteral("entry"), true);
    }) << true;
    QTest::newRow("addItem after clear") << Operation([](CStockTreeWidget &tree, QStandardItemModel *) {
        QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "浦发银行")};
        tree.addItem(records);
    }) << true;
    QTest::newRow("setCustomMarkets") << Operation([](CStockTreeWidget &tree, QStandardItemModel *) {
        tree.setCustomMarkets({QStringLiteral("SH"), QStringLiteral("IB")});
    }) << false;
    QTest::newRow("reload") << Operation([](CStockTreeWidget &tree, QStandardItemModel *) { tree.reload(); }) << false;
}

void TreeBulkChangesTest::appendingToAnEmptiedModelNestsNoChange()
{
    // Views and proxies cannot follow a change that begins inside another:
    // the column of an emptied model must come before or after a row
    // insertion, never in the middle of it.
    QFETCH(Operation, operation);
    QFETCH(bool, clearFirst);
    if (clearFirst)
        m_tree->clear();
    QStringList events;
    int open = 0;
    QString nested;
    const auto begin = [&](const char *what) {
        if (open++ > 0 && nested.isEmpty())
            nested = QString::fromLatin1(what) + QStringLiteral(" inside another change: ")
                + events.join(QLatin1String(", "));
        events << QString::fromLatin1(what);
    };
    const auto end = [&](const char *what) {
        --open;
        events << QString::fromLatin1(what);
    };
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, [&] { begin("rowsAboutToBeInserted"); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [&] { end("rowsInserted"); });
    connect(m_model, &QAbstractItemModel::columnsAboutToBeInserted, this, [&] { begin("columnsAboutToBeInserted"); });
    connect(m_model, &QAbstractItemModel::columnsInserted, this, [&] { end("columnsInserted"); });
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [&] { begin("modelAboutToBeReset"); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [&] { end("modelReset"); });
    operation(*m_tree, m_model);
    QVERIFY2(nested.isEmpty(), qPrintable(nested));
    QVERIFY(events.contains(QLatin1String("rowsInserted")));
    QCOMPARE(m_model->columnCount(), 1);
}

void TreeBulkChangesTest::hostCallFromItemChangedLeavesWhatItMade_data()
{
    QTest::addColumn<Operation>("trigger");
    QTest::addColumn<Operation>("call");

    const Operation clickMarket = [](CStockTreeWidget &tree, QStandardItemModel *m) {
        clickCheckBox(view(tree), find(m, {u("香港")}));
    };
    const Operation clickCategory = [](CStockTreeWidget &tree, QStandardItemModel *m) {
        clickCheckBox(view(tree), find(m, pathOf(u("上海/基金，债券，回购，权证，ETF"))));
    };
    const Operation checkAll = [](CStockTreeWidget &tree, QStandardItemModel *) { tree.checkAll(); };
    const Operation reload = [](CStockTreeWidget &tree, QStandardItemModel *) { tree.reload(); };
    const Operation clear = [](CStockTreeWidget &tree, QStandardItemModel *) { tree.clear(); };
    const Operation custom = [](CStockTreeWidget &tree, QStandardItemModel *) {
        tree.setCustomMarkets({QStringLiteral("SH"), QStringLiteral("IB")});
    };
    QTest::newRow("market click, reload") << clickMarket << reload;
    QTest::newRow("market click, clear") << clickMarket << clear;
    QTest::newRow("category click, setCustomMarkets") << clickCategory << custom;
    QTest::newRow("checkAll, reload") << checkAll << reload;
    QTest::newRow("checkAll, clear") << checkAll << clear;
    QTest::newRow("checkAll, setCustomMarkets") << checkAll << custom;
}

void TreeBulkChangesTest::hostCallFromItemChangedLeavesWhatItMade()
{
    // A host that rebuilds or empties the tree the first time it hears of a
    // change, while the tree is still telling of a bulk change: nothing that
    // the call freed is read or told of afterwards (the model tester checks
    // every index it is given; the sanitizer build checks every read), and
    // the tree is what the call made it.
    QFETCH(Operation, trigger);
    QFETCH(Operation, call);
    bool called = false;
    connect(m_model, &QStandardItemModel::itemChanged, this, [&] {
        if (!called) {
            called = true;
            call(*m_tree, m_model);
        }
    });
    QSignalSpy itemChanged(m_model, &QStandardItemModel::itemChanged);
    trigger(*m_tree, m_model);
    QVERIFY(called);
    for (const QList<QVariant> &arguments : qAsConst(itemChanged))
        QVERIFY(arguments.at(0).value<QStandardItem *>() != nullptr);

    CStockTreeWidget twin;
    call(twin, model(twin));
    QCOMPARE(outline(m_model), outline(model(twin)));
    // The tree goes on working.
    m_tree->checkAll();
    twin.checkAll();
    QCOMPARE(outline(m_model), outline(model(twin)));
}

void TreeBulkChangesTest::deepRowsOfTheHostGoWithTheTree()
{
    // A chain of rows that a host hangs under a market, deeper than the
    // model frees level by level: a check on its top reaches its end, and a
    // reload and the widget's end free it (the sanitizer build checks that
    // nothing leaks and nothing freed is read).
    CSuppleDialogTreeItem *hk = node(m_model, {u("香港")});
    CSuppleDialogTreeItem *last = hk;
    for (int depth = 0; depth < 100; ++depth) {
        auto *next = new CSuppleDialogTreeItem(QStringLiteral("level %1").arg(depth));
        next->setCheckable(true);
        last->appendRow(next);
        last->appendChild(next);
        last = next;
    }
    clickCheckBox(view(*m_tree), hk);
    QCOMPARE(last->checkState(), Qt::Checked);
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
    m_tree->reload();
    QCOMPARE(reset.count(), 1);
    CStockTreeWidget twin;
    QCOMPARE(outline(m_model), outline(model(twin)));

    hk = node(m_model, {u("香港")});
    last = hk;
    for (int depth = 0; depth < 100; ++depth) {
        auto *next = new CSuppleDialogTreeItem(QStringLiteral("level %1").arg(depth));
        last->appendRow(next);
        last->appendChild(next);
        last = next;
    }
    dropTree();
}

QTEST_MAIN(TreeBulkChangesTest)
#include "tst_treebulkchanges.moc"
