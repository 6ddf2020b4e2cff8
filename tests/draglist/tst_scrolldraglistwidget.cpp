// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The scroll drag list panel: the bar that follows the panel's height and the
// list's content height, and the list that follows the bar.
//
// Mouse input goes through the window, as the window system delivers it.
#define QTEST_QPA_MOUSE_HANDLING

#include <CScrollDragListWidget.h>

#include <CDragableList.h>
#include <CStandScrollBar.h>
#include <CUiResource.h>

#include <QtTest/QtTest>

using TC::CScrollDragListWidget;

namespace {

// Rows of two pixels make every content height of the cases below exact.
constexpr int kRowHeight = 2;
constexpr int kPanelWidth = 200;

CUiResource *ui()
{
    return CSingletonT<CUiResource>::instance();
}

/** Sets the row height for one scope, then goes back to kRowHeight. */
struct RowHeightScope
{
    explicit RowHeightScope(int pixels) { ui()->setSize(QStringLiteral("siz_list_row_height"), pixels); }
    ~RowHeightScope() { ui()->setSize(QStringLiteral("siz_list_row_height"), kRowHeight); }
};

/** A wheel turn or trackpad swipe over @p widget's middle, as the window system delivers it. */
void wheel(QWidget *widget, QPoint angleDelta, QPoint pixelDelta)
{
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(pos, QPointF(widget->mapToGlobal(pos.toPoint())), pixelDelta, angleDelta, Qt::NoButton,
                      Qt::NoModifier, pixelDelta.isNull() ? Qt::NoScrollPhase : Qt::ScrollUpdate, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(widget, &event);
}

/** Gives @p list exactly @p contentHeight pixels of entries. */
void fillTo(CDragableList *list, int contentHeight)
{
    list->clear();
    for (int row = 0; row < contentHeight / kRowHeight; ++row)
        list->addItem(QStringLiteral("entry %1").arg(row));
}

} // namespace

class TestScrollDragListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void isAQtClassWithOneSlot();
    void listAndBarStandSideBySide();
    void resizeFitsTheBar_data();
    void resizeFitsTheBar();
    void contentChangesWaitForTheNextResize();
    void contentPastTheIntRangeFillsTheBar_data();
    void contentPastTheIntRangeFillsTheBar();
    void movingTheBarScrollsTheList_data();
    void movingTheBarScrollsTheList();
    void draggingTheHandleScrollsTheListAlong();
    void draggingInAScrolledPanelMovesTheEntryUnderThePointer();
    void wheelMovesBarAndListTogether_data();
    void wheelMovesBarAndListTogether();
    void draggingToTheBottomEdgeScrollsThroughTheBar();

private:
    /**
     * Gives the list @p contentHeight pixels of entries, shows the host
     * window with the panel @p height pixels high and waits until it is on
     * screen.
     */
    bool showPanel(int contentHeight, int height);
    /** Fifty numbered entries (rows of the current height) in a panel 400 high, shown. */
    bool showFiftyRows();
    CDragableList *list() const { return m_panel->getDragListWidget(); }
    CStandScrollBar *bar() const { return m_panel->findChild<CStandScrollBar *>(); }

    int m_savedRowHeight = 0;
    QWidget *m_window = nullptr; ///< the host window that shows the panel
    CScrollDragListWidget *m_panel = nullptr;
};

void TestScrollDragListWidget::initTestCase()
{
    m_savedRowHeight = ui()->getSize(QStringLiteral("siz_list_row_height"));
    ui()->setSize(QStringLiteral("siz_list_row_height"), kRowHeight);
}

void TestScrollDragListWidget::cleanupTestCase()
{
    ui()->setSize(QStringLiteral("siz_list_row_height"), m_savedRowHeight);
}

void TestScrollDragListWidget::init()
{
    m_window = new QWidget;
    m_window->resize(400, 700);
    m_panel = new CScrollDragListWidget(m_window);
    QVERIFY(bar());
    QCOMPARE(list()->parentWidget(), m_panel);
}

void TestScrollDragListWidget::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_panel = nullptr;
}

bool TestScrollDragListWidget::showFiftyRows()
{
    for (int row = 0; row < 50; ++row)
        list()->addItem(QString::number(row));
    m_panel->setGeometry(0, 0, kPanelWidth, 400);
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window);
}

bool TestScrollDragListWidget::showPanel(int contentHeight, int height)
{
    fillTo(list(), contentHeight);
    m_panel->setGeometry(0, 0, kPanelWidth, height);
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window);
}

void TestScrollDragListWidget::isAQtClassWithOneSlot()
{
    const QMetaObject *meta = m_panel->metaObject();
    QCOMPARE(meta->className(), "TC::CScrollDragListWidget");
    QCOMPARE(meta->superClass(), &CBaseWidget::staticMetaObject);
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 1);
    const QMetaMethod slot = meta->method(meta->methodOffset());
    QCOMPARE(slot.methodSignature(), QByteArray("verticalScrollValue(int)"));
    QCOMPARE(slot.methodType(), QMetaMethod::Slot);
    QCOMPARE(slot.access(), QMetaMethod::Protected);
    QCOMPARE(m_panel->objectName(), QStringLiteral("scroll_drag_list_widget"));
    QCOMPARE(bar()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(bar()->orientation(), Qt::Vertical);
}

void TestScrollDragListWidget::listAndBarStandSideBySide()
{
    QVERIFY(showPanel(1000, 400));
    QVERIFY(bar()->isVisibleTo(m_panel));

    const QRect listRect = list()->geometry();
    const QRect barRect = bar()->geometry();
    QCOMPARE(listRect.topLeft(), QPoint(0, 0));
    QCOMPARE(listRect.height(), 400);
    QCOMPARE(barRect.top(), 0);
    QCOMPARE(barRect.height(), 400);
    QCOMPARE(barRect.left(), listRect.right() + 1);
    QCOMPARE(barRect.right(), kPanelWidth - 1);

    // Without the bar the list takes the whole width.
    fillTo(list(), 100);
    m_panel->resize(kPanelWidth, 399);
    QVERIFY(!bar()->isVisibleTo(m_panel));
    QTRY_COMPARE(list()->width(), kPanelWidth);
}

void TestScrollDragListWidget::resizeFitsTheBar_data()
{
    // The panel starts at startHeight with 2000 pixels of content and the bar
    // at startValue; then the content becomes contentHeight and the panel is
    // resized to height.
    QTest::addColumn<int>("startHeight");
    QTest::addColumn<int>("startValue");
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("valueChanges");
    QTest::addColumn<int>("listPosition");

    // At 300 pixels with 2000 of content the range is 0..1700, the page step 208.
    QTest::newRow("content taller than the panel: value clamped to the new maximum")
        << 300 << 700 << 1000 << 400 << true << 0 << 600 << 600 << 308 << 1 << 600;
    QTest::newRow("content taller than the panel: value kept")
        << 300 << 0 << 1000 << 400 << true << 0 << 600 << 0 << 308 << 0 << 0;
    QTest::newRow("content within the allowance: bar hidden, value reset, range kept")
        << 300 << 700 << 308 << 400 << false << 0 << 1700 << 0 << 208 << 1 << 0;
    QTest::newRow("content within the allowance, value already 0")
        << 300 << 0 << 308 << 400 << false << 0 << 1700 << 0 << 208 << 0 << 0;
    QTest::newRow("content between the allowance and the height: range collapses below 0")
        << 300 << 700 << 350 << 400 << true << -50 << -50 << -50 << 308 << 1 << 0;
    QTest::newRow("content as tall as the panel") << 300 << 700 << 400 << 400 << true << 0 << 0 << 0 << 308 << 1 << 0;
}

void TestScrollDragListWidget::resizeFitsTheBar()
{
    QFETCH(int, startHeight);
    QFETCH(int, startValue);
    QFETCH(int, contentHeight);
    QFETCH(int, height);
    QFETCH(bool, shown);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, pageStep);
    QFETCH(int, valueChanges);
    QFETCH(int, listPosition);

    QVERIFY(showPanel(2000, startHeight));
    QCOMPARE(bar()->maximum(), 2000 - startHeight);
    bar()->setValue(startValue);
    QCOMPARE(list()->scrollPosition(), startValue);

    fillTo(list(), contentHeight);
    QCOMPARE(list()->totalHeight(), contentHeight);
    QSignalSpy valueSpy(bar(), &QAbstractSlider::valueChanged);
    m_panel->resize(kPanelWidth, height);

    QCOMPARE(bar()->isVisibleTo(m_panel), shown);
    QCOMPARE(bar()->minimum(), minimum);
    QCOMPARE(bar()->maximum(), maximum);
    QCOMPARE(bar()->value(), value);
    QCOMPARE(bar()->pageStep(), pageStep);
    QCOMPARE(valueSpy.count(), valueChanges);
    if (valueChanges)
        QCOMPARE(valueSpy.last().at(0).toInt(), value);
    QCOMPARE(list()->scrollPosition(), listPosition);
}

void TestScrollDragListWidget::contentChangesWaitForTheNextResize()
{
    QVERIFY(showPanel(300, 400));
    QVERIFY(!bar()->isVisibleTo(m_panel));

    fillTo(list(), 1000);
    QCoreApplication::processEvents();
    QVERIFY(!bar()->isVisibleTo(m_panel));

    // A resize sent as the window system would, without moving the panel.
    QResizeEvent resize(QSize(kPanelWidth, 500), m_panel->size());
    QApplication::sendEvent(m_panel, &resize);
    QVERIFY(bar()->isVisibleTo(m_panel));
    QCOMPARE(bar()->maximum(), 500);
    QCOMPARE(bar()->pageStep(), 408);
}

void TestScrollDragListWidget::contentPastTheIntRangeFillsTheBar_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("maximum"); // of a panel 400 pixels high

    const int intMax = std::numeric_limits<int>::max();
    QTest::newRow("one row of 2^30") << 1 << (1 << 30) << (1 << 30) - 400;
    QTest::newRow("one row of INT_MAX") << 1 << intMax << intMax - 400;
    // Past INT_MAX the content is as tall as the bar can reach.
    QTest::newRow("two rows of 2^30") << 2 << (1 << 30) << intMax - 400;
    QTest::newRow("three rows of 2^30") << 3 << (1 << 30) << intMax - 400;
    QTest::newRow("1000 rows of INT_MAX") << 1000 << intMax << intMax - 400;
}

void TestScrollDragListWidget::contentPastTheIntRangeFillsTheBar()
{
    QFETCH(int, rows);
    QFETCH(int, rowHeight);
    QFETCH(int, maximum);

    const RowHeightScope tallRows(rowHeight);
    for (int row = 0; row < rows; ++row)
        list()->addItem(QString::number(row));
    m_panel->setGeometry(0, 0, kPanelWidth, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    QVERIFY(bar()->isVisibleTo(m_panel));
    QCOMPARE(bar()->minimum(), 0);
    QCOMPARE(bar()->maximum(), maximum);
    QCOMPARE(bar()->pageStep(), 308);

    // The end of the bar shows the end of what it reaches, painted.
    bar()->setValue(bar()->maximum());
    QCOMPARE(list()->scrollPosition(), maximum);
    QVERIFY(!m_panel->grab().isNull());
}

void TestScrollDragListWidget::movingTheBarScrollsTheList_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("position");

    QTest::newRow("bar set to 120") << QStringLiteral("set") << 120;
    QTest::newRow("click under the handle: one page down") << QStringLiteral("page") << 308;
}

void TestScrollDragListWidget::movingTheBarScrollsTheList()
{
    QFETCH(QString, action);
    QFETCH(int, position);

    QVERIFY(showPanel(1000, 400));
    QCOMPARE(bar()->maximum(), 600);
    QSignalSpy valueSpy(bar(), &QAbstractSlider::valueChanged);

    if (action == QLatin1String("set")) {
        bar()->setValue(position);
    } else {
        QTest::mouseClick(bar(), Qt::LeftButton, Qt::NoModifier, QPoint(bar()->width() / 2, 390));
    }

    QCOMPARE(bar()->value(), position);
    QCOMPARE(valueSpy.count(), 1);
    QCOMPARE(list()->scrollPosition(), position);
}

void TestScrollDragListWidget::draggingTheHandleScrollsTheListAlong()
{
    QVERIFY(showPanel(1000, 400));
    QSignalSpy valueSpy(bar(), &QAbstractSlider::valueChanged);

    // The handle starts at the top of the bar; grab it there and pull it down.
    const QPoint grab(bar()->width() / 2, 12);
    QTest::mousePress(bar(), Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(bar(), grab + QPoint(0, 60));
    QTest::mouseRelease(bar(), Qt::LeftButton, Qt::NoModifier, grab + QPoint(0, 60));

    QCOMPARE(valueSpy.count(), 1);
    QVERIFY(bar()->value() > 0);
    QCOMPARE(list()->scrollPosition(), bar()->value());
}

void TestScrollDragListWidget::draggingInAScrolledPanelMovesTheEntryUnderThePointer()
{
    const RowHeightScope rows(24);
    QVERIFY(showFiftyRows());
    bar()->setValue(240); // entry 10 at the top

    // Entry 10 dropped into the gap above entry 13.
    QSignalSpy movedSpy(list(), &CDragableList::sigItemMoved);
    QTest::mousePress(list(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    QTest::mouseMove(list(), QPoint(40, 40));
    QTest::mouseMove(list(), QPoint(40, 76));
    QTest::mouseRelease(list(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 76));

    QCOMPARE(movedSpy.count(), 1);
    QCOMPARE(movedSpy.at(0), (QList<QVariant>{10, 12}));
    QCOMPARE(list()->item(12), QStringLiteral("10"));
    QCOMPARE(list()->item(10), QStringLiteral("11"));
}

void TestScrollDragListWidget::wheelMovesBarAndListTogether_data()
{
    // Content 1000 in a panel of 400: the bar runs from 0 to 600. A notch
    // (120) scrolls as many rows as the platform's wheel setting says.
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<int>("position");
    const int notch = QApplication::wheelScrollLines() * kRowHeight;
    QTest::newRow("one notch down") << 0 << QPoint(0, -120) << QPoint() << notch;
    QTest::newRow("one notch up") << 100 << QPoint(0, 120) << QPoint() << 100 - notch;
    QTest::newRow("half a notch of a fine wheel") << 0 << QPoint(0, -60) << QPoint() << notch / 2;
    QTest::newRow("trackpad pixels, not the angle") << 0 << QPoint(0, -120) << QPoint(0, -37) << 37;
    QTest::newRow("past the end stops at the bar's maximum") << 590 << QPoint(0, -12000) << QPoint() << 600;
    QTest::newRow("above the top stays at 0") << 0 << QPoint(0, 120) << QPoint() << 0;
}

void TestScrollDragListWidget::wheelMovesBarAndListTogether()
{
    QFETCH(int, start);
    QFETCH(QPoint, angle);
    QFETCH(QPoint, pixels);
    QFETCH(int, position);
    QVERIFY(showPanel(1000, 400));
    bar()->setValue(start);
    QCOMPARE(list()->scrollPosition(), start);

    wheel(list(), angle, pixels);
    QCOMPARE(bar()->value(), position);
    QCOMPARE(list()->scrollPosition(), position);
}

void TestScrollDragListWidget::draggingToTheBottomEdgeScrollsThroughTheBar()
{
    const RowHeightScope rows(24);
    QVERIFY(showFiftyRows());
    QSignalSpy moved(list(), &CDragableList::sigItemMoved);

    // Entry 0 held at the bottom edge: the list scrolls on its own, and the
    // bar shows every step.
    QTest::mousePress(list(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    QTest::mouseMove(list(), QPoint(40, 200));
    QTest::mouseMove(list(), QPoint(40, 399));
    QTRY_VERIFY(bar()->value() >= 240);
    QTest::mouseMove(list(), QPoint(40, 200)); // out of the edge zone: scrolling stops
    const int stopped = bar()->value();
    QCOMPARE(list()->scrollPosition(), stopped);
    QTest::qWait(100);
    QCOMPARE(bar()->value(), stopped);

    // Dropped in the middle of the panel: the entry lands where the pointer
    // is in the scrolled content.
    const int slot = (200 + stopped + 12) / 24;
    QTest::mouseRelease(list(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 200));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(1).toInt(), slot - 1);
    QCOMPARE(list()->item(slot - 1), QStringLiteral("0"));
}

QTEST_MAIN(TestScrollDragListWidget)
#include "tst_scrolldraglistwidget.moc"
