// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The formula name dialog as a screen reader meets it: a named line edit
// labelled by the prompt, named buttons, the frame's close button by name,
// and the reason for a refused name.
#include "FormulaNameDialogDriver.h"
#include "TextTyping.h"

#include <AccessibilityRecorder.h>
#include <AccessibleTree.h>

#include <CSimpleTextWidget.h>

#include <QtTest/QtTest>

using TC::CInputFormulaNameDialog;
using TestSupport::accessibleNames;
using TestSupport::findAccessible;

// Reads the dialog through QAccessible, going down from the interface of the dialog to its
// controls by role and name. The first two tests look at names and at the link between prompt and
// edit; the others type a name and check the edit's description, which holds the reason for a
// refusal and is empty otherwise. The last one also records the events sent on the way. The tip is
// shared between tests, so init hides it before each one.
class TestNameDialogAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init() { CMessageTip::hideTip(); }

    void everyControlHasASpokenName();
    void promptLabelsTheLineEdit();
    void refusedNameGivesItsReason_data();
    void refusedNameGivesItsReason();
    void refusalIsAnnounced();
};

void TestNameDialogAccessibility::everyControlHasASpokenName()
{
    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QStringLiteral("MA5"), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&dialog);
    QCOMPARE(root->role(), QAccessible::Dialog);
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("新建公式"));

    // The close button is drawn as a cross; it is spoken as a word.
    QCOMPARE(accessibleNames(root, QAccessible::Button),
             (QStringList{QStringLiteral("关闭"), QStringLiteral("确定"), QStringLiteral("取消")}));
    // The edit is named after the prompt without its colon, while the static text keeps the colon;
    // the two searches differ in that and in the role.
    QAccessibleInterface *edit = findAccessible(root, QAccessible::EditableText, QStringLiteral("请输入名称"));
    QVERIFY(edit);
    QCOMPARE(edit->textInterface()->text(0, edit->textInterface()->characterCount()), QStringLiteral("MA5"));
    QVERIFY(findAccessible(root, QAccessible::StaticText, QStringLiteral("请输入名称:")));
}

void TestNameDialogAccessibility::promptLabelsTheLineEdit()
{
    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QString(), nullptr);
    FormulaNameDialogDriver ui(dialog);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&dialog);
    QAccessibleInterface *prompt = findAccessible(root, QAccessible::StaticText, QStringLiteral("请输入名称:"));
    QVERIFY(prompt);
    // Labelled describes the returned object: asked of the prompt, it gives what the prompt
    // labels, which has to be the edit and nothing else.
    const auto labelled = prompt->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    // Comparing pointers works because Qt caches one interface for each object.
    QCOMPARE(labelled.first().first, QAccessible::queryAccessibleInterface(ui.nameEdit));
}

void TestNameDialogAccessibility::refusedNameGivesItsReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // This name and the next differ only in the sign before the 5, a hyphen here and an underscore
    // there.
    QTest::newRow("refused") << QStringLiteral("MA交叉-5日") << refusedNameTip();
    QTest::newRow("acceptable") << QStringLiteral("MA交叉_5日") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestNameDialogAccessibility::refusedNameGivesItsReason()
{
    QFETCH(QString, name);
    QFETCH(QString, description);

    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QStringLiteral("x"), nullptr);
    FormulaNameDialogDriver ui(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TestSupport::replaceText(ui.nameEdit, name);

    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(ui.nameEdit);
    QCOMPARE(edit->text(QAccessible::Description), description);
    // The edit has to stay usable after a refusal, or the name could not be corrected; only OK is
    // reported as disabled.
    QCOMPARE(edit->state().disabled, false);
    // The expected description doubles as the expected state: one that is not empty means a
    // refusal.
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.okButton)->state().disabled, !description.isEmpty());
}

void TestNameDialogAccessibility::refusalIsAnnounced()
{
    TC_REQUIRE_ACCESSIBILITY_EVENTS();
    CInputFormulaNameDialog dialog(QStringLiteral("新建公式"), QString(), nullptr);
    FormulaNameDialogDriver ui(dialog);
    dialog.show();
    // In a window that is not active, setFocus only marks the widget to get the focus later, hence
    // the wait before it.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    ui.nameEdit->setFocus();

    // Created after the focus is set, so that the events of showing and focusing stay out of the
    // record.
    AccessibilityRecorder recorder;
    TestSupport::typeText(ui.nameEdit, QStringLiteral("MA-")); // refused at the hyphen
    TestSupport::typeText(ui.nameEdit, QStringLiteral("5")); // still refused: nothing new to say
    const auto described = recorder.of(QAccessible::DescriptionChanged);
    // The description goes from empty to the reason at "MA-" and stays the same at "MA-5", which
    // makes one change.
    QCOMPARE(described.size(), 1);
    QCOMPARE(described.first().object, ui.nameEdit);
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.nameEdit)->text(QAccessible::Description), refusedNameTip());
    // The tip itself is an alert, a notification with the same words, each time it shows.
    const auto alerts = recorder.of(QAccessible::Alert);
    // One alert for "MA-" and one for "MA-5": each refused edit raises the tip again, even where
    // the description does not change.
    QCOMPARE(alerts.size(), 2);
    QCOMPARE(alerts.first().role, QAccessible::Notification);
    QCOMPARE(alerts.first().name, refusedNameTip());
}

QTEST_MAIN(TestNameDialogAccessibility)
#include "tst_namedialogaccessibility.moc"
