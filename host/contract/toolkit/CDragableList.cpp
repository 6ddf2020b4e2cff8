/*
 * Paints a list of strings as equally high rows and lets the user reorder them with the left mouse
 * button. Pixels and rows are converted by a CDragListGeometry built anew from the current count,
 * row height and scroll position. A press records a row, movement past the drag threshold starts
 * the drag and tracks a drop slot, and the release turns that slot into a target row for
 * moveItem().
 */
#include "CDragableList.h"

#include "CDragListGeometry.h"
#include "CUiResource.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

namespace {
constexpr int kTextIndent = 6;
constexpr int kIndicatorWidth = 2;
constexpr int kPreferredRows = 8;
constexpr int kPreferredWidth = 160;
}

CDragableList::CDragableList(QWidget *parent)
    : CBaseWidget(QStringLiteral("dragable_list"), false, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CDragableList::~CDragableList() = default;

void CDragableList::addItem(const QString &text)
{
    insertItem(count(), text);
}

void CDragableList::insertItem(int row, const QString &text)
{
    if (row < 0 || row > count())
        row = count();
    // The drag state holds indexes into the list as it was, so the drag ends before the rows
    // shift.
    endDrag();
    m_items.insert(row, text);
    update();
}

void CDragableList::removeItem(int row)
{
    // Checked before endDrag(), so an invalid row leaves a running drag alone.
    if (row < 0 || row >= count())
        return;
    endDrag();
    m_items.removeAt(row);
    update();
}

void CDragableList::moveItem(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    // The target is the final index: moving 0 to 2 in A, B, C, D gives B, C, A, D. The signal
    // follows the move, so receivers read the new order.
    m_items.move(from, to);
    update();
    emit sigItemMoved(from, to);
}

void CDragableList::clear()
{
    endDrag();
    m_items.clear();
    update();
}

// The floor of 1 keeps rows from having no height, as getSize() returns 0 for a key it does not
// hold.
int CDragableList::rowHeight() const
{
    // Read at each use: the table and the scale may change at any time.
    return qMax(1, CSingletonT<CUiResource>::instance()->getSize(QStringLiteral("siz_list_row_height")));
}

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

void CDragableList::setScrollPosition(int position)
{
    // Clamped before the comparison, so asking for -5 while at 0 repaints nothing.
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

QSize CDragableList::sizeHint() const
{
    // Independent of the entries and the scroll position: 8 rows of 24 pixels give a height of
    // 192.
    return QSize(kPreferredWidth, CDragListGeometry(kPreferredRows, rowHeight(), 0).totalHeight());
}

void CDragableList::paintEvent(QPaintEvent *event)
{
    CBaseWidget::paintEvent(event);
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    QPainter painter(this);
    painter.fillRect(rect(), ui->color(QStringLiteral("background")));

    const CDragListGeometry rows = geometryNow();
    const qint64 first = rows.firstVisibleRow();
    const qint64 last = rows.lastVisibleRow(this->height());
    const QColor border = ui->color(QStringLiteral("border"));
    const QColor text = ui->color(QStringLiteral("text"));
    QColor dragged = ui->color(QStringLiteral("highlight"));
    dragged.setAlpha(60);

    for (qint64 row = first; row <= last; ++row) {
        const int top = rows.toPaintY(rows.rowTop(row), this->height());
        // The next row's top serves as the bottom, so neighbours meet without a gap.
        // QRect::bottom() is one less: a row from 24 to 48 has its border line at 47.
        const int bottom = rows.toPaintY(rows.rowTop(row + 1), this->height());
        const QRect rowRect(0, top, width(), bottom - top);
        if (m_dragging && row == m_pressedRow)
            painter.fillRect(rowRect, dragged);
        painter.setPen(border);
        painter.drawLine(rowRect.bottomLeft(), rowRect.bottomRight());
        painter.setPen(text);
        painter.drawText(rowRect.adjusted(kTextIndent, 0, -kTextIndent, 0),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(m_items.at(int(row)), Qt::ElideRight,
                                                  rowRect.width() - 2 * kTextIndent));
    }

    if (m_dragging && m_dropSlot >= 0) {
        // Stays 64-bit until the check has shown that the line is near the visible area; only then
        // is the cast to int sure to fit.
        const qint64 y = rows.toWidget(rows.rowTop(m_dropSlot));
        if (y >= -kIndicatorWidth && y <= this->height() + kIndicatorWidth)
            painter.fillRect(QRect(0, int(y) - kIndicatorWidth / 2, width(), kIndicatorWidth),
                             ui->color(QStringLiteral("highlight")));
    }
}

void CDragableList::mousePressEvent(QMouseEvent *event)
{
    CBaseWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    m_pressedRow = rowAt(event->pos().y());
    m_pressPos = event->pos();
    m_dragging = false;
}

void CDragableList::mouseMoveEvent(QMouseEvent *event)
{
    CBaseWidget::mouseMoveEvent(event);
    // A press below the last entry recorded -1 and starts no drag. Move events carry the held
    // buttons in buttons(), not in button().
    if (m_pressedRow < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    event->accept();
    if (!m_dragging
        && (event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    const int slot = dropSlotAt(event->pos().y());
    // The slot is -1 before a drag, so its first move also repaints and shows the dragged row's
    // highlight.
    if (slot != m_dropSlot) {
        m_dropSlot = slot;
        update();
    }
}

void CDragableList::mouseReleaseEvent(QMouseEvent *event)
{
    CBaseWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    if (m_dragging) {
        // Copied because endDrag() resets it. Dragging row 1 to slot 4 gives target 3; slots 1 and
        // 2 both give 1, which moveItem() ignores.
        const int from = m_pressedRow;
        const int slot = dropSlotAt(event->pos().y());
        // Taking the entry out shifts the gaps below it up by one.
        const int to = slot > from ? slot - 1 : slot;
        endDrag();
        moveItem(from, to);
    } else {
        endDrag();
    }
}

void CDragableList::endDrag()
{
    // Tested before the flag is cleared: only a started drag has left marks to erase.
    if (m_dragging)
        update();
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
    // The row height feeds sizeHint(), so layouts must ask for it again.
    updateGeometry();
    update();
}
