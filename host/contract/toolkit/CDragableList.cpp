#include "CDragableList.h"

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
    endDrag();
    m_items.insert(row, text);
    update();
}

void CDragableList::removeItem(int row)
{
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

int CDragableList::rowHeight() const
{
    // Read at each use: the table and the scale may change at any time.
    return qMax(1, CSingletonT<CUiResource>::instance()->getSize(QStringLiteral("siz_list_row_height")));
}

int CDragableList::totalHeight() const
{
    return count() * rowHeight();
}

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
    const int contentY = y + m_scrollPosition;
    if (contentY < 0)
        return -1;
    const int row = contentY / rowHeight();
    return row < count() ? row : -1;
}

int CDragableList::dropSlotAt(int y) const
{
    const int height = rowHeight();
    const int slot = (y + m_scrollPosition + height / 2) / height;
    return qBound(0, slot, count());
}

QSize CDragableList::sizeHint() const
{
    return QSize(kPreferredWidth, kPreferredRows * rowHeight());
}

void CDragableList::paintEvent(QPaintEvent *event)
{
    CBaseWidget::paintEvent(event);
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    QPainter painter(this);
    painter.fillRect(rect(), ui->color(QStringLiteral("background")));

    const int height = rowHeight();
    const int first = m_scrollPosition / height;
    const int last = qMin(count() - 1, (m_scrollPosition + this->height()) / height);
    const QColor border = ui->color(QStringLiteral("border"));
    const QColor text = ui->color(QStringLiteral("text"));
    QColor dragged = ui->color(QStringLiteral("highlight"));
    dragged.setAlpha(60);

    for (int row = first; row <= last; ++row) {
        const QRect rowRect(0, row * height - m_scrollPosition, width(), height);
        if (m_dragging && row == m_pressedRow)
            painter.fillRect(rowRect, dragged);
        painter.setPen(border);
        painter.drawLine(rowRect.bottomLeft(), rowRect.bottomRight());
        painter.setPen(text);
        painter.drawText(rowRect.adjusted(kTextIndent, 0, -kTextIndent, 0),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(m_items.at(row), Qt::ElideRight,
                                                  rowRect.width() - 2 * kTextIndent));
    }

    if (m_dragging && m_dropSlot >= 0) {
        const int y = m_dropSlot * height - m_scrollPosition;
        painter.fillRect(QRect(0, y - kIndicatorWidth / 2, width(), kIndicatorWidth),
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
    if (m_pressedRow < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    event->accept();
    if (!m_dragging
        && (event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    const int slot = dropSlotAt(event->pos().y());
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
    updateGeometry();
    update();
}
