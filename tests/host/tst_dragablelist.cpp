// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The toolkit's drag list: reordering by mouse, the drop indicator, the host's
// editing calls and the content height.
//
// Mouse input goes through the window, as the window system delivers it, so
// moves carry the pressed button.
#define QTEST_QPA_MOUSE_HANDLING

#include <CDragListGeometry.h>
#include <CDragableList.h>
#include <CUiResource.h>

#include <QtTest/QtTest>

namespace {

// One letter per entry lets a test join the list and compare the order as one word such as
// "BCADEF". Six rows of 24 pixels fill 144 of the list's 240, which leaves free space below for
// presses and drops.
const QStringList kEntries = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};

// The resource object is shared by the whole process, so a size changed here outlives the list of
// the current test. Tests that change the row height set it back to 24 themselves.
CUiResource *ui()
{
    return CSingletonT<CUiResource>::instance();
}

/**
 * Fills @p list with forty numbered entries scrolled to @p start; returns the
 * list's scroller, which announces each step of edge scrolling.
 */
QObject *fortyRowsScrolledTo(CDragableList *list, int start)
{
    // init() has already put six entries in, which must go before the forty. At 24 pixels a row
    // the new content is 960 pixels high, well past the 240 of the list.
    list->clear();
    for (int row = 0; row < 40; ++row)
        list->addItem(QString::number(row));
    list->setScrollPosition(start);
    // The scroller is found by its object name and comes back null if no child has it, so callers
    // check the result before they attach a spy.
    return list->findChild<QObject *>(QStringLiteral("drag_list_scroller"));
}

} // namespace

// Each test drives a real, shown list with mouse and key events and then checks the order of the
// entries, the sigItemMoved signals and, where drawing matters, pixels of a grabbed image. The
// pure row arithmetic is tested on CDragListGeometry alone. Pointer positions in the tables rely
// on the size and row height that init() sets up.
class TestDragableList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void draggingMovesTheEntry_data();
    void draggingMovesTheEntry();
    void dragShowsWhereTheEntryWillLand();
    void hostEditsKeepTheOrder();
    void totalHeightCountsRowsAtTheCurrentRowHeight();
    void rowArithmeticHoldsBeyondTheIntRange_data();
    void rowArithmeticHoldsBeyondTheIntRange();
    void tallRowsKeepTheirPlaces_data();
    void tallRowsKeepTheirPlaces();
    void dragEndsWithoutMove_data();
    void dragEndsWithoutMove();
    void pictureOfTheEntryFollowsThePointer();
    void keysMoveTheCurrentEntry_data();
    void keysMoveTheCurrentEntry();
    void edgeScrollsFasterNearerTheEdge_data();
    void edgeScrollsFasterNearerTheEdge();
    void edgeZonesHoldForTallRows_data();
    void edgeZonesHoldForTallRows();

private:
    // Owned by the test: created in init() and deleted in cleanup(), so each data row starts with
    // a fresh list and nothing of an earlier drag remains.
    CDragableList *m_list = nullptr;
};

void TestDragableList::init()
{
    m_list = new CDragableList;
    for (const QString &entry : kEntries)
        m_list->addItem(entry);
    m_list->resize(200, 240);
    m_list->show();
    // Mouse events are sent through the window, so it has to be on screen before a test presses a
    // button.
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
    // Every pixel position in the tables assumes this height. The check also catches a row height
    // that an earlier test left changed in the shared resources.
    QCOMPARE(m_list->rowHeight(), 24);
}

void TestDragableList::cleanup()
{
    delete m_list;
    m_list = nullptr;
}

// The drop place is a slot between rows, found by adding half a row to the pointer's y and
// dividing by the row height. Taking the entry out first moves later slots up by one, so a slot
// below the dragged row ends as index slot - 1.
void TestDragableList::draggingMovesTheEntry_data()
{
    // Rows are 24 pixels high; A is at y 0..23, B at 24..47 and so on.
    QTest::addColumn<int>("scrollPosition");
    QTest::addColumn<int>("pressY");
    QTest::addColumn<int>("releaseY");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("moved"); // from, to; empty: no move

    // y 76 gives (76 + 12) / 24 = 3, the slot between C and D. With A taken out, that is index 2.
    QTest::newRow("first entry below the third") << 0 << 12 << 76 << QStringLiteral("BCADEF") << QList<int>{0, 2};
    QTest::newRow("last entry to the top") << 0 << 132 << 2 << QStringLiteral("FABCDE") << QList<int>{5, 0};
    // Content ends at y 144, so 200 counts as the last slot, 6, and B ends at index 5.
    QTest::newRow("released under the last entry") << 0 << 36 << 200 << QStringLiteral("ACDEFB") << QList<int>{1, 5};
    // y 54 gives (54 + 12) / 24 = 2, the slot right below B itself, so B stays and no signal is
    // sent.
    QTest::newRow("upper half of the next entry") << 0 << 36 << 54 << QStringLiteral("ABCDEF") << QList<int>();
    // y 66 gives (66 + 12) / 24 = 3, one slot further than at 54, and B changes places with C.
    QTest::newRow("lower half of the next entry") << 0 << 36 << 66 << QStringLiteral("ACBDEF") << QList<int>{1, 2};
    // y 200 is below the last row, so the press takes hold of no entry and the following moves
    // have nothing to drag.
    QTest::newRow("press below the entries") << 0 << 200 << 12 << QStringLiteral("ABCDEF") << QList<int>();
    // Moving less than the drag distance is a click, not a drag.
    QTest::newRow("short move") << 0 << 12 << 16 << QStringLiteral("ABCDEF") << QList<int>();
    // Scrolled by two rows, the top of the widget shows C.
    QTest::newRow("scrolled list") << 48 << 12 << 84 << QStringLiteral("ABDEFC") << QList<int>{2, 5};
}

void TestDragableList::draggingMovesTheEntry()
{
    QFETCH(int, scrollPosition);
    QFETCH(int, pressY);
    QFETCH(int, releaseY);
    QFETCH(QString, order);
    QFETCH(QList<int>, moved);

    // Scrolling comes before the press, since the row under the pointer depends on it: at 48, a
    // press at y 12 is content y 60, which is C, and a release at 84 is content y 132, whose slot
    // 6 puts C at index 5.
    m_list->setScrollPosition(scrollPosition);
    QSignalSpy movedSpy(m_list, &CDragableList::sigItemMoved);

    const QPoint press(40, pressY);
    const QPoint release(40, releaseY);
    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, press);
    // The stop halfway gives the list a chance to begin the drag before the pointer reaches its
    // goal, as a real movement would. In the short case it is only two pixels away.
    QTest::mouseMove(m_list, (press + release) / 2);
    QTest::mouseMove(m_list, release);
    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, release);

    QCOMPARE(m_list->items().join(QString()), order);
    if (moved.isEmpty()) {
        QCOMPARE(movedSpy.count(), 0);
    } else {
        // One drop sends exactly one signal, with the index before the move and the final index
        // after it.
        QCOMPARE(movedSpy.count(), 1);
        QCOMPARE(movedSpy.at(0).at(0).toInt(), moved.at(0));
        QCOMPARE(movedSpy.at(0).at(1).toInt(), moved.at(1));
    }
}

void TestDragableList::dragShowsWhereTheEntryWillLand()
{
    const QRgb highlight = ui()->color(QStringLiteral("highlight")).rgb();
    // The line is expected on the border between rows C and D, y 72. The pointer at y 80 selects
    // it, as (80 + 12) / 24 = 3.
    const int gapBelowC = 3 * 24;

    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    QTest::mouseMove(m_list, QPoint(40, 80));
    QCOMPARE(m_list->grab().toImage().pixel(100, gapBelowC), highlight);

    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 80));
    // The same pixel is read again after the drop, so a line that stays painted fails the test.
    QVERIFY(m_list->grab().toImage().pixel(100, gapBelowC) != highlight);
    QCOMPARE(m_list->items().join(QString()), QStringLiteral("BCADEF"));
}

// Inserting, removing and clearing by the host send no sigItemMoved; only a moveItem that changes
// the order does. The list goes from ABCDEF over AXBCDEF and AXBCDEFY to XBCDEFY.
void TestDragableList::hostEditsKeepTheOrder()
{
    QSignalSpy movedSpy(m_list, &CDragableList::sigItemMoved);

    m_list->insertItem(1, QStringLiteral("X"));
    m_list->insertItem(-1, QStringLiteral("Y")); // out of range: appended
    m_list->removeItem(0);
    m_list->removeItem(99); // nothing there: no change
    QCOMPARE(m_list->items().join(QString()), QStringLiteral("XBCDEFY"));
    QCOMPARE(m_list->count(), 7);
    QCOMPARE(m_list->item(0), QStringLiteral("X"));
    // The seven entries have rows 0 to 6, so row 7 reads as an empty string.
    QCOMPARE(m_list->item(7), QString());
    QCOMPARE(movedSpy.count(), 0);

    // The second argument is the index after the move, not a slot: 6 is the last of seven rows and
    // puts X at the end, while 7 in the third call is refused.
    m_list->moveItem(0, 6);
    m_list->moveItem(3, 3); // no move
    m_list->moveItem(0, 7); // no such row
    QCOMPARE(m_list->items().join(QString()), QStringLiteral("BCDEFYX"));
    QCOMPARE(movedSpy.count(), 1);
    QCOMPARE(movedSpy.at(0), (QList<QVariant>{0, 6}));

    m_list->clear();
    QCOMPARE(m_list->count(), 0);
    QCOMPARE(movedSpy.count(), 1);
}

void TestDragableList::totalHeightCountsRowsAtTheCurrentRowHeight()
{
    QCOMPARE(m_list->totalHeight(), 6 * 24);

    // The list is not told about the change. The next totalHeight has to pick up the new row
    // height by itself.
    ui()->setSize(QStringLiteral("siz_list_row_height"), 10);
    QCOMPARE(m_list->totalHeight(), 6 * 10);
    ui()->setSize(QStringLiteral("siz_list_row_height"), 24);

    m_list->removeItem(0);
    QCOMPARE(m_list->totalHeight(), 5 * 24);
    m_list->clear();
    QCOMPARE(m_list->totalHeight(), 0);

    m_list->setScrollPosition(-30);
    QCOMPARE(m_list->scrollPosition(), 0);
    // A negative position became 0, but there is no upper limit here: the list is empty, with
    // height 0, and still keeps position 30.
    m_list->setScrollPosition(30);
    QCOMPARE(m_list->scrollPosition(), 30);
}

void TestDragableList::rowArithmeticHoldsBeyondTheIntRange_data()
{
    // The list's arithmetic for counts that would take gigabytes of entries:
    // 10^8 rows of 24 pixels are 2.4 * 10^9 pixels, past INT_MAX. The widget
    // itself computes through the same geometry (tallRowsKeepTheirPlaces).
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("scrollPosition");
    QTest::addColumn<int>("y");
    QTest::addColumn<qint64>("contentHeight");
    // totalHeight is an int and stops at INT_MAX, whereas contentHeight is the exact 64-bit
    // product. The two differ as soon as the content passes INT_MAX.
    QTest::addColumn<int>("totalHeight");
    QTest::addColumn<qint64>("rowAt");
    QTest::addColumn<qint64>("dropSlot");
    QTest::addColumn<qint64>("firstRow");
    QTest::addColumn<qint64>("lastRow"); // of a widget 400 pixels high

    const int intMax = std::numeric_limits<int>::max();
    // The pointer is at content y 2147483247 + 10 = 2147483257, which is 89478469 * 24 + 1. The
    // first visible row comes from the position alone and the last from the position plus 399, the
    // bottom pixel line of the widget.
    QTest::newRow("10^8 rows of 24 pixels, scrolled to the end of the bar")
        << qint64(100000000) << 24 << intMax - 400 << 10 << qint64(2400000000) << intMax << qint64(89478469)
        << qint64(89478469) << qint64(89478468) << qint64(89478485);
    // Position plus y, INT_MAX - 5, lies in the last row. The bottom of the widget would fall in
    // row 89478501, so the last visible row is limited to rows - 1. Half a row added for the drop
    // slot passes INT_MAX, yet the slot must still be 89478485.
    QTest::newRow("89,478,486 rows of 24 pixels: 17 pixels past INT_MAX")
        << qint64(89478486) << 24 << intMax << -5 << qint64(2147483664) << intMax << qint64(89478485)
        << qint64(89478485) << qint64(89478485) << qint64(89478485);
    // Position INT_MAX is the last pixel of row 1. Adding half a row for the drop slot gives about
    // 2.5 rows, so the slot is 2, below both entries.
    QTest::newRow("2 rows of 2^30 pixels") << qint64(2) << (1 << 30) << intMax << 0 << (qint64(1) << 31) << intMax
                                           << qint64(1) << qint64(2) << qint64(1) << qint64(1);
    // Position and y add up to 2 * INT_MAX, exactly two rows. The content height, INT_MAX squared,
    // still fits into 64 bits.
    QTest::newRow("INT_MAX rows of INT_MAX pixels")
        << qint64(intMax) << intMax << intMax << intMax << qint64(intMax) * intMax << intMax << qint64(2) << qint64(2)
        << qint64(1) << qint64(1);
    // Integer division would round -10 / 24 to 0 and name the first row, but a y above the content
    // has to give -1. The drop slot there is 0, the top.
    QTest::newRow("above the first row") << qint64(6) << 24 << 0 << -10 << qint64(144) << 144 << qint64(-1) << qint64(0)
                                         << qint64(0) << qint64(5);
    // The first visible row is not limited to the content: 1000 / 24 = 41. The last one is, at 2,
    // so a loop from first to last runs over nothing.
    QTest::newRow("scrolled past the last row")
        << qint64(3) << 24 << 1000 << 10 << qint64(72) << 72 << qint64(-1) << qint64(3) << qint64(41) << qint64(2);
}

void TestDragableList::rowArithmeticHoldsBeyondTheIntRange()
{
    QFETCH(qint64, rows);
    QFETCH(int, rowHeight);
    QFETCH(int, scrollPosition);
    QFETCH(int, y);

    // The geometry needs only three numbers, so huge lists can be checked without creating a
    // single entry.
    const CDragListGeometry geometry(rows, rowHeight, scrollPosition);
    QTEST(geometry.contentHeight(), "contentHeight");
    QTEST(geometry.totalHeight(), "totalHeight");
    QTEST(geometry.rowAt(y), "rowAt");
    QTEST(geometry.dropSlotAt(y), "dropSlot");
    QTEST(geometry.firstVisibleRow(), "firstRow");
    QTEST(geometry.lastVisibleRow(400), "lastRow");
}

void TestDragableList::tallRowsKeepTheirPlaces_data()
{
    // Rows of 2^30 pixels: B covers content y 2^30..2^31 - 1 and C starts at
    // 2^31, one past INT_MAX. Sums of a position, a y and half a row pass
    // INT_MAX here.
    QTest::addColumn<int>("scrollPosition");
    QTest::addColumn<int>("pressY");
    QTest::addColumn<int>("releaseY");
    QTest::addColumn<int>("pressedRow");
    QTest::addColumn<int>("indicatorY"); // where the drop line shows; -1: off screen

    const int intMax = std::numeric_limits<int>::max();
    // 3 << 29 is 1610612736 and still fits an int. The middle of B decides between the slot above
    // it and the one below.
    const int midB = 3 << 29; // 1.5 * 2^30
    // The screen shows midB - 120 to midB + 119. Released at midB + 80, the entry goes to slot 2,
    // B's own lower border, which at content y 2^31 is far off screen.
    QTest::newRow("released below the middle of B") << midB - 120 << 60 << 200 << 1 << -1;
    // Released at midB - 60, the slot is 1, B's upper border at 2^30. B stays where it is, and
    // again no line is visible.
    QTest::newRow("released above the middle of B") << midB - 120 << 200 << 60 << 1 << -1;
    // C starts at 2^31 - (INT_MAX - 119) = 120 on screen, so a press at 200 takes C. The release
    // at 10 is in the lower half of B, whose slot is C's own upper border at y 120.
    QTest::newRow("C pressed just past INT_MAX") << intMax - 119 << 200 << 10 << 2 << 120;
    // With the position at INT_MAX, C starts at y 1. The release at 2 is in its upper half, so the
    // slot stays above C and the line is drawn at y 1.
    QTest::newRow("scrolled to INT_MAX") << intMax << 100 << 2 << 2 << 1;
}

void TestDragableList::tallRowsKeepTheirPlaces()
{
    QFETCH(int, scrollPosition);
    QFETCH(int, pressY);
    QFETCH(int, releaseY);
    QFETCH(int, pressedRow);
    QFETCH(int, indicatorY);

    // The shared row height is changed for this data row only. Results are kept in locals and the
    // height goes back to 24 ahead of the comparisons, since a failed QCOMPARE returns at once and
    // would leave the huge rows to the next test.
    ui()->setSize(QStringLiteral("siz_list_row_height"), 1 << 30);
    m_list->clear();
    for (const QString &entry : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        m_list->addItem(entry);
    m_list->setScrollPosition(scrollPosition);
    const int totalHeight = m_list->totalHeight();
    const qint64 contentHeight = m_list->contentHeight();
    const int rowAtPress = m_list->rowAt(pressY);

    // Only one row boundary at most is on screen, so every drag lands the
    // entry where it was: it must not jump to the top.
    QSignalSpy movedSpy(m_list, &CDragableList::sigItemMoved);
    const QPoint press(40, pressY);
    const QPoint release(40, releaseY);
    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(m_list, (press + release) / 2);
    QTest::mouseMove(m_list, release);
    // The picture has to be taken before the release, because the drop line is shown only while
    // dragging.
    const QImage during = m_list->grab().toImage();
    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, release);
    ui()->setSize(QStringLiteral("siz_list_row_height"), 24);

    QCOMPARE(totalHeight, std::numeric_limits<int>::max());
    QCOMPARE(contentHeight, qint64(3) << 30);
    QCOMPARE(rowAtPress, pressedRow);
    QCOMPARE(m_list->items().join(QString()), QStringLiteral("ABC"));
    QCOMPARE(movedSpy.count(), 0);
    const QRgb highlight = ui()->color(QStringLiteral("highlight")).rgb();
    // The whole pixel column is searched, not just the expected place, so a line drawn somewhere
    // else fails the rows that expect none.
    int linesShown = 0;
    for (int y = 0; y < during.height(); ++y)
        linesShown += during.pixel(100, y) == highlight;
    QCOMPARE(linesShown > 0, indicatorY >= 0);
    if (indicatorY >= 0)
        QCOMPARE(during.pixel(100, indicatorY), highlight);
}

void TestDragableList::dragEndsWithoutMove_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QPoint>("release");
    // The list is 200 by 240; the drag has shown a drop line below C first.
    QTest::newRow("Escape, then released over the list") << true << QPoint(40, 80);
    // The list ends at y 239 and x 199, so each of these three points is just outside on another
    // side.
    QTest::newRow("released below the list") << false << QPoint(40, 260);
    QTest::newRow("released above the list") << false << QPoint(40, -10);
    QTest::newRow("released right of the list") << false << QPoint(230, 80);
}

void TestDragableList::dragEndsWithoutMove()
{
    QFETCH(bool, escape);
    QFETCH(QPoint, release);
    const QRgb highlight = ui()->color(QStringLiteral("highlight")).rgb();
    QSignalSpy moved(m_list, &CDragableList::sigItemMoved);

    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    QTest::mouseMove(m_list, QPoint(40, 80));
    // Seeing the line first gives the later checks their meaning: its absence then shows that it
    // was removed, not that it never appeared.
    QCOMPARE(m_list->grab().toImage().pixel(100, 72), highlight);
    // Escape reaches the list only with keyboard focus, which the mouse press has to have given
    // it.
    QVERIFY(m_list->hasFocus());
    if (escape) {
        QTest::keyClick(m_list, Qt::Key_Escape);
        QVERIFY(!m_list->isDragging());
        QVERIFY(m_list->grab().toImage().pixel(100, 72) != highlight);
        QTest::mouseMove(m_list, release); // the button still held: no new drag
    } else {
        // With the button held, the list still receives moves outside its borders, and has to take
        // the drop line away on the first of them.
        QTest::mouseMove(m_list, release);
        QVERIFY(m_list->grab().toImage().pixel(100, 72) != highlight); // no promise of a place
    }
    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, release);

    QCOMPARE(m_list->items(), kEntries);
    QCOMPARE(moved.count(), 0);
    QVERIFY(!m_list->isDragging());
}

void TestDragableList::pictureOfTheEntryFollowsThePointer()
{
    // Blended over the list's background at the picture's opacity.
    const QColor under = ui()->color(QStringLiteral("background"));
    const QColor picture = ui()->color(QStringLiteral("row_selected"));
    // The expected colour is 30 percent background and 70 percent picture. With a background of
    // 255 and a picture of 55, that is 76.5 + 38.5 = 115, and the tolerance lets 112 to 118 pass
    // for rounding.
    auto isPicture = [&](QRgb pixel) {
        const auto near = [](int a, double b) { return qAbs(a - b) <= 3; };
        return near(qRed(pixel), 0.3 * under.red() + 0.7 * picture.red())
            && near(qGreen(pixel), 0.3 * under.green() + 0.7 * picture.green())
            && near(qBlue(pixel), 0.3 * under.blue() + 0.7 * picture.blue());
    };
    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    // The second position proves that the picture moves along: 48 pixels below it is y 108, close
    // to the first pointer's line at 110, and no picture may be there any more.
    for (const QPoint &pointer : {QPoint(60, 110), QPoint(20, 60)}) {
        QTest::mouseMove(m_list, pointer);
        const QImage shot = m_list->grab().toImage();
        // Right of the pointer on its line, the picture; two rows away, none.
        QVERIFY2(isPicture(shot.pixel(pointer.x() + 120, pointer.y())),
                 qPrintable(QColor(shot.pixel(pointer.x() + 120, pointer.y())).name()));
        QVERIFY(!isPicture(shot.pixel(pointer.x() + 120, pointer.y() + 48)));
        QVERIFY(!isPicture(shot.pixel(pointer.x() + 120, pointer.y() - 48)));
    }
    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
    // The release at y 60 puts A at index 2, whose row covers y 48 to 71. This pixel was under the
    // picture a moment ago and now shows the list itself.
    QVERIFY(!isPicture(m_list->grab().toImage().pixel(140, 60)));
}

void TestDragableList::keysMoveTheCurrentEntry_data()
{
    // Qt key codes are positive, so the sign is free to carry the Ctrl modifier and one number
    // describes each key press.
    QTest::addColumn<QList<int>>("keys"); // Qt keys; negative: with Ctrl
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("moves"); // from, to of each sigItemMoved

    // C (row 2) was clicked first.
    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << QStringLiteral("ABCDEF") << 3 << QList<int>();
    // The third press finds row 0 already current. The selection stops there and does not wrap
    // round to the end.
    QTest::newRow("Up twice, then once more at the top")
        << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up} << QStringLiteral("ABCDEF") << 0 << QList<int>();
    QTest::newRow("Ctrl+Up moves C up") << QList<int>{-Qt::Key_Up} << QStringLiteral("ACBDEF") << 1 << QList<int>{2, 1};
    // C goes 2 to 3, giving ABDCEF, then 3 to 4, giving ABDECF. The current row follows the entry,
    // so the second press moves C again and not its neighbour.
    QTest::newRow("Ctrl+Down twice") << QList<int>{-Qt::Key_Down, -Qt::Key_Down} << QStringLiteral("ABDECF") << 4
                                     << QList<int>{2, 3, 3, 4};
    // C reaches the top after two moves. The third press changes nothing and sends no signal, so
    // only two pairs are listed.
    QTest::newRow("Ctrl+Up past the top moves nothing more")
        << QList<int>{-Qt::Key_Up, -Qt::Key_Up, -Qt::Key_Up} << QStringLiteral("CABDEF") << 0 << QList<int>{2, 1, 1, 0};
    // Down only makes D current, at row 3. Ctrl+Down then moves D, not the C that was clicked.
    QTest::newRow("Down, then Ctrl+Down")
        << QList<int>{Qt::Key_Down, -Qt::Key_Down} << QStringLiteral("ABCEDF") << 4 << QList<int>{3, 4};
}

void TestDragableList::keysMoveTheCurrentEntry()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, order);
    QFETCH(int, current);
    QFETCH(QList<int>, moves);
    // y 60 is the middle of row 2. A press and release on one spot is a click, which sets the
    // current row without starting a drag.
    QTest::mouseClick(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 2 * 24 + 12));
    QCOMPARE(m_list->currentRow(), 2);
    QSignalSpy moved(m_list, &CDragableList::sigItemMoved);

    for (int key : keys)
        QTest::keyClick(m_list, Qt::Key(qAbs(key)), key < 0 ? Qt::ControlModifier : Qt::NoModifier);

    QCOMPARE(m_list->items().join(QString()), order);
    QCOMPARE(m_list->currentRow(), current);
    // Each signal adds its two numbers to one flat list, the same form as the "moves" column.
    QList<int> got;
    for (const QList<QVariant> &signal : moved)
        got << signal.at(0).toInt() << signal.at(1).toInt();
    QCOMPARE(got, moves);
}

void TestDragableList::edgeScrollsFasterNearerTheEdge_data()
{
    // 40 rows of 24 in a list of 240: the edge zones are two rows deep; a
    // step at the very edge is one row, at the zone's middle half a row.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pointerY");
    QTest::addColumn<int>("step");
    QTest::newRow("at the bottom edge") << 0 << 239 << 24;
    QTest::newRow("a row above the bottom edge") << 0 << 215 << 12;
    // The zone begins at y 192, so y 200 is 9 pixels into it: 24 * 9 / 48 = 4.5, cut to 4. By the
    // same rule y 215 is 24 pixels in and gives 12.
    QTest::newRow("near the zone's inner border") << 0 << 200 << 4;
    // Starting at 480, twenty rows down, leaves room for the list to scroll up by several steps.
    QTest::newRow("at the top edge") << 480 << 0 << -24;
    QTest::newRow("a row below the top edge") << 480 << 24 << -12;
}

void TestDragableList::edgeScrollsFasterNearerTheEdge()
{
    QFETCH(int, start);
    QFETCH(int, pointerY);
    QFETCH(int, step);
    QObject *scroller = fortyRowsScrolledTo(m_list, start);
    QVERIFY(scroller);
    // The scroller is known here only as a QObject, so the signal is named by its text instead of
    // a member pointer.
    QSignalSpy steps(scroller, SIGNAL(autoScrolled()));

    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 120));
    // This move starts the drag while the pointer is still between the zones, which cover y 0 to
    // 47 and 192 to 239.
    QTest::mouseMove(m_list, QPoint(40, 100));
    QCOMPARE(m_list->scrollPosition(), start); // the middle does not scroll
    QTest::mouseMove(m_list, QPoint(40, pointerY));
    QTRY_VERIFY(steps.count() > 0);
    // More than one step may have happened before the wait ended. Each has the same size while the
    // pointer rests, so the distance has to be the step times the number of announcements.
    QCOMPARE(m_list->scrollPosition() - start, step * steps.count());
    QTest::mouseMove(m_list, QPoint(40, 120));
    const int stopped = m_list->scrollPosition();
    // The wait lets the event loop run, so a timer still going after the pointer left the zone
    // would move the list and be noticed.
    QTest::qWait(60);
    QCOMPARE(m_list->scrollPosition(), stopped);
    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 120));
}

void TestDragableList::edgeZonesHoldForTallRows_data()
{
    // A list of 240 pixels: its edge zones are 80 pixels deep once rows are
    // taller than 40; two rows, or a row times the zone's depth, pass INT_MAX.
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pointerY");
    QTest::addColumn<int>("step"); // of the first step; 0: none

    const int intMax = std::numeric_limits<int>::max();
    // Two rows of 24 are 48 pixels, below the limit of 80, so this case scrolls as in the table
    // for ordinary rows.
    QTest::newRow("rows of 24, at the bottom edge") << 24 << 0 << 239 << 24;
    QTest::newRow("rows of 2^30, at the bottom edge") << (1 << 30) << 0 << 239 << (1 << 30);
    // The zone begins at y 160, which puts y 200 at 41 of its 80 pixels: 2^30 * 41 / 80 =
    // 550292684.8, cut to a whole number. The product needs more than 32 bits.
    QTest::newRow("rows of 2^30, inside the bottom zone") << (1 << 30) << 0 << 200 << 550292684;
    // One full row up from INT_MAX leaves 2^30 - 1, so the step is not cut short at the top.
    QTest::newRow("rows of 2^30, at the top edge") << (1 << 30) << intMax << 0 << -(1 << 30);
    QTest::newRow("rows of 2^30, in the middle") << (1 << 30) << 0 << 120 << 0;
    // y 40 is 40 pixels inside the top zone of 80, half its depth, and half of INT_MAX rounds down
    // to 1073741823.
    QTest::newRow("rows of INT_MAX, inside the top zone") << intMax << intMax << 40 << -1073741823;
}

void TestDragableList::edgeZonesHoldForTallRows()
{
    QFETCH(int, rowHeight);
    QFETCH(int, start);
    QFETCH(int, pointerY);
    QFETCH(int, step);

    // The height is set before the list is filled and scrolled, so that the drag meets only the
    // tall rows.
    ui()->setSize(QStringLiteral("siz_list_row_height"), rowHeight);
    QObject *scroller = fortyRowsScrolledTo(m_list, start);
    QVERIFY(scroller);
    QSignalSpy steps(scroller, SIGNAL(autoScrolled()));

    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 120));
    QTest::mouseMove(m_list, QPoint(40, 100));
    QTest::mouseMove(m_list, QPoint(40, pointerY));
    // The first step, alone: the wait ends with its announcement.
    const bool stepped = steps.wait(step ? 2000 : 100);
    // Read before anything else can run the event loop, so the distance belongs to that one step.
    const int moved = m_list->scrollPosition() - start;
    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 120));
    // Set back before the two comparisons, because a failure in either returns at once and the
    // tall rows would stay in the shared resources.
    ui()->setSize(QStringLiteral("siz_list_row_height"), 24);

    QCOMPARE(stepped, step != 0);
    QCOMPARE(moved, step);
}

// Builds a full widget application, which the list needs in order to be shown and to receive
// events.
QTEST_MAIN(TestDragableList)
#include "tst_dragablelist.moc"
