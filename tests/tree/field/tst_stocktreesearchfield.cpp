// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The tree's search field as a trader uses it, from the keyboard: typing
// searches and the count shows beside the field, Up/Down move the tree's
// current row while the focus stays in the field, Enter checks it, Ctrl+Enter
// checks every result, Esc clears and then hands the focus back.
#include "TextTyping.h"
#include "TreeFixture.h"

#include <CStockTreeSearchField.h>

#include <CMediumNormalButton.h>
#include <CMessageTip.h>
#include <CMessageTipFinder.h>

#include <QAction>
#include <QtGui/QClipboard>
#include <QtGui/QAccessible>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace TreeFixture;
using TC::CStockTreeSearchField;
using TC::CStockTreeWidget;

namespace {

/** A window as a host lays it out: a button, the field, the tree under it. */
struct Picker
{
    Picker()
    {
        auto *layout = new QVBoxLayout(&window);
        other = new QPushButton(QStringLiteral("other"));
        tree = new CStockTreeWidget(nullptr, true);
        field = new CStockTreeSearchField(tree);
        layout->addWidget(other);
        layout->addWidget(field);
        layout->addWidget(tree, 1);
        window.resize(420, 700);
        window.show();
        window.activateWindow();
        tester = std::make_unique<QAbstractItemModelTester>(tree->model());
    }

    QLineEdit *edit() const { return field->lineEdit(); }
    QTreeView *view() const { return tree->view(); }
    QString current() const { return view()->currentIndex().data().toString(); }
    /** What a screen reader says of the field besides its name: the status, or else how to use it. */
    QString spokenStatus() const
    {
        return QAccessible::queryAccessibleInterface(edit())->text(QAccessible::Description);
    }
    QString spokenFor(const QString &status) const { return status.isEmpty() ? edit()->toolTip() : status; }
    void type(const QString &text) { TestSupport::typeText(edit(), text); }

    QWidget window;
    QPushButton *other = nullptr;
    CStockTreeWidget *tree = nullptr;
    CStockTreeSearchField *field = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

/** A host's panel, which hears the toolkit events raised inside it. */
class HostPanel : public CBaseWidget
{
public:
    QList<int> heard;

protected:
    bool handleEvent(int type, int id, int param, QString text, void *data) override
    {
        heard << type;
        return CBaseWidget::handleEvent(type, id, param, text, data);
    }
};

/** Presses Down until the current row's text is @p text (at most 20 times); whether it got there. */
bool moveDownTo(Picker &p, const QString &text)
{
    for (int i = 0; i < 20 && p.current() != text; ++i)
        QTest::keyClick(p.edit(), Qt::Key_Down);
    return p.current() == text;
}

} // namespace

class StockTreeSearchFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void typingSearchesAndCountsBesideTheField_data();
    void typingSearchesAndCountsBesideTheField();
    void arrowsMoveTheTreesCurrentRowWhileTheFieldKeepsTheFocus_data();
    void arrowsMoveTheTreesCurrentRowWhileTheFieldKeepsTheFocus();
    void enterTogglesTheCurrentRowAsAClickOnItsBox();
    void ctrlEnterAndTheButtonCheckEveryResult_data();
    void ctrlEnterAndTheButtonCheckEveryResult();
    void escClearsThenHandsTheFocusBack_data();
    void escClearsThenHandsTheFocusBack();
    void aPastedColumnOfCodesSearchesForAllOfThem_data();
    void aPastedColumnOfCodesSearchesForAllOfThem();
    void checkingAListOfCodesTellsWhichNamedNothing();
    void fieldAndTreeBindEitherWay();
    void aDestroyedTreeLeavesTheFieldUnbound();
    void toolkitEventsOfTheFieldStayInIt();
};

void StockTreeSearchFieldTest::init()
{
    loadStandardData();
}

void StockTreeSearchFieldTest::typingSearchesAndCountsBesideTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("erased"); // Backspaces after typing
    QTest::addColumn<QString>("status");
    QTest::newRow("a code") << QStringLiteral("600000") << 0 << u("1 个匹配");
    QTest::newRow("a name") << u("银行") << 0 << u("3 个匹配");
    QTest::newRow("pinyin initials") << QStringLiteral("txkg") << 0 << u("1 个匹配");
    QTest::newRow("nothing matches") << QStringLiteral("zzzq") << 0 << u("无匹配");
    QTest::newRow("erased again: nothing stale") << QStringLiteral("zzzq") << 4 << QString();
    QTest::newRow("white space only") << QStringLiteral("   ") << 0 << QString();
}

void StockTreeSearchFieldTest::typingSearchesAndCountsBesideTheField()
{
    QFETCH(QString, typed);
    QFETCH(int, erased);
    QFETCH(QString, status);
    Picker p;
    QSignalSpy changed(p.field, &CStockTreeSearchField::sigTextChanged);
    p.type(typed);
    for (int i = 0; i < erased; ++i)
        QTest::keyClick(p.edit(), Qt::Key_Backspace);

    const QString text = typed.left(typed.size() - erased);
    QCOMPARE(p.field->text(), text);
    QCOMPARE(p.tree->searchText(), text);
    // One signal per key (typed Chinese arrives as one commit).
    const int keys = typed.at(0).unicode() < 0x80 ? typed.size() : 1;
    QCOMPARE(changed.count(), keys + erased);
    QCOMPARE(changed.last().at(0).toString(), text);
    QCOMPARE(p.field->statusText(), status);
    QCOMPARE(p.spokenStatus(), p.spokenFor(status));
    auto *button = p.field->findChild<CMediumNormalButton *>();
    QVERIFY(button);
    QCOMPARE(button->isEnabled(), !status.isEmpty() && status != u("无匹配"));
}

void StockTreeSearchFieldTest::arrowsMoveTheTreesCurrentRowWhileTheFieldKeepsTheFocus_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("active"); // whether the window system made the window active
    QTest::newRow("searching") << u("银行") << true;
    QTest::newRow("no search: the whole tree") << QString() << true;
    // The keys of a window that is not active still go to its focus widget.
    QTest::newRow("a window not active") << u("银行") << false;
}

void StockTreeSearchFieldTest::arrowsMoveTheTreesCurrentRowWhileTheFieldKeepsTheFocus()
{
    QFETCH(QString, typed);
    QFETCH(bool, active);
    Picker p;
    QVERIFY(QTest::qWaitForWindowActive(&p.window));
    QWidget other;
    if (!active) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    p.field->setFocus();
    p.type(typed);
    QTreeView *v = p.view();
    QAbstractItemModelTester shown(v->model());

    // Down goes to the row below the current one (the first row if there is none).
    const QModelIndex before = v->currentIndex();
    QTest::keyClick(p.edit(), Qt::Key_Down);
    const QModelIndex below = before.isValid() ? v->indexBelow(before) : v->model()->index(0, 0);
    QVERIFY(below.isValid());
    QCOMPARE(v->currentIndex(), below);
    QTest::keyClick(p.edit(), Qt::Key_Down);
    QCOMPARE(v->currentIndex(), v->indexBelow(below));
    QTest::keyClick(p.edit(), Qt::Key_Up);
    QCOMPARE(v->currentIndex(), below);
    // Page Down goes further than one row, Page Up back to the top.
    QTest::keyClick(p.edit(), Qt::Key_PageDown);
    QVERIFY(v->visualRect(v->currentIndex()).top() > v->visualRect(below).top());
    QTest::keyClick(p.edit(), Qt::Key_PageUp);
    QCOMPARE(v->currentIndex(), v->model()->index(0, 0));

    // The keys went to the view, not into the text, and the focus stayed.
    QCOMPARE(p.field->text(), typed);
    QCOMPARE(p.window.focusWidget(), p.edit());
    QCOMPARE(QApplication::focusWidget(), active ? p.edit() : static_cast<QWidget *>(nullptr));
}

void StockTreeSearchFieldTest::enterTogglesTheCurrentRowAsAClickOnItsBox()
{
    Picker p;
    QSignalSpy clicked(p.tree, &CStockTreeWidget::sigItemClicked);
    QSignalSpy changed(p.tree->model(), &QStandardItemModel::itemChanged);
    p.type(QStringLiteral("600000"));
    QVERIFY2(moveDownTo(p, u("600000 浦发银行")), qPrintable(p.current()));

    QTest::keyClick(p.edit(), Qt::Key_Return);
    QCOMPARE(checkedPaths(p.tree->model()), QStringList{u("上海/股票/600000 浦发银行")});
    QCOMPARE(find(p.tree->model(), {u("上海")})->checkState(), Qt::PartiallyChecked);
    // The row, its category and its market: as a click on its box changes them.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(p.field->text(), QStringLiteral("600000"));

    QTest::keyClick(p.edit(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(checkedPaths(p.tree->model()), QStringList());
    QCOMPARE(changed.count(), 6);

    // A disabled tree takes no check from the field.
    p.tree->setEnable(false);
    QTest::keyClick(p.edit(), Qt::Key_Return);
    QCOMPARE(checkedPaths(p.tree->model()), QStringList());
}

void StockTreeSearchFieldTest::ctrlEnterAndTheButtonCheckEveryResult_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Ctrl+Enter") << false;
    QTest::newRow("the button") << true;
}

void StockTreeSearchFieldTest::ctrlEnterAndTheButtonCheckEveryResult()
{
    QFETCH(bool, byButton);
    Picker p;
    QVERIFY(QTest::qWaitForWindowActive(&p.window));
    // A shortcut of the host's window on the same key does not take it from the field.
    QAction hostAction(QStringLiteral("send"), &p.window);
    hostAction.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    p.window.addAction(&hostAction);
    QSignalSpy hostTriggered(&hostAction, &QAction::triggered);
    p.field->setFocus();

    // Nothing to check while no search is on.
    QTest::keyClick(p.edit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(checkedPaths(p.tree->model()), QStringList());
    QCOMPARE(hostTriggered.count(), 1);

    p.type(u("银行"));
    if (byButton)
        QTest::mouseClick(p.field->findChild<CMediumNormalButton *>(), Qt::LeftButton);
    else
        QTest::keyClick(p.edit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(hostTriggered.count(), 1);
    // The click left the focus in the field: typing goes on there.
    QCOMPARE(QApplication::focusWidget(), p.edit());
    p.field->clear();
    QCOMPARE(checkedPaths(p.tree->model()),
             (QStringList{u("上海/股票"), u("上海/股票/600000 浦发银行"), u("上海/股票/600036 招商银行"),
                          u("深圳/股票"), u("深圳/股票/000001 平安银行")}));
}

void StockTreeSearchFieldTest::escClearsThenHandsTheFocusBack_data()
{
    QTest::addColumn<bool>("previousGone");
    QTest::newRow("back to where the focus came from") << false;
    QTest::newRow("to the tree when that widget is gone") << true;
}

void StockTreeSearchFieldTest::escClearsThenHandsTheFocusBack()
{
    QFETCH(bool, previousGone);
    Picker p;
    QVERIFY(QTest::qWaitForWindowActive(&p.window));
    // The window's own Esc (a dialog's, a host's action) waits until the field is done with it.
    QAction hostEscape(QStringLiteral("close"), &p.window);
    hostEscape.setShortcut(QKeySequence(Qt::Key_Escape));
    p.window.addAction(&hostEscape);
    QSignalSpy hostTriggered(&hostEscape, &QAction::triggered);
    p.other->setFocus();
    p.field->setFocus();
    QCOMPARE(QApplication::focusWidget(), p.edit());

    p.type(QStringLiteral("zzzq"));
    QCOMPARE(p.field->statusText(), u("无匹配"));
    QSignalSpy changed(p.field, &CStockTreeSearchField::sigTextChanged);
    QTest::keyClick(p.edit(), Qt::Key_Escape);
    QCOMPARE(p.field->text(), QString());
    QCOMPARE(p.tree->searchText(), QString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(p.field->statusText(), QString());
    QCOMPARE(p.spokenStatus(), p.spokenFor(QString()));
    QVERIFY(p.spokenStatus().contains(QStringLiteral("Esc")));
    QCOMPARE(QApplication::focusWidget(), p.edit());

    if (previousGone) {
        delete p.other;
        p.other = nullptr;
    }
    QTest::keyClick(p.edit(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), previousGone ? p.view() : static_cast<QWidget *>(p.other));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(hostTriggered.count(), 0);
}

void StockTreeSearchFieldTest::aPastedColumnOfCodesSearchesForAllOfThem_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("a spreadsheet's column, CR LF")
        << QStringLiteral("600000\r\n000001\r\n00700\r\n999998\r\n") << QStringLiteral("600000, 000001, 00700, 999998")
        << QStringList{QStringLiteral("600000"), QStringLiteral("000001"), QStringLiteral("00700"),
                       QStringLiteral("999998")};
    QTest::newRow("a row, tabs, markets written on")
        << QStringLiteral("600000.SH\tSZ000001\t") << QStringLiteral("600000.SH, SZ000001")
        << QStringList{QStringLiteral("600000.SH"), QStringLiteral("SZ000001")};
    QTest::newRow("typed with commas, kept as typed")
        << QStringLiteral("600000,00700") << QStringLiteral("600000,00700")
        << QStringList{QStringLiteral("600000"), QStringLiteral("00700")};
    // A code and its name are one instrument, searched for by both words.
    QTest::newRow("a cell of code and name: no list")
        << u("600000\t浦发银行") << u("600000\t浦发银行") << QStringList();
}

void StockTreeSearchFieldTest::aPastedColumnOfCodesSearchesForAllOfThem()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QStringList, codes);
    Picker p;
    QSignalSpy changed(p.field, &CStockTreeSearchField::sigTextChanged);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(p.edit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p.field->text(), shown);
    QCOMPARE(p.tree->searchText(), shown);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(p.field->codeList(), codes);
    auto *button = p.field->findChild<CMediumNormalButton *>();
    QCOMPARE(button->text(), codes.isEmpty() ? u("全选结果") : u("勾选 %1 个代码").arg(codes.size()));
    QVERIFY(button->isEnabled());
}

void StockTreeSearchFieldTest::checkingAListOfCodesTellsWhichNamedNothing()
{
    Picker p;
    QSignalSpy notFound(p.field, &CStockTreeSearchField::sigCodesNotFound);
    QApplication::clipboard()->setText(QStringLiteral("600000.SH\n000001\n999998\nSZ399001\n888888\n"));
    QTest::keyClick(p.edit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p.field->codeList().size(), 5);
    QTest::keyClick(p.edit(), Qt::Key_Return, Qt::ControlModifier);

    // Every row a code names: a bare code in every market.
    QCOMPARE(checkedPaths(p.tree->model()),
             (QStringList{u("上海/股票/600000 浦发银行"), u("上海/指数"), u("上海/指数/000001 上证指数"),
                          u("深圳/股票"), u("深圳/股票/000001 平安银行"), u("深圳/指数"),
                          u("深圳/指数/399001 深证成指")}));
    QCOMPARE(notFound.count(), 1);
    QCOMPARE(notFound.at(0).at(0).toStringList(), (QStringList{QStringLiteral("999998"), QStringLiteral("888888")}));
    QCOMPARE(p.field->codesNotFound(), (QStringList{QStringLiteral("999998"), QStringLiteral("888888")}));
    QCOMPARE(p.field->statusText(), u("2 个代码未找到"));
    QCOMPARE(p.spokenStatus(), u("2 个代码未找到"));
    QVERIFY(CMessageTipFinder::tipWindow() && CMessageTipFinder::tipWindow()->isVisible());
    QCOMPARE(CMessageTipFinder::tipWindow()->text(), u("未找到: 999998, 888888"));

    // The next key is a new search: nothing of the list's check is left.
    QTest::keyClick(p.edit(), Qt::Key_Backspace);
    QCOMPARE(p.field->codesNotFound(), QStringList());
    QVERIFY(!p.field->statusText().contains(u("未找到")));
    QCOMPARE(notFound.count(), 1);

    // All found: the field says so, and the signal names none.
    p.field->setText(QStringLiteral("600036, 00700"));
    QTest::keyClick(p.edit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(notFound.count(), 2);
    QCOMPARE(notFound.at(1).at(0).toStringList(), QStringList());
    QCOMPARE(p.field->statusText(), u("已全部勾选"));
}

void StockTreeSearchFieldTest::fieldAndTreeBindEitherWay()
{
    CStockTreeWidget tree(nullptr, true);
    CStockTreeSearchField field;
    QCOMPARE(field.tree(), nullptr);
    // Unbound, the field takes text and keys and does nothing with them.
    field.setText(QStringLiteral("600000"));
    QTest::keyClick(field.lineEdit(), Qt::Key_Down);
    QTest::keyClick(field.lineEdit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(field.statusText(), QString());

    // The tree takes the field's text when the field has one...
    field.setTree(&tree);
    QCOMPARE(field.tree(), &tree);
    QCOMPARE(tree.searchText(), QStringLiteral("600000"));
    QCOMPARE(field.statusText(), u("1 个匹配"));

    // ...and an empty field shows the tree's search.
    CStockTreeSearchField second;
    tree.setSearchText(QStringLiteral("txkg"));
    second.setTree(&tree);
    QCOMPARE(second.text(), QStringLiteral("txkg"));
    QCOMPARE(second.statusText(), u("1 个匹配"));

    // A search the host sets on the tree shows in both fields.
    QSignalSpy changed(&field, &CStockTreeSearchField::sigTextChanged);
    tree.setSearchText(QStringLiteral("600036"));
    QCOMPARE(field.text(), QStringLiteral("600036"));
    QCOMPARE(second.text(), QStringLiteral("600036"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field.statusText(), u("1 个匹配"));

    // A property for forms and bindings.
    QCOMPARE(field.property("text").toString(), QStringLiteral("600036"));
    QVERIFY(field.setProperty("text", QStringLiteral("00700")));
    QCOMPARE(tree.searchText(), QStringLiteral("00700"));
}

void StockTreeSearchFieldTest::aDestroyedTreeLeavesTheFieldUnbound()
{
    auto tree = std::make_unique<CStockTreeWidget>(nullptr, true);
    CStockTreeSearchField field(tree.get());
    field.setText(u("银行"));
    QCOMPARE(field.statusText(), u("3 个匹配"));
    tree.reset();
    QCOMPARE(field.tree(), nullptr);
    QTest::keyClick(field.lineEdit(), Qt::Key_Down);
    QTest::keyClick(field.lineEdit(), Qt::Key_Return);
    field.setText(QStringLiteral("600000"));
    QCOMPARE(field.statusText(), QString());
}

// The field's own line edit and button raise toolkit events; a host's panel
// around the field hears none of them, only what else is inside it.
void StockTreeSearchFieldTest::toolkitEventsOfTheFieldStayInIt()
{
    CStockTreeWidget tree(nullptr, true);
    HostPanel panel;
    auto *field = new CStockTreeSearchField(&tree, &panel);
    auto *hostButton = new CMediumNormalButton(7, false, &panel);
    TestSupport::typeText(field->lineEdit(), u("银行"));
    QTest::mouseClick(field->findChild<CMediumNormalButton *>(), Qt::LeftButton);
    QCOMPARE(checkedPaths(tree.model()).size(), 5);
    QCOMPARE(panel.heard, QList<int>());
    QTest::mouseClick(hostButton, Qt::LeftButton);
    QCOMPARE(panel.heard, QList<int>{CEventDeliverer::eEventButtonClicked});
}

QTEST_MAIN(StockTreeSearchFieldTest)
#include "tst_stocktreesearchfield.moc"
