// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CToolkitAccessible_p.h"

#include "CDragableList.h"
#include "CMessageTip.h"
#include "CSimpleTextWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

#include <utility>

// The drag list is described as Qt describes its own list views: a List whose
// children are ListItems, one per entry, with the table interfaces that give an
// entry's position (row) and the list's selection (the current entry). Entries
// are not objects of their own, so their interfaces are registered with Qt's
// cache by the list's interface and stand for a row, not for a text: after a
// move the rows in between report their new entries, and assistive tools are
// told so by name-change events.

namespace {

class CDragableListAccessible;

/** One entry of a drag list, by row. */
class CDragableListEntryAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CDragableListEntryAccessible(CDragableList *list, int row)
        : m_list(list)
        , m_row(row)
    {}

    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }

    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        Q_UNUSED(match)
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        Q_UNUSED(x)
        Q_UNUSED(y)
        return nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
    QAccessibleInterface *child(int index) const override
    {
        Q_UNUSED(index)
        return nullptr;
    }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        Q_UNUSED(child)
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        return m_list->item(m_row);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        Q_UNUSED(t)
        Q_UNUSED(text)
    }

    /** The row's rectangle in screen coordinates, also when scrolled out of view. */
    QRect rect() const override
    {
        if (!isValid() || !m_list->isVisible())
            return QRect();
        const int height = m_list->rowHeight();
        const qint64 top = qint64(m_row) * height - m_list->scrollPosition();
        const QPoint origin = m_list->mapToGlobal(QPoint(0, 0));
        return QRect(origin.x(), int(qBound<qint64>(-(qint64(1) << 30), origin.y() + top, qint64(1) << 30)),
                     m_list->width(), height);
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        st.selectable = true;
        st.focusable = true;
        // As in Qt's list views: the current entry is the selected and the focused one.
        if (m_row == m_list->currentRow()) {
            st.selected = true;
            st.focused = true;
        }
        if (!m_list->isEnabled())
            st.disabled = true;
        const QRect shown(m_list->mapToGlobal(QPoint(0, 0)), m_list->size());
        if (!m_list->isVisible() || !shown.intersects(rect()))
            st.offscreen = true;
        return st;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface: a cell of the list's single column.
    bool isSelected() const override { return isValid() && m_row == m_list->currentRow(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    int row() const { return m_row; }
    const CDragableList *list() const { return m_list; }

private:
    QPointer<CDragableList> m_list;
    int m_row;
};

/** A drag list: a List of its entries. */
class CDragableListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CDragableListAccessible(CDragableList *list)
        : QAccessibleWidget(list, QAccessible::List)
    {}

    ~CDragableListAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_rowToId))
            QAccessible::deleteAccessibleInterface(id);
    }

    CDragableList *list() const { return static_cast<CDragableList *>(widget()); }

    int childCount() const override { return list()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= list()->count())
            return nullptr;
        if (QAccessible::Id id = m_rowToId.value(index))
            return QAccessible::accessibleInterface(id);
        auto *entry = new CDragableListEntryAccessible(list(), index);
        m_rowToId.insert(index, QAccessible::registerAccessibleInterface(entry));
        return entry;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->role() != QAccessible::ListItem || child->object())
            return -1;
        const auto *entry = static_cast<const CDragableListEntryAccessible *>(child);
        return entry->list() == list() && entry->isValid() ? entry->row() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = list()->mapFromGlobal(QPoint(x, y));
        if (!list()->rect().contains(local))
            return nullptr;
        return child(list()->rowAt(local.y()));
    }

    QAccessibleInterface *focusChild() const override
    {
        if (list()->hasFocus() && list()->currentRow() >= 0)
            return child(list()->currentRow());
        return QAccessibleWidget::focusChild();
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && text.isEmpty()) {
            text = QCoreApplication::translate("CDragableList",
                                               "上下方向键选择条目，Ctrl+上下方向键移动条目，拖动条目调整顺序");
        }
        return text;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface: one column, one row per entry, the current
    // entry as the only selected one.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override { return column == 0 ? child(row) : nullptr; }
    int selectedCellCount() const override { return list()->currentRow() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (QAccessibleInterface *cell = child(list()->currentRow()))
            cells.append(cell);
        return cells;
    }
    QString columnDescription(int column) const override
    {
        Q_UNUSED(column)
        return QString();
    }
    QString rowDescription(int row) const override
    {
        Q_UNUSED(row)
        return QString();
    }
    int columnCount() const override { return 1; }
    int rowCount() const override { return list()->count(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (list()->currentRow() >= 0)
            rows.append(list()->currentRow());
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        Q_UNUSED(column)
        return false;
    }
    bool isRowSelected(int row) const override { return row >= 0 && row == list()->currentRow(); }
    bool selectRow(int row) override
    {
        if (row < 0 || row >= list()->count())
            return false;
        list()->setCurrentRow(row);
        return true;
    }
    bool selectColumn(int column) override
    {
        Q_UNUSED(column)
        return false;
    }
    bool unselectRow(int row) override
    {
        if (!isRowSelected(row))
            return false;
        list()->setCurrentRow(-1);
        return true;
    }
    bool unselectColumn(int column) override
    {
        Q_UNUSED(column)
        return false;
    }

    /** Drops the interfaces of rows that no longer exist; the others follow their rows. */
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        const int keep = event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset ? 0 : list()->count();
        for (auto it = m_rowToId.begin(); it != m_rowToId.end();) {
            if (it.key() >= keep) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = m_rowToId.erase(it);
            } else {
                ++it;
            }
        }
    }

    /** The rows from @p first to @p last whose interfaces exist. */
    QList<int> knownRows(int first, int last) const
    {
        QList<int> rows;
        for (auto it = m_rowToId.cbegin(); it != m_rowToId.cend(); ++it) {
            if (it.key() >= first && it.key() <= last)
                rows.append(it.key());
        }
        return rows;
    }

private:
    mutable QHash<int, QAccessible::Id> m_rowToId;
};

/** The toolkit's label: static text, or a link when it is clickable, labelling its buddy. */
class CSimpleTextWidgetAccessible : public QAccessibleWidget
{
public:
    explicit CSimpleTextWidgetAccessible(CSimpleTextWidget *label)
        : QAccessibleWidget(label, label->isClickable() ? QAccessible::Link : QAccessible::StaticText)
    {}

    CSimpleTextWidget *label() const { return static_cast<CSimpleTextWidget *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = label()->text();
        return text;
    }

    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        auto rels = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
                rels.append(qMakePair(buddy, QAccessible::Labelled));
        }
        return rels;
    }
};

/** The transient tip: a notification whose name is its message. */
class CMessageTipAccessible : public QAccessibleWidget
{
public:
    explicit CMessageTipAccessible(CMessageTip *tip)
        : QAccessibleWidget(tip, QAccessible::Notification)
    {}

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = static_cast<QLabel *>(widget())->text();
        return text;
    }
};

QAccessibleInterface *toolkitAccessibleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("CDragableList"))
        return new CDragableListAccessible(static_cast<CDragableList *>(object));
    if (className == QLatin1String("CSimpleTextWidget"))
        return new CSimpleTextWidgetAccessible(static_cast<CSimpleTextWidget *>(object));
    if (className == QLatin1String("CMessageTip"))
        return new CMessageTipAccessible(static_cast<CMessageTip *>(object));
    return nullptr;
}

// Installed with the library, before any widget exists, so that a host gets
// the descriptions without doing anything.
void installToolkitAccessibleFactory()
{
    QAccessible::installFactory(toolkitAccessibleFactory);
}
Q_COREAPP_STARTUP_FUNCTION(installToolkitAccessibleFactory)

/** The list's interface, only while an assistive tool listens: otherwise none is made. */
CDragableListAccessible *listInterface(CDragableList *list)
{
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<CDragableListAccessible *>(QAccessible::queryAccessibleInterface(list));
}

/** An event about @p list, or with @p row about one of its entries, as Qt's item views send them. */
void tell(CDragableList *list, QAccessible::Event type, int row = -1)
{
    QAccessibleEvent event(list, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void tellModelChange(CDragableList *list, QAccessibleTableModelChangeEvent::ModelChangeType type, int row)
{
    if (!listInterface(list))
        return;
    QAccessibleTableModelChangeEvent event(list, type);
    if (row >= 0) {
        event.setFirstRow(row);
        event.setLastRow(row);
    }
    QAccessible::updateAccessibility(&event);
}

} // namespace

namespace ToolkitAccessibility {

void entryInserted(CDragableList *list, int row)
{
    tellModelChange(list, QAccessibleTableModelChangeEvent::RowsInserted, row);
}

void entryRemoved(CDragableList *list, int row)
{
    tellModelChange(list, QAccessibleTableModelChangeEvent::RowsRemoved, row);
}

void entriesCleared(CDragableList *list)
{
    tellModelChange(list, QAccessibleTableModelChangeEvent::ModelReset, -1);
}

void entryMoved(CDragableList *list, int from, int to)
{
    CDragableListAccessible *iface = listInterface(list);
    if (!iface)
        return;
    tell(list, QAccessible::ObjectReorder);
    for (int row : iface->knownRows(qMin(from, to), qMax(from, to)))
        tell(list, QAccessible::NameChanged, row);
    // The moved entry stays the current one: announce it at its new place.
    if (list->currentRow() == to)
        currentChanged(list, to);
}

void currentChanged(CDragableList *list, int row)
{
    CDragableListAccessible *iface = listInterface(list);
    if (!iface || row < 0)
        return;
    tell(list, QAccessible::Selection, row);
    if (list->hasFocus())
        tell(list, QAccessible::Focus, row);
}

} // namespace ToolkitAccessibility
