// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The toolkit's controls: event raising, the nine-grid background, the tip
// window and theme switches.
#include "EventRecorder.h"

#include <CBaseDialog.h>
#include <CJiuGongBackgroundPainter.h>
#include <CLineEdit.h>
#include <CMediumNormalButton.h>
#include <CMessageTip.h>
#include <CMessageTipFinder.h>
#include <CSimpleTextWidget.h>
#include <CStyleSheetCenter.h>
#include <CUiResource.h>

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Everything here goes through the one shared resource object, so a theme set in one test stays in
// force for the next until cleanup() puts it back.
CUiResource *ui()
{
    return CSingletonT<CUiResource>::instance();
}

// Colours of the nine cells of the test image, row by row.
const QRgb kCellColours[3][3] = {
    {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)},
    {qRgb(200, 200, 0), qRgb(0, 200, 200), qRgb(200, 0, 200)},
    {qRgb(100, 0, 0), qRgb(0, 100, 0), qRgb(0, 0, 100)},
};

// A 5 x 5 nine-grid image with 2-pixel borders: 2 x 2 corners, 1-pixel
// centre, every cell in one colour.
QPixmap nineCellImage()
{
    // RGB32 has no transparency: pixels read back with alpha 255, as qRgb() makes them, so later
    // comparisons can be exact.
    QImage image(5, 5, QImage::Format_RGB32);
    // Maps a pixel coordinate to its cell: 0 and 1 give cell 0, 2 gives cell 1, 3 and 4 give cell
    // 2. Pixel (4, 2) thus takes kCellColours[1][2], which is (200, 0, 200).
    const int cellOf[5] = {0, 0, 1, 2, 2};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, kCellColours[cellOf[y]][cellOf[x]]);
    }
    // A QPixmap needs a running GUI application, so the image is built inside the test and not as
    // a static object.
    return QPixmap::fromImage(image);
}

// Compares channel by channel and ignores alpha. It serves the checks on grabbed widgets; the
// nine-grid test compares pixels exactly instead.
bool sameColour(QRgb a, QRgb b)
{
    // Allowed difference per channel: 200 matches 202 but not 203.
    const int tolerance = 2;
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

// Tests the controls through real windows, painted images and style sheet text. Qt Test runs
// init(), one data row of a test and cleanup() in turn, and a function ending in _data fills the
// rows for the test of the same name. The tests share the resource object with its current theme
// and the tip window that CMessageTipFinder looks up, so init() and cleanup() reset these two
// between rows. Widgets live on the stack or belong to a parent that does, and the tip goes with
// the window it was last shown for.
class TestToolkitControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlEventsReachTheWindowThroughAPlainContainer_data();
    void controlEventsReachTheWindowThroughAPlainContainer();

    void nineGridKeepsCornersAndStretchesTheRest_data();
    void nineGridKeepsCornersAndStretchesTheRest();
    void lineEditPaintsItsFrameAndHighlightsItOnFocus_data();
    void lineEditPaintsItsFrameAndHighlightsItOnFocus();

    void tipAppearsBesideItsAnchorAndHidesByItself_data();
    void tipAppearsBesideItsAnchorAndHidesByItself();
    void tipWrapsAtItsMaximumWidth();
    void tipIsReusedAndGoesWithItsWindow();

    void styleSheetsCarryTheColoursTheyName_data();
    void styleSheetsCarryTheColoursTheyName();
    void themeSwitchRestylesTheControls();
};

void TestToolkitControls::init()
{
    // Starts the row with no tip on screen, whatever the row before left behind. It also runs
    // before the first test, when no tip has been shown yet.
    CMessageTip::hideTip();
}

void TestToolkitControls::cleanup()
{
    // Runs after a failed check too, so a test that stops in the dark theme does not pass it on.
    // themeSwitchRestylesTheControls() relies on starting in the light one.
    ui()->setTheme(CUiResource::eThemeLight);
}

void TestToolkitControls::controlEventsReachTheWindowThroughAPlainContainer_data()
{
    QTest::addColumn<QString>("action");
    // An entry reads type/id/text. The id is the one given to the control's constructor in the
    // test: 7 for the button, 3 for the edit, 9 for the clickable label.
    QTest::addColumn<QStringList>("events");

    QTest::newRow("button click") << QStringLiteral("click button") << QStringList{QStringLiteral("5/7/")};
    // One event per key, carrying the whole text so far and not the single character: "a", then
    // "ab".
    QTest::newRow("typing") << QStringLiteral("type")
                            << QStringList{QStringLiteral("98/3/a"), QStringLiteral("98/3/ab")};
    // setText() reports its change like typing does, but once, with the complete text.
    QTest::newRow("text set by the program") << QStringLiteral("set text") << QStringList{QStringLiteral("98/3/xyz")};
    QTest::newRow("clickable label") << QStringLiteral("click label") << QStringList{QStringLiteral("5/9/")};
    // The label built with false as its first argument must stay silent, hence the empty list.
    QTest::newRow("plain label") << QStringLiteral("click plain label") << QStringList();
}

void TestToolkitControls::controlEventsReachTheWindowThroughAPlainContainer()
{
    QFETCH(QString, action);
    QFETCH(QStringList, events);

    EventRecorder window;
    // The controls get this container as parent, not the window. Their events must therefore pass
    // a widget that does not record them before they reach the recorder.
    auto *container = new CBaseWidget(QStringLiteral("container"), false, &window);
    auto *button = new CMediumNormalButton(7, true, container);
    auto *edit = new CLineEdit(3, container, false);
    auto *label = new CSimpleTextWidget(true, 9, QStringLiteral("more"), container);
    auto *plainLabel = new CSimpleTextWidget(false, 4, QStringLiteral("name"), container);
    auto *layout = new QVBoxLayout(container);
    // The casts give the braced list one element type; without them the four different pointer
    // types would not compile as a range.
    for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(edit), static_cast<QWidget *>(label),
                       static_cast<QWidget *>(plainLabel)})
        layout->addWidget(w);
    window.resize(200, 200);
    // The window has no layout of its own, so nothing else would size the container to it.
    container->resize(200, 200);
    window.show();
    // The layout places the controls when the window is shown, and the clicks below aim at the
    // centre of a control.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (action == QLatin1String("click button"))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (action == QLatin1String("type"))
        QTest::keyClicks(edit, QStringLiteral("ab"));
    else if (action == QLatin1String("set text"))
        edit->setText(QStringLiteral("xyz"));
    else if (action == QLatin1String("click label"))
        QTest::mouseClick(label, Qt::LeftButton);
    else
        QTest::mouseClick(plainLabel, Qt::LeftButton);

    // Compares the complete list, so an extra, missing or reordered event fails as well as a wrong
    // one.
    QCOMPARE(window.events, events);
}

void TestToolkitControls::nineGridKeepsCornersAndStretchesTheRest_data()
{
    // For each pixel column (row) of the target: the cell of the image it
    // shows, 0 = left (top) border, 1 = middle, 2 = right (bottom) border.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");

    // At the image's own size the mapping is one to one, the same as cellOf in nineCellImage().
    QTest::newRow("image size") << QSize(5, 5) << QStringLiteral("00122") << QStringLiteral("00122");
    // The borders keep their 2 pixels and the middle takes the rest: 12 - 4 = 8 columns and 9 - 4
    // = 5 rows.
    QTest::newRow("stretched") << QSize(12, 9) << QStringLiteral("001111111122") << QStringLiteral("001111122");
    // A height of 4 is used up by the two borders, so no row shows the middle; the width of 7
    // still leaves it 3 columns.
    QTest::newRow("no room for the middle") << QSize(7, 4) << QStringLiteral("0011122") << QStringLiteral("0022");
    // With 3 pixels for borders that need 4, the left or top border gets one pixel and the right
    // or bottom one keeps two.
    QTest::newRow("smaller than the borders") << QSize(3, 3) << QStringLiteral("022") << QStringLiteral("022");
}

void TestToolkitControls::nineGridKeepsCornersAndStretchesTheRest()
{
    QFETCH(QSize, size);
    QFETCH(QString, columns);
    QFETCH(QString, rows);

    CJiuGongBackgroundPainter background;
    background.setBackgroundPixmap(nineCellImage(), QMargins(2, 2, 2, 2));

    // Painted at an offset into a white canvas: nothing may land outside.
    const QRgb white = qRgb(255, 255, 255);
    // Three spare pixels on each side of the target catch painting that spills over its edge.
    QImage canvas(size.width() + 6, size.height() + 6, QImage::Format_RGB32);
    canvas.fill(white);
    const QRect target(QPoint(3, 3), size);
    {
        // The inner block ends the painter, and with it the painting, before the canvas is read.
        QPainter painter(&canvas);
        background.paintBackground(&painter, target);
    }

    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Subtracting 3 turns canvas coordinates into target ones, and the strings are indexed
            // only inside the target. In the 12 x 9 row, canvas pixel (5, 3) is column 2 and row 0
            // of the target: digits 1 and 0, so the top middle cell, (0, 200, 0).
            const QRgb expected = target.contains(x, y)
                ? kCellColours[rows.at(y - 3).digitValue()][columns.at(x - 3).digitValue()]
                : white;
            // QFAIL leaves the function, so the message names the first wrong pixel in row order.
            if (canvas.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(canvas.pixel(x, y)).name(), QColor(expected).name())));
        }
    }
}

void TestToolkitControls::lineEditPaintsItsFrameAndHighlightsItOnFocus_data()
{
    QTest::addColumn<bool>("styledWindow");
    QTest::newRow("in a plain window") << false;
    // A window's style sheet puts its children under Qt's style sheet style,
    // and this one gives every widget a background.
    QTest::newRow("in a window with a style sheet") << true;
}

void TestToolkitControls::lineEditPaintsItsFrameAndHighlightsItOnFocus()
{
    QFETCH(bool, styledWindow);

    // The button comes first in the focus chain, so the edit starts unfocused.
    QWidget window;
    if (styledWindow)
        window.setStyleSheet(CStyleSheetCenter::getStyle(SS_Widget, nullptr));
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    auto *edit = new CLineEdit(0, &window, false);
    other->setGeometry(0, 0, 60, 28);
    // The edit is 120 x 28, so its outermost pixels are columns 0 and 119 and rows 0 and 27, which
    // are probed below.
    edit->setGeometry(0, 40, 120, 28);
    window.resize(200, 100);
    window.show();
    // A widget gets the keyboard focus only in the active window; mere exposure would not be
    // enough for the focus checks.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!edit->hasFocus());

    // The expected colours come from the current theme, so a change of palette needs no change
    // here.
    const QRgb border = ui()->color(QStringLiteral("border")).rgb();
    const QRgb highlight = ui()->color(QStringLiteral("highlight")).rgb();
    const QRgb background = ui()->color(QStringLiteral("background")).rgb();

    QImage image = edit->grab().toImage();
    // The probes sit in the middle of the four sides, away from the corners. They take one image
    // pixel per widget pixel.
    QVERIFY(sameColour(image.pixel(60, 0), border));
    QVERIFY(sameColour(image.pixel(0, 14), border));
    QVERIFY(sameColour(image.pixel(119, 14), border));
    QVERIFY(sameColour(image.pixel(60, 27), border));
    // The edit has no text, so its centre shows plain background.
    QVERIFY(sameColour(image.pixel(60, 14), background));

    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    image = edit->grab().toImage();
    QVERIFY(sameColour(image.pixel(60, 0), highlight));
    // Focus may change the frame but not the fill.
    QVERIFY(sameColour(image.pixel(60, 14), background));
}

void TestToolkitControls::tipAppearsBesideItsAnchorAndHidesByItself_data()
{
    QTest::addColumn<QPoint>("anchorPosition");
    // Held as int, a type that test data can carry without registration; the test turns it back
    // into the flags.
    QTest::addColumn<int>("align");
    // The side where the tip must end up, kept apart from the side asked for because the last row
    // expects the opposite one.
    QTest::addColumn<bool>("below");

    QTest::newRow("below") << QPoint(100, 100) << int(eAlignBottom) << true;
    QTest::newRow("above") << QPoint(100, 300) << int(eAlignTop) << false;
    // No room under an anchor at the screen's bottom edge: the tip goes above.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The anchor is 24 pixels high and starts 30 above the last screen row, so its own last row is
    // bottom - 7 and just 7 rows stay free beneath it.
    QTest::newRow("below, but at the screen's bottom")
        << QPoint(100, screen.bottom() - 30) << int(eAlignBottom) << false;
}

void TestToolkitControls::tipAppearsBesideItsAnchorAndHidesByItself()
{
    QFETCH(QPoint, anchorPosition);
    QFETCH(int, align);
    QFETCH(bool, below);

    QWidget anchor;
    anchor.setGeometry(QRect(anchorPosition, QSize(120, 24)));
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));

    CMessageTip::showTip(&anchor, QFlags<EAlign>(align), QStringLiteral("行情已更新"), 1, 300);

    // Looked up without running the event loop first: showTip() must have the window ready and
    // visible when it returns.
    CMessageTip *tip = CMessageTipFinder::tipWindow();
    QVERIFY(tip);
    QVERIFY(QApplication::topLevelWidgets().contains(tip));
    QCOMPARE(tip->objectName(), QStringLiteral("message_tip"));
    QCOMPARE(tip->text(), QStringLiteral("行情已更新"));
    QVERIFY(tip->isVisible());
    QVERIFY(tip->isWindow());
    // Typing goes on in the anchor's window while the tip is up.
    QVERIFY(QApplication::activeWindow() != tip);

    // mapToGlobal() gives the anchor's own area without a title bar, and that is what the tip must
    // line up with.
    const QRect anchorRect(anchor.mapToGlobal(QPoint(0, 0)), anchor.size());
    const QRect tipRect = tip->frameGeometry();
    QCOMPARE(tipRect.left(), anchorRect.left());
    // QRect::bottom() is the last row inside the rectangle, so these strict comparisons rule out
    // overlap without fixing the gap.
    if (below)
        QVERIFY2(tipRect.top() > anchorRect.bottom(), "the tip must be below its anchor");
    else
        QVERIFY2(tipRect.bottom() < anchorRect.top(), "the tip must be above its anchor");

    // The tip is expected to hide and not be deleted: its pointer is still used while waiting. The
    // fourth argument of 1 above must run out within these 3000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 3000);
}

void TestToolkitControls::tipWrapsAtItsMaximumWidth()
{
    QWidget anchor;
    anchor.setGeometry(100, 100, 120, 24);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));

    CMessageTip::showTip(&anchor, eAlignBottom, QStringLiteral("ok"), 3, 300);
    CMessageTip *tip = CMessageTipFinder::tipWindow();
    QVERIFY(tip);
    // Kept now because the same window is resized for the next text.
    const int oneLine = tip->height();
    // A short text must not be padded to the full 300.
    QVERIFY(tip->width() < 300);

    // Twelve characters six times make 72 without a single space, so the tip must be able to break
    // between characters.
    const QString longText = QStringLiteral("这是一条很长的提示信息，").repeated(6);
    CMessageTip::showTip(&anchor, eAlignBottom, longText, 3, 300);
    QCOMPARE(CMessageTipFinder::tipWindow(), tip);
    QCOMPARE(tip->text(), longText);
    QVERIFY(tip->width() <= 300);
    QVERIFY(tip->height() > oneLine);
}

void TestToolkitControls::tipIsReusedAndGoesWithItsWindow()
{
    QWidget first;
    first.setGeometry(50, 50, 200, 100);
    auto *firstAnchor = new QWidget(&first);
    first.show();
    // On the heap, unlike the first window, so that the test can delete it while the tip belongs
    // to it.
    auto *second = new QWidget;
    second->setGeometry(300, 50, 200, 100);
    auto *secondAnchor = new QWidget(second);
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second));

    CMessageTip::showTip(firstAnchor, eAlignBottom, QStringLiteral("one"), 3, 300);
    // A QPointer turns null when its object is destroyed; a plain pointer could not show the
    // deletion below.
    QPointer<CMessageTip> tip = CMessageTipFinder::tipWindow();
    CMessageTip::showTip(secondAnchor, eAlignBottom, QStringLiteral("two"), 3, 300);
    QCOMPARE(CMessageTipFinder::tipWindow(), tip.data());
    QCOMPARE(tip->text(), QStringLiteral("two"));
    // The tip moved to the window of the second anchor, not to the anchor itself.
    QCOMPARE(tip->parentWidget(), second);

    // Deleting a widget deletes its children, so the tip goes too. The finder must then report
    // none, and the next showTip() must create a new window.
    delete second;
    QVERIFY(!tip);
    QVERIFY(!CMessageTipFinder::tipWindow());
    CMessageTip::showTip(firstAnchor, eAlignBottom, QStringLiteral("three"), 3, 300);
    QVERIFY(CMessageTipFinder::tipWindow());
    QCOMPARE(CMessageTipFinder::tipWindow()->text(), QStringLiteral("three"));
}

void TestToolkitControls::styleSheetsCarryTheColoursTheyName_data()
{
    // %1 in the rule stands for the colour that the theme gives to colourKey.
    QTest::addColumn<int>("type");
    // Matches the start of a rule and leaves its end open, so declarations that follow may change
    // freely.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("colourKey");

    QTest::newRow("tip background") << int(SS_MessageTip) << QStringLiteral("QLabel { background: %1;")
                                    << QStringLiteral("tip");
    QTest::newRow("line edit text") << int(SS_LineEdit)
                                    << QStringLiteral("QLineEdit { background: transparent; color: %1;")
                                    << QStringLiteral("text");
    QTest::newRow("label text") << int(SS_Label) << QStringLiteral("QLabel { color: %1;") << QStringLiteral("text");
    QTest::newRow("button face") << int(SS_PushButton) << QStringLiteral("QPushButton { background: %1;")
                                 << QStringLiteral("title");
    QTest::newRow("scroll bar handle") << int(SS_ScrollBar) << QStringLiteral("QScrollBar::handle { background: %1;")
                                       << QStringLiteral("border");
    QTest::newRow("dialog title bar") << int(SS_DialogTitle)
                                      << QStringLiteral("QWidget#dialog_title_bar { background: %1;")
                                      << QStringLiteral("title");
    QTest::newRow("tree selection") << int(SS_TreeView)
                                    << QStringLiteral("QTreeView::branch:selected { background: %1;")
                                    << QStringLiteral("row_selected");
}

void TestToolkitControls::styleSheetsCarryTheColoursTheyName()
{
    QFETCH(int, type);
    QFETCH(QString, rule);
    QFETCH(QString, colourKey);

    for (CUiResource::ETheme theme : {CUiResource::eThemeLight, CUiResource::eThemeDark}) {
        ui()->setTheme(theme);
        const QString sheet = CStyleSheetCenter::getStyle(SS_ControlType(type), nullptr);
        // A percent sign left in the sheet would be a placeholder that got no colour.
        QVERIFY2(!sheet.contains(QLatin1Char('%')), qPrintable(sheet));
        // For a colour of (16, 32, 48), name() gives "#102030", which takes the place of %1.
        const QString expected = rule.arg(ui()->color(colourKey).name());
        QVERIFY2(sheet.contains(expected), qPrintable(sheet));
    }
}

void TestToolkitControls::themeSwitchRestylesTheControls()
{
    // The dialog is not shown: restyling must not wait until a control is visible.
    CBaseDialog dialog;
    auto *button = new CMediumNormalButton(0, true, &dialog);
    auto *edit = new CLineEdit(0, &dialog, false);
    CMessageTip::showTip(edit, eAlignBottom, QStringLiteral("tip"), 3, 300);
    CMessageTip *tip = CMessageTipFinder::tipWindow();
    QVERIFY(tip);

    const QString lightButton = button->styleSheet();
    ui()->setTheme(CUiResource::eThemeDark);

    // Proves that the two themes differ for the button; otherwise the comparison after it could
    // pass with no restyling at all.
    QVERIFY(button->styleSheet() != lightButton);
    // getStyle() answers for the theme in force, here the dark one.
    QCOMPARE(button->styleSheet(), CStyleSheetCenter::getStyle(SS_PushButton, nullptr));
    QCOMPARE(dialog.styleSheet(), CStyleSheetCenter::getStyle(SS_Dialog, nullptr));
    QCOMPARE(tip->styleSheet(), CStyleSheetCenter::getStyle(SS_MessageTip, nullptr));
    QCOMPARE(edit->styleSheet(), CStyleSheetCenter::getStyle(SS_LineEdit, nullptr));
    // The edit's sheet leaves its background transparent, so the colour it holds for its own
    // painting is checked separately.
    QCOMPARE(edit->backgroundColor(), ui()->color(QStringLiteral("background")));
}

// Supplies the QApplication that widgets need. The moc file follows because a Q_OBJECT class
// defined in a source file needs its generated code compiled there.
QTEST_MAIN(TestToolkitControls)
#include "tst_toolkitcontrols.moc"
