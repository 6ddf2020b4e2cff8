// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// What the model tells its views while check states spread: every row whose
// state changed is announced (a shown view never keeps a stale check box),
// no row twice, one dataChanged per run of rows under one parent rather than
// one per item, and still one itemChanged per changed item for listeners.
#include "TreeSuite.h"

#include <set>
#include <utility>

using namespace TreeFixture;
using TC::CStockTreeWidget;

namespace {

using Row = std::pair<const QStandardItem *, int>; // parent (null: top level), row

void collectStates(const QStandardItem *parent, QMap<const QStandardItem *, int> &states)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        states.insert(parent->child(r), parent->child(r)->checkState());
        collectStates(parent->child(r), states);
    }
}

// Every item's place in a pre-order walk of the model; the root (null) is 0.
void numberInPreOrder(const QStandardItem *parent, QHash<const QStandardItem *, int> &places)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        places.insert(parent->child(r), places.size());
        numberInPreOrder(parent->child(r), places);
    }
}

QMap<const QStandardItem *, int> statesOf(QStandardItemModel *model)
{
    QMap<const QStandardItem *, int> states;
    collectStates(model->invisibleRootItem(), states);
    return states;
}

} // namespace

class TreeCheckAnnouncementsTest : public QObject, public TreeSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changedRowsAreAnnouncedOncePerRun_data();
    void changedRowsAreAnnouncedOncePerRun();
    void clickOnMarketAnnouncesItsRowsTogether();
    void shownViewRepaintsAfterABulkChange();
};

void TreeCheckAnnouncementsTest::init()
{
    buildStandardTree();
    showForClicks(*m_tree);
    // Expanded and collapsed parents alike.
    view(*m_tree)->expand(find(m_model, {u("上海")})->index());
    view(*m_tree)->expand(find(m_model, {u("香港")})->index());
}

void TreeCheckAnnouncementsTest::cleanup()
{
    dropTree();
}

void TreeCheckAnnouncementsTest::changedRowsAreAnnouncedOncePerRun_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("checkAll") << QStringLiteral("checkAll");
    QTest::newRow("unCheckAll after checkAll") << QStringLiteral("unCheckAll");
    QTest::newRow("click on a category") << QStringLiteral("click");
    QTest::newRow("checkedAll on a market") << QStringLiteral("checkedAll");
    QTest::newRow("setItemChecked") << QStringLiteral("keys");
    QTest::newRow("partially checked from code") << QStringLiteral("partial");
}

void TreeCheckAnnouncementsTest::changedRowsAreAnnouncedOncePerRun()
{
    QFETCH(QString, operation);
    if (operation == QLatin1String("unCheckAll"))
        m_tree->checkAll();
    const QMap<const QStandardItem *, int> before = statesOf(m_model);
    QHash<const QStandardItem *, int> places{{nullptr, 0}};
    numberInPreOrder(m_model->invisibleRootItem(), places);
    QSignalSpy announced(m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy itemChanged(m_model, &QStandardItemModel::itemChanged);

    if (operation == QLatin1String("checkAll")) {
        m_tree->checkAll();
    } else if (operation == QLatin1String("unCheckAll")) {
        m_tree->unCheckAll();
    } else if (operation == QLatin1String("click")) {
        clickCheckBox(view(*m_tree), find(m_model, {u("上海"), u("基金，债券，回购，权证，ETF")}));
    } else if (operation == QLatin1String("checkedAll")) {
        node(m_model, {u("深圳")})->checkedAll();
    } else if (operation == QLatin1String("keys")) {
        QVector<QString> keys{u("600000 浦发银行"), QStringLiteral("SZ"), u("指数"), u("09988 阿里巴巴")};
        m_tree->setItemChecked(keys);
    } else {
        find(m_model, {u("上海"), u("股票"), u("600036 招商银行")})->setCheckState(Qt::PartiallyChecked);
    }

    const QMap<const QStandardItem *, int> after = statesOf(m_model);
    std::set<Row> changed;
    std::set<const QStandardItem *> parents;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        if (before.value(it.key(), -1) != it.value()) {
            changed.insert({it.key()->parent(), it.key()->row()});
            parents.insert(it.key()->parent());
        }
    }
    QVERIFY(!changed.empty());

    // A row changed by a click or from code is announced first by the model
    // itself; the engine's announcements follow, from the top of the tree
    // down: the runs of one parent before those of the nodes below it and
    // after those of the nodes before it, rows in order.
    const int own = operation == QLatin1String("click") || operation == QLatin1String("partial") ? 1 : 0;
    std::set<Row> covered;
    std::vector<std::pair<int, int>> order; // parent's place in the tree, first row
    QList<const QStandardItem *> rows;
    for (const QList<QVariant> &arguments : qAsConst(announced)) {
        const QModelIndex first = arguments.at(0).toModelIndex();
        const QModelIndex last = arguments.at(1).toModelIndex();
        QCOMPARE(first.parent(), last.parent());
        const QStandardItem *parent = m_model->itemFromIndex(first.parent());
        order.emplace_back(places.value(parent, -1), first.row());
        for (int row = first.row(); row <= last.row(); ++row) {
            QVERIFY2(covered.insert({parent, row}).second, "a row was announced twice");
            rows << m_model->itemFromIndex(first.sibling(row, 0));
        }
    }
    QVERIFY2(covered == changed, "the announced rows are not exactly the changed rows");
    for (size_t i = size_t(own) + 1; i < order.size(); ++i)
        QVERIFY2(order[i - 1] < order[i], qPrintable(QStringLiteral("announcement %1 is out of tree order").arg(i)));
    // Listeners hear of the engine's rows in the same order, and of the row
    // that started it last: the engine is its first listener.
    if (own)
        rows.append(rows.takeFirst());
    QList<const QStandardItem *> told;
    for (const QList<QVariant> &arguments : qAsConst(itemChanged))
        told << arguments.at(0).value<QStandardItem *>();
    QCOMPARE(told, rows);
    // One announcement per run of rows: at most one per parent, plus the
    // model's own for a row changed by a click or from code.
    QVERIFY2(size_t(announced.count()) <= parents.size() + 1,
             qPrintable(QStringLiteral("%1 announcements for %2 parents").arg(announced.count()).arg(parents.size())));
    QCOMPARE(size_t(itemChanged.count()), changed.size());
}

void TreeCheckAnnouncementsTest::clickOnMarketAnnouncesItsRowsTogether()
{
    // 香港 is expanded: its two rows are announced as one run, after the
    // model's own announcement of the clicked row: the views have been told
    // of the click before the handler runs. A receiver of itemChanged hears
    // of the rows first: the handler's changes are told of while the model
    // is telling the tree of the click, as any change the handler makes is.
    QStandardItem *hongKong = find(m_model, {u("香港")});
    QSignalSpy announced(m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy itemChanged(m_model, &QStandardItemModel::itemChanged);
    clickCheckBox(view(*m_tree), hongKong);
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.at(0).at(0).toModelIndex(), hongKong->index());
    QCOMPARE(announced.at(0).at(1).toModelIndex(), hongKong->index());
    QCOMPARE(announced.at(1).at(0).toModelIndex(), hongKong->child(0)->index());
    QCOMPARE(announced.at(1).at(1).toModelIndex(), hongKong->child(1)->index());
    QCOMPARE(announced.at(1).at(2).value<QVector<int>>(), QVector<int>{Qt::CheckStateRole});
    QCOMPARE(itemChanged.count(), 3);
    QCOMPARE(itemChanged.at(0).at(0).value<QStandardItem *>(), hongKong->child(0));
    QCOMPARE(itemChanged.at(1).at(0).value<QStandardItem *>(), hongKong->child(1));
    QCOMPARE(itemChanged.at(2).at(0).value<QStandardItem *>(), hongKong);
    QCOMPARE(outlineOf(hongKong), u("[x] 香港\n  [x] 00700 腾讯控股\n  [x] 09988 阿里巴巴"));
}

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

void TreeCheckAnnouncementsTest::shownViewRepaintsAfterABulkChange()
{
    // The view takes the engine's announcements as one repaint of what it
    // shows: after checkAll it paints again, and shows every box checked.
    QTreeView *shown = view(*m_tree);
    QTest::qWait(50);
    PaintCounter counter;
    shown->viewport()->installEventFilter(&counter);
    m_tree->checkAll();
    QTRY_VERIFY(counter.paints > 0);
    const QModelIndex instrument = find(m_model, {u("上海"), u("股票")})->index();
    QVERIFY(!shown->visualRect(instrument).isEmpty());
    QCOMPARE(instrument.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

QTEST_MAIN(TreeCheckAnnouncementsTest)
#include "tst_treecheckannouncements.moc"
