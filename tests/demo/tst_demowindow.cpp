// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The demo window driven as a user drives it: buttons, text fields, check
// boxes and the theme switch, checked against the tree and what the window
// reports in its log, result lines and status line.
#include "FormulaNameDialogDriver.h"
#include "TextTyping.h"
#include "RowContrast.h"
#include "SampleDemoWindow.h"
#include "TreeFixture.h"

#include <DemoMainWindow.h>
#include <DemoStartup.h>
#include <IntegratorPage.h>
#include <PickedInstruments.h>
#include <PickerPage.h>
#include <ElidedLabel.h>
#include <DragListColumn.h>
#include <FormulaNameLauncher.h>
#include <InstrumentPicker.h>
#include <TreeControlsPanel.h>
#include <TreeReadBack.h>
#include <UserInput.h>

#include <CDragableList.h>
#include <CScrollDragListWidget.h>
#include <CStockTreeSearchField.h>
#include <CStandScrollBar.h>
#include <CStyleSheetCenter.h>
#include <CUiResource.h>
#include <CConfigurationPaths.h>
#include <RPCHistoryDataParamD.h>

#include <QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <functional>
#include <memory>

using namespace TreeFixture;

// Every test starts with a fresh window on the integrator page, built by init() and destroyed by
// cleanup(). The tests operate widgets through child() and click(), which find them by object
// name, then compare the tree model, the event log and the labels. The status line is recomputed
// later, from the event loop, so settle() has to come between an action and a check of status().
// The theme is a process-wide singleton, which is why cleanup() resets it.
class DemoWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysFromTextSkipsBlankLinesAndLineEnds_data();
    void keysFromTextSkipsBlankLinesAndLineEnds();
    void checkByKeyChecksRowsAndShowsNewRows();
    void filterBoxRebuildsTreeAndLogsPreviousFilter_data();
    void filterBoxRebuildsTreeAndLogsPreviousFilter();
    void clickOnCheckBoxIsLoggedWithItsRow();
    void readBackListsCheckedCodesPerCategoryAndMarket();
    void historyRequestListsCheckedContractsPerSection();
    void historyRequestWithNothingCheckedAnswersFalse();
    void pickerAddsInstrumentThatReadBackResolves();
    void addDataAndClearButtonsChangeOnlyTheirRows();
    void customMarketsReplaceTheTree();
    void themeSwitchRestylesTreeThroughToolkit();
    void windowsOfTheirOwnFollowTheTheme_data();
    void windowsOfTheirOwnFollowTheTheme();

    void dragListBarFollowsPanelHeightAfterResize_data();
    void dragListBarFollowsPanelHeightAfterResize();
    void draggingAnEntryMovesItAndIsLogged();
    void formulaNameDialogShowsAcceptedName();
    void formulaNameDialogRefusesNameAndCancels();

    void tradersWindowOpensWithTheFocusInTheSearchField_data();
    void tradersWindowOpensWithTheFocusInTheSearchField();
    void pickerSaysWhatToDoWhenThereIsNothingToShow();

private:
    // Returns null when no descendant has both this name and this type, so the object names in the
    // window are part of what these tests rely on.
    template<typename T> T *child(const char *name) const { return m_window->findChild<T *>(QLatin1String(name)); }
    void click(const char *button);
    QStandardItemModel *treeModel() const { return model(*m_window->tree()); }
    QTreeView *treeView() const { return view(*m_window->tree()); }
    QString logText() const { return m_window->eventLog()->toPlainText(); }
    // Takes the full text, since the label itself may show a shortened one.
    QString status() const { return child<ElidedLabel>("statusLine")->fullText(); }
    void settle();
    /** Sets the panel's height by moving the splitter handle's position. */
    void setPanelHeight(int height);
    /** Triggers the dialog action and runs @p action inside the dialog; returns exec()'s result. */
    int runFormulaDialog(const std::function<void(TC::CInputFormulaNameDialog &)> &action);

    // Owned by the fixture: init() fills it and cleanup() empties it. A test may empty it earlier,
    // as the trader's window test does.
    std::unique_ptr<DemoMainWindow> m_window;
};

void DemoWindowTest::initTestCase()
{
    // Makes the pointer type known to the meta-type system at run time, as is needed to carry it
    // in a queued signal or a recorded signal argument.
    qRegisterMetaType<QStandardItem *>();
    // Set once, before init() builds the first window, so that the toolkit's configuration comes
    // from the source tree and not from the working directory.
    CConfigurationPaths::setBaseDirectory(TC_DEMO_SOURCE_DIR "/data");
}

void DemoWindowTest::init()
{
    QString error;
    // A failure here makes QtTest skip the test function, so the tests can use m_window without
    // checking it.
    QVERIFY2(TestSupport::openSampleDemoWindow(m_window, &error), qPrintable(error));
    m_window->showPage(DemoMainWindow::eIntegratorPage);
    // Showing the page may need some turns of the event loop, so this keeps trying until the page
    // is visible or the time limit ends the test.
    QTRY_VERIFY(m_window->integratorPage()->isVisible());
    settle();
}

void DemoWindowTest::cleanup()
{
    // The window goes first, so the theme change below no longer reaches it. Without that reset, a
    // test that ends in the dark theme would hand it on to the next one.
    m_window.reset();
    CSingletonT<CUiResource>::instance()->setTheme(CUiResource::eThemeLight);
}

void DemoWindowTest::click(const char *button)
{
    auto *b = child<QPushButton>(button);
    // Leaves only this helper when the button is missing. The failure is recorded, but the calling
    // test goes on with its next line.
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void DemoWindowTest::settle()
{
    // The read-backs are recomputed once per event-loop turn.
    QCoreApplication::processEvents();
    // The second pass handles what was posted while the first was running.
    QCoreApplication::processEvents();
}

void DemoWindowTest::keysFromTextSkipsBlankLinesAndLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("empty") << QString() << QStringList();
    // A line of blanks counts as empty and gives no key.
    QTest::newRow("blank lines") << QStringLiteral("\n  \nSH\n\n") << QStringList{QStringLiteral("SH")};
    // The carriage return and the blanks before it are trimmed, or the key would not equal the
    // row's text.
    QTest::newRow("CRLF and trailing blanks")
        << u("600000 浦发银行\r\n指数  \r\n") << QStringList{u("600000 浦发银行"), u("指数")};
    // Leading blanks go, but the one between code and name stays because it is part of the row's
    // text.
    QTest::newRow("inner space kept") << u("  00700 腾讯控股") << QStringList{u("00700 腾讯控股")};
}

void DemoWindowTest::keysFromTextSkipsBlankLinesAndLineEnds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QCOMPARE(TreeControlsPanel::keysFromText(text).toList(), keys);
}

void DemoWindowTest::checkByKeyChecksRowsAndShowsNewRows()
{
    // Four kinds of key: a market code, a category below that market, the full text of an
    // instrument row and a text that no row has. The empty line between them is not a key.
    child<QPlainTextEdit>("checkKeysEdit")->setPlainText(u("SH\n指数\n600036 招商银行\n\n830799 艾融软件\n"));
    click("setItemCheckedButton");

    QStandardItemModel *m = treeModel();
    QCOMPARE(find(m, {u("上海证券交易所"), u("指数")})->checkState(), Qt::Checked);
    // The category key applies to the market named before it: SH followed by 指数 leaves the
    // category of the same name under Shenzhen alone.
    QCOMPARE(find(m, {u("深圳证券交易所"), u("指数")})->checkState(), Qt::Unchecked);
    QCOMPARE(find(m, {u("上海证券交易所"), u("股票"), u("600036 招商银行")})->checkState(), Qt::Checked);
    // The key SH by itself does not check the whole market. The row is partially checked because
    // just some of the rows below it are.
    QCOMPARE(find(m, {u("上海证券交易所")})->checkState(), Qt::PartiallyChecked);
    // The key that named no row became a checked row at the end, and the panel says so.
    QCOMPARE(m->item(m->rowCount() - 1)->text(), u("830799 艾融软件"));
    QCOMPARE(m->item(m->rowCount() - 1)->checkState(), Qt::Checked);
    QCOMPARE(child<QLabel>("newRowsLabel")->text(), u("新行: 830799 艾融软件"));
    // The log counts 4 keys for five lines of text, as the blank line was dropped.
    QVERIFY(logText().contains(u("setItemChecked(4 个键) → 新行: 830799 艾融软件")));

    // A second call whose keys all match must replace the message about the new row.
    child<QPlainTextEdit>("checkKeysEdit")->setPlainText(u("600000 浦发银行"));
    click("setItemCheckedButton");
    QCOMPARE(child<QLabel>("newRowsLabel")->text(), u("全部匹配，无新行"));
}

void DemoWindowTest::filterBoxRebuildsTreeAndLogsPreviousFilter_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("outlineOfTopTwoLevels");
    QTest::newRow("stocks") << int(TC::eFilterStock)
                            << u("[ ] 上海证券交易所\n  [ ] 股票\n[ ] 深圳证券交易所\n  [ ] 股票");
    QTest::newRow("stocks with expired")
        << int(TC::eFilterStockWithExpired)
        << u("[ ] 上海证券交易所\n  [ ] 股票\n  [ ] 过期股票\n[ ] 深圳证券交易所\n  [ ] 股票\n  [ ] 过期股票");
    // Hong Kong has no category rows, so its line stands alone once the test has dropped the
    // instruments.
    QTest::newRow("stocks with HK") << int(
        TC::eFilterStockWithHK) << u("[ ] 香港联交所\n[ ] 上海证券交易所\n  [ ] 股票\n[ ] 深圳证券交易所\n  [ ] 股票");
}

void DemoWindowTest::filterBoxRebuildsTreeAndLogsPreviousFilter()
{
    QFETCH(int, filter);
    QFETCH(QString, outlineOfTopTwoLevels);
    // Created after init() has built the first tree, so it counts just the rebuild that the filter
    // causes.
    QSignalSpy built(m_window->tree(), &TC::CStockTreeWidget::sigCreateTreeFinsh);
    m_window->controls()->selectFilter(TC::EStockListFilterType(filter));
    QCOMPARE(built.count(), 1);

    // HK's instruments hang directly under it; keep only category rows at level 1.
    QStringList lines;
    // An outline line at level 1 has two blanks of indent and the four characters "[ ] ", so
    // mid(6) is the row's text. "00700 腾讯控股" contains a space and is dropped; "股票" has none and is
    // kept.
    for (const QString &line : outline(treeModel(), 1).split(QLatin1Char('\n')))
        if (!line.startsWith(QStringLiteral("  ")) || !line.mid(6).contains(QLatin1Char(' ')))
            lines << line;
    QCOMPARE(lines.join(QLatin1Char('\n')), outlineOfTopTwoLevels);
    QVERIFY(logText().contains(
        QStringLiteral("setFilterID(%1) → 原值 eFilterAll; reload()").arg(TreeControlsPanel::filterName(filter))));

    // Going back shows that the log's previous value is the filter just left and not a fixed text.
    m_window->controls()->selectFilter(TC::eFilterAll);
    QVERIFY(logText().contains(
        QStringLiteral("setFilterID(eFilterAll) → 原值 %1").arg(TreeControlsPanel::filterName(filter))));
    QCOMPARE(treeModel()->rowCount(), 7);
    settle();
    // Three trees but two signals: the window's first build raises the tree count without being
    // counted as a signal, and the two filter changes raise both. Programmatic changes count no
    // item click.
    QVERIFY2(status().startsWith(QStringLiteral("建树 3 次 · sigCreateTreeFinsh ×2 · sigItemClicked ×0")),
             qPrintable(status()));
}

void DemoWindowTest::clickOnCheckBoxIsLoggedWithItsRow()
{
    QStandardItem *row = find(treeModel(), {u("香港联交所"), u("00700 腾讯控股")});
    // Clicks the box in the view instead of setting the item's state, so that the signal for a
    // user's click is emitted.
    clickCheckBox(treeView(), row);
    QCOMPARE(row->checkState(), Qt::Checked);
    QVERIFY(logText().contains(u("信号 sigItemClicked (第 1 次) 行: 00700 腾讯控股")));
    // The log line above is written at once, while the status line needs the event loop first.
    settle();
    QVERIFY2(status().contains(u("sigItemClicked ×1 · 最近: sigItemClicked")), qPrintable(status()));
    QVERIFY2(status().contains(u("香港联交所 1/68: 00700")), qPrintable(status()));
}

void DemoWindowTest::readBackListsCheckedCodesPerCategoryAndMarket()
{
    // SZ with 指数 checks a whole category; the other two name single instruments and are found in
    // their own markets although SZ stands before them.
    QVector<QString> keys{QStringLiteral("SZ"), u("指数"), u("00005 汇丰控股"), u("600000 浦发银行")};
    m_window->tree()->setItemChecked(keys);
    const QVector<TreeReadBack::Group> groups = TreeReadBack(m_window->tree()).checkedGroups();
    QCOMPARE(groups.size(), 3);
    // Groups follow the order of the tree, not of the keys: Hong Kong comes first although its key
    // was third. Its label has no category part, as its instruments hang directly under the
    // market.
    QCOMPARE(groups[0].label, u("香港联交所"));
    QCOMPARE(groups[0].codes, QStringList{QStringLiteral("00005")});
    QCOMPARE(groups[1].label, u("上海证券交易所 › 股票"));
    QCOMPARE(groups[1].codes, QStringList{QStringLiteral("600000")});
    QCOMPARE(groups[2].label, u("深圳证券交易所 › 指数"));
    // The whole category was checked, so the number of codes must equal the number of its rows.
    QCOMPARE(groups[2].codes.size(), groups[2].rows);
    QCOMPARE(groups[2].codes.first(), QStringLiteral("399001"));
    // With a limit of 2, three entries give the first two and a count of the rest, here 1.
    QCOMPARE(TreeReadBack::abbreviate({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2),
             QStringLiteral("a, b … (+1)"));
}

void DemoWindowTest::historyRequestListsCheckedContractsPerSection()
{
    // The tree has no futures contracts until this button adds them below their own root row.
    click("addItemFutContractsButton");
    QStandardItemModel *m = treeModel();
    const QString root = TreeReadBack::historyRootText();
    // Checking the market row takes all its contracts along, which is why the request below lists
    // seven codes for CZCE but one for SHFE.
    clickCheckBox(treeView(), find(m, {root, QStringLiteral("CZCE")}));
    clickCheckBox(treeView(), find(m, {root, QStringLiteral("SHFE"), QStringLiteral("cu2401")}));
    QCOMPARE(find(m, {root})->checkState(), Qt::PartiallyChecked);

    click("requestHistoryButton");
    const QString shown = child<QLabel>("historyRequestLabel")->text();
    QVERIFY2(shown.contains(QStringLiteral("reqHistoryFutContracts() = true")), qPrintable(shown));
    QVERIFY2(shown.contains(u("2 个市场")), qPrintable(shown));
    // Sections in file order, each with its checked codes in file order.
    const QString shfe = QStringLiteral("markets/stockLists  SHFE: cu2401");
    const QString czce = QStringLiteral("markets/stockLists  CZCE: SR401, SR405, CF401, TA401, MA401, FG401, SA401");
    // The line end right after the code proves that cu2401 is the last entry of its section, so no
    // unchecked contract has slipped in.
    QVERIFY2(logText().contains(shfe + QLatin1Char('\n')), qPrintable(logText()));
    // CZCE was clicked first but must come second. If its line were missing, indexOf() would give
    // -1 and the check would fail as well.
    QVERIFY2(logText().indexOf(czce) > logText().indexOf(shfe), qPrintable(logText()));

    // A request built by hand, without a tree: markets and stockLists run in parallel, so the list
    // at index 0 belongs to the market at index 0.
    RPCHistoryDataParamD param;
    param.markets.push_back("SH");
    param.stockLists.push_back({"600000", "600036"});
    QCOMPARE(TreeReadBack::describeRequest(param), QStringList{QStringLiteral("SH: 600000, 600036")});
}

void DemoWindowTest::historyRequestWithNothingCheckedAnswersFalse()
{
    // The first of two cases that answer false: the contract rows do not exist yet. In the second,
    // at the end, they exist but are unchecked.
    click("requestHistoryButton");
    QVERIFY(
        child<QLabel>("historyRequestLabel")->text().startsWith(QStringLiteral("reqHistoryFutContracts() = false")));
    click("addItemFutContractsButton");
    click("checkAllButton");
    click("requestHistoryButton");
    QVERIFY(child<QLabel>("historyRequestLabel")->text().contains(u("7 个市场")));
    click("unCheckAllButton");
    click("requestHistoryButton");
    QVERIFY(
        child<QLabel>("historyRequestLabel")->text().startsWith(QStringLiteral("reqHistoryFutContracts() = false")));
}

void DemoWindowTest::pickerAddsInstrumentThatReadBackResolves()
{
    InstrumentPicker *picker = m_window->controls()->picker();
    // Typing would otherwise add to whatever text the picker already holds.
    picker->lineEdit()->clear();
    QTest::keyClicks(picker->lineEdit(), QStringLiteral("IF2506"));
    QVERIFY(picker->currentRecord());
    QCOMPARE(picker->currentRecord()->instrumentCode, std::string("IF2506"));
    click("addItemButton");
    click("addItemButton"); // the same instrument key adds no second row

    QStandardItemModel *m = treeModel();
    // The tree starts with 7 top rows, so one added row makes 8 and is found at index 7.
    QCOMPARE(m->rowCount(), 8);
    QCOMPARE(m->item(7)->text(), u("IF2506 沪深300股指2506"));
    QCOMPARE(m->item(7)->checkState(), Qt::Checked);
    settle();
    QVERIFY2(status().contains(QStringLiteral("getAddStockDetailList: IF2506.IF")), qPrintable(status()));

    // A code that two markets use names no single instrument.
    picker->lineEdit()->setText(QStringLiteral("000001"));
    // Without a single matching record the button must add nothing and say why in the log.
    QVERIFY(!picker->currentRecord());
    click("addItemButton");
    QCOMPARE(m->rowCount(), 8);
    QVERIFY(logText().contains(u("addItem: \"000001\" 不是列表中唯一的合约")));
    // The text in full, with name and market, settles which of the two instruments is meant.
    picker->lineEdit()->setText(u("000001 平安银行 · SZ"));
    QCOMPARE(picker->currentRecord()->marketCode, std::string("SZ"));

    // Suggestions match as the tree's search does: pinyin initials too.
    picker->lineEdit()->clear();
    // Three initials may fit several names, so the list is only searched for the expected one. The
    // fourth, H, leaves a single suggestion, which is then compared exactly.
    QTest::keyClicks(picker->lineEdit(), QStringLiteral("pfy"));
    QVERIFY2(picker->suggestions().contains(u("600000 浦发银行 · SH")),
             qPrintable(picker->suggestions().join(u(", "))));
    QTest::keyClick(picker->lineEdit(), Qt::Key_H);
    QCOMPARE(picker->suggestions(), QStringList{u("600000 浦发银行 · SH")});
}

void DemoWindowTest::addDataAndClearButtonsChangeOnlyTheirRows()
{
    auto *edit = child<QLineEdit>("dataEdit");
    edit->setText(u("自选股"));
    click("addDataButton");
    QVERIFY(m_window->controls()->picker()->selectByPrefix(QStringLiteral("600519")));
    click("addItemButton");
    QStandardItemModel *m = treeModel();
    // Seven rows from the start, the data row at index 7 and the instrument at index 8.
    QCOMPARE(m->rowCount(), 9);
    settle();
    QVERIFY2(status().contains(u("getAddDataList: 自选股")), qPrintable(status()));

    // Unchecking through addData keeps the row but drops it from the read-back.
    QTest::mouseClick(child<QCheckBox>("dataCheckedBox"), Qt::LeftButton);
    // The same text a second time finds its row and changes the check state; the count stays at 9.
    click("addDataButton");
    QCOMPARE(m->rowCount(), 9);
    QCOMPARE(m->item(7)->checkState(), Qt::Unchecked);
    settle();
    // With no checked data row left, the whole entry disappears from the status line, label
    // included.
    QVERIFY(!status().contains(QStringLiteral("getAddDataList")));

    click("clearAddDataButton");
    QCOMPARE(m->rowCount(), 8);
    // The instrument moved up from index 8 to 7, so the first button removed the data row and
    // nothing else.
    QCOMPARE(m->item(7)->text(), u("600519 贵州茅台"));
    click("clearAddItemButton");
    QCOMPARE(m->rowCount(), 7);
}

void DemoWindowTest::customMarketsReplaceTheTree()
{
    // One market code per line. XX is a code without a known name, and its row then shows the bare
    // code.
    child<QPlainTextEdit>("customMarketsEdit")->setPlainText(QStringLiteral("SH\nBJ\nXX\nIB\nWI\n"));
    QSignalSpy built(m_window->tree(), &TC::CStockTreeWidget::sigCreateTreeFinsh);
    click("setCustomMarketsButton");
    // Setting custom markets replaces the rows without announcing a finished tree; the reload
    // below does announce it.
    QCOMPARE(built.count(), 0);
    QCOMPARE(outline(treeModel()),
             u("[ ] SH 上海证券交易所\n[ ] BJ 北京证券交易所\n[ ] XX\n[ ] IB 银行间\n[ ] WI WIND指数"));
    click("reloadButton");
    QCOMPARE(built.count(), 1);
    // The reload drops the custom markets and restores the usual seven rows.
    QCOMPARE(treeModel()->rowCount(), 7);
}

void DemoWindowTest::themeSwitchRestylesTreeThroughToolkit()
{
    const QString light = treeView()->styleSheet();
    QCOMPARE(light, CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
    // The host's sheet is the application's, for tooltips and pop-ups too.
    const QString windowLight = qApp->styleSheet();

    m_window->darkThemeAction()->trigger();
    QCOMPARE(CSingletonT<CUiResource>::instance()->theme(), CUiResource::eThemeDark);
    // Comparing with the style centre proves that the tree has the toolkit's current sheet; the
    // next line proves that this sheet differs from the light one.
    QCOMPARE(treeView()->styleSheet(), CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
    QVERIFY(treeView()->styleSheet() != light);
    QVERIFY(qApp->styleSheet() != windowLight);
    QVERIFY(logText().contains(QStringLiteral("CUiResource::setTheme(eThemeDark)")));
    // The dark background really reaches the pixels of the tree.
    const QImage shot = treeView()->viewport()->grab().toImage();
    // Three pixels in from the bottom right corner, away from the row texts at the left, so that
    // the pixel shows plain background.
    QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3),
             CSingletonT<CUiResource>::instance()->color(QStringLiteral("background")));

    // The action toggles, so a second trigger must bring back exactly the sheets from before.
    m_window->darkThemeAction()->trigger();
    QCOMPARE(treeView()->styleSheet(), light);
    QCOMPARE(qApp->styleSheet(), windowLight);
}

void DemoWindowTest::setPanelHeight(int height)
{
    QSplitter *splitter = m_window->dragListColumn()->splitter();
    // Keeps the sum of both parts, so that the splitter has no reason to redistribute the sizes it
    // is given.
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({height, total - height});
    // The layout may apply the new sizes later, hence the retry. The bar's information line then
    // needs settle() to catch up.
    QTRY_COMPARE(m_window->dragListColumn()->panel()->height(), height);
    settle();
}

void DemoWindowTest::dragListBarFollowsPanelHeightAfterResize_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("barLine");
    // 24-pixel rows; the bar shows once the content is taller than the panel less 92.
    QTest::newRow("short list") << 10 << 400 << u("滚动条隐藏: 内容高 ≤ 面板高 − 92 = 308");
    // 13 rows are 312 pixels, just above 308. Both ends of the range are content less panel
    // height, 312 - 400 = -88. For 100 rows the upper end is 2400 - 400 = 2000, and the page step
    // is the 308 of the allowance.
    QTest::newRow("just taller than the allowance")
        << 13 << 400 << u("滚动条显示: 内容高 > 面板高 − 92 = 308\n范围 -88–-88 · 页步 308 · 值 -88");
    QTest::newRow("long list") << 100 << 400
                               << u("滚动条显示: 内容高 > 面板高 − 92 = 308\n范围 0–2000 · 页步 308 · 值 0");
}

void DemoWindowTest::dragListBarFollowsPanelHeightAfterResize()
{
    QFETCH(int, entries);
    QFETCH(int, height);
    QFETCH(QString, barLine);
    DragListColumn *column = m_window->dragListColumn();
    child<QSpinBox>("dragListCountBox")->setValue(entries);
    QCOMPARE(column->list()->count(), entries);
    setPanelHeight(height);
    const QString info = child<QLabel>("dragListBarInfo")->text();
    QCOMPARE(info, u("面板高 %1 · 内容高 %2\n").arg(height).arg(entries * 24) + barLine);
    // Asks for visibility relative to the panel, so the answer does not depend on whether the
    // panel itself is on the screen.
    QCOMPARE(column->scrollBar()->isVisibleTo(column->panel()), barLine.contains(u("显示")));

    // Refilling leaves the bar as the last resize left it; the next resize fits it.
    const bool shownBefore = column->scrollBar()->isVisibleTo(column->panel());
    // Picks a count on the other side of the limit: the long list becomes short and the other two
    // become long, so a bar that reacted to the refill would be noticed.
    child<QSpinBox>("dragListCountBox")->setValue(entries == 100 ? 5 : 100);
    settle();
    QCOMPARE(column->scrollBar()->isVisibleTo(column->panel()), shownBefore);
    // The height must differ from before or there is no resize. At 390 the allowance is 298: 5
    // rows with 120 pixels hide the bar, and 100 rows with 2400 show it.
    setPanelHeight(height - 10);
    QCOMPARE(column->scrollBar()->isVisibleTo(column->panel()), entries != 100);
}

void DemoWindowTest::draggingAnEntryMovesItAndIsLogged()
{
    CDragableList *list = m_window->dragListColumn()->list();
    QCOMPARE(list->item(0), u("600000 浦发银行 · SH"));
    const QString moved = list->item(1);
    const int row = list->rowHeight();
    const int x = list->width() / 2;
    // Sent to the list directly: QTest moves the cursor, and the list lies
    // beyond the offscreen platform's 800 by 600 screen.
    UserInput::pressAndMove(list, QPoint(x, row + row / 2), QPoint(x, row * 4));
    UserInput::release(list, QPoint(x, row * 4));
    QCOMPARE(list->item(3), moved);
    QVERIFY2(logText().contains(QStringLiteral("CDragableList::sigItemMoved(1, 3): ") + moved), qPrintable(logText()));
}

int DemoWindowTest::runFormulaDialog(const std::function<void(TC::CInputFormulaNameDialog &)> &action)
{
    // Has to be queued before open(), which blocks until the dialog closes. The timer then fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, m_window.get(), [this, action] {
        auto *dialog = static_cast<TC::CInputFormulaNameDialog *>(
            m_window->findChild<QDialog *>(QStringLiteral("formulaNameDialog")));
        // A failed check leaves just this function object. The dialog stays open then, and the
        // watchdog below closes it.
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        action(*dialog);
    });
    // A dialog that the action left open ends the test instead of hanging it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, m_window.get(), [this] {
        // The result -100 differs from the 0 and 1 that the tests expect. The timer is a local
        // object, so it cannot fire any more once the dialog has returned.
        if (auto *dialog = m_window->findChild<QDialog *>(QStringLiteral("formulaNameDialog")))
            dialog->done(-100);
    });
    watchdog.start(5000);
    return m_window->formulaNameLauncher()->open();
}

void DemoWindowTest::formulaNameDialogShowsAcceptedName()
{
    // Checks that fail inside the action do not end the outer test at once, but the dialog result
    // compared afterwards would then be wrong too.
    const int result = runFormulaDialog([](TC::CInputFormulaNameDialog &dialog) {
        FormulaNameDialogDriver driver(dialog);
        QVERIFY(driver.complete());
        QCOMPARE(driver.nameEdit->text(), u("MA交叉_5_20"));
        TestSupport::replaceText(driver.nameEdit, u("均线_5"));
        QVERIFY(driver.okButton->isEnabled());
        QTest::mouseClick(driver.okButton, Qt::LeftButton);
    });
    QCOMPARE(result, 1);
    QCOMPARE(child<QLabel>("formulaNameResult")->text(), u("公式名称: 均线_5"));
    QVERIFY(logText().contains(u("CInputFormulaNameDialog::exec() = 1 (Accepted), getText() = \"均线_5\"")));

    // The next dialog starts from the name accepted last.
    runFormulaDialog([](TC::CInputFormulaNameDialog &dialog) {
        QCOMPARE(dialog.getText(), u("均线_5"));
        dialog.reject();
    });
}

void DemoWindowTest::formulaNameDialogRefusesNameAndCancels()
{
    const int result = runFormulaDialog([](TC::CInputFormulaNameDialog &dialog) {
        FormulaNameDialogDriver driver(dialog);
        QVERIFY(driver.complete());
        // The hyphen makes the name unacceptable. The refusal has to show in two places at once,
        // the disabled OK button and the tip, before the dialog is cancelled.
        TestSupport::replaceText(driver.nameEdit, u("MA交叉-5日"));
        QVERIFY(!driver.okButton->isEnabled());
        QVERIFY(FormulaNameDialogDriver::tipShown());
        QCOMPARE(FormulaNameDialogDriver::tipText(), refusedNameTip());
        QTest::mouseClick(driver.cancelButton, Qt::LeftButton);
    });
    QCOMPARE(result, 0);
    // A cancelled dialog replaces the result line as well, instead of leaving an older name there.
    QCOMPARE(child<QLabel>("formulaNameResult")->text(), u("公式名称: 已取消"));
    QVERIFY(logText().contains(u("CInputFormulaNameDialog::exec() = 0 (Rejected)")));
}

void DemoWindowTest::windowsOfTheirOwnFollowTheTheme_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("tooltip") << QStringLiteral("tooltip");
    QTest::newRow("completer pop-up") << QStringLiteral("completer");
    QTest::newRow("combo box list") << QStringLiteral("combo");
}

// Tooltips and pop-up lists are windows without a parent in the main
// window: in the dark theme they are dark too, with light text.
void DemoWindowTest::windowsOfTheirOwnFollowTheTheme()
{
    QFETCH(QString, window);
    // The theme is left dark at the end; cleanup() switches it back.
    m_window->darkThemeAction()->trigger();
    InstrumentPicker *picker = m_window->controls()->picker();
    QWidget *shown = nullptr;
    if (window == QLatin1String("tooltip")) {
        QToolTip::showText(picker->mapToGlobal(QPoint(4, 4)), QStringLiteral("提示 · 深色"), picker);
        // QToolTip gives no access to its window, so it is found among the top-level widgets by
        // the name of Qt's internal class.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("QTipLabel") && w->isVisible())
                shown = w;
        }
    } else if (window == QLatin1String("completer")) {
        picker->lineEdit()->clear();
        // Real key presses are needed, because the completer opens its list for typed text and not
        // for text set by the program.
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("600"));
        shown = picker->completer()->popup();
    } else {
        picker->showPopup();
        shown = picker->view();
    }
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    const QImage image = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = RowContrast::dominantColour(image, QRect(QPoint(0, 0), shown->size()));
    // Dark: far from the light theme's white, close to the dark theme's colours.
    QVERIFY2(RowContrast::luminance(background) < 0.1, qPrintable(QColor(background).name()));
    QVERIFY2(RowContrast::inkContrast(image, QRect(QPoint(0, 0), shown->size()), background) >= 4.5,
             qPrintable(QColor(background).name()));
    // Each window is closed in its own way, so that it does not stay open into the next row of
    // data.
    if (window == QLatin1String("tooltip"))
        QToolTip::hideText();
    else if (window == QLatin1String("combo"))
        picker->hidePopup();
    else
        shown->hide();
}

void DemoWindowTest::tradersWindowOpensWithTheFocusInTheSearchField_data()
{
    QTest::addColumn<bool>("loadLater");
    QTest::newRow("built on loaded data") << false;
    QTest::newRow("shown first, as the demo starts") << true;
}

// The trader's window: the picker alone, the integrator's page and tools
// hidden, and a code typed at once goes into the search field.
void DemoWindowTest::tradersWindowOpensWithTheFocusInTheSearchField()
{
    QFETCH(bool, loadLater);
    // Removes the window from init() first, so that it cannot compete for activation and focus.
    // cleanup() copes with the empty pointer.
    m_window.reset();
    std::unique_ptr<DemoMainWindow> window;
    if (loadLater) {
        // This constructor builds the window without instruments; DemoStartup::run() then loads
        // the file. The clock must already be running when it is passed on.
        window = std::make_unique<DemoMainWindow>(DemoMainWindow::LoadLater());
        window->fitToScreen();
        QElapsedTimer clock;
        clock.start();
        DemoStartup::Marks marks;
        QString error;
        QVERIFY2(DemoStartup::run(*window, QStringLiteral(TC_DEMO_SOURCE_DIR "/data/instruments.json"), clock, &marks,
                                  &error),
                 qPrintable(error));
    } else {
        window = std::make_unique<DemoMainWindow>(QStringLiteral("sample"));
        window->fitToScreen();
        window->show();
    }
    // As a window manager gives a new window the keyboard.
    window->activateWindow();
    // Without an active window focusWidget() may be null, and the checks below would say nothing
    // about the field.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TC::CStockTreeSearchField *field = window->pickerPage()->searchField();
    QCOMPARE(QApplication::focusWidget(), field->lineEdit());
    // The keys go to whatever has the focus, not to the field by name, as they would for a user
    // who starts typing at once.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("600036"));
    QCOMPARE(field->text(), QStringLiteral("600036"));
    // The typed text must also have reached the tree's search, not just the field.
    QCOMPARE(window->pickerPage()->tree()->searchText(), QStringLiteral("600036"));

    QTabWidget *pages = window->pages();
    QVERIFY(!pages->tabBar()->isVisible());
    QVERIFY(!pages->isTabVisible(DemoMainWindow::eIntegratorPage));
    QVERIFY(!window->darkThemeAction()->isVisible());
    QVERIFY(!window->formulaNameLauncher()->action()->isVisible());
    // For integrators all of it comes back.
    window->setIntegratorMode(true);
    QVERIFY(pages->tabBar()->isVisible());
    QVERIFY(pages->isTabVisible(DemoMainWindow::eIntegratorPage));
    QCOMPARE(pages->tabText(DemoMainWindow::eIntegratorPage), u("接口面板"));
    QVERIFY(window->darkThemeAction()->isVisible());
    QVERIFY(window->formulaNameLauncher()->action()->isVisible());
}

// Nothing picked yet, and no match for the search: the page says what to do;
// a pick made from the keyboard replaces the hint by the list.
void DemoWindowTest::pickerSaysWhatToDoWhenThereIsNothingToShow()
{
    // Undoes the choice of init(), which opens the integrator page, so that the trader's page is
    // on show.
    m_window->setIntegratorMode(false);
    PickerPage *page = m_window->pickerPage();
    QTRY_VERIFY(page->isVisible());
    QVERIFY(page->nothingPickedHint()->isVisible());
    // The list stays, empty, for a screen reader to find.
    QVERIFY(page->pickedPanel()->isVisible());
    QVERIFY(!page->noMatchHint()->isVisible());

    QLineEdit *edit = page->searchField()->lineEdit();
    // A text that matches no instrument. The hint has to quote it, so that the user sees what was
    // searched for.
    QTest::keyClicks(edit, QStringLiteral("zzzq"));
    QVERIFY(page->noMatchHint()->isVisible());
    QVERIFY2(page->noMatchHint()->text().contains(QStringLiteral("zzzq")), qPrintable(page->noMatchHint()->text()));
    // Escape has to empty the field as well as hide the hint, or the code typed next would be
    // appended to "zzzq".
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!page->noMatchHint()->isVisible());

    QTest::keyClicks(edit, QStringLiteral("600036"));
    QTreeView *view = page->tree()->view();
    // The keys go to the search field but move the current row of the tree. Other rows may come
    // before the instrument, hence the loop. Its limit of 20 steps turns a row that is never
    // reached into a failure below instead of a hang.
    for (int i = 0; i < 20 && view->currentIndex().data().toString() != u("600036 招商银行"); ++i)
        QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);
    // The list of picked instruments may follow the key press with a delay, so the comparison is
    // retried.
    QTRY_COMPARE(page->picked()->texts(), QStringList{u("600036 招商银行")});
    QVERIFY(!page->nothingPickedHint()->isVisible());
    QVERIFY(page->pickedPanel()->isVisible());
}

QTEST_MAIN(DemoWindowTest)
#include "tst_demowindow.moc"
