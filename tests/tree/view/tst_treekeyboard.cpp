// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The item-view keyboard model of the tree, driven by real key and mouse
// events: extended selection (Shift and Ctrl with clicks and arrows, Ctrl+A
// over the rows shown), Space over a selection as one change with one state
// for all, the context menu's actions (found as the active popup), Ctrl+C
// through the clipboard and Ctrl+V of codes, some unknown.
#include "TreeSuite.h"

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

using namespace TreeFixture;

namespace {

// Each path lists display texts from a top-level row downwards, in the form find() takes. kPufa
// and kZhaoshang are the two stocks directly under kShStocks, so checking both also checks that
// category.
const QStringList kPufa{u("上海"), u("股票"), u("600000 浦发银行")};
const QStringList kZhaoshang{u("上海"), u("股票"), u("600036 招商银行")};
const QStringList kShStocks{u("上海"), u("股票")};

/** The texts of the selected rows, in the tree's order. */
QStringList selectedTexts(QTreeView *view)
{
    // The selection model promises no visual order, and row numbers can't be compared across
    // different parents, so the rows are sorted by their position on screen. This needs displayed
    // rows: one under a closed parent has an empty rectangle, whose top says nothing about order.
    QModelIndexList rows = view->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [view](const QModelIndex &a, const QModelIndex &b) {
        return view->visualRect(a).top() < view->visualRect(b).top();
    });
    QStringList texts;
    for (const QModelIndex &row : rows)
        texts << row.data().toString();
    return texts;
}

/** A click with @p modifiers on the text of the row at @p path. */
void clickRowWith(QTreeView *view, QStandardItemModel *model, const QStringList &path, Qt::KeyboardModifiers modifiers)
{
    // The path must exist, because the result of find() is dereferenced unchecked.
    const QRect row = rowRect(view, find(model, path)->index());
    // The point lies near the right end of the row, away from the check box and the branch arrow,
    // so the click changes the selection and not the check state or the expansion.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, QPoint(row.right() - 4, row.center().y()));
}

/**
 * A right click on the row at @p path (or, for an empty path, below the
 * rows) as the window system sends it: the press, then the context menu
 * event. Returns the menu that pops up.
 */
QMenu *openContextMenu(QTreeView *view, QStandardItemModel *model, const QStringList &path)
{
    // The default point is just above the viewport's bottom edge. It counts as "below the rows"
    // only while the rows leave that strip free.
    QPoint at(view->viewport()->width() / 2, view->viewport()->height() - 4);
    if (!path.isEmpty()) {
        const QRect row = rowRect(view, find(model, path)->index());
        at = QPoint(row.right() - 4, row.center().y());
    }
    // The press has to come first, because the view settles its current row and selection on it,
    // and the menu then acts on that selection.
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    // QTest's mouse functions send mouse events only, so the context menu event is built by hand.
    // sendEvent() delivers it synchronously, and the menu is already open when the call returns.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    // Null if no popup is open or if the popup is not a QMenu. trigger() accepts that null, but
    // callers that use the menu directly do not.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

/** Triggers the action @p name of @p menu, as a click on it does, and closes the menu. */
bool trigger(QMenu *menu, const char *name)
{
    // Actions are looked up by object name among the menu's children, so renaming an action there
    // makes this return false. A null menu and a disabled action give false as well, which lets
    // callers wrap the whole call in QVERIFY.
    QAction *action = menu ? menu->findChild<QAction *>(QLatin1String(name)) : nullptr;
    if (!action || !action->isEnabled())
        return false;
    // Unlike a real click, trigger() leaves the menu open. It is closed here so that the next
    // activePopupWidget() doesn't find the old one.
    action->trigger();
    menu->close();
    return true;
}

} // namespace

// Tests of selection, Space, the context menu and the clipboard against one standard tree. The
// base TreeSuite holds m_tree and m_model, and m_view is taken from the tree in init(). QObject
// has to stay the first base for moc, and the private slots are what QTest runs, each with the
// rows of its _data function if it has one.
class TreeKeyboardTest : public QObject, private TreeSuite
{
    Q_OBJECT

private slots:
    // QTest calls init() before and cleanup() after each test function, and again for each data
    // row, so no check state or selection carries over from one row to the next.
    void init();
    void cleanup();

    void selectionFollowsKeysAndClicks_data();
    void selectionFollowsKeysAndClicks();
    void spaceSetsTheSelectionToOneState_data();
    void spaceSetsTheSelectionToOneState();
    void spaceIsOneChange();
    void checkBoxClickTogglesThatRowOnly();
    void spaceDuringASearchChecksWhatIsShown();
    void contextMenuActsOnTheRows_data();
    void contextMenuActsOnTheRows();
    void contextMenuExpandsAndCollapsesASubtree();
    void copyPutsKeysOnTheClipboard_data();
    void copyPutsKeysOnTheClipboard();
    void pasteChecksCodesAndReportsTheRest();
    void menuCopiesAndPastes();

private:
    // Belongs to the tree and is valid only between init() and cleanup().
    QTreeView *m_view = nullptr;
};

void TreeKeyboardTest::init()
{
    buildStandardTree();
    showForClicks(*m_tree);
    m_view = m_tree->view();
    // With every parent open, each row has a rectangle to click and the arrow keys walk through
    // the children too. Tests about expansion collapse the tree again first.
    m_view->expandAll();
    m_view->setFocus();
    // The clipboard outlives the tree. Without this, text from an earlier test could satisfy a
    // copy check or enable the paste action.
    QGuiApplication::clipboard()->clear();
}

void TreeKeyboardTest::cleanup()
{
    // A menu can still be open here, after a failed check or at the end of
    // contextMenuExpandsAndCollapsesASubtree(). It has to go before the tree does, and before
    // another test asks for the active popup.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_view = nullptr;
    dropTree();
}

void TreeKeyboardTest::selectionFollowsKeysAndClicks_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("selected");
    // Steps: "click <row>", "ctrl+click <row>", "shift+click <row>", or keys as QTest::keySequence spells them.
    QTest::newRow("a click selects one row") << u("click 股票") << QStringList{u("股票")};
    QTest::newRow("Shift+Down twice extends")
        << u("click 600000 浦发银行|Shift+Down|Shift+Down")
        << QStringList{u("600000 浦发银行"), u("600036 招商银行"), u("基金，债券，回购，权证，ETF")};
    QTest::newRow("Shift+Up shrinks again") << u("click 600000 浦发银行|Shift+Down|Shift+Down|Shift+Up")
                                            << QStringList{u("600000 浦发银行"), u("600036 招商银行")};
    // 上期所 is added by the second step and removed by the last, while 深圳 stays from the third, so
    // 香港 and 深圳 remain.
    QTest::newRow("Ctrl+click adds and removes")
        << u("click 香港|ctrl+click 上期所|ctrl+click 深圳|ctrl+click 上期所") << QStringList{u("香港"), u("深圳")};
    // The range follows the displayed rows across parents: two children of 香港 and then the next
    // top-level row.
    QTest::newRow("Shift+click selects a range") << u("click 00700 腾讯控股|shift+click 港期所")
                                                 << QStringList{u("00700 腾讯控股"), u("09988 阿里巴巴"), u("港期所")};
    // Ctrl+Down moves the current row without selecting. Two steps from 香港 pass 00700 and reach
    // 09988, and Ctrl+Space adds only that one.
    QTest::newRow("Ctrl+Space toggles the current row")
        << u("click 香港|Ctrl+Down|Ctrl+Down|Ctrl+Space") << QStringList{u("香港"), u("09988 阿里巴巴")};
    QTest::newRow("a plain click after a range selects one row")
        << u("click 香港|Shift+Down|Shift+Down|click 深圳") << QStringList{u("深圳")};
}

void TreeKeyboardTest::selectionFollowsKeysAndClicks()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, selected);
    for (const QString &step : steps.split(QLatin1Char('|'))) {
        // Only the first space splits a step, so "click 600000 浦发银行" keeps the space inside its
        // text. "Shift+Down" has none: indexOf() gives -1, left(-1) returns the whole string, and
        // the step falls through to the key sequence.
        const int space = step.indexOf(QLatin1Char(' '));
        const QString verb = step.left(space);
        const QString text = step.mid(space + 1);
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (verb == u("click") || verb == u("ctrl+click") || verb == u("shift+click")) {
            if (verb == u("ctrl+click"))
                modifiers = Qt::ControlModifier;
            if (verb == u("shift+click"))
                modifiers = Qt::ShiftModifier;
            // The search starts at the first row and descends into children, stopping at one hit.
            // For a text that occurs more than once, such as 股票 under 上海 and 深圳, the first in the
            // model's order is clicked.
            const QModelIndexList found =
                m_model->match(m_model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
            QVERIFY2(!found.isEmpty(), qPrintable(text));
            const QRect row = rowRect(m_view, found.first());
            QTest::mouseClick(m_view->viewport(), Qt::LeftButton, modifiers, QPoint(row.right() - 4, row.center().y()));
        } else {
            QTest::keySequence(m_view, QKeySequence(step));
        }
    }
    QCOMPARE(selectedTexts(m_view), selected);
}

void TreeKeyboardTest::spaceSetsTheSelectionToOneState_data()
{
    QTest::addColumn<QList<QStringList>>("checkedBefore"); // check boxes clicked first
    QTest::addColumn<Qt::CheckState>("after");
    QTest::newRow("none checked: all checked") << QList<QStringList>{} << Qt::Checked;
    // With this stock checked its category is partly checked and the other selected rows are
    // unchecked. Toggling each row by itself would leave a mixture; the expected result is one
    // state for all.
    QTest::newRow("one of them unchecked: all checked") << QList<QStringList>{kPufa} << Qt::Checked;
    QTest::newRow("a partly checked one: all checked")
        << QList<QStringList>{{u("上海"), u("指数"), u("000001 上证指数")}} << Qt::Checked;
    // A click on a category's box checks its children as well, so these two clicks check all five
    // rows that the test selects.
    QTest::newRow("all checked: all unchecked")
        << QList<QStringList>{kShStocks, {u("上海"), u("基金，债券，回购，权证，ETF")}} << Qt::Unchecked;
}

void TreeKeyboardTest::spaceSetsTheSelectionToOneState()
{
    QFETCH(QList<QStringList>, checkedBefore);
    QFETCH(Qt::CheckState, after);
    for (const QStringList &path : checkedBefore)
        clickCheckBox(m_view, find(m_model, path));
    // The two categories of SH, and the market of one partly checked in the third case's index.
    clickRowWith(m_view, m_model, kShStocks, Qt::NoModifier);
    // Four steps down from the category take in its two stocks, the next category and that
    // category's first child, five rows in all.
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selectedTexts(m_view),
             (QStringList{u("股票"), u("600000 浦发银行"), u("600036 招商银行"), u("基金，债券，回购，权证，ETF"),
                          u("510050 50ETF")}));
    // Created after the clicks that prepare the case, so the zero expected below covers the Space
    // key alone.
    QSignalSpy clicked(m_tree.get(), &TC::CStockTreeWidget::sigItemClicked);

    QTest::keyClick(m_view, Qt::Key_Space);
    for (const QString &text : selectedTexts(m_view)) {
        const QModelIndexList found =
            m_model->match(m_model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(m_model->itemFromIndex(found.first())->checkState(), after);
    }
    QCOMPARE(clicked.count(), 0);
    // The rest of the tree follows the rules: the funds' bond row with its category.
    QCOMPARE(find(m_model, {u("上海"), u("基金，债券，回购，权证，ETF"), u("019547 国债2405")})->checkState(), after);
    // 深圳 lies outside the selection and must not be touched.
    QCOMPARE(find(m_model, {u("深圳")})->checkState(), Qt::Unchecked);
}

void TreeKeyboardTest::spaceIsOneChange()
{
    clickRowWith(m_view, m_model, kPufa, Qt::NoModifier);
    clickRowWith(m_view, m_model, {u("深圳"), u("股票"), u("000001 平安银行")}, Qt::ControlModifier);
    clickRowWith(m_view, m_model, {u("香港"), u("00700 腾讯控股")}, Qt::ControlModifier);
    // A host that reads the tree at the first signal sees the whole change.
    QStringList seenAtFirst;
    // Keeps the snapshot from the first signal; later signals would otherwise overwrite it with a
    // state that is complete in any case.
    bool first = true;
    connect(m_model, &QAbstractItemModel::dataChanged, this, [&] {
        if (first)
            seenAtFirst = checkedPaths(m_model);
        first = false;
    });
    QSignalSpy itemChanged(m_model, &QStandardItemModel::itemChanged);
    QTest::keyClick(m_view, Qt::Key_Space);
    // SZ has one stock: its category is checked with it.
    const QStringList expected{u("香港/00700 腾讯控股"), u("上海/股票/600000 浦发银行"), u("深圳/股票"),
                               u("深圳/股票/000001 平安银行")};
    // Equality here means that every check state, parents included, was already written when the
    // first dataChanged went out. 香港, 上海, 上海/股票 and 深圳 are absent because they are only partly
    // checked.
    QCOMPARE(seenAtFirst, expected);
    QCOMPARE(checkedPaths(m_model), expected);
    // Each changed row is told of once: the three rows and five parents (HK, SH and SZ, their stocks).
    QCOMPARE(itemChanged.count(), 3 + 5);
}

void TreeKeyboardTest::checkBoxClickTogglesThatRowOnly()
{
    clickRowWith(m_view, m_model, {u("香港")}, Qt::NoModifier);
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ShiftModifier);
    // The clicked row is one of the three selected. Its box must still act on that row alone,
    // unlike Space, which would set all three.
    clickCheckBox(m_view, find(m_model, {u("香港"), u("09988 阿里巴巴")}));
    QCOMPARE(checkedPaths(m_model), QStringList{u("香港/09988 阿里巴巴")});
    // The clicked row is the selection now, and Space toggles it alone.
    QCOMPARE(selectedTexts(m_view), QStringList{u("09988 阿里巴巴")});
    QTest::keyClick(m_view, Qt::Key_Space);
    QVERIFY(checkedPaths(m_model).isEmpty());
}

void TreeKeyboardTest::spaceDuringASearchChecksWhatIsShown()
{
    m_tree->setSearchText(u("银行"));
    // Read after the search text is set, because the view may then show another model than
    // m_model. Indexes for the view and its selection must come from this one, while check states
    // are read from m_model.
    QAbstractItemModel *shown = m_view->model();
    QAbstractItemModelTester tester(shown);
    m_view->expandAll();
    const QModelIndexList rows =
        shown->match(shown->index(0, 0), Qt::DisplayRole, u("银行"), -1, Qt::MatchContains | Qt::MatchRecursive);
    // The two stocks of 上海 and the one of 深圳. No parent's text contains the search text.
    QCOMPARE(rows.size(), 3);
    // Space needs a current row in the view. The loop then adds rows with Select, which leaves
    // those already selected in place.
    m_view->setCurrentIndex(rows.first());
    for (const QModelIndex &row : rows)
        m_view->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(m_view, Qt::Key_Space);
    QCOMPARE(checkedPaths(m_model),
             (QStringList{u("上海/股票"), u("上海/股票/600000 浦发银行"), u("上海/股票/600036 招商银行"),
                          u("深圳/股票"), u("深圳/股票/000001 平安银行")}));
}

void TreeKeyboardTest::contextMenuActsOnTheRows_data()
{
    QTest::addColumn<bool>("allChecked"); // checkAll() first
    QTest::addColumn<bool>("selectBoth"); // 上期所 and 深圳 selected before the right click on 深圳
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QStringList>("checkedTopRows");
    // Nothing is selected beforehand, so the action has to take the row under the pointer.
    QTest::newRow("check the clicked row") << false << false << QByteArray("checkRowsAction") << QStringList{u("深圳")};
    QTest::newRow("check the selection") << false << true << QByteArray("checkRowsAction")
                                         << QStringList{u("上期所"), u("深圳")};
    // All top rows start checked; unchecking 上期所 and 深圳 leaves the other three.
    QTest::newRow("uncheck the selection")
        << true << true << QByteArray("uncheckRowsAction") << QStringList{u("香港"), u("港期所"), u("上海")};
}

void TreeKeyboardTest::contextMenuActsOnTheRows()
{
    QFETCH(bool, allChecked);
    QFETCH(bool, selectBoth);
    QFETCH(QByteArray, action);
    QFETCH(QStringList, checkedTopRows);
    if (allChecked)
        m_tree->checkAll();
    m_view->collapseAll();
    if (selectBoth) {
        clickRowWith(m_view, m_model, {u("上期所")}, Qt::NoModifier);
        clickRowWith(m_view, m_model, {u("深圳")}, Qt::ControlModifier);
    }
    // 深圳 may already be part of a selection of two. The right click must then keep both rows, or
    // the action would reach only one.
    QMenu *menu = openContextMenu(m_view, m_model, {u("深圳")});
    QVERIFY(menu);
    QVERIFY(trigger(menu, action.constData()));
    QStringList checked;
    // Only top-level rows that are fully checked count; a partly checked one is left out.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->item(r)->checkState() == Qt::Checked)
            checked << m_model->item(r)->text();
    }
    QCOMPARE(checked, checkedTopRows);
}

void TreeKeyboardTest::contextMenuExpandsAndCollapsesASubtree()
{
    m_view->collapseAll();
    QMenu *menu = openContextMenu(m_view, m_model, {u("上海")});
    QVERIFY(trigger(menu, "expandAllBelowAction"));
    QVERIFY(m_view->isExpanded(find(m_model, {u("上海")})->index()));
    QVERIFY(m_view->isExpanded(find(m_model, kShStocks)->index()));
    QVERIFY(m_view->isExpanded(find(m_model, {u("上海"), u("指数")})->index()));
    // A sibling of the clicked row stays closed, which tells this action from expanding the whole
    // tree.
    QVERIFY(!m_view->isExpanded(find(m_model, {u("深圳")})->index()));

    // trigger() closed the first menu, so a new one is opened for the second action.
    menu = openContextMenu(m_view, m_model, {u("上海")});
    QVERIFY(trigger(menu, "collapseAllBelowAction"));
    QVERIFY(!m_view->isExpanded(find(m_model, {u("上海")})->index()));
    // Also below: expanding the market again shows its categories closed.
    m_view->expand(find(m_model, {u("上海")})->index());
    QVERIFY(!m_view->isExpanded(find(m_model, kShStocks)->index()));

    // A row without children has nothing to expand.
    menu = openContextMenu(m_view, m_model, kPufa);
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("expandAllBelowAction"))->isEnabled());
}

void TreeKeyboardTest::copyPutsKeysOnTheClipboard_data()
{
    QTest::addColumn<QList<QStringList>>("selected");
    QTest::addColumn<QList<QStringList>>("checked");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("one instrument") << QList<QStringList>{kPufa} << QList<QStringList>{} << u("600000.SH");
    QTest::newRow("a category: its instruments")
        << QList<QStringList>{kShStocks} << QList<QStringList>{} << u("600000.SH\n600036.SH");
    // The rows are clicked in the order 深圳, 上期所, 上海, but the codes come out as 上期所, 上海, 深圳.
    QTest::newRow("instruments of several markets, in the tree's order")
        << QList<QStringList>{{u("深圳"), u("股票"), u("000001 平安银行")}, {u("上期所"), u("cu2501 沪铜2501")}, kPufa}
        << QList<QStringList>{} << u("cu2501.SHFE\n600000.SH\n000001.SZ");
    QTest::newRow("a market under its own key: HKEX is HKIF")
        << QList<QStringList>{{u("港期所")}} << QList<QStringList>{} << u("HSI2501.HKIF");
    // The click on 香港 checks its two children. The copy lists those instruments and no line for
    // the market itself.
    QTest::newRow("nothing selected: the checked instruments")
        << QList<QStringList>{} << QList<QStringList>{{u("香港")}, kZhaoshang} << u("00700.HK\n09988.HK\n600036.SH");
}

void TreeKeyboardTest::copyPutsKeysOnTheClipboard()
{
    QFETCH(QList<QStringList>, selected);
    QFETCH(QList<QStringList>, checked);
    QFETCH(QString, clipboard);
    for (const QStringList &path : checked)
        clickCheckBox(m_view, find(m_model, path));
    // A click on a check box also selects its row, so the boxes come first and the selection is
    // cleared after them. Otherwise the last checked row would be copied as a selection.
    m_view->clearSelection();
    // The first click starts a new selection and the others add to it with Ctrl. With an empty
    // list nothing is clicked and the selection stays empty.
    for (int i = 0; i < selected.size(); ++i)
        clickRowWith(m_view, m_model, selected.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    QTest::keyClick(m_view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TreeKeyboardTest::pasteChecksCodesAndReportsTheRest()
{
    const int rows = m_model->rowCount();
    QSignalSpy notFound(m_tree.get(), &TC::CStockTreeWidget::sigCodesNotFound);
    // Three codes are known in different spellings: with a market suffix, with a market prefix,
    // and with a leading zero left out, 0700.HK for 00700. The last two are unknown, and the final
    // line break must not count as a further code.
    QGuiApplication::clipboard()->setText(u("600000.SH\nSZ000001\n0700.HK\n999999.XX\n123456\n"));
    QTest::keyClick(m_view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(checkedPaths(m_model),
             (QStringList{u("香港/00700 腾讯控股"), u("上海/股票/600000 浦发银行"), u("深圳/股票"),
                          u("深圳/股票/000001 平安银行")}));
    // One signal covers the whole paste and carries the unknown codes as they were written, in
    // their order.
    QCOMPARE(notFound.count(), 1);
    QCOMPARE(notFound.at(0).at(0).toStringList(), (QStringList{u("999999.XX"), u("123456")}));
    // Unknown codes do not become rows.
    QCOMPARE(m_model->rowCount(), rows);

    // All found: no report.
    QGuiApplication::clipboard()->setText(u("cu2501"));
    QTest::keyClick(m_view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(find(m_model, {u("上期所"), u("cu2501 沪铜2501")})->checkState(), Qt::Checked);
    // The spy keeps counting from the first paste, so still 1 means that the second paste sent
    // nothing.
    QCOMPARE(notFound.count(), 1);
}

void TreeKeyboardTest::menuCopiesAndPastes()
{
    QMenu *menu = openContextMenu(m_view, m_model, kPufa);
    QVERIFY(menu);
    // The keys are shown beside the actions.
    QCOMPARE(menu->findChild<QAction *>(QStringLiteral("copyCodesAction"))->shortcut(),
             QKeySequence(QKeySequence::Copy));
    // init() emptied the clipboard, so there is nothing to paste yet.
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("pasteCodesAction"))->isEnabled());
    // No row was clicked before; the right click on the stock is what makes it the one to copy.
    QVERIFY(trigger(menu, "copyCodesAction"));
    QCOMPARE(QGuiApplication::clipboard()->text(), u("600000.SH"));

    // Set before the next menu opens, so that its paste action is enabled. The comma with a space
    // checks another separator than the line breaks used for Ctrl+V.
    QGuiApplication::clipboard()->setText(u("600036.SH, 999.XX"));
    QSignalSpy notFound(m_tree.get(), &TC::CStockTreeWidget::sigCodesNotFound);
    menu = openContextMenu(m_view, m_model, QStringList());
    // The menu was opened below the rows, so it has no row to check, yet pasting still works.
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("checkRowsAction"))->isEnabled());
    QVERIFY(trigger(menu, "pasteCodesAction"));
    QCOMPARE(checkedPaths(m_model), QStringList{u("上海/股票/600036 招商银行")});
    QCOMPARE(notFound.count(), 1);
    QCOMPARE(notFound.at(0).at(0).toStringList(), QStringList{u("999.XX")});
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TreeKeyboardTest)
#include "tst_treekeyboard.moc"
