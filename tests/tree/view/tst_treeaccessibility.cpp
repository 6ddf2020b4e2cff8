// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The tree as a screen reader meets it: the view is a Tree whose children are
// its header cell and then one TreeItem per shown row, in the order shown
// and numbered as Qt's own views number them in their events; a row reports
// checked, unchecked and partially checked, checkable, expandable, expanded,
// selected and focused, and the kind of row as its description; its check
// action acts as Space does. Interfaces are read through QAccessible, as a
// bridge reads them; the events (state changes of the rows a tool knows,
// Qt's focus events) are caught as the bridge receives them, in the *_atspi
// run where Qt sends them.
#include "AccessibilityRecorder.h"
#include "AccessibleTree.h"
#include "ContractsFile.h"
#include "TreeSuite.h"

#include <QtGui/QAccessible>

using namespace TreeFixture;

namespace {

QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

/**
 * The view's child interface of the row at @p path, found by walking the
 * children as a tool does: the one of the row's text where the row is.
 */
QAccessibleInterface *rowInterface(TC::CStockTreeWidget &tree, const QStringList &path)
{
    QStandardItem *item = find(tree.model(), path);
    if (!item)
        return nullptr;
    QTreeView *view = tree.view();
    const QModelIndex shown = view->model() == tree.model() ? item->index() : QModelIndex();
    const QRect row = view->visualRect(shown);
    const QRect global(view->viewport()->mapToGlobal(row.topLeft()), row.size());
    QAccessibleInterface *viewInterface = accessibleOf(view);
    for (int i = 0; i < viewInterface->childCount(); ++i) {
        QAccessibleInterface *child = viewInterface->child(i);
        if (child && child->role() == QAccessible::TreeItem && child->text(QAccessible::Name) == item->text()
            && child->rect() == global)
            return child;
    }
    return nullptr;
}

/** The row of @p item as the view shows it, its ancestors expanded. */
void showRow(QTreeView *view, QStandardItem *item)
{
    for (QModelIndex p = item->index().parent(); p.isValid(); p = p.parent())
        view->expand(p);
}

/** "checked", "mixed", "unchecked" as a row's interface reports it. */
QString checkWord(const QAccessible::State &state)
{
    if (state.checked && state.checkStateMixed)
        return QStringLiteral("both");
    if (state.checked)
        return QStringLiteral("checked");
    if (state.checkStateMixed)
        return QStringLiteral("mixed");
    return QStringLiteral("unchecked");
}

} // namespace

class TreeAccessibilityTest : public QObject, private TreeSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void treeAndViewAreNamed();
    void childrenAreTheShownRowsInOrder();
    void rowsReportTheirCheckStates_data();
    void rowsReportTheirCheckStates();
    void rowsDescribeTheirKind_data();
    void rowsDescribeTheirKind();
    void rowsFollowExpansionAndStayTheSameObjects();
    void selectionAndFocusAreReported();
    void checkActionActsOnTheSelection();
    void rowsDuringASearchKeepTheirKind();
    void stateChangesAreAnnounced();
    void bulkChangesAreAnnouncedForKnownRows();
    void qtsFocusEventsNameTheCurrentRow();
};

void TreeAccessibilityTest::init()
{
    buildStandardTree();
    showForClicks(*m_tree);
}

void TreeAccessibilityTest::cleanup()
{
    dropTree();
}

void TreeAccessibilityTest::treeAndViewAreNamed()
{
    QAccessibleInterface *widget = accessibleOf(m_tree.get());
    QAccessibleInterface *view = accessibleOf(m_tree->view());
    QCOMPARE(widget->text(QAccessible::Name), u("品种树"));
    QCOMPARE(view->text(QAccessible::Name), u("品种树"));
    QCOMPARE(view->role(), QAccessible::Tree);
    QVERIFY(view->state().multiSelectable);
    QVERIFY(view->state().extSelectable);
    // What the keys do, for a tool that reads the description.
    QVERIFY(view->text(QAccessible::Description).contains(u("Ctrl+C")));
    QCOMPARE(view->parent()->object(), m_tree.get());
    // A name the host gives the tree is kept.
    m_tree->setAccessibleName(u("自选股"));
    QCOMPARE(widget->text(QAccessible::Name), u("自选股"));
}

void TreeAccessibilityTest::childrenAreTheShownRowsInOrder()
{
    QAccessibleInterface *view = accessibleOf(m_tree->view());
    QAccessibleTableInterface *table = view->tableInterface();
    QVERIFY(table);
    // The header first, as in Qt's trees, also while it is hidden.
    QCOMPARE(view->child(0)->role(), QAccessible::ColumnHeader);
    QVERIFY(view->child(0)->state().invisible);
    QCOMPARE(view->childCount(), m_model->rowCount() + 1);
    QCOMPARE(table->rowCount(), m_model->rowCount());
    QCOMPARE(TestSupport::accessibleNames(view, QAccessible::TreeItem), topLevelTexts(m_model));

    m_tree->view()->expand(find(m_model, {u("上海")})->index());
    // Markets in the order of their list codes: HK, HKEX (港期所), SF (上期所), SH, SZ.
    const QStringList expected{u("香港"),           u("00700 腾讯控股"),
                               u("09988 阿里巴巴"), u("港期所"),
                               u("上期所"),         u("上海"),
                               u("股票"),           u("基金，债券，回购，权证，ETF"),
                               u("指数"),           u("深圳")};
    m_tree->view()->expand(find(m_model, {u("香港")})->index());
    QCOMPARE(TestSupport::accessibleNames(view, QAccessible::TreeItem), expected);
    for (int row = 0; row < table->rowCount(); ++row) {
        QAccessibleInterface *cell = table->cellAt(row, 0);
        QCOMPARE(cell->text(QAccessible::Name), expected.at(row));
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
        QCOMPARE(view->indexOfChild(cell), row + 1);
        QCOMPARE(cell->parent(), view);
    }
    // A tool's point lookup finds the row under it.
    QStandardItem *stocks = find(m_model, {u("上海"), u("股票")});
    const QRect rect = m_tree->view()->visualRect(stocks->index());
    const QPoint global = m_tree->view()->viewport()->mapToGlobal(rect.center());
    QCOMPARE(view->childAt(global.x(), global.y())->text(QAccessible::Name), u("股票"));
    QCOMPARE(table->cellAt(6, 0)->rect().center(), global);
}

void TreeAccessibilityTest::rowsReportTheirCheckStates_data()
{
    QTest::addColumn<QStringList>("clicked"); // the check box clicked
    QTest::addColumn<QStringList>("row"); // the row read
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("expandable");

    const QStringList sh{u("上海")};
    const QStringList stocks{u("上海"), u("股票")};
    const QStringList pufa{u("上海"), u("股票"), u("600000 浦发银行")};
    QTest::newRow("untouched market") << QStringList() << sh << u("unchecked") << true;
    QTest::newRow("checked market") << sh << sh << u("checked") << true;
    QTest::newRow("market of one checked instrument is mixed") << pufa << sh << u("mixed") << true;
    QTest::newRow("category of one checked instrument is mixed") << pufa << stocks << u("mixed") << true;
    QTest::newRow("the instrument itself") << pufa << pufa << u("checked") << false;
    QTest::newRow("instrument of a checked market") << sh << pufa << u("checked") << false;
}

void TreeAccessibilityTest::rowsReportTheirCheckStates()
{
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, row);
    QFETCH(QString, expected);
    QFETCH(bool, expandable);
    if (!clicked.isEmpty())
        clickCheckBox(m_tree->view(), find(m_model, clicked));
    showRow(m_tree->view(), find(m_model, row));
    QAccessibleInterface *cell = rowInterface(*m_tree, row);
    QVERIFY(cell);
    const QAccessible::State state = cell->state();
    QCOMPARE(checkWord(state), expected);
    QVERIFY(state.checkable);
    QCOMPARE(bool(state.expandable), expandable);
    QCOMPARE(bool(state.collapsed), expandable && !m_tree->view()->isExpanded(find(m_model, row)->index()));
    QVERIFY(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

void TreeAccessibilityTest::rowsDescribeTheirKind_data()
{
    QTest::addColumn<int>("setup"); // 0 a build with added rows and contracts, 1 custom markets
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("description");
    const QStringList pufa{u("上海"), u("股票"), u("600000 浦发银行")};
    QTest::newRow("market") << 0 << QStringList{u("上海")} << u("市场");
    QTest::newRow("category") << 0 << QStringList{u("上海"), u("股票")} << u("品种类别");
    QTest::newRow("instrument in a category") << 0 << pufa << u("品种");
    QTest::newRow("instrument of a flat market") << 0 << QStringList{u("香港"), u("00700 腾讯控股")} << u("品种");
    QTest::newRow("added instrument") << 0 << QStringList{u("510300 沪深300ETF")} << u("添加的品种");
    QTest::newRow("data entry") << 0 << QStringList{u("自定义条目")} << u("数据条目");
    QTest::newRow("expired-contracts node") << 0 << QStringList{u("过期/退市/申万指数合约")} << u("历史合约");
    QTest::newRow("section") << 0 << QStringList{u("过期/退市/申万指数合约"), u("SHFE")} << u("合约分组");
    QTest::newRow("contract") << 0 << QStringList{u("过期/退市/申万指数合约"), u("SHFE"), u("cu2401")} << u("合约");
    QTest::newRow("custom market") << 1 << QStringList{u("IB 银行间")} << u("自定义市场");
}

void TreeAccessibilityTest::rowsDescribeTheirKind()
{
    QFETCH(int, setup);
    QFETCH(QStringList, row);
    QFETCH(QString, description);
    ContractsFile contracts;
    QVERIFY(contracts.write(QByteArrayLiteral("[shfe]\nstocklist=cu2401,al2401\n")));
    if (setup == 0) {
        QVector<std::shared_ptr<CInstrumentDetail>> added{record("SH", "510300", "沪深300ETF")};
        m_tree->addItem(added);
        m_tree->addData(u("自定义条目"), false);
        m_tree->addItemFutContracts();
    } else {
        m_tree->setCustomMarkets({QStringLiteral("IB"), QStringLiteral("WI")});
    }
    QStandardItem *item = find(m_model, row);
    QVERIFY2(item, qPrintable(outline(m_model)));
    showRow(m_tree->view(), item);
    QAccessibleInterface *cell = rowInterface(*m_tree, row);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Description), description);
    // A description the model gives a row comes first.
    item->setData(u("主板"), Qt::AccessibleDescriptionRole);
    QCOMPARE(cell->text(QAccessible::Description), u("主板"));
}

void TreeAccessibilityTest::rowsFollowExpansionAndStayTheSameObjects()
{
    QTreeView *view = m_tree->view();
    QAccessibleInterface *tree = accessibleOf(view);
    QAccessibleInterface *shenzhen = rowInterface(*m_tree, {u("深圳")});
    QVERIFY(shenzhen);
    QCOMPARE(tree->indexOfChild(shenzhen), 5);

    // Rows appear above it: the same object, at its new place.
    view->expand(find(m_model, {u("上海")})->index());
    QCOMPARE(tree->indexOfChild(shenzhen), 8);
    QCOMPARE(tree->child(8), shenzhen);
    QCOMPARE(shenzhen->text(QAccessible::Name), u("深圳"));
    QAccessibleInterface *stocks = rowInterface(*m_tree, {u("上海"), u("股票")});
    QVERIFY(stocks && stocks->isValid());
    QVERIFY(rowInterface(*m_tree, {u("上海")})->state().expanded);

    // expandAll() and collapseAll() tell no signal: the rows follow anyway.
    view->expandAll();
    // The header, 5 markets, 2 + 1 + 1 instruments of the flat ones, 3 + 5 and 3 + 3 rows in SH and SZ.
    QCOMPARE(tree->childCount(), 1 + 5 + 2 + 1 + 1 + 8 + 6);
    view->collapseAll();
    QCOMPARE(tree->childCount(), 1 + m_model->rowCount());
    QCOMPARE(tree->indexOfChild(shenzhen), 5);
    QCOMPARE(tree->child(5), shenzhen);

    // A rebuild takes the rows away: nothing is left pointing at them.
    m_tree->reload();
    QCOMPARE(TestSupport::accessibleNames(tree, QAccessible::TreeItem), topLevelTexts(m_model));
}

void TreeAccessibilityTest::selectionAndFocusAreReported()
{
    QTreeView *view = m_tree->view();
    m_tree->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_tree.get()));
    view->setFocus();
    clickRow(view, find(m_model, {u("香港")}));
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QAccessibleInterface *tree = accessibleOf(view);
    QAccessibleInterface *hk = rowInterface(*m_tree, {u("香港")});
    QAccessibleInterface *sh = rowInterface(*m_tree, {u("港期所")});
    QVERIFY(hk->state().selected);
    QVERIFY(sh->state().selected);
    QVERIFY(hk->state().extSelectable);
    QVERIFY(!hk->state().focused);
    QVERIFY(sh->state().focused);
    QCOMPARE(tree->tableInterface()->selectedRows(), (QList<int>{0, 1}));
    QCOMPARE(tree->tableInterface()->selectedCellCount(), 2);
    QCOMPARE(tree->focusChild(), sh);
    // A tool's selection is the view's.
    QVERIFY(tree->tableInterface()->unselectRow(0));
    QVERIFY(!view->selectionModel()->isSelected(find(m_model, {u("香港")})->index()));
    QVERIFY(tree->tableInterface()->selectRow(3));
    QCOMPARE(tree->tableInterface()->selectedRows(), (QList<int>{1, 3}));
    QVERIFY(rowInterface(*m_tree, {u("上海")})->state().selected);
}

void TreeAccessibilityTest::checkActionActsOnTheSelection()
{
    QTreeView *view = m_tree->view();
    clickRow(view, find(m_model, {u("香港")}));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(find(m_model, {u("深圳")})->index()).center());
    QAccessibleInterface *sz = rowInterface(*m_tree, {u("深圳")});
    QAccessibleInterface *shfe = rowInterface(*m_tree, {u("上期所")});
    QVERIFY(sz && shfe);
    QCOMPARE(sz->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
             QStringList{u("Space")});

    // On a selected row: every selected row, one state for all.
    sz->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(checkedPaths(m_model).filter(QRegularExpression(QStringLiteral("^[^/]*$"))),
             (QStringList{u("香港"), u("深圳")}));
    QCOMPARE(checkWord(sz->state()), u("checked"));
    sz->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(checkedPaths(m_model).isEmpty());
    // On a row outside the selection: that row alone.
    shfe->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(checkedPaths(m_model), (QStringList{u("上期所"), u("上期所/cu2501 沪铜2501")}));
}

void TreeAccessibilityTest::rowsDuringASearchKeepTheirKind()
{
    m_tree->setSearchText(u("浦发"));
    QAccessibleInterface *tree = accessibleOf(m_tree->view());
    QCOMPARE(TestSupport::accessibleNames(tree, QAccessible::TreeItem),
             (QStringList{u("上海"), u("股票"), u("600000 浦发银行")}));
    QAccessibleTableInterface *table = tree->tableInterface();
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Description), u("市场"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Description), u("品种类别"));
    QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Description), u("品种"));
    table->cellAt(2, 0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // A group's box during a search tells of the rows shown under it: here
    // the one just checked (the market itself is partly checked).
    QCOMPARE(checkWord(table->cellAt(0, 0)->state()), u("checked"));
    QCOMPARE(find(m_model, {u("上海")})->checkState(), Qt::PartiallyChecked);
    // The row checked, the search's current row, is what the user picked:
    // it stays current, shown in the tree, when the search ends.
    m_tree->setSearchText(QString());
    const QStringList rows = TestSupport::accessibleNames(tree, QAccessible::TreeItem);
    QCOMPARE(rows,
             (QStringList{u("香港"), u("港期所"), u("上期所"), u("上海"), u("股票"), u("600000 浦发银行"),
                          u("600036 招商银行"), u("基金，债券，回购，权证，ETF"), u("指数"), u("深圳")}));
    QCOMPARE(m_tree->currentItem(), find(m_model, {u("上海"), u("股票"), u("600000 浦发银行")}));
}

void TreeAccessibilityTest::stateChangesAreAnnounced()
{
    TC_REQUIRE_ACCESSIBILITY_EVENTS();
    QTreeView *view = m_tree->view();
    view->expand(find(m_model, {u("上海")})->index());
    view->expand(find(m_model, {u("上海"), u("股票")})->index());
    // The tool knows these rows: it has read them.
    const QStringList known{u("上海"), u("股票"), u("600000 浦发银行"), u("600036 招商银行")};
    QAccessibleInterface *tree = accessibleOf(view);
    for (int i = 0; i < tree->childCount(); ++i)
        tree->child(i)->state();
    AccessibilityRecorder recorder;
    clickCheckBox(view, find(m_model, {u("上海"), u("股票"), u("600000 浦发银行")}));
    QStringList changed;
    for (const auto &event : recorder.of(QAccessible::StateChanged)) {
        if (event.object == view && event.role == QAccessible::TreeItem)
            changed << event.name;
    }
    changed.sort();
    QCOMPARE(changed, (QStringList{u("600000 浦发银行"), u("上海"), u("股票")}));
    QCOMPARE(checkWord(rowInterface(*m_tree, {u("上海")})->state()), u("mixed"));

    // Unchanged states are not told again.
    recorder.clear();
    clickCheckBox(view, find(m_model, {u("上海"), u("股票"), u("600036 招商银行")}));
    changed.clear();
    for (const auto &event : recorder.of(QAccessible::StateChanged))
        changed << event.name;
    changed.sort();
    // The category is now checked; the market stays partly checked (its other categories are not).
    QCOMPARE(changed, (QStringList{u("600036 招商银行"), u("股票")}));
}

void TreeAccessibilityTest::bulkChangesAreAnnouncedForKnownRows()
{
    TC_REQUIRE_ACCESSIBILITY_EVENTS();
    QTreeView *view = m_tree->view();
    view->expandAll();
    QAccessibleInterface *tree = accessibleOf(view);
    for (int i = 0; i < tree->childCount(); ++i)
        tree->child(i)->state();
    AccessibilityRecorder recorder;
    m_tree->checkAll();
    QStringList changed;
    for (const auto &event : recorder.of(QAccessible::StateChanged)) {
        if (event.object == view && event.role == QAccessible::TreeItem)
            changed.append(event.name);
    }
    // Every row the tool has seen (all but the header) went from unchecked to checked, once.
    QCOMPARE(changed.size(), tree->childCount() - 1);
    QCOMPARE(changed.count(u("00700 腾讯控股")), 1);
    recorder.clear();
    m_tree->checkAll();
    QVERIFY(recorder.of(QAccessible::StateChanged).isEmpty());
}

void TreeAccessibilityTest::qtsFocusEventsNameTheCurrentRow()
{
    TC_REQUIRE_ACCESSIBILITY_EVENTS();
    QTreeView *view = m_tree->view();
    m_tree->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_tree.get()));
    view->setFocus();
    view->expand(find(m_model, {u("上海")})->index());
    AccessibilityRecorder recorder;
    clickRow(view, find(m_model, {u("深圳")}));
    QTest::keyClick(view, Qt::Key_Up);
    QStringList focused;
    for (const auto &event : recorder.of(QAccessible::Focus)) {
        if (event.object == view)
            focused << event.name;
    }
    // Qt's view numbers its events' children; they name the rows our interface has there.
    QCOMPARE(focused, (QStringList{u("深圳"), u("指数")}));
}

QTEST_MAIN(TreeAccessibilityTest)
#include "tst_treeaccessibility.moc"
