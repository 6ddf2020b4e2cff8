// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CDragableList.h"

#include "CDragListGeometry.h"
#include "CDragListScroller.h"
#include "CToolkitAccessible_p.h"
#include "CUiResource.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

namespace {
constexpr int kPreferredRows = 8;
constexpr int kPreferredWidth = 160;
} // namespace

CDragableList::CDragableList(QWidget *parent)
    : CBaseWidget(QStringLiteral("dragable_list"), false, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A click gives the list the keyboard: Escape, Up, Down.
    setFocusPolicy(Qt::StrongFocus);
    m_scroller = new CDragListScroller(this);
    // A scroll step moves the rows under a pointer that may be standing still, so the drop gap is
    // worked out again from the last known position.
    connect(m_scroller, &CDragListScroller::autoScrolled, this, [this] { dragTo(m_dragPos); });
}

CDragableList::~CDragableList() = default;

void CDragableList::addItem(const QString &text)
{
    insertItem(count(), text);
}

void CDragableList::insertItem(int row, const QString &text)
{
    // Any row out of range, negative ones included, means the end of the list.
    if (row < 0 || row > count())
        row = count();
    // m_pressedRow and m_dropSlot are indexes into the list as it was; after the insertion they
    // could name other entries, so a running drag is given up first.
    endDrag();
    m_items.insert(row, text);
    // Keeps the same entry current; -1 (none) is never raised, since row is at least 0 here.
    if (m_currentRow >= row)
        ++m_currentRow;
    update();
    ToolkitAccessibility::entryInserted(this, row);
}

void CDragableList::removeItem(int row)
{
    if (row < 0 || row >= count())
        return;
    endDrag();
    m_items.removeAt(row);
    // Removing an entry above the current one moves the index along. If the current entry itself
    // goes, its successor takes over, or the new last one: with three entries and row 2 current,
    // removing row 2 leaves row 1 current. Removing the only entry gives -1.
    if (m_currentRow > row || m_currentRow >= count())
        --m_currentRow;
    update();
    ToolkitAccessibility::entryRemoved(this, row);
}

void CDragableList::moveItem(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    m_items.move(from, to);
    // The current entry stays the same entry.
    if (m_currentRow == from)
        m_currentRow = to;
    else if (from < m_currentRow && m_currentRow <= to)
        --m_currentRow;
    else if (to <= m_currentRow && m_currentRow < from)
        ++m_currentRow;
    update();
    ToolkitAccessibility::entryMoved(this, from, to);
    // Emitted last, so a slot that reads the list finds the new order and the adjusted current
    // row.
    emit sigItemMoved(from, to);
}

void CDragableList::clear()
{
    endDrag();
    m_items.clear();
    m_currentRow = -1;
    update();
    ToolkitAccessibility::entriesCleared(this);
}

int CDragableList::rowHeight() const
{
    // Read at each use: the table and the scale may change at any time.
    return qMax(1, CSingletonT<CUiResource>::instance()->getSize(QStringLiteral("siz_list_row_height")));
}

// A snapshot by value: the row count, row height and scroll position are those of this moment, so
// it should not be kept across a change to the list.
CDragListGeometry CDragableList::geometryNow() const
{
    return CDragListGeometry(count(), rowHeight(), m_scrollPosition);
}

int CDragableList::totalHeight() const
{
    return geometryNow().totalHeight();
}

qint64 CDragableList::contentHeight() const
{
    return geometryNow().contentHeight();
}

// Only the lower bound is enforced here; CDragListScroller bounds the other end before it calls. A
// position past the end leaves no row visible.
void CDragableList::setScrollPosition(int position)
{
    position = qMax(0, position);
    if (position == m_scrollPosition)
        return;
    m_scrollPosition = position;
    update();
}

int CDragableList::rowAt(int y) const
{
    // Both results lie in -1..count(), so they fit an int.
    return int(geometryNow().rowAt(y));
}

int CDragableList::dropSlotAt(int y) const
{
    return int(geometryNow().dropSlotAt(y));
}

// Room for eight rows however many entries there are: 192 pixels at a row height of 24.
QSize CDragableList::sizeHint() const
{
    return QSize(kPreferredWidth, CDragListGeometry(kPreferredRows, rowHeight(), 0).totalHeight());
}

void CDragableList::mousePressEvent(QMouseEvent *event)
{
    CBaseWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    // A press below the last row gives -1, which keeps the moves that follow from starting a drag.
    m_pressedRow = rowAt(event->pos().y());
    m_pressPos = event->pos();
    m_dragging = false;
    if (m_pressedRow >= 0 && m_pressedRow != m_currentRow) {
        m_currentRow = m_pressedRow;
        update();
        ToolkitAccessibility::currentChanged(this, m_currentRow);
    }
}

void CDragableList::mouseMoveEvent(QMouseEvent *event)
{
    CBaseWidget::mouseMoveEvent(event);
    if (m_pressedRow < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    event->accept();
    // The threshold counts only until the drag starts; after that, coming back near the press
    // position does not end it.
    if (!m_dragging && (event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    dragTo(event->pos());
}

void CDragableList::dragTo(const QPoint &pos)
{
    // The scroller's signal and the wheel lead here too, not just the mouse moves.
    if (!m_dragging)
        return;
    m_dragPos = pos;
    const bool inside = rect().contains(pos);
    // Outside the list a release moves nothing, so no line promises a place.
    m_dropSlot = inside ? dropSlotAt(pos.y()) : -1;
    // With the pointer outside, this stops the automatic scrolling.
    m_scroller->dragAt(pos.y(), inside);
    update();
}

void CDragableList::mouseReleaseEvent(QMouseEvent *event)
{
    CBaseWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    if (m_dragging && rect().contains(event->pos())) {
        // Copied before endDrag() resets m_pressedRow to -1. With five rows, dragging row 1 to gap
        // 4 gives row 3; gaps 1 and 2 both give row 1, which moveItem() ignores.
        const int from = m_pressedRow;
        const int slot = dropSlotAt(event->pos().y());
        // Taking the entry out shifts the gaps below it up by one.
        const int to = slot > from ? slot - 1 : slot;
        // Ends the drag before the move, so slots of sigItemMoved already find the list at rest.
        endDrag();
        moveItem(from, to);
    } else {
        endDrag();
    }
}

void CDragableList::wheelEvent(QWheelEvent *event)
{
    event->accept();
    m_scroller->wheel(event);
    if (m_dragging)
        dragTo(m_dragPos);
}

void CDragableList::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Works from the press on, even before the pointer has moved far enough to start a drag.
    if (key == Qt::Key_Escape && m_pressedRow >= 0) {
        endDrag(); // the release that follows finds no drag
        event->accept();
        return;
    }
    // The test for an empty list also keeps the range 0..count() - 1 below valid.
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || m_dragging || count() == 0) {
        CBaseWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const int step = key == Qt::Key_Up ? -1 : 1;
    if (m_currentRow < 0) {
        setCurrentRow(step > 0 ? 0 : count() - 1);
        return;
    }
    // At either end the target is the current row itself, so a Ctrl move there does nothing and
    // emits no signal.
    const int target = qBound(0, m_currentRow + step, count() - 1);
    if (event->modifiers() & Qt::ControlModifier)
        moveItem(m_currentRow, target);
    // After a Ctrl move the entry is already current at its new place, and this call only scrolls
    // it into view.
    setCurrentRow(target);
}

void CDragableList::setCurrentRow(int row)
{
    if (row < -1 || row >= count())
        row = -1;
    // Comes before the test for an unchanged row, so that selecting the current row again still
    // brings it into view. The scroller ignores -1.
    m_scroller->ensureVisible(row);
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    update();
    ToolkitAccessibility::currentChanged(this, m_currentRow);
}

// Can be called with no drag running; a repaint is needed only if a drag picture was on show.
void CDragableList::endDrag()
{
    if (m_dragging)
        update();
    m_scroller->stopDrag();
    m_pressedRow = -1;
    m_dragging = false;
    m_dropSlot = -1;
}

void CDragableList::themeChanged()
{
    CBaseWidget::themeChanged();
    update();
}

void CDragableList::scaleChanged()
{
    // The row height is read at each use, so nothing needs recomputing here; only the layout must
    // ask for the new size hint.
    updateGeometry();
    update();
}
