// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeAccessible.h"

#include "StockTreeView.h"
#include "model/StockTreeModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QHeaderView>

#include <algorithm>
#include <utility>
#include <vector>

// The view is described as Qt describes its trees: a Tree whose children are
// first the header's cells (one per column, also while the header is
// hidden), then one TreeItem per column of each shown row, in the order
// shown. Qt's views send their focus and selection events with child numbers
// counted that way, so the numbers must agree. Rows are not objects of their
// own: their interfaces are registered with Qt's cache by the view's
// interface, follow their row (a persistent index) while it is shown, and
// are dropped when it no longer is.

namespace TC {
namespace {

/** What a row stands for, in words, by its kind. */
QString kindDescription(NodeKind kind)
{
    // Indexed by the numeric value of NodeKind, so the entries must stand in the enum's order. The
    // macro only marks the words for the translation tools; they are translated when they are
    // returned, in the language then in use.
    static const char *const kDescriptions[] = {
        nullptr,
        QT_TRANSLATE_NOOP("TC::StockTreeView", "市场"),
        QT_TRANSLATE_NOOP("TC::StockTreeView", "品种类别"),
        QT_TRANSLATE_NOOP("TC::StockTreeView", "品种"),
        QT_TRANSLATE_NOOP("TC::StockTreeView", "添加的品种"),
        QT_TRANSLATE_NOOP("TC::StockTreeView", "数据条目"),
        QT_TRANSLATE_NOOP("TC::StockTreeView", "自定义市场"),
        QT_TRANSLATE_NOOP("TC::StockTreeView", "历史合约"),
        QT_TRANSLATE_NOOP("TC::StockTreeView", "合约分组"),
        QT_TRANSLATE_NOOP("TC::StockTreeView", "合约"),
    };
    // Ten entries require Contract to have the value 9. Only the number is compared: the order has
    // to be kept by hand, and a kind added after Contract has to take its place in this check.
    static_assert(sizeof(kDescriptions) / sizeof(kDescriptions[0]) == size_t(NodeKind::Contract) + 1,
                  "a description for every kind of row");
    const char *text = kDescriptions[size_t(kind)];
    // The context must be the one the table's entries are marked with, or the translation is not
    // found and the source words come back. The null entry gives an empty description.
    return text ? QCoreApplication::translate("TC::StockTreeView", text) : QString();
}

/**
 * A part of the view with no object and no children of its own (a header
 * cell, a row's cell): its parent is the view.
 */
class ViewPartAccessible : public QAccessibleInterface
{
public:
    // The view is held by a QPointer, as a tool may still ask a part after the view has been
    // destroyed. The pointer is then null, and the validity checks of the derived classes fail on
    // it first.
    explicit ViewPartAccessible(StockTreeView *view)
        : m_view(view)
    {}

    // With no object, Qt cannot find this interface by a QObject. It is reached by the id that
    // TreeViewAccessible::child() registers for it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    // Asked through Qt's cache, which hands back the interface already made for the view, the one
    // that numbers and owns its parts, and not a second one.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

protected:
    QPointer<StockTreeView> m_view;
};

/** A header cell of the view, by column. */
class HeaderCellAccessible : public ViewPartAccessible
{
public:
    // For a header cell the column is also its child number in the view, so it needs no
    // renumbering when rows come and go.
    HeaderCellAccessible(StockTreeView *view, int column)
        : ViewPartAccessible(view)
        , m_column(column)
    {}

    int column() const { return m_column; }

    bool isValid() const override
    {
        // The column count is read anew each time, so a cell whose column the model has dropped
        // turns invalid by itself. A negative column is not tested, as child() passes none.
        return m_view && m_view->model() && m_column < m_view->model()->columnCount(m_view->rootIndex());
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        const QAbstractItemModel *model = m_view->model();
        QString name = model->headerData(m_column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
        // The header's accessible text wins; without one the displayed title is read out.
        return name.isEmpty() ? model->headerData(m_column, Qt::Horizontal).toString() : name;
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const QHeaderView *header = m_view ? m_view->header() : nullptr;
        // isValid() has to come first: it is false when the view is gone, and only then is the
        // header pointer null.
        if (!isValid() || !header->isVisible())
            return QRect();
        const QPoint origin = header->mapToGlobal(QPoint(0, 0));
        // The section's position is relative to the header's viewport and counts the horizontal
        // scrolling, so the rectangle moves with the column.
        return QRect(origin.x() + header->sectionViewportPosition(m_column), origin.y(), header->sectionSize(m_column),
                     header->height());
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        // The cells of a hidden header keep their child numbers, so they are reported as invisible
        // and not left out.
        if (isValid() && !m_view->header()->isVisible())
            st.invisible = true;
        return st;
    }

private:
    int m_column;
};

/** One cell of a shown row: a TreeItem that can be checked. */
class RowAccessible : public ViewPartAccessible, public QAccessibleTableCellInterface, public QAccessibleActionInterface
{
public:
    // checkState() reads m_index, so m_index must stay declared before m_toldCheckState: members
    // are initialised in the order of their declaration. Starting from the row's present state, a
    // new interface has nothing to tell until that state changes.
    RowAccessible(StockTreeView *view, const QModelIndex &index)
        : ViewPartAccessible(view)
        , m_model(view->model())
        , m_index(index)
        , m_toldCheckState(checkState())
        , m_toldExpanded(view->isExpanded(index))
    {}

    StockTreeView *view() const { return m_view; }
    QModelIndex index() const { return m_index; }

    // Removing the row invalidates the persistent index. The model is compared as well, because
    // after the view is given another model the index may still be valid in the old one.
    bool isValid() const override { return m_view && m_view->model() == m_model && m_index.isValid(); }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation = QAccessible::AllRelations) const override
    {
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name: {
            // A model that gives no accessible text has its displayed text read out.
            const QString name = m_index.data(Qt::AccessibleTextRole).toString();
            return name.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : name;
        }
        case QAccessible::Description: {
            const QString description = m_index.data(Qt::AccessibleDescriptionRole).toString();
            // The model's own description wins over the general words for the kind. kind() uses
            // the view unchecked, which the validity test at the top allows.
            return description.isEmpty() ? kindDescription(kind()) : description;
        }
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid() || !m_view->isVisible())
            return QRect();
        // Not clipped to the viewport: a row scrolled out keeps a rectangle outside it, which
        // state() compares with the visible area.
        const QRect row = m_view->visualRect(m_index);
        if (!row.isValid())
            return QRect();
        return QRect(m_view->viewport()->mapToGlobal(row.topLeft()), row.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        const Qt::ItemFlags flags = m_index.flags();
        if (flags & Qt::ItemIsSelectable) {
            st.selectable = true;
            st.focusable = true;
            const QAbstractItemView::SelectionMode mode = m_view->selectionMode();
            // A row sets one of the two flags at most, while the view's own state() sets
            // multiSelectable in extended mode too.
            st.multiSelectable = mode == QAbstractItemView::MultiSelection;
            st.extSelectable = mode == QAbstractItemView::ExtendedSelection;
        }
        if (const QItemSelectionModel *selection = m_view->selectionModel()) {
            st.selected = selection->isSelected(m_index);
            // The current row is active whether the view has the focus or not, but focused only
            // while it has it. With the focus in another widget the row is active and not focused.
            st.active = selection->currentIndex() == m_index;
            st.focused = st.active && m_view->hasFocus();
        }
        // The flag alone does not make a check box: the model must also answer the check state
        // role. A row without that answer is not reported as checkable.
        if ((flags & Qt::ItemIsUserCheckable) && m_index.data(Qt::CheckStateRole).isValid()) {
            st.checkable = true;
            const int check = checkState();
            st.checked = check == Qt::Checked;
            // Qt::PartiallyChecked has the value 1 and Qt::Checked 2, so a partly checked row is
            // mixed and not checked.
            st.checkStateMixed = check == Qt::PartiallyChecked;
        }
        if (m_index.model()->hasChildren(m_index)) {
            st.expandable = true;
            st.expanded = m_view->isExpanded(m_index);
            // Expanded and collapsed are set only for a row with children, and then exactly one of
            // them holds. A leaf has neither.
            st.collapsed = !st.expanded;
        }
        if (!(flags & Qt::ItemIsEnabled) || !m_view->isEnabled())
            st.disabled = true;
        // Taken in screen coordinates, as rect() is. An empty rectangle intersects nothing, so a
        // row for which rect() has no place counts as offscreen too.
        const QRect shown(m_view->viewport()->mapToGlobal(QPoint(0, 0)), m_view->viewport()->size());
        if (!m_view->isVisible() || !shown.intersects(rect()))
            st.offscreen = true;
        return st;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as a void pointer, and each base has its own address within the
        // object. The cast to the exact base is needed, or Qt would call through the wrong part of
        // the object.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override
    {
        return isValid() && m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (QAccessibleInterface *table = parent()) {
            // The view's first children are its header cells, so the column serves as child
            // number. The cell is given also while the header is hidden.
            if (QAccessibleInterface *header = table->child(m_index.column()))
                cells.append(header);
        }
        return cells;
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_index.column(); }
    // Counted from 0 over the shown rows, without the header: shown row 0 is the table's row 0,
    // though its cells come after the header's among the children.
    int rowIndex() const override { return isValid() ? m_view->shownRowOf(m_index) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // QAccessibleActionInterface: checking, as Space does, and making the row current.
    QStringList actionNames() const override
    {
        QStringList names;
        if (!isValid())
            return names;
        // A disabled row keeps its check state readable through state() but offers no toggling.
        if ((m_index.flags() & Qt::ItemIsUserCheckable) && (m_index.flags() & Qt::ItemIsEnabled))
            names << toggleAction();
        if (m_index.flags() & Qt::ItemIsSelectable)
            names << setFocusAction();
        return names;
    }
    QString localizedActionName(const QString &name) const override
    {
        if (name == toggleAction())
            return QCoreApplication::translate("TC::StockTreeView", "勾选或取消勾选");
        return QAccessibleActionInterface::localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        if (name == toggleAction())
            return QCoreApplication::translate("TC::StockTreeView",
                                               "勾选或取消勾选此行；此行已选中时作用于所有选中的行");
        return QAccessibleActionInterface::localizedActionDescription(name);
    }
    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        // The offered actions are looked up again, because a tool may send a name without asking
        // first, or after the row has been disabled. The rows acted on come from the view and may
        // be more than this one.
        if (name == toggleAction() && actionNames().contains(name))
            m_view->toggleChecks(m_view->rowsToActOn(m_index));
        else if (name == setFocusAction())
            m_view->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == toggleAction())
            return {QStringLiteral("Space")};
        return {};
    }

    // What assistive tools were last told of the row.
    int checkState() const { return m_index.data(Qt::CheckStateRole).toInt(); }
    int toldCheckState() const { return m_toldCheckState; }
    void setToldCheckState(int state) { m_toldCheckState = state; }
    bool toldExpanded() const { return m_toldExpanded; }
    void setToldExpanded(bool expanded) { m_toldExpanded = expanded; }

private:
    NodeKind kind() const
    {
        // The kind is asked of the model that owns the item, which need not be the model the view
        // shows. Where no item or no StockTreeModel is found, the row counts as Other.
        const QStandardItem *item = m_view->itemOf(m_index);
        const StockTreeModel *tree = item ? StockTreeModel::of(item->model()) : nullptr;
        return tree ? tree->kindOf(item) : NodeKind::Other;
    }

    // Only compared with the view's model, never dereferenced, so it may outlive the model it
    // points to.
    const QAbstractItemModel *m_model;
    QPersistentModelIndex m_index;
    // The state of the last event, or of the time the interface was made. tellRowsChanged()
    // compares it with the present one, so data changes that leave the check box alone cause no
    // event.
    int m_toldCheckState;
    bool m_toldExpanded;
};

/** The view: a Tree of its header cells and its shown rows, with the table interface. */
class TreeViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TreeViewAccessible(StockTreeView *view)
        : QAccessibleWidget(view, QAccessible::Tree)
    {}

    ~TreeViewAccessible() override
    {
        // The interfaces were registered by child() and belong to this object. Deleting them by id
        // also takes them out of Qt's cache, where they would otherwise remain after the view.
        for (QAccessible::Id id : qAsConst(m_childToId))
            QAccessible::deleteAccessibleInterface(id);
    }

    StockTreeView *view() const { return static_cast<StockTreeView *>(widget()); }

    int columns() const
    {
        const QAbstractItemModel *model = view()->model();
        return model ? model->columnCount(view()->rootIndex()) : 0;
    }

    /** The child number of @p index's cell, or -1 if it is not shown. */
    int childIndexOf(const QModelIndex &index) const
    {
        const int row = view()->shownRowOf(index);
        // The header takes the first block of numbers, hence the 1 added to the row. With 2
        // columns, shown row 3 and column 1 give (3 + 1) * 2 + 1 = 9.
        return row < 0 ? -1 : (row + 1) * columns() + index.column();
    }

    int childCount() const override
    {
        const int n = columns();
        // With 2 columns and 5 shown rows there are 12 children, 2 of them header cells. Without a
        // model or columns there are none.
        return n > 0 ? (view()->shownRowCount() + 1) * n : 0;
    }

    QAccessibleInterface *child(int index) const override
    {
        // Has to come before the lookup: after rows were shown or hidden, the numbers in the map
        // are still the old ones, and a tool would get another row's cell.
        followShownRows();
        const int n = columns();
        // Also catches the -1 that childIndexOf() gives for a row not shown, so callers pass its
        // result on unchecked. A column count of 0 ends here, before the divisions below.
        if (index < 0 || n <= 0 || index >= childCount())
            return nullptr;
        // The map gives 0 for a number it does not hold, which means that no interface has been
        // made for it yet.
        if (QAccessible::Id id = m_childToId.value(index))
            return QAccessible::accessibleInterface(id);
        QAccessibleInterface *cell = nullptr;
        if (index < n) {
            cell = new HeaderCellAccessible(view(), index);
        } else {
            // The reverse of childIndexOf(): with 2 columns, child 9 is shown row 9 / 2 - 1 = 3
            // and column 9 % 2 = 1.
            const QModelIndex row = view()->shownRow(index / n - 1);
            cell = new RowAccessible(view(), row.sibling(row.row(), index % n));
        }
        // Cells are made only when asked for, so the map holds just those a tool may know. Once
        // registered, a cell must be removed by its id and not with delete.
        m_childToId.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A row of another view, or one that is gone or hidden under a collapsed parent, is no
        // child here.
        if (const auto *row = dynamic_cast<const RowAccessible *>(child))
            return row->view() == view() && row->isValid() ? childIndexOf(row->index()) : -1;
        if (const auto *header = dynamic_cast<const HeaderCellAccessible *>(child))
            return header->isValid() ? header->column() : -1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Tools ask in screen coordinates, while indexAt() expects those of the viewport.
        const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(local);
        return index.isValid() ? child(childIndexOf(index)) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        // The rows are not widgets, so the base class could not name the current one. It answers
        // when the view lacks the focus or has no current row.
        if (view()->hasFocus() && current.isValid())
            return child(childIndexOf(current));
        return QAccessibleWidget::focusChild();
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // The general help on the keys is only a fallback: a description the base class finds for
        // the widget is kept.
        if (t == QAccessible::Description && text.isEmpty()) {
            text = QCoreApplication::translate("TC::StockTreeView",
                                               "空格键勾选或取消勾选所选的行；Shift 或 Ctrl 加方向键或单击选择多行，"
                                               "Ctrl+A 全选；Ctrl+C 复制所选品种的代码，Ctrl+V 按代码勾选；"
                                               "菜单键打开更多操作");
        }
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        const QAbstractItemView::SelectionMode mode = view()->selectionMode();
        st.multiSelectable = mode == QAbstractItemView::MultiSelection || mode == QAbstractItemView::ExtendedSelection;
        st.extSelectable = mode == QAbstractItemView::ExtendedSelection;
        return st;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface: rows are the shown rows.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Without these tests a wrong position would name another cell: with 2 columns, row 0 and
        // column 2 give child 4, which is row 1, column 0. A row past the end is refused by
        // child().
        if (row < 0 || column < 0 || column >= columns())
            return nullptr;
        return child((row + 1) * columns() + column);
    }
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (!view()->selectionModel())
            return cells;
        for (const QModelIndex &index : view()->selectionModel()->selectedIndexes()) {
            // Selected cells under a collapsed parent have no child number, so child() gives null
            // and they are left out of the list and the count.
            if (QAccessibleInterface *cell = child(childIndexOf(index)))
                cells.append(cell);
        }
        return cells;
    }
    QString columnDescription(int column) const override
    {
        const QAbstractItemModel *model = view()->model();
        return model ? model->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedRows().size(); }
    int columnCount() const override { return columns(); }
    int rowCount() const override { return view()->shownRowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (!view()->selectionModel())
            return rows;
        // Only rows selected in all their columns are listed. Their model rows are turned into
        // shown rows, and those not shown are dropped.
        for (const QModelIndex &index : view()->selectionModel()->selectedRows()) {
            const int row = view()->shownRowOf(index);
            if (row >= 0)
                rows.append(row);
        }
        // The selection lists its rows in the order of its ranges, not from top to bottom.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override
    {
        const QModelIndex index = view()->shownRow(row);
        // The selection model counts a row within its parent, so the shown row's number cannot be
        // passed to it.
        return index.isValid() && view()->selectionModel()
            && view()->selectionModel()->isRowSelected(index.row(), index.parent());
    }
    bool selectRow(int row) override
    {
        const QModelIndex index = view()->shownRow(row);
        QItemSelectionModel *selection = view()->selectionModel();
        if (!index.isValid() || !selection || view()->selectionMode() == QAbstractItemView::NoSelection)
            return false;
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
        // The selection model does not know the view's mode. Without Clear, a second row would
        // join the first in a view that allows one; in the other modes the row is added to the
        // selection.
        if (view()->selectionMode() == QAbstractItemView::SingleSelection)
            flags |= QItemSelectionModel::Clear;
        selection->select(index, flags);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override
    {
        const QModelIndex index = view()->shownRow(row);
        QItemSelectionModel *selection = view()->selectionModel();
        // A row that is not selected gives false, as nothing would change.
        if (!index.isValid() || !selection || !selection->isRowSelected(index.row(), index.parent()))
            return false;
        selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }
    bool unselectColumn(int) override { return false; }

    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        // Qt's view tells of rows it inserts, removes and lays out anew: the
        // rows shown are taken again, and the interfaces follow their rows.
        view()->shownRowsMayHaveChanged();
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) {
            // After a reset no index survives, so all interfaces go at once, the header's too, and
            // child() makes new ones. Other changes are left to followShownRows(), which runs at
            // the next request.
            for (QAccessible::Id id : qAsConst(m_childToId))
                QAccessible::deleteAccessibleInterface(id);
            m_childToId.clear();
        }
    }

    /** The changed check states of the known rows from @p topLeft to @p bottomRight, told. */
    void tellRowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
    {
        // The map's keys go into the events as child numbers, so they must match the rows now
        // shown.
        followShownRows();
        std::vector<std::pair<int, QAccessible::State>> changes;
        for (auto it = m_childToId.cbegin(); it != m_childToId.cend(); ++it) {
            // Header cells fail the cast and are passed over. Rows that no tool has asked for are
            // not in the map, so nothing is told of them.
            auto *row = dynamic_cast<RowAccessible *>(QAccessible::accessibleInterface(it.value()));
            if (!row || !row->isValid())
                continue;
            const QModelIndex index = row->index();
            // The range lies under one parent: a row with fitting numbers under another parent is
            // not part of it.
            if (index.parent() != topLeft.parent() || index.row() < topLeft.row() || index.row() > bottomRight.row()
                || index.column() < topLeft.column() || index.column() > bottomRight.column())
                continue;
            const int now = row->checkState();
            const int told = row->toldCheckState();
            if (now == told)
                continue;
            // Noted before the event goes out, so that a call coming in meanwhile does not tell
            // the same change again.
            row->setToldCheckState(now);
            // Every change of the check box as "checked": the bridges tell
            // of that one, and a tool reads the state anew.
            QAccessible::State changed;
            changed.checked = true;
            // Set only when the box enters or leaves the partly checked state: from unchecked to
            // partly checked it is true, from unchecked to checked it stays false.
            changed.checkStateMixed = (now == Qt::PartiallyChecked) != (told == Qt::PartiallyChecked);
            changes.emplace_back(it.key(), changed);
        }
        // Told once the walk is done: a tool that hears may ask for more rows.
        for (const auto &change : changes)
            tell(change.first, change.second);
    }

    /** @p index's row was expanded or collapsed: told if the tool knows it. */
    void tellExpansionChanged(const QModelIndex &index)
    {
        followShownRows();
        const int child = childIndexOf(index);
        // A row missing from the map gives the id 0 and so no interface. None is made just to tell
        // of the change.
        auto *row = child < 0
            ? nullptr
            : dynamic_cast<RowAccessible *>(QAccessible::accessibleInterface(m_childToId.value(child)));
        if (!row)
            return;
        const bool expanded = view()->isExpanded(index);
        if (expanded == row->toldExpanded())
            return;
        row->setToldExpanded(expanded);
        // In this event a flag says what has changed, not its new value, so both are set for
        // expanding and collapsing alike. The new value is read from state().
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        tell(child, changed);
    }

private:
    void tell(int child, const QAccessible::State &changed) const
    {
        QAccessibleStateChangeEvent event(view(), changed);
        // The row has no object to send from. The event goes out for the view, and the child
        // number says which cell is meant; without it the view itself would seem to have changed.
        event.setChild(child);
        QAccessible::updateAccessibility(&event);
    }

    // After the shown rows changed: each interface keeps its row at the row's
    // new place; those of rows no longer shown go.
    void followShownRows() const
    {
        // The view's counter shows whether the shown rows changed since the last walk, so frequent
        // calls cost one comparison.
        const unsigned generation = view()->shownRowsGeneration();
        if (generation == m_generation)
            return;
        m_generation = generation;
        if (m_childToId.isEmpty())
            return;
        const int n = columns();
        // A new map, because old and new numbers overlap: with 2 columns, a row inserted above
        // moves child 4 to 6 while the old child 6 moves to 8. Changed in place, one entry would
        // overwrite the other.
        QHash<int, QAccessible::Id> kept;
        for (auto it = m_childToId.cbegin(); it != m_childToId.cend(); ++it) {
            QAccessibleInterface *iface = QAccessible::accessibleInterface(it.value());
            int index = -1;
            if (const auto *row = dynamic_cast<const RowAccessible *>(iface))
                index = row->isValid() ? childIndexOf(row->index()) : -1;
            else if (const auto *header = dynamic_cast<const HeaderCellAccessible *>(iface))
                index = header->column() < n ? header->column() : -1;
            // Each id is either kept under one number or deleted, so none stays registered without
            // being in the map. Should two interfaces claim the same number, the first one met
            // stays.
            if (index >= 0 && !kept.contains(index))
                kept.insert(index, it.value());
            else
                QAccessible::deleteAccessibleInterface(it.value());
        }
        m_childToId = kept;
    }

    // Child number to interface id, valid for the shown rows of m_generation. Mutable, as the
    // const queries of Qt's interface make cells and renumber them.
    mutable QHash<int, QAccessible::Id> m_childToId;
    mutable unsigned m_generation = 0;
};

QAccessibleInterface *stockTreeAccessibleFactory(const QString &className, QObject *object)
{
    // Qt asks with the class names of an object from its own class up through its bases, so
    // classes derived from the view are served too. Null lets Qt go on to the other factories.
    if (className == QLatin1String("TC::StockTreeView") && object && object->isWidgetType())
        return new TreeViewAccessible(static_cast<StockTreeView *>(object));
    return nullptr;
}

/** The view's interface, only while an assistive tool listens: otherwise none is made. */
TreeViewAccessible *viewInterface(StockTreeView *view)
{
    if (!QAccessible::isActive())
        return nullptr;
    // The cast gives null if the view's interface is of another type, so callers have to test the
    // result.
    return dynamic_cast<TreeViewAccessible *>(QAccessible::queryAccessibleInterface(view));
}

} // namespace

namespace StockTreeAccessibility {

void installFactory()
{
    // The initialiser of a static local runs once, so this may be called any number of times, for
    // example for every view made.
    static const bool installed = [] {
        QAccessible::installFactory(stockTreeAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

// To be called after the model has changed: the range only selects the rows, and their check
// states are read from the model during the call.
void rowsChanged(StockTreeView *view, const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (TreeViewAccessible *iface = viewInterface(view))
        iface->tellRowsChanged(topLeft, bottomRight);
}

// To be called once the view's expanded state and its shown rows are up to date, since both the
// child number and the new state are read from the view.
void expansionChanged(StockTreeView *view, const QModelIndex &index)
{
    if (TreeViewAccessible *iface = viewInterface(view))
        iface->tellExpansionChanged(index);
}

} // namespace StockTreeAccessibility
} // namespace TC
