// The toolkit's drag list: reordering by mouse, the drop indicator, the host's
// editing calls and the content height.
//
// Mouse input goes through the window, as the window system delivers it, so
// moves carry the pressed button.
#define QTEST_QPA_MOUSE_HANDLING

#include <CDragableList.h>
#include <CUiResource.h>

#include <QtTest/QtTest>

namespace {

const QStringList kEntries = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};

CUiResource *ui()
{
    return CSingletonT<CUiResource>::instance();
}

} // namespace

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

private:
    CDragableList *m_list = nullptr;
};

void TestDragableList::init()
{
    m_list = new CDragableList;
    for (const QString &entry : kEntries)
        m_list->addItem(entry);
    m_list->resize(200, 240);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
    QCOMPARE(m_list->rowHeight(), 24);
}

void TestDragableList::cleanup()
{
    delete m_list;
    m_list = nullptr;
}

void TestDragableList::draggingMovesTheEntry_data()
{
    // Rows are 24 pixels high; A is at y 0..23, B at 24..47 and so on.
    QTest::addColumn<int>("scrollPosition");
    QTest::addColumn<int>("pressY");
    QTest::addColumn<int>("releaseY");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("moved");  // from, to; empty: no move

    QTest::newRow("first entry below the third") << 0 << 12 << 76 << QStringLiteral("BCADEF")
                                                 << QList<int>{0, 2};
    QTest::newRow("last entry to the top") << 0 << 132 << 2 << QStringLiteral("FABCDE")
                                           << QList<int>{5, 0};
    QTest::newRow("released under the last entry") << 0 << 36 << 200 << QStringLiteral("ACDEFB")
                                                   << QList<int>{1, 5};
    QTest::newRow("upper half of the next entry") << 0 << 36 << 54 << QStringLiteral("ABCDEF")
                                                  << QList<int>();
    QTest::newRow("lower half of the next entry") << 0 << 36 << 66 << QStringLiteral("ACBDEF")
                                                  << QList<int>{1, 2};
    QTest::newRow("press below the entries") << 0 << 200 << 12 << QStringLiteral("ABCDEF")
                                             << QList<int>();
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

    m_list->setScrollPosition(scrollPosition);
    QSignalSpy movedSpy(m_list, &CDragableList::sigItemMoved);

    const QPoint press(40, pressY);
    const QPoint release(40, releaseY);
    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(m_list, (press + release) / 2);
    QTest::mouseMove(m_list, release);
    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, release);

    QCOMPARE(m_list->items().join(QString()), order);
    if (moved.isEmpty()) {
        QCOMPARE(movedSpy.count(), 0);
    } else {
        QCOMPARE(movedSpy.count(), 1);
        QCOMPARE(movedSpy.at(0).at(0).toInt(), moved.at(0));
        QCOMPARE(movedSpy.at(0).at(1).toInt(), moved.at(1));
    }
}

void TestDragableList::dragShowsWhereTheEntryWillLand()
{
    const QRgb highlight = ui()->color(QStringLiteral("highlight")).rgb();
    const int gapBelowC = 3 * 24;

    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    QTest::mouseMove(m_list, QPoint(40, 80));
    QCOMPARE(m_list->grab().toImage().pixel(100, gapBelowC), highlight);

    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, QPoint(40, 80));
    QVERIFY(m_list->grab().toImage().pixel(100, gapBelowC) != highlight);
    QCOMPARE(m_list->items().join(QString()), QStringLiteral("BCADEF"));
}

void TestDragableList::hostEditsKeepTheOrder()
{
    QSignalSpy movedSpy(m_list, &CDragableList::sigItemMoved);

    m_list->insertItem(1, QStringLiteral("X"));
    m_list->insertItem(-1, QStringLiteral("Y"));   // out of range: appended
    m_list->removeItem(0);
    m_list->removeItem(99);                        // nothing there: no change
    QCOMPARE(m_list->items().join(QString()), QStringLiteral("XBCDEFY"));
    QCOMPARE(m_list->count(), 7);
    QCOMPARE(m_list->item(0), QStringLiteral("X"));
    QCOMPARE(m_list->item(7), QString());
    QCOMPARE(movedSpy.count(), 0);

    m_list->moveItem(0, 6);
    m_list->moveItem(3, 3);   // no move
    m_list->moveItem(0, 7);   // no such row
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

    ui()->setSize(QStringLiteral("siz_list_row_height"), 10);
    QCOMPARE(m_list->totalHeight(), 6 * 10);
    ui()->setSize(QStringLiteral("siz_list_row_height"), 24);

    m_list->removeItem(0);
    QCOMPARE(m_list->totalHeight(), 5 * 24);
    m_list->clear();
    QCOMPARE(m_list->totalHeight(), 0);

    m_list->setScrollPosition(-30);
    QCOMPARE(m_list->scrollPosition(), 0);
    m_list->setScrollPosition(30);
    QCOMPARE(m_list->scrollPosition(), 30);
}

QTEST_MAIN(TestDragableList)
#include "tst_dragablelist.moc"
