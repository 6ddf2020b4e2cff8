// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// A name of a million characters entered into the formula name dialog: it
// ends in the line edit's limit of 32767 characters, is refused like any name
// over 100 characters, and the dialog stays usable. docs/robustness.md lists
// the outcome.
#include "FormulaNameDialogDriver.h"
#include "TextTyping.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>

using TC::CInputFormulaNameDialog;

namespace {

constexpr int kMillion = 1000000;
// QLineEdit's default maximum length, which the toolkit's line edit keeps.
constexpr int kLineEditLimit = 32767;

} // namespace

class NameDialogBadInputTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { CMessageTip::hideTip(); }

    void millionCharacterNameIsRefused_data();
    void millionCharacterNameIsRefused();
    void millionCharacterInitialTextIsCutAndCheckedOnTheFirstEdit();
};

void NameDialogBadInputTest::millionCharacterNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pasted"); // else committed by an input method
    QTest::newRow("letters, pasted") << QString(kMillion, QLatin1Char('a')) << true;
    QTest::newRow("Chinese, pasted") << QStringLiteral("公式").repeated(kMillion / 2) << true;
    QTest::newRow("Chinese, from an input method") << QStringLiteral("公式").repeated(kMillion / 2) << false;
    QTest::newRow("blanks around a short name, pasted")
        << QString(kMillion / 2, QLatin1Char(' ')) + QStringLiteral("ma5") + QString(kMillion / 2, QLatin1Char(' '))
        << true;
}

void NameDialogBadInputTest::millionCharacterNameIsRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, pasted);
    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QString(), nullptr);
    FormulaNameDialogDriver ui(dialog);
    QVERIFY(ui.complete());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (pasted) {
        QGuiApplication::clipboard()->setText(name);
        QTest::keyClick(ui.nameEdit, Qt::Key_V, Qt::ControlModifier);
    } else {
        TestSupport::typeText(ui.nameEdit, name);
    }

    // The edit keeps what fits, the first 32767 characters, and checks that.
    const QString kept = name.left(kLineEditLimit);
    QCOMPARE(dialog.getText().size(), kLineEditLimit);
    QVERIFY(dialog.getText() == kept);
    const bool acceptable = kept.trimmed().isEmpty(); // only the blanks fit
    QCOMPARE(ui.okButton->isEnabled(), acceptable);
    QCOMPARE(ui.tipShown(), !acceptable);

    // The dialog stays usable: a short name typed over it is accepted.
    CMessageTip::hideTip();
    TestSupport::replaceText(ui.nameEdit, QStringLiteral("ma5"));
    QCOMPARE(dialog.getText(), QStringLiteral("ma5"));
    QVERIFY(ui.okButton->isEnabled());
    QVERIFY(!ui.tipShown());
}

void NameDialogBadInputTest::millionCharacterInitialTextIsCutAndCheckedOnTheFirstEdit()
{
    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QString(kMillion, QLatin1Char('x')), nullptr);
    FormulaNameDialogDriver ui(dialog);
    QVERIFY(ui.complete());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.getText(), QString(kLineEditLimit, QLatin1Char('x')));
    QVERIFY(ui.okButton->isEnabled()); // the initial text is not checked
    QVERIFY(!ui.tipShown());

    // A key typed into the full edit changes nothing, so nothing is checked;
    // the first edit that changes the text is.
    QTest::keyClick(ui.nameEdit, Qt::Key_End);
    QTest::keyClick(ui.nameEdit, Qt::Key_Y);
    QCOMPARE(dialog.getText().size(), kLineEditLimit);
    QVERIFY(ui.okButton->isEnabled());
    QTest::keyClick(ui.nameEdit, Qt::Key_Backspace);
    QCOMPARE(dialog.getText().size(), kLineEditLimit - 1);
    QVERIFY(!ui.okButton->isEnabled());
    QVERIFY(ui.tipShown());
}

QTEST_MAIN(NameDialogBadInputTest)
#include "tst_namedialogbadinput.moc"
