// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The expired-contracts node read from "../config/HistoryContracts.ini" and the history request.
#include "ContractsFile.h"
#include "TreeSuite.h"

#include <RPCHistoryDataParamD.h>

using namespace TreeFixture;
using TC::CStockTreeWidget;

namespace {

// Tests the tree's node for expired contracts, whose sections and codes come from a file, and the
// history request filled from its checked codes. Before each test a file with three sections is
// written, which the test may rewrite or remove. The test then builds the tree and calls
// addItemFutContracts, which reads the file and adds the node. Checks are set by clicks or
// directly on the items. reqHistoryFutContracts then tells whether there is anything to ask for,
// and fillHistroyFutContractsParam adds it to a parameter object.
const char kRootText[] = "过期/退市/申万指数合约";

// The request holds std::string, so the expected texts are converted to UTF-8 for the comparison.
std::vector<std::string> strings(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &s : list)
        out.push_back(s.toStdString());
    return out;
}

// The node is added below the markets, which makes it the last row until something else is
// appended. The model needs at least one row, otherwise the result is null.
QStandardItem *lastRow(QStandardItemModel *model)
{
    return model->item(model->rowCount() - 1);
}

} // namespace

// QObject has to be the first base class, as moc requires. The tree and model members used below
// come with the suite.
class HistoryContractsTest : public QObject, public TreeSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nodeFollowsTheFile_data();
    void nodeFollowsTheFile();
    void checkingASectionRequestsItsContracts();
    void requestIsFilledBySectionAndAppends();
    void onlyContractsCount();
    void withoutInstrumentsTheRootAnswers();
    void everyBuildReAddsTheNodeUnchecked();
    void emptyingWithoutBuildSwitchesTheRequestOff_data();
    void emptyingWithoutBuildSwitchesTheRequestOff();
    void aSecondCallRebuildsTheNodeInItsRow();
    void nodesThatNeverReachAModelAreFreed();

private:
    std::unique_ptr<ContractsFile> m_file;
};

// Qt Test calls this before every test function and every data row, so no test sees the file of
// another.
void HistoryContractsTest::init()
{
    // Repeated for each test because the last one clears the instruments in a store that outlives
    // it.
    loadStandardData();
    m_file.reset(new ContractsFile);
    QVERIFY(
        m_file->write("[shfe]\nstocklist = cu2401, cu2402\n[DCE]\nstocklist=m2401\n[SW]\nstocklist=801010,801020\n"));
}

// Also runs after a failed test, and after one that has already reset the tree itself.
void HistoryContractsTest::cleanup()
{
    dropTree();
    m_file.reset();
}

// In the outlines "[ ]" is unchecked, "[x]" checked and "[~]" partially checked, with two spaces
// for each level down.
void HistoryContractsTest::nodeFollowsTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("node");

    // Only section names change case: "Dce" becomes "DCE" while the code "M2401" stays as it is.
    QTest::newRow("sections in file order, names upper-cased, codes as written")
        << QByteArray("[zz]\nstocklist=a1\n[shfe]\nstocklist=cu2401\n[Dce]\nstocklist=M2401\n")
        << u("[ ] 过期/退市/申万指数合约\n  [ ] ZZ\n    [ ] a1\n  [ ] SHFE\n    [ ] cu2401\n  [ ] DCE\n    [ ] M2401");
    // The value splits into six pieces, of which three are blank and give no node. The blank
    // inside "8010 20" is removed, which gives 801020.
    QTest::newRow("blanks around and inside codes, empty items, trailing comma")
        << QByteArray("[sw]\nstocklist = ,801010 , 8010 20,,\t801030,\n")
        << u("[ ] 过期/退市/申万指数合约\n  [ ] SW\n    [ ] 801010\n    [ ] 801020\n    [ ] 801030");
    QTest::newRow("a code listed twice gives two nodes")
        << QByteArray("[a]\nstocklist=x,x\n") << u("[ ] 过期/退市/申万指数合约\n  [ ] A\n    [ ] x\n    [ ] x");
    // A section keeps its node even with no codes below it, and keys other than stocklist add
    // nothing.
    QTest::newRow("section without stocklist, section without keys, empty value")
        << QByteArray("[a]\nother=x1,x2\n[b]\n[c]\nstocklist=\n[d]\nstocklist=,,\n")
        << u("[ ] 过期/退市/申万指数合约\n  [ ] A\n  [ ] B\n  [ ] C\n  [ ] D");
    // The byte-order mark must not hide the first section, nor a carriage return stick to the last
    // code of a line.
    QTest::newRow("CRLF and UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF[sw]\r\nstocklist=801010,801020\r\n[申万]\r\nstocklist=801030\r\n")
        << u("[ ] 过期/退市/申万指数合约\n  [ ] SW\n    [ ] 801010\n    [ ] 801020\n  [ ] 申万\n    [ ] 801030");
    // "lost" belongs to no section and appears nowhere.
    QTest::newRow("comments and keys before the first section")
        << QByteArray("stocklist=lost\n; comment\n# another\n[a]\nstocklist=x\n")
        << u("[ ] 过期/退市/申万指数合约\n  [ ] A\n    [ ] x");
    QTest::newRow("empty file") << QByteArray() << u("[ ] 过期/退市/申万指数合约");
    // The content is a marker: the test removes the file instead of writing this text. The root
    // node appears all the same.
    QTest::newRow("missing file") << QByteArray("<missing>") << u("[ ] 过期/退市/申万指数合约");
}

void HistoryContractsTest::nodeFollowsTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, node);
    if (content == "<missing>")
        m_file->remove();
    else
        QVERIFY(m_file->write(content));
    makeTree();
    // Counted before the node is added, so the check below shows that it takes exactly one
    // top-level row.
    const int markets = m_model->rowCount();
    m_tree->addItemFutContracts();
    QCOMPARE(m_model->rowCount(), markets + 1);
    QCOMPARE(outlineOf(lastRow(m_model)), node);
    QVERIFY(!m_tree->reqHistoryFutContracts());
}

// A click on a section checks its codes and leaves the root partially checked, which is enough for
// a request.
void HistoryContractsTest::checkingASectionRequestsItsContracts()
{
    makeTree();
    m_tree->addItemFutContracts();
    showForClicks(*m_tree);
    clickCheckBox(view(*m_tree), find(m_model, {u(kRootText), QStringLiteral("DCE")}));
    QCOMPARE(outlineOf(lastRow(m_model)), u(R"([~] 过期/退市/申万指数合约
  [ ] SHFE
    [ ] cu2401
    [ ] cu2402
  [x] DCE
    [x] m2401
  [ ] SW
    [ ] 801010
    [ ] 801020)"));
    QVERIFY(m_tree->reqHistoryFutContracts());

    RPCHistoryDataParamD param;
    // Set beforehand to show that filling leaves this field alone.
    param.period = 60;
    m_tree->fillHistroyFutContractsParam(param);
    // The two lists run in parallel: the codes at an index belong to the market at the same index.
    QCOMPARE(param.markets, std::vector<std::string>{"DCE"});
    QCOMPARE(param.stockLists, std::vector<std::vector<std::string>>{{"m2401"}});
    QCOMPARE(param.period, 60);
}

// Sections come in the order of the node, not of the clicks: SW is clicked first, yet SHFE stands
// before it. A partly checked section contributes just its checked codes, here 801020.
void HistoryContractsTest::requestIsFilledBySectionAndAppends()
{
    makeTree();
    m_tree->addItemFutContracts();
    showForClicks(*m_tree);
    clickCheckBox(view(*m_tree), find(m_model, {u(kRootText), QStringLiteral("SW"), QStringLiteral("801020")}));
    clickCheckBox(view(*m_tree), find(m_model, {u(kRootText), QStringLiteral("SHFE")}));

    RPCHistoryDataParamD param;
    // An entry from the caller, which must stay in front of what is added.
    param.markets = {"SH"};
    param.stockLists = {{"600000"}};
    m_tree->fillHistroyFutContractsParam(param);
    // The second call appends the same two sections again: 1 + 2 + 2 gives five entries.
    m_tree->fillHistroyFutContractsParam(param);
    QCOMPARE(param.markets,
             strings({QStringLiteral("SH"), QStringLiteral("SHFE"), QStringLiteral("SW"), QStringLiteral("SHFE"),
                      QStringLiteral("SW")}));
    const std::vector<std::vector<std::string>> lists{
        {"600000"}, {"cu2401", "cu2402"}, {"801020"}, {"cu2401", "cu2402"}, {"801020"}};
    QCOMPARE(param.stockLists, lists);
}

// The answer depends on checked codes and not on the state of the nodes above them.
void HistoryContractsTest::onlyContractsCount()
{
    QVERIFY(m_file->write("[a]\nstocklist=x1,x2\n[empty]\n"));
    makeTree();
    m_tree->addItemFutContracts();
    // A checked section without contracts asks for nothing.
    find(m_model, {u(kRootText), QStringLiteral("EMPTY")})->setCheckState(Qt::Checked);
    // One of two sections is checked, so the root is partial, yet there is no code to ask for.
    QCOMPARE(lastRow(m_model)->checkState(), Qt::PartiallyChecked);
    QVERIFY(!m_tree->reqHistoryFutContracts());
    RPCHistoryDataParamD param;
    m_tree->fillHistroyFutContractsParam(param);
    QVERIFY(param.markets.empty() && param.stockLists.empty());

    // A checked section or root whose contracts were unchecked again: still nothing.
    find(m_model, {u(kRootText), QStringLiteral("A")})->setCheckState(Qt::Checked);
    QVERIFY(m_tree->reqHistoryFutContracts());
    find(m_model, {u(kRootText), QStringLiteral("A"), QStringLiteral("x1")})->setCheckState(Qt::Unchecked);
    // x2 is still checked, and one code is enough.
    QVERIFY(m_tree->reqHistoryFutContracts());
    find(m_model, {u(kRootText), QStringLiteral("A"), QStringLiteral("x2")})->setCheckState(Qt::Unchecked);
    QVERIFY(!m_tree->reqHistoryFutContracts());
}

void HistoryContractsTest::withoutInstrumentsTheRootAnswers()
{
    // Without instruments the node gets no sections, although the file lists three.
    makeTree(false);
    m_tree->addItemFutContracts();
    QStandardItem *root = lastRow(m_model);
    QCOMPARE(outlineOf(root), u("[ ] 过期/退市/申万指数合约"));
    QVERIFY(!m_tree->reqHistoryFutContracts());
    // With no codes to go by, the root's own state decides, and a partial check does not count as
    // a yes.
    root->setCheckState(Qt::PartiallyChecked);
    QVERIFY(!m_tree->reqHistoryFutContracts());
    root->setCheckState(Qt::Checked);
    QVERIFY(m_tree->reqHistoryFutContracts());
    RPCHistoryDataParamD param;
    m_tree->fillHistroyFutContractsParam(param);
    // The request can be on and still add nothing, since there are no codes to list.
    QVERIFY(param.markets.empty() && param.stockLists.empty());
}

// Once added, the node comes back with each reload: read from the file again, unchecked and below
// the markets.
void HistoryContractsTest::everyBuildReAddsTheNodeUnchecked()
{
    makeTree();
    QVERIFY(!m_tree->reqHistoryFutContracts());
    m_tree->addItemFutContracts();
    find(m_model, {u(kRootText)})->setCheckState(Qt::Checked);
    QVERIFY(m_tree->reqHistoryFutContracts());

    // The file is read anew at each build.
    QVERIFY(m_file->write("[new]\nstocklist=n1\n"));
    bool lastRowAtSignal = false;
    // The slot looks at the model while the signal is being sent, so it shows that the node is
    // already in place by then.
    connect(m_tree.get(), &CStockTreeWidget::sigCreateTreeFinsh, this,
            [&] { lastRowAtSignal = lastRow(m_model)->text() == u(kRootText); });
    m_tree->reload();
    QVERIFY(lastRowAtSignal);
    QCOMPARE(outlineOf(lastRow(m_model)), u("[ ] 过期/退市/申万指数合约\n  [ ] NEW\n    [ ] n1"));
    QCOMPARE(m_model->rowCount(), 6); // five markets and the node
    QVERIFY(!m_tree->reqHistoryFutContracts());

    // The filter reduces the markets to two but does not remove the node.
    m_tree->setFilterID(TC::eFilterStock);
    m_tree->reload();
    QCOMPARE(topLevelTexts(m_model), (QStringList{u("上海"), u("深圳"), u(kRootText)}));
}

void HistoryContractsTest::emptyingWithoutBuildSwitchesTheRequestOff_data()
{
    QTest::addColumn<bool>("custom");
    QTest::newRow("clear") << false;
    QTest::newRow("custom markets") << true;
}

// Both ways of emptying the tree take the node away without a build. The request must go off with
// it, or it would answer for contracts that are no longer shown.
void HistoryContractsTest::emptyingWithoutBuildSwitchesTheRequestOff()
{
    QFETCH(bool, custom);
    makeTree();
    m_tree->addItemFutContracts();
    m_tree->checkAll();
    QVERIFY(m_tree->reqHistoryFutContracts());
    if (custom)
        m_tree->setCustomMarkets({QStringLiteral("SH")});
    else
        m_tree->clear();
    QVERIFY(!m_tree->reqHistoryFutContracts());
    RPCHistoryDataParamD param;
    m_tree->fillHistroyFutContractsParam(param);
    QVERIFY(param.markets.empty());
    // Checking everything must not switch the request on while the node is absent.
    m_tree->checkAll();
    QVERIFY(!m_tree->reqHistoryFutContracts());

    // Still switched on: the next build brings the node back.
    m_tree->reload();
    QCOMPARE(lastRow(m_model)->text(), u(kRootText));
    m_tree->checkAll();
    QVERIFY(m_tree->reqHistoryFutContracts());
}

void HistoryContractsTest::aSecondCallRebuildsTheNodeInItsRow()
{
    // One node at a time: a second call reads the file anew into the node's
    // own row, so the request always follows the node that the user sees.
    makeTree();
    m_tree->addItemFutContracts();
    // Remembered because the row added next takes the last place, so lastRow() would no longer
    // find the node.
    const int row = m_model->rowCount() - 1;
    m_tree->addData(QStringLiteral("d"), false);
    showForClicks(*m_tree);
    clickCheckBox(view(*m_tree), find(m_model, {u(kRootText), QStringLiteral("DCE"), QStringLiteral("m2401")}));
    QVERIFY(m_tree->reqHistoryFutContracts());

    m_file->write("[dce]\nstocklist=m2405\n");
    m_tree->addItemFutContracts();
    // The list starts at the node's row: the new node took the old place and did not move below
    // "d".
    QCOMPARE(topLevelTexts(m_model, row), (QStringList{u(kRootText), QStringLiteral("d")}));
    QCOMPARE(outlineOf(m_model->item(row)), u("[ ] 过期/退市/申万指数合约\n  [ ] DCE\n    [ ] m2405"));
    // The check on m2401 went away with the old node.
    QVERIFY(!m_tree->reqHistoryFutContracts());

    // Clicks and the bulk calls below must work on the replacement, not on the node it replaced.
    clickCheckBox(view(*m_tree), find(m_model, {u(kRootText), QStringLiteral("DCE"), QStringLiteral("m2405")}));
    QVERIFY(m_tree->reqHistoryFutContracts());
    RPCHistoryDataParamD param;
    m_tree->fillHistroyFutContractsParam(param);
    QCOMPARE(param.markets, std::vector<std::string>{"DCE"});
    QCOMPARE(param.stockLists, std::vector<std::vector<std::string>>{{"m2405"}});
    m_tree->unCheckAll();
    QCOMPARE(checkedPaths(m_model), QStringList{});
    m_tree->checkAll();
    QCOMPARE(outlineOf(m_model->item(row)), u("[x] 过期/退市/申万指数合约\n  [x] DCE\n    [x] m2405"));
}

void HistoryContractsTest::nodesThatNeverReachAModelAreFreed()
{
    // No instruments: no model, so the nodes are built but shown nowhere. The
    // sanitizer build's leak checker reports any that is not freed.
    CSingletonT<CMarketDataStore>::instance()->clearInstruments();
    // With the instruments cleared the tree has no model, which the next line confirms.
    makeTree();
    QVERIFY(!m_model);
    m_tree->addItemFutContracts();
    m_tree->addItemFutContracts(); // replaces the first
    QVERIFY(!m_tree->reqHistoryFutContracts());
    // Drops the unplaced node, so the following call has to build another.
    m_tree->clear();
    m_tree->addItemFutContracts();
    m_tree->setCustomMarkets({QStringLiteral("SH")}); // creates a model; the node is not in it
    // Fetched again, as the pointer was null when the tree was made.
    m_model = model(*m_tree);
    QCOMPARE(topLevelTexts(m_model), QStringList{u("SH 上海")});
    m_tree->addItemFutContracts(); // this one reaches the model
    QCOMPARE(lastRow(m_model)->text(), u(kRootText));
    m_tree.reset();

    // A node still unplaced when the widget dies goes with it.
    makeTree();
    // The instruments are still cleared, so this node has no model to own it and the widget has to
    // free it.
    m_tree->addItemFutContracts();
    m_tree.reset();
}

QTEST_MAIN(HistoryContractsTest)
#include "tst_historycontracts.moc"
