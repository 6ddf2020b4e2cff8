// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The toolkit's custom-painted widgets as an assistive tool reads them: the
// drag list's entries, its current entry and its moves, the label and the
// tip. Interfaces are read through QAccessible, as a screen reader's bridge
// reads them; events are caught as the bridge receives them.
//
// Mouse input goes through the window, as the window system delivers it.
#define QTEST_QPA_MOUSE_HANDLING

#include <AccessibilityRecorder.h>

#include <CDragableList.h>
#include <CLineEdit.h>
#include <CMessageTip.h>
#include <CMessageTipFinder.h>
#include <CSimpleTextWidget.h>

#include <QtGui/QAccessible>
#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

namespace {

// The tests address these by index: row 1 is the usual start, row 3 the last entry. The names
// differ from each other, so comparing lists of names also checks the order.
const QStringList kEntries = {QStringLiteral("600036 招商银行"), QStringLiteral("600519 贵州茅台"),
                              QStringLiteral("000001 平安银行"), QStringLiteral("00700 腾讯控股")};

/** The names of @p iface's children, in order. */
QStringList childNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

/** The rows of the Focus events that @p recorder caught for @p list, in order. */
QList<int> focusedRows(const AccessibilityRecorder &recorder, QObject *list)
{
    // Focus events for the list as a whole carry another role and are dropped, so the result holds
    // only rows, repeated if a row was announced twice.
    QList<int> rows;
    for (const auto &event : recorder.of(QAccessible::Focus)) {
        if (event.object == list && event.role == QAccessible::ListItem)
            rows << event.child;
    }
    return rows;
}

} // namespace

// The test functions share nothing but m_list, which is built anew for each of them, so one may
// reorder, scroll or empty the list without affecting the next.
class TestToolkitAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and, for a data-driven one, before each data row.
    void init();
    void cleanup();

    void listShowsOneItemPerEntry();
    void entriesKnowTheirPlace();
    void currentEntryIsSelectedAndFocused();
    void keysAnnounceTheCurrentEntry_data();
    void keysAnnounceTheCurrentEntry();
    void dragAnnouncesTheMovedEntry();
    void hostEditsChangeTheItems();
    void hostEditsAreAnnounced();
    void labelAnnouncesItsNewText();
    void labelNamesItsBuddy();
    void tipIsANotification();

private:
    // Owned by the fixture: created in init() without a parent, deleted in cleanup(), null in
    // between.
    CDragableList *m_list = nullptr;
};

void TestToolkitAccessibility::init()
{
    m_list = new CDragableList;
    m_list->setAccessibleName(QStringLiteral("已选品种"));
    for (const QString &entry : kEntries)
        m_list->addItem(entry);
    // The height must hold the four entries unscrolled: tests expect no row to be offscreen and
    // each rectangle to lie inside the list, so a row may be at most 240 / 4 = 60 pixels high.
    m_list->resize(200, 240);
    m_list->show();
    m_list->activateWindow();
    // Keyboard focus needs an active window. If activation fails here, QTest does not run the test
    // function.
    QVERIFY(QTest::qWaitForWindowActive(m_list));
}

void TestToolkitAccessibility::cleanup()
{
    // QTest runs this even when a check has failed and left the test function early, so the tests
    // need not delete the list themselves.
    delete m_list;
    m_list = nullptr;
}

void TestToolkitAccessibility::listShowsOneItemPerEntry()
{
    // Qt's accessibility cache owns the interface; the tests only borrow such pointers and must
    // not delete them.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_list);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("已选品种"));
    QVERIFY(!list->text(QAccessible::Description).isEmpty()); // how to move entries with the keys
    QCOMPARE(list->childCount(), kEntries.size());
    QCOMPARE(childNames(list), kEntries);
    for (int row = 0; row < list->childCount(); ++row) {
        QAccessibleInterface *item = list->child(row);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->child(row), item); // one interface per entry, asked twice
        QVERIFY(item->state().selectable);
        QVERIFY(!item->state().offscreen);
    }
    // The same entries are also offered as a table of one column, and a cell must be the very
    // interface that child() returns for its row, not a second one.
    QAccessibleTableInterface *table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), kEntries.size());
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->cellAt(2, 0), list->child(2));
}

void TestToolkitAccessibility::entriesKnowTheirPlace()
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_list);
    const QRect listRect = list->rect();
    for (int row = 0; row < kEntries.size(); ++row) {
        QAccessibleInterface *item = list->child(row);
        // The way back from item to row must agree with child(row), both through the list and
        // through the item's own cell interface.
        QCOMPARE(list->indexOfChild(item), row);
        QAccessibleTableCellInterface *cell = item->tableCellInterface();
        QVERIFY(cell);
        QCOMPARE(cell->rowIndex(), row);
        QCOMPARE(cell->columnIndex(), 0);
        const QRect rect = item->rect();
        QCOMPARE(rect.height(), m_list->rowHeight());
        // Rows stack from the list's top edge without a gap, which holds only at scroll position
        // 0: with rows 40 pixels high, row 2 starts 80 pixels below the top.
        QCOMPARE(rect.top(), listRect.top() + row * m_list->rowHeight());
        QVERIFY(listRect.contains(rect));
        // A tool that asks what is under the pointer finds the entry.
        QCOMPARE(list->childAt(rect.center().x(), rect.center().y()), item);
    }
    // Scrolled out of view: still there, with its rectangle above the list.
    m_list->setScrollPosition(m_list->rowHeight() * 2);
    // Scrolled by two rows, row 0 spans -2h to -h - 1 relative to the list's top, h being the row
    // height, and row 2 now starts at the top. The entries would fit without scrolling, so this
    // relies on setScrollPosition() accepting the position anyway.
    QVERIFY(list->child(0)->state().offscreen);
    QVERIFY(list->child(0)->rect().bottom() < listRect.top());
    QVERIFY(!list->child(2)->state().offscreen);
}

void TestToolkitAccessibility::currentEntryIsSelectedAndFocused()
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_list);
    m_list->setCurrentRow(1);
    for (int row = 0; row < kEntries.size(); ++row) {
        // Both states must follow the current row alone; they are read before this test gives the
        // list the keyboard focus.
        QCOMPARE(list->child(row)->state().selected, row == 1);
        QCOMPARE(list->child(row)->state().focused, row == 1);
    }
    QCOMPARE(list->tableInterface()->selectedRows(), QList<int>{1});
    QCOMPARE(list->tableInterface()->selectedCells(), QList<QAccessibleInterface *>{list->child(1)});
    m_list->setFocus();
    // Waits in the event loop, because focusChild() is asked next and the focus may arrive late.
    QTRY_VERIFY(m_list->hasFocus());
    QCOMPARE(list->focusChild(), list->child(1));
    // A tool selects an entry by its row.
    QVERIFY(list->tableInterface()->selectRow(3));
    // The selection must reach the widget itself, moving its current row from 1 to 3, not just the
    // accessible state.
    QCOMPARE(m_list->currentRow(), 3);
}

// Both cases start at row 1 and end with row 2 current. "order" is the list of names after the
// key, "reordered" whether entries changed places.
void TestToolkitAccessibility::keysAnnounceTheCurrentEntry_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<bool>("reordered");

    QTest::newRow("Down moves the current entry") << Qt::KeyboardModifiers() << kEntries << false;
    // Entries 1 and 2 swap: 600519 goes down to row 2 and 000001 comes up to row 1.
    QTest::newRow("Ctrl+Down moves the entry itself")
        << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringList{kEntries[0], kEntries[2], kEntries[1], kEntries[3]}
        << true;
}

void TestToolkitAccessibility::keysAnnounceTheCurrentEntry()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, order);
    QFETCH(bool, reordered);

    m_list->setCurrentRow(1);
    m_list->setFocus();
    QTRY_VERIFY(m_list->hasFocus());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_list);
    QCOMPARE(childNames(list), kEntries); // the items exist before the move, as a tool has read them

    TC_REQUIRE_ACCESSIBILITY_EVENTS();
    // Created after the row and the focus are set, so that the events of this preparation are not
    // counted with those of the key.
    AccessibilityRecorder recorder;
    QTest::keyClick(m_list, Qt::Key_Down, modifiers);

    QCOMPARE(m_list->currentRow(), 2);
    QCOMPARE(focusedRows(recorder, m_list), QList<int>{2});
    const auto focus = recorder.of(QAccessible::Focus);
    // The row is 2 in both cases but the name differs: 000001 after Down, 600519 after Ctrl+Down.
    // This catches an event sent before the entries have changed places.
    QCOMPARE(focus.last().name, order[2]);
    QCOMPARE(childNames(list), order);
    QCOMPARE(recorder.of(QAccessible::ObjectReorder).size(), reordered ? 1 : 0);
    // After a move the two rows whose entries changed tell their new names.
    QStringList renamed;
    for (const auto &event : recorder.of(QAccessible::NameChanged))
        renamed << event.name;
    QCOMPARE(renamed.size(), reordered ? 2 : 0);
    if (reordered) {
        // Sorted on both sides, since the test does not prescribe which of the two rows reports
        // first.
        renamed.sort();
        QStringList expected{kEntries[1], kEntries[2]};
        expected.sort();
        QCOMPARE(renamed, expected);
    }
}

void TestToolkitAccessibility::dragAnnouncesTheMovedEntry()
{
    TC_REQUIRE_ACCESSIBILITY_EVENTS();
    m_list->setFocus();
    QTRY_VERIFY(m_list->hasFocus());
    AccessibilityRecorder recorder;
    const int rowHeight = m_list->rowHeight();
    // With rows 40 pixels high the press is at y = 140, the middle of row 3, and the release at y
    // = 10, in the upper half of row 0, so that the drop goes before the first entry.
    const QPoint press(40, 3 * rowHeight + rowHeight / 2); // the last entry
    const QPoint release(40, rowHeight / 4); // above the first
    QTest::mousePress(m_list, Qt::LeftButton, Qt::NoModifier, press);
    // A stop halfway, at y = 75 in the same example, lets the list see the pointer travel with the
    // button down before it reaches the target.
    QTest::mouseMove(m_list, (press + release) / 2);
    QTest::mouseMove(m_list, release);
    QTest::mouseRelease(m_list, Qt::LeftButton, Qt::NoModifier, release);

    QCOMPARE(m_list->items().first(), kEntries[3]);
    QCOMPARE(recorder.of(QAccessible::ObjectReorder).size(), 1);
    // The press makes the entry current, the drop announces it at its new place.
    QCOMPARE(focusedRows(recorder, m_list), (QList<int>{3, 0}));
    QCOMPARE(recorder.of(QAccessible::Focus).last().name, kEntries[3]);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_list);
    QVERIFY(list->child(0)->state().focused);
}

void TestToolkitAccessibility::hostEditsChangeTheItems()
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_list);
    // The id is kept rather than the pointer, which may dangle once the row is removed; looking up
    // an id that is no longer registered gives null.
    const QAccessible::Id last = QAccessible::uniqueId(list->child(3));
    m_list->removeItem(3);
    QCOMPARE(list->childCount(), 3);
    // A row past the end yields null, not a stale item.
    QVERIFY(!list->child(3));
    // The removed row's interface is gone, or says that it no longer stands for anything.
    QAccessibleInterface *removed = QAccessible::accessibleInterface(last);
    QVERIFY(!removed || !removed->isValid());
    m_list->insertItem(0, QStringLiteral("IF2406"));
    QCOMPARE(childNames(list).first(), QStringLiteral("IF2406"));
    QCOMPARE(list->childCount(), 4);
    m_list->clear();
    QCOMPARE(list->childCount(), 0);
    QVERIFY(!list->child(0));
}

void TestToolkitAccessibility::hostEditsAreAnnounced()
{
    TC_REQUIRE_ACCESSIBILITY_EVENTS();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_list);
    QCOMPARE(childNames(list), kEntries);
    // Starts after the names have been read, so that only the three edits below are recorded.
    AccessibilityRecorder recorder;
    m_list->removeItem(3);
    m_list->insertItem(0, QStringLiteral("IF2406"));
    m_list->clear();
    QList<int> changes;
    // Adds 1 for an event from this list and 0 for one from another object, so the expected {1, 1,
    // 1} checks both the source and the number: one each for remove, insert and clear.
    for (const auto &event : recorder.of(QAccessible::TableModelChanged))
        changes << static_cast<int>(event.object == m_list);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    QCOMPARE(changes, (QList<int>{1, 1, 1}));
    QCOMPARE(list->childCount(), 0);
}

void TestToolkitAccessibility::labelAnnouncesItsNewText()
{
    TC_REQUIRE_ACCESSIBILITY_EVENTS();
    CSimpleTextWidget label(false, 0, QStringLiteral("请输入名称:"));
    label.show();
    // The label is on screen before the recorder exists, so events from showing it do not count.
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    AccessibilityRecorder recorder;
    label.setText(QStringLiteral("名称:"));
    label.setText(QStringLiteral("名称:")); // the same text again: no news
    QCOMPARE(recorder.of(QAccessible::NameChanged).size(), 1);
    QCOMPARE(recorder.of(QAccessible::NameChanged).first().name, QStringLiteral("名称:"));
}

void TestToolkitAccessibility::labelNamesItsBuddy()
{
    // The parent of the label, the edit and the link below; being on the stack, it deletes those
    // still alive when the test ends, also after a failed check.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new CSimpleTextWidget(false, 0, QStringLiteral("请输入名称:"), &window);
    auto *edit = new CLineEdit(0, &window, false);
    layout->addWidget(label);
    layout->addWidget(edit);
    label->setBuddy(edit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *labelIface = QAccessible::queryAccessibleInterface(label);
    QVERIFY(labelIface);
    QCOMPARE(labelIface->role(), QAccessible::StaticText);
    QCOMPARE(labelIface->text(QAccessible::Name), QStringLiteral("请输入名称:"));
    const auto relations = labelIface->relations(QAccessible::Labelled);
    QCOMPARE(relations.size(), 1);
    // The relation must lead to the edit's own interface, which is how a tool gets from the
    // caption to the field.
    QCOMPARE(relations.first().first, QAccessible::queryAccessibleInterface(edit));
    QCOMPARE(relations.first().second, QAccessible::Labelled);

    label->setText(QStringLiteral("名称:"));
    QCOMPARE(labelIface->text(QAccessible::Name), QStringLiteral("名称:"));

    // The label still has the edit as its buddy at this point. It must let go of it, or the query
    // below would reach a deleted widget.
    delete edit;
    QVERIFY(labelIface->relations(QAccessible::Labelled).isEmpty());
    // Differs from the label above in its first two arguments, true and 1 instead of false and 0,
    // and must report itself as a link rather than static text.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(new CSimpleTextWidget(true, 1, QStringLiteral("详情"), &window))->role(),
        QAccessible::Link);
}

void TestToolkitAccessibility::tipIsANotification()
{
    CMessageTip::showTip(m_list, eAlignBottom, QStringLiteral("名称非法"), 3, 300);
    // Makes sure that there is a tip window before its interface is queried and dereferenced.
    QVERIFY(CMessageTipFinder::tipWindow());
    QAccessibleInterface *tip = QAccessible::queryAccessibleInterface(CMessageTipFinder::tipWindow());
    QCOMPARE(tip->role(), QAccessible::Notification);
    QCOMPARE(tip->text(QAccessible::Name), QStringLiteral("名称非法"));
    // Takes the tip down while m_list, which it was shown for, still exists; cleanup() deletes the
    // list next.
    CMessageTip::hideTip();
}

// Widgets need a QApplication, which this macro creates. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestToolkitAccessibility)
#include "tst_toolkitaccessibility.moc"
