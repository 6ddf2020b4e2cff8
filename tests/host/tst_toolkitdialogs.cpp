// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The toolkit's dialogs: the frame, its close button and title bar, the OK
// hook and modal runs.
#include "DialogRunner.h"

#include <CCommonDialog.h>
#include <CPushButton.h>
#include <CSimpleTextWidget.h>

#include <QtCore/QPointer>
#include <QtTest/QtTest>

namespace {

// A dialog whose input is acceptable or not as the test says.
class CheckedDialog : public CCommonDialog
{
public:
    explicit CheckedDialog(bool inputAcceptable)
        : m_inputAcceptable(inputAcceptable)
    {}

    // Stands in for a dialog's own validation: it gives the fixed answer and counts the calls, so
    // a test can see both that onOK() asked and how often.
    bool checkOK() override
    {
        ++checks;
        return m_inputAcceptable;
    }

    int checks = 0;

private:
    bool m_inputAcceptable;
};

// Searches the whole widget tree by object name, so the names are part of what these tests fix.
// The result is null if no such child exists.
QWidget *titleBar(QDialog &dialog)
{
    return dialog.findChild<QWidget *>(QStringLiteral("dialog_title_bar"));
}

CPushButton *closeButton(QDialog &dialog)
{
    return dialog.findChild<CPushButton *>(QStringLiteral("dialog_close_button"));
}

} // namespace

// Tests the dialog frame from outside, finding its parts by object name. exec() blocks until the
// dialog ends, so the modal tests hand their steps to execAndDo() as a lambda, which must end the
// dialog itself. Results such as 7 and 42 are marks: they equal neither Accepted nor Rejected, so
// they tell whether the dialog set a result of its own.
class TestToolkitDialogs : public QObject
{
    Q_OBJECT

private slots:
    void dialogsHaveNoMetaObjectOfTheirOwn();
    void closeButtonEndsExecRejected();
    void onlyTheCloseButtonClickIsHandled_data();
    void onlyTheCloseButtonClickIsHandled();
    void onOKAcceptsWhenCheckOKAgrees_data();
    void onOKAcceptsWhenCheckOKAgrees();
    void titleBarShowsTheTitleAndDragsTheDialog();
    void innerWidgetFillsTheFrameBelowTheTitleBar();
    void execCentresTheDialogOverItsParentWindow();
};

void TestToolkitDialogs::dialogsHaveNoMetaObjectOfTheirOwn()
{
    CCommonDialog dialog;
    // metaObject() names the nearest class with Q_OBJECT. Adding that macro to CCommonDialog or a
    // base below QDialog would change the name and fail here.
    QCOMPARE(dialog.metaObject()->className(), "QDialog");
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void TestToolkitDialogs::closeButtonEndsExecRejected()
{
    CCommonDialog dialog;
    dialog.setResult(7);
    const int result = TestSupport::execAndDo(dialog, [&dialog] {
        CPushButton *button = closeButton(dialog);
        QVERIFY(button);
        QCOMPARE(button->id(), CBaseDialog::eCloseButtonId);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestToolkitDialogs::onlyTheCloseButtonClickIsHandled_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("handled");

    // The id 101 is the close button's. The rows vary type and id in turn to show that both must
    // match.
    QTest::newRow("close button click") << int(CEventDeliverer::eEventButtonClicked) << 101 << true;
    QTest::newRow("other button click") << int(CEventDeliverer::eEventButtonClicked) << 100 << false;
    QTest::newRow("text change with the close id") << int(CEventDeliverer::eEventTextChanged) << 101 << false;
    QTest::newRow("unknown type") << 7 << 101 << false;
}

void TestToolkitDialogs::onlyTheCloseButtonClickIsHandled()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(bool, handled);

    CCommonDialog dialog;
    dialog.show();
    // Set after show(), so that a refused event can be seen to leave the result at 7.
    dialog.setResult(7);
    CEventDeliverer &deliverer = dialog;
    QCOMPARE(deliverer.handleEvent(type, id, 0, QString(), nullptr), handled);
    // A handled event closes the dialog; a refused one must leave it open.
    QCOMPARE(dialog.isVisible(), !handled);
    QCOMPARE(dialog.result(), handled ? int(QDialog::Rejected) : 7);
}

void TestToolkitDialogs::onOKAcceptsWhenCheckOKAgrees_data()
{
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("acceptable input") << true;
    QTest::newRow("refused input") << false;
}

void TestToolkitDialogs::onOKAcceptsWhenCheckOKAgrees()
{
    QFETCH(bool, acceptable);

    CheckedDialog dialog(acceptable);
    const int result = TestSupport::execAndDo(dialog, [&dialog] {
        dialog.onOK();
        // One onOK() asks once, even if the answer is no.
        QCOMPARE(dialog.checks, 1);
        if (dialog.isVisible())
            dialog.done(42); // still open: end it with a mark of our own
    });
    // Getting 42 back shows that onOK() left the dialog open after a refusal and did not reject
    // it.
    QCOMPARE(result, acceptable ? int(QDialog::Accepted) : 42);
}

void TestToolkitDialogs::titleBarShowsTheTitleAndDragsTheDialog()
{
    CCommonDialog dialog;
    dialog.setTitle(QStringLiteral("公式管理"));
    QCOMPARE(dialog.title(), QStringLiteral("公式管理"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("公式管理"));
    dialog.setGeometry(100, 100, 300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read after exposure, since the window system may place the window elsewhere than asked.
    const QPoint start = dialog.pos();

    QWidget *bar = titleBar(dialog);
    QVERIFY(bar);
    // Near the left end at half height, where the caption lies.
    const QPoint onCaption(40, bar->height() / 2);
    auto *caption = qobject_cast<CSimpleTextWidget *>(bar->childAt(onCaption));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("公式管理"));

    // Through the window, as the window system delivers a drag; the press
    // lands on the caption, which lets it through to the bar.
    QWindow *window = dialog.windowHandle();
    // Events sent to the window use the dialog's coordinates, not those of the bar.
    const QPoint grab = bar->mapTo(&dialog, onCaption);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(window, grab + QPoint(30, 20));
    // Polled, because a window move may take effect later than the call.
    QTRY_COMPARE(dialog.pos(), start + QPoint(30, 20));
    // The dialog followed the pointer, so the pointer is over the grab point again.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, grab);
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));
}

void TestToolkitDialogs::innerWidgetFillsTheFrameBelowTheTitleBar()
{
    CCommonDialog dialog;
    // Watches the first widget, which the dialog must delete when it is replaced.
    QPointer<QWidget> first = new QWidget;
    dialog.setInnerWidget(first);
    QCOMPARE(first->parentWidget(), &dialog);

    auto *second = new QWidget;
    dialog.setInnerWidget(second);
    QCOMPARE(dialog.innerWidget(), second);
    // deleteLater() waits for an event loop, and none runs here, so the pending deletions are
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect bar = titleBar(dialog)->geometry();
    // bottom() is the bar's last row, so the widget must start on the very next one, with no gap
    // or overlap.
    QCOMPARE(second->geometry().top(), bar.bottom() + 1);
    QCOMPARE(second->geometry().width(), bar.width());
    // The last row of a dialog 200 high is 199; reaching 198 leaves at most one row for the frame.
    QVERIFY(second->geometry().bottom() >= dialog.height() - 2);
}

void TestToolkitDialogs::execCentresTheDialogOverItsParentWindow()
{
    QWidget parentWindow;
    parentWindow.setGeometry(60, 40, 600, 400);
    parentWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parentWindow));

    CCommonDialog dialog(&parentWindow);
    dialog.resize(200, 100);
    QRect shownAt;
    TestSupport::execAndDo(dialog, [&] {
        // Taken while the dialog is up, because exec() does the centring and the dialog is closed
        // afterwards.
        shownAt = dialog.frameGeometry();
        dialog.reject();
    });
    QCOMPARE(shownAt.size(), QSize(200, 100));
    const QPoint parentCentre = parentWindow.frameGeometry().center();
    // Centres are whole numbers, so halving loses fractions: without a frame, a parent spanning
    // columns 60 to 659 has its centre at 359, not 359.5.
    QVERIFY2((shownAt.center() - parentCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("dialog centre %1,%2, parent centre %3,%4")
                            .arg(shownAt.center().x())
                            .arg(shownAt.center().y())
                            .arg(parentCentre.x())
                            .arg(parentCentre.y())));
}

QTEST_MAIN(TestToolkitDialogs)
#include "tst_toolkitdialogs.moc"
