// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The formula name dialog: checking the name while it is typed, the buttons,
// the frame's close button and the event hook.
#include "DialogRunner.h"
#include "FormulaNameDialogDriver.h"
#include "TextTyping.h"

#include <CCommonDialog.h>
#include <CSimpleTextWidget.h>

#include <QtTest/QtTest>

using TC::CInputFormulaNameDialog;

// Builds a new dialog in every test, acts on it by typing, clicking or sending it an event, and
// reads the outcome from its text, the OK button, the tip and the dialog result. The tip window is
// reached through static calls and so is shared between tests, which is why init hides it before
// every test and data row. Closing is covered twice: through a running exec with a user's actions,
// and by calling handleEvent directly on a dialog that is merely shown.
class TestInputFormulaNameDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void showsPromptEditAndButtons();
    void typedNameIsCheckedAsItIsTyped_data();
    void typedNameIsCheckedAsItIsTyped();
    void acceptableEditAfterARefusedOneEnablesOK();
    void initialTextIsNotChecked();
    void execEndsWithTheUsersChoice_data();
    void execEndsWithTheUsersChoice();
    void handleEventAnswers_data();
    void handleEventAnswers();
};

void TestInputFormulaNameDialog::init()
{
    CMessageTip::hideTip();
}

void TestInputFormulaNameDialog::showsPromptEditAndButtons()
{
    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QStringLiteral("MA5"), nullptr);
    FormulaNameDialogDriver ui(dialog);
    // The driver leaves a pointer null for a part it does not find; stopping here keeps the lines
    // below from dereferencing one.
    QVERIFY(ui.complete());
    QCOMPARE(ui.okButton->text(), QStringLiteral("确定"));
    QCOMPARE(ui.cancelButton->text(), QStringLiteral("取消"));

    // A plain QDialog as far as Qt's meta-object system can tell.
    QCOMPARE(dialog.metaObject()->className(), "QDialog");
    QCOMPARE(dialog.title(), QStringLiteral("新建公式"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("新建公式"));
    QCOMPARE(dialog.getText(), QStringLiteral("MA5"));
    QCOMPARE(dialog.minimumSize(), QSize(250, 150));

    // Showing the dialog activates its layouts; before that the geometries read below would not be
    // the final ones.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *container = dialog.findChild<CBaseWidget *>(QStringLiteral("containner_inputformula"));
    QVERIFY(container);
    QCOMPARE(dialog.innerWidget(), container);
    QCOMPARE(ui.nameEdit->parentWidget(), container);

    // Prompt and edit side by side, the edit taking the spare width; the
    // buttons below at the right edge, OK first.
    const QRect edit = ui.nameEdit->geometry();
    const QRect ok = ui.okButton->geometry();
    const QRect cancel = ui.cancelButton->geometry();
    // Found by its text, as the container may hold other labels; a label that does not match keeps
    // the earlier find, and no match at all leaves null.
    CSimpleTextWidget *prompt = nullptr;
    for (CSimpleTextWidget *label : container->findChildren<CSimpleTextWidget *>())
        prompt = label->text() == QStringLiteral("请输入名称:") ? label : prompt;
    QVERIFY(prompt);
    QVERIFY(prompt->geometry().right() < edit.left());
    // QRect centres are whole pixels, so a prompt and an edit of different heights can share a row
    // and still differ by one.
    QVERIFY(qAbs(prompt->geometry().center().y() - edit.center().y()) <= 1);
    QCOMPARE(edit.right(), cancel.right());
    QVERIFY(ok.right() < cancel.left());
    QCOMPARE(ok.top(), cancel.top());
    // bottom() is the last pixel row inside the edit. If that is 40, the buttons may start at 50,
    // which leaves the nine rows 41 to 49 free.
    QVERIFY(ok.top() >= edit.bottom() + 10);
    QVERIFY(ui.okButton->isEnabled());
}

void TestInputFormulaNameDialog::typedNameIsCheckedAsItIsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acceptable");

    // Ten letters ten times give exactly the longest accepted name; the row after it adds a "k" to
    // reach 101.
    const QString hundred = QStringLiteral("abcdefghij").repeated(10);
    // The two ends of the accepted Chinese range and their direct neighbours, so that a bound
    // moved by one in either direction fails a row.
    const QChar belowRange(0x4DFF), firstInRange(0x4E00), lastInRange(0x9FA5), aboveRange(0x9FA6);

    // Blanks are tolerated at the ends but not between other characters: " abc " passes and "ab c"
    // does not. A name that is empty or all blanks leaves OK enabled too.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("only blanks") << QStringLiteral("   ") << true;
    QTest::newRow("blanks around") << QStringLiteral(" abc ") << true;
    QTest::newRow("blank inside") << QStringLiteral("ab c") << false;
    QTest::newRow("100 characters") << hundred << true;
    QTest::newRow("101 characters") << hundred + QLatin1Char('k') << false;
    // The limit counts characters, not bytes: these 100 characters would take 300 bytes in UTF-8.
    QTest::newRow("100 Chinese characters") << QStringLiteral("公式").repeated(50) << true;
    QTest::newRow("U+4DFF, below the range") << QString(belowRange) << false;
    QTest::newRow("U+4E00, first of the range") << QString(firstInRange) << true;
    QTest::newRow("U+9FA5, last of the range") << QString(lastInRange) << true;
    QTest::newRow("U+9FA6, above the range") << QString(aboveRange) << false;
    // U+20000 is stored as the surrogate pair D840 DC00, and neither half lies between 4E00 and
    // 9FA5.
    QTest::newRow("beyond U+FFFF") << QStringLiteral("a") + QString::fromUcs4(U"\U00020000") << false;
    QTest::newRow("full-width comma") << QStringLiteral("均线，短期") << false;
    QTest::newRow("full-width parenthesis") << QStringLiteral("均线（5）") << false;
    QTest::newRow("hyphen") << QStringLiteral("ma-5") << false;
    QTest::newRow("dot") << QStringLiteral("ma.5") << false;
    // A letter by Unicode's rules, yet refused: outside the Chinese range, letters have to be
    // English ones.
    QTest::newRow("accented letter") << QStringLiteral("caf\u00e9") << false;
    QTest::newRow("Chinese, underscore, letters, digit") << QStringLiteral("均线_ma5") << true;
    QTest::newRow("digits and underscores") << QStringLiteral("_1_2") << true;
}

void TestInputFormulaNameDialog::typedNameIsCheckedAsItIsTyped()
{
    QFETCH(QString, name);
    QFETCH(bool, acceptable);

    // Starts from "x" so that the empty row is a real edit as well; with an empty start, the text
    // would not change and no check would run.
    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QStringLiteral("x"), nullptr);
    FormulaNameDialogDriver ui(dialog);
    QVERIFY(ui.complete());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    TestSupport::replaceText(ui.nameEdit, name);

    // The text stays as typed even when it is refused: blanks are not trimmed and a 101st
    // character is not cut off.
    QCOMPARE(dialog.getText(), name);
    QCOMPARE(ui.okButton->isEnabled(), acceptable);
    QCOMPARE(ui.tipShown(), !acceptable);
    if (!acceptable) {
        QCOMPARE(ui.tipText(), refusedNameTip());
        // Under the line edit, at most 300 pixels wide.
        const QRect edit(ui.nameEdit->mapToGlobal(QPoint(0, 0)), ui.nameEdit->size());
        // A window's frame geometry is in screen coordinates, which is why the edit's corner was
        // mapped to global ones first.
        const QRect tip = CMessageTipFinder::tipWindow()->frameGeometry();
        QVERIFY(tip.top() > edit.bottom());
        QCOMPARE(tip.left(), edit.left());
        QVERIFY(tip.width() <= 300);
    }
}

void TestInputFormulaNameDialog::acceptableEditAfterARefusedOneEnablesOK()
{
    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QString(), nullptr);
    FormulaNameDialogDriver ui(dialog);
    QVERIFY(ui.complete());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // "m" and "ma" are accepted on the way; the hyphen is what turns OK off and brings up the tip.
    TestSupport::typeText(ui.nameEdit, QStringLiteral("ma-"));
    QVERIFY(!ui.okButton->isEnabled());
    QVERIFY(ui.tipShown());

    // Removing the hyphen is an ordinary edit, and it must bring OK back by itself.
    QTest::keyClick(ui.nameEdit, Qt::Key_Backspace);
    QCOMPARE(dialog.getText(), QStringLiteral("ma"));
    QVERIFY(ui.okButton->isEnabled());

    // Every refused edit raises the tip again.
    CMessageTip::hideTip();
    TestSupport::typeText(ui.nameEdit, QStringLiteral("."));
    QVERIFY(!ui.okButton->isEnabled());
    QVERIFY(ui.tipShown());
    // Hidden by hand so that a visible tip can only come from the next key: "ma." is refused
    // already, and "ma.." has to raise the tip once more.
    CMessageTip::hideTip();
    TestSupport::typeText(ui.nameEdit, QStringLiteral("."));
    QVERIFY(ui.tipShown());
}

void TestInputFormulaNameDialog::initialTextIsNotChecked()
{
    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QStringLiteral("ma-5 (old)"), nullptr);
    FormulaNameDialogDriver ui(dialog);
    QVERIFY(ui.complete());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.getText(), QStringLiteral("ma-5 (old)"));
    QVERIFY(ui.okButton->isEnabled());
    QVERIFY(!ui.tipShown());

    // The first edit is checked.
    QTest::keyClick(ui.nameEdit, Qt::Key_End);
    // The added letter is acceptable in itself, but an edit checks the whole text, so the hyphen
    // from the initial text now counts.
    TestSupport::typeText(ui.nameEdit, QStringLiteral("x"));
    QVERIFY(!ui.okButton->isEnabled());
    QVERIFY(ui.tipShown());
}

void TestInputFormulaNameDialog::execEndsWithTheUsersChoice_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");

    QTest::newRow("click OK") << QStringLiteral("ok") << int(QDialog::Accepted);
    QTest::newRow("click Cancel") << QStringLiteral("cancel") << int(QDialog::Rejected);
    QTest::newRow("click the frame's close button") << QStringLiteral("close") << int(QDialog::Rejected);
    QTest::newRow("close event from inside the dialog") << QStringLiteral("close event") << int(QDialog::Rejected);
}

void TestInputFormulaNameDialog::execEndsWithTheUsersChoice()
{
    QFETCH(QString, action);
    QFETCH(int, result);

    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QString(), nullptr);
    FormulaNameDialogDriver ui(dialog);
    QVERIFY(ui.complete());

    // exec does not return until the dialog closes, so the typing and clicking are passed in as a
    // function to run while it is open.
    const int outcome = TestSupport::execAndDo(dialog, [&] {
        // Blanks around a name are allowed, and kept in the result.
        TestSupport::typeText(ui.nameEdit, QStringLiteral(" 均线_ma5 "));
        QVERIFY(ui.okButton->isEnabled());
        if (action == QLatin1String("ok")) {
            QTest::mouseClick(ui.okButton, Qt::LeftButton);
        } else if (action == QLatin1String("cancel")) {
            QTest::mouseClick(ui.cancelButton, Qt::LeftButton);
        } else if (action == QLatin1String("close")) {
            auto *close = dialog.findChild<QPushButton *>(QStringLiteral("dialog_close_button"));
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            // No mouse is involved: the close button's id is delivered from the line edit and has
            // to reach the dialog that contains it.
            CEventDeliverer::deliver(ui.nameEdit, CEventDeliverer::eEventButtonClicked, CBaseDialog::eCloseButtonId);
        }
    });

    QCOMPARE(outcome, result);
    // The text can still be read after closing and is the same after Cancel as after OK, so a
    // caller has to go by the result.
    QCOMPARE(dialog.getText(), QStringLiteral(" 均线_ma5 "));
}

void TestInputFormulaNameDialog::handleEventAnswers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("result"); // -1: the dialog stays open

    const int clicked = CEventDeliverer::eEventButtonClicked;
    const int textChanged = CEventDeliverer::eEventTextChanged;
    QTest::newRow("OK") << clicked << 0 << QString() << true << int(QDialog::Accepted);
    QTest::newRow("Cancel") << clicked << 1 << QString() << true << int(QDialog::Rejected);
    QTest::newRow("close button") << clicked << 101 << QString() << true << int(QDialog::Rejected);
    // Handled does not mean closed: a click with an unknown id is answered with true and leaves
    // the dialog open.
    QTest::newRow("unknown button") << clicked << 2 << QString() << true << -1;
    QTest::newRow("text, acceptable name") << textChanged << 0 << QStringLiteral("ma5") << true << -1;
    // A refused name is a handled event as well; the answer tells that the type is known, not that
    // the text is good.
    QTest::newRow("text, refused name") << textChanged << 0 << QStringLiteral("ma-5") << true << -1;
    // The type is decided before the id: 0 and 101 close the dialog when they come with a click,
    // but with a type the dialog does not know they do nothing.
    QTest::newRow("other type") << 7 << 0 << QString() << false << -1;
    QTest::newRow("other type with the OK id") << 7 << 0 << QString() << false << -1;
    QTest::newRow("other type with the close id") << 7 << 101 << QString() << false << -1;
}

void TestInputFormulaNameDialog::handleEventAnswers()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QString, editText);
    QFETCH(bool, handled);
    QFETCH(int, result);

    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), editText, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Neither Accepted (1) nor Rejected (0). A new QDialog already has the result 0, so without
    // this value an untouched result would look like Rejected.
    const int unset = 77;
    dialog.setResult(unset);

    CEventDeliverer &hook = dialog;
    QCOMPARE(hook.handleEvent(type, id, 0, QString(), nullptr), handled);
    if (!handled) {
        // What the toolkit's dialog base answers for the same event.
        CCommonDialog plain;
        CEventDeliverer &plainHook = plain;
        QCOMPARE(plainHook.handleEvent(type, id, 0, QString(), nullptr), handled);
    }
    QCOMPARE(dialog.isVisible(), result == -1);
    // Cancel, for example, must leave the dialog hidden with 0, and the unknown button must leave
    // it visible with 77.
    QCOMPARE(dialog.result(), result == -1 ? unset : result);
}

QTEST_MAIN(TestInputFormulaNameDialog)
#include "tst_inputformulanamedialog.moc"
