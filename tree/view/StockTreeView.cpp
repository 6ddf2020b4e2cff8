// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeView.h"

#include "StockTreeAccessible.h"
#include "model/StockTreeModel.h"
#include "nodes/TreeNodes.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QSet>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>

#ifndef QT_NO_ACCESSIBILITY
#include <QtGui/QAccessible>
#endif

#include <algorithm>

namespace TC {

namespace {

// The row numbers from the root down to @p index: sorting by them gives the tree's order.
QVector<int> treePath(QModelIndex index)
{
    QVector<int> path;
    for (; index.isValid(); index = index.parent())
        path.prepend(index.row());
    return path;
}

void sortInTreeOrder(QModelIndexList &rows)
{
    std::vector<std::pair<QVector<int>, QModelIndex>> keyed;
    keyed.reserve(size_t(rows.size()));
    for (const QModelIndex &row : qAsConst(rows))
        keyed.emplace_back(treePath(row), row);
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    rows.clear();
    for (const auto &row : keyed)
        rows.append(row.second);
}

bool isUserCheckable(const QModelIndex &index)
{
    const Qt::ItemFlags flags = index.flags();
    return (flags & Qt::ItemIsUserCheckable) && (flags & Qt::ItemIsEnabled);
}

// Walks the rows below @p parent in @p model, in pre-order; @p visit(index) says whether to go below.
template<typename Visit> void forEachRowBelow(const QAbstractItemModel *model, const QModelIndex &parent, Visit visit)
{
    struct Level
    {
        QModelIndex parent;
        int next;
        int count;
    };
    std::vector<Level> path{{parent, 0, model->rowCount(parent)}};
    while (!path.empty()) {
        Level &level = path.back();
        if (level.next >= level.count) {
            path.pop_back();
            continue;
        }
        const QModelIndex index = model->index(level.next++, 0, level.parent);
        if (visit(index) && model->hasChildren(index))
            path.push_back({index, 0, model->rowCount(index)});
    }
}

} // namespace

StockTreeView::StockTreeView(QWidget *parent)
    : QTreeView(parent)
{
    // Before anything can ask for the view's interface.
    StockTreeAccessibility::installFactory();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The delegate takes a click on a check box for itself, so the view does
    // not make its row current or selected there; the click does, before
    // anyone else hears of it, and selects that row alone, as a click
    // elsewhere on a row does, so that Space afterwards toggles the row just
    // clicked. Clicks with Shift or Ctrl have selected as those keys say. A
    // receiver of the click's change may have put another model on the view
    // (a search begun or ended) before the view tells of the click.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (selectionModel() && index.model() == model()
            && !(QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        shownRowsMayHaveChanged();
        StockTreeAccessibility::expansionChanged(this, index);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        shownRowsMayHaveChanged();
        StockTreeAccessibility::expansionChanged(this, index);
    });
}

StockTreeView::~StockTreeView() = default;

QStandardItem *StockTreeView::itemOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model())
        return nullptr;
    if (m_host)
        return m_host->itemOf(index);
    const auto *items = qobject_cast<const QStandardItemModel *>(model());
    return items ? items->itemFromIndex(index) : nullptr;
}

// --- keeping up with the model -------------------------------------------------

void StockTreeView::setModel(QAbstractItemModel *model)
{
    for (QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    shownRowsMayHaveChanged();
    QTreeView::setModel(model);
    if (!model)
        return;
    // Before the model changes its rows, while the indexes held still mean
    // what they meant: the shown rows are taken again when next asked.
    const auto forget = [this] { shownRowsMayHaveChanged(); };
    m_modelConnections[0] = connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, forget);
    m_modelConnections[1] = connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    m_modelConnections[2] = connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, forget);
    m_modelConnections[3] = connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, forget);
    m_modelConnections[4] = connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forget);
    m_modelConnections[5] = connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, forget);
    m_modelConnections[6] = connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, forget);
}

void StockTreeView::setRootIndex(const QModelIndex &index)
{
    shownRowsMayHaveChanged();
    QTreeView::setRootIndex(index);
}

void StockTreeView::reset()
{
    shownRowsMayHaveChanged();
    QTreeView::reset();
}

void StockTreeView::doItemsLayout()
{
    // collapseAll() and a change of hidden rows lay the rows out here.
    shownRowsMayHaveChanged();
    QTreeView::doItemsLayout();
}

void StockTreeView::updateGeometries()
{
    // expandAll() and expandToDepth() end here, without a signal.
    shownRowsMayHaveChanged();
    QTreeView::updateGeometries();
}

void StockTreeView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    shownRowsMayHaveChanged();
    QTreeView::rowsInserted(parent, start, end);
}

void StockTreeView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    shownRowsMayHaveChanged();
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
}

void StockTreeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    // A few ranges cost a few look-ups, and repaint only their rows.
    constexpr size_t kManyRuns = 16;
    const StockTreeModel *tree = StockTreeModel::of(model());
    bool announced = tree && tree->announcedRuns() > kManyRuns;
#ifndef QT_NO_ACCESSIBILITY
    // Assistive tools hear of every range, as QTreeView tells them, and of
    // the changed states of the rows they know.
    const bool listened = QAccessible::isActive();
    announced = announced && !listened;
#endif
    if (!announced) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
#ifndef QT_NO_ACCESSIBILITY
        if (listened && (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
            StockTreeAccessibility::rowsChanged(this, topLeft, bottomRight);
#endif
        return;
    }
    if (!m_repaintAsked) {
        m_repaintAsked = true;
        viewport()->update();
    }
}

void StockTreeView::paintEvent(QPaintEvent *event)
{
    m_repaintAsked = false;
    QTreeView::paintEvent(event);
}

// --- the rows shown ----------------------------------------------------------------

void StockTreeView::shownRowsMayHaveChanged()
{
    ++m_shownGeneration;
    if (!m_shownKnown)
        return;
    m_shownKnown = false;
    m_shown.clear();
    m_shownRowOf.clear();
}

void StockTreeView::takeShownRows() const
{
    // In the order QTreeView lays them out: pre-order, below expanded rows
    // only, hidden rows left out.
    m_shown.clear();
    m_shownRowOf.clear();
    if (const QAbstractItemModel *shownModel = model()) {
        forEachRowBelow(shownModel, rootIndex(), [this](const QModelIndex &index) {
            if (isRowHidden(index.row(), index.parent()))
                return false;
            m_shownRowOf.insert(index, int(m_shown.size()));
            m_shown.push_back(index);
            return isExpanded(index);
        });
    }
    m_shownKnown = true;
}

int StockTreeView::shownRowCount() const
{
    if (!m_shownKnown)
        takeShownRows();
    return int(m_shown.size());
}

QModelIndex StockTreeView::shownRow(int row) const
{
    if (row < 0 || row >= shownRowCount())
        return QModelIndex();
    return m_shown[size_t(row)];
}

int StockTreeView::shownRowOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model())
        return -1;
    if (!m_shownKnown)
        takeShownRows();
    return m_shownRowOf.value(index.sibling(index.row(), 0), -1);
}

// --- the commands ------------------------------------------------------------------

QModelIndexList StockTreeView::rowsToActOn(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    const QModelIndex row = index.sibling(index.row(), 0);
    if (!selectionModel() || !selectionModel()->isSelected(row))
        return {row};
    QModelIndexList rows = selectionModel()->selectedRows(0);
    sortInTreeOrder(rows);
    return rows;
}

void StockTreeView::toggleChecks(const QModelIndexList &rows)
{
    bool anyUnchecked = false;
    for (const QModelIndex &row : rows) {
        if (isUserCheckable(row) && row.data(Qt::CheckStateRole).toInt() != Qt::Checked)
            anyUnchecked = true;
    }
    setRowsChecked(rows, anyUnchecked ? Qt::Checked : Qt::Unchecked);
}

void StockTreeView::setRowsChecked(const QModelIndexList &rows, Qt::CheckState state)
{
    QVector<QPersistentModelIndex> targets;
    for (const QModelIndex &row : rows) {
        if (isUserCheckable(row) && row.data(Qt::CheckStateRole).toInt() != state)
            targets.append(row);
    }
    if (targets.isEmpty())
        return;
    StockTreeModel *tree = StockTreeModel::of(model());
    if (!tree) {
        // A search's model: each row through its setData, which decides what
        // checking a row means there.
        for (const QPersistentModelIndex &target : qAsConst(targets)) {
            if (target.isValid())
                model()->setData(target, state, Qt::CheckStateRole);
        }
        return;
    }
    QVector<QPersistentModelIndex> others;
    tree->changeTogether([&] {
        for (const QPersistentModelIndex &target : qAsConst(targets)) {
            if (CSuppleDialogTreeItem *node = TreeNodes::asNode(tree->itemFromIndex(target)))
                tree->setCheckState(node, state);
            else
                others.append(target);
        }
    });
    // A host's own items change as any item does, with the views told.
    for (const QPersistentModelIndex &other : qAsConst(others)) {
        if (other.isValid())
            model()->setData(other, state, Qt::CheckStateRole);
    }
}

QStringList StockTreeView::keysToCopy() const
{
    if (!m_host || !model())
        return {};
    QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
    if (rows.isEmpty())
        return m_host->checkedInstrumentKeys();
    sortInTreeOrder(rows);
    QStringList keys;
    QSet<QString> seen;
    const auto add = [&](const QModelIndex &index) {
        const QString key = m_host->instrumentKey(itemOf(index));
        if (!key.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            keys.append(key);
        }
        return true;
    };
    // A selected group stands for the instruments below it, as the view has them.
    for (const QModelIndex &row : qAsConst(rows)) {
        add(row);
        forEachRowBelow(model(), row, add);
    }
    return keys;
}

bool StockTreeView::copyKeys()
{
    const QStringList keys = keysToCopy();
    if (keys.isEmpty())
        return false;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(keys.join(QLatin1Char('\n')));
    return true;
}

void StockTreeView::pasteCodes()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!m_host || !clipboard)
        return;
    const QString text = clipboard->text();
    if (text.trimmed().isEmpty())
        return;
    const QStringList notFound = m_host->checkPastedCodes(text);
    if (!notFound.isEmpty())
        Q_EMIT codesNotFound(notFound);
}

// --- keys and the context menu ---------------------------------------------------------

bool StockTreeView::event(QEvent *event)
{
    // Copy and paste are the view's while it has the focus, also where the
    // window has shortcuts of the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
    }
    return QTreeView::event(event);
}

void StockTreeView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const QModelIndex current = currentIndex();
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) && current.isValid()
        && state() != EditingState) {
        if (modifiers == Qt::NoModifier) {
            toggleChecks(rowsToActOn(current));
            event->accept();
            return;
        }
        if (modifiers == Qt::ControlModifier && selectionModel()) {
            selectionModel()->select(current, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
            event->accept();
            return;
        }
    }
    if (event->matches(QKeySequence::Copy)) {
        copyKeys();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteCodes();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void StockTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    QModelIndex index;
    QPoint where = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        index = indexAt(event->pos());
    } else {
        // From the keyboard: at the current row, if it is in sight.
        index = currentIndex();
        const QRect row = visualRect(index);
        if (row.isValid() && viewport()->rect().intersects(row))
            where = viewport()->mapToGlobal(row.center());
    }
    QMenu *menu = createContextMenu(index);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
    event->accept();
}

QMenu *StockTreeView::createContextMenu(const QModelIndex &index)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("stockTreeContextMenu"));
    QVector<QPersistentModelIndex> rows;
    for (const QModelIndex &row : rowsToActOn(index))
        rows.append(row);
    const auto held = [rows] {
        QModelIndexList valid;
        for (const QPersistentModelIndex &row : rows) {
            if (row.isValid())
                valid.append(row);
        }
        return valid;
    };
    const auto add = [menu](const QString &text, const char *name, bool enabled) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        return action;
    };
    const bool onRow = index.isValid();
    connect(add(tr("勾选"), "checkRowsAction", onRow), &QAction::triggered, this,
            [this, held] { setRowsChecked(held(), Qt::Checked); });
    connect(add(tr("取消勾选"), "uncheckRowsAction", onRow), &QAction::triggered, this,
            [this, held] { setRowsChecked(held(), Qt::Unchecked); });
    menu->addSeparator();
    const QPersistentModelIndex row(index);
    const bool hasChildren = onRow && model()->hasChildren(index);
    connect(add(tr("全部展开"), "expandAllBelowAction", hasChildren), &QAction::triggered, this, [this, row] {
        if (row.isValid())
            expandRecursively(row);
    });
    connect(add(tr("全部折叠"), "collapseAllBelowAction", hasChildren), &QAction::triggered, this, [this, row] {
        if (row.isValid())
            collapseAllBelow(row);
    });
    menu->addSeparator();
    QAction *copy = add(tr("复制代码"), "copyCodesAction", !keysToCopy().isEmpty());
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &StockTreeView::copyKeys);
    const QClipboard *clipboard = QGuiApplication::clipboard();
    QAction *paste =
        add(tr("粘贴代码并勾选"), "pasteCodesAction", m_host && clipboard && !clipboard->text().trimmed().isEmpty());
    paste->setShortcut(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, &StockTreeView::pasteCodes);
    // The keys are shown; the view handles them itself.
    for (QAction *action : menu->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
    return menu;
}

void StockTreeView::collapseAllBelow(const QModelIndex &index)
{
    // Rows under a collapsed parent can be expanded still: every one is collapsed.
    std::vector<QModelIndex> expanded;
    forEachRowBelow(model(), index, [&](const QModelIndex &below) {
        if (isExpanded(below))
            expanded.push_back(below);
        return true;
    });
    for (auto it = expanded.rbegin(); it != expanded.rend(); ++it)
        collapse(*it);
    collapse(index);
}

} // namespace TC
