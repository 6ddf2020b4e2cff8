/*
 * Applies the check rules of a tree to its model: a state spreads down to the children and up to
 * the parents, while the model's signals are held. Each change goes through handle(), which calls
 * spreadDown() and spreadUp(); these ask the per-parent counts in m_childStates whether all
 * children agree. Writes are collected as runs of rows in m_changed. When the outermost Batch
 * ends, announce() sorts and merges the runs and emits one dataChanged for each. Entry points that
 * write states must run inside a Batch, or the depth assertion in setHeld() fails in debug builds.
 */
#include "CheckStateEngine.h"

#include "TreeNodes.h"

#include <QtGui/QStandardItemModel>

#include <algorithm>

namespace TC {

namespace {

// Any state outside Qt's three is kept as this value; counts then defer to a walk.
constexpr quint8 kOtherState = 3;

// Folds a state into one byte, so that ChildStates can compare and count it cheaply.
quint8 stateCode(Qt::CheckState state)
{
    return (state == Qt::Unchecked || state == Qt::PartiallyChecked || state == Qt::Checked) ? quint8(state)
                                                                                            : kOtherState;
}

// True if the child list is exactly the item's rows (one column, same order):
// then a child's row is its position in the list.
bool listMirrorsRows(const CSuppleDialogTreeItem *parent)
{
    const QList<CSuppleDialogTreeItem *> &children = parent->children();
    const int count = children.size();
    // An item without children passes whatever its column count; otherwise a second column would
    // hold items that the child list does not name.
    if (parent->rowCount() != count || (count > 0 && parent->columnCount() != 1))
        return false;
    for (int row = 0; row < count; ++row) {
        if (parent->child(row, 0) != children.at(row))
            return false;
    }
    return true;
}

} // namespace

CheckStateEngine *CheckStateEngine::s_announcing = nullptr;

CheckStateEngine::CheckStateEngine(QStandardItemModel *model)
    : QObject(model)
    , m_model(model)
{
    // Counts describe the rows as they are; any change of structure drops
    // the counts concerned, and they are rebuilt from the items when needed.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                // The rows are still in place at this signal, so the items can be reached. Their
                // entries must go now, because the map is keyed by address and a later item could
                // be allocated at the same one.
                QStandardItem *item = parent.isValid() ? m_model->itemFromIndex(parent) : nullptr;
                if (item)
                    m_childStates.erase(item);
                const QStandardItem *from = item ? item : m_model->invisibleRootItem();
                for (int row = first; row <= last; ++row) {
                    for (int column = 0; column < from->columnCount(); ++column)
                        forgetSubtree(from->child(row, column));
                }
            });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent) {
        // Top-level rows need nothing here: counts are kept per parent node, and the top level has
        // none.
        if (parent.isValid())
            m_childStates.erase(m_model->itemFromIndex(parent));
    });
    // The remaining structural changes can shift rows or columns under several parents, so all
    // counts are dropped and rebuilt on demand.
    connect(model, &QAbstractItemModel::rowsMoved, this, &CheckStateEngine::forget);
    connect(model, &QAbstractItemModel::columnsInserted, this, &CheckStateEngine::forget);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &CheckStateEngine::forget);
    connect(model, &QAbstractItemModel::columnsMoved, this, &CheckStateEngine::forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CheckStateEngine::forget);
    connect(model, &QAbstractItemModel::modelReset, this, &CheckStateEngine::forget);
}

CheckStateEngine::~CheckStateEngine() = default;

CheckStateEngine *CheckStateEngine::of(const QStandardItemModel *model)
{
    // The engine is a direct child of its model, so the search does not descend any further.
    return model ? model->findChild<CheckStateEngine *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

CheckStateEngine *CheckStateEngine::of(const QStandardItem *item)
{
    return of(item->model());
}

CheckStateEngine::Batch::Batch(CheckStateEngine *engine)
    : m_engine(engine)
{
    if (m_engine)
        m_engine->begin();
}

CheckStateEngine::Batch::~Batch()
{
    if (m_engine)
        m_engine->end();
}

// The new state is already in the item, so the rules run without another write. The item's own row
// is not added to m_changed.
void CheckStateEngine::itemChanged(CSuppleDialogTreeItem *item)
{
    handle(item);
}

void CheckStateEngine::setState(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    if (item->model() != m_model) {
        // Outside the model a change reaches no handler.
        item->setCheckState(state);
        return;
    }
    // Without a real change the rules must not run: setting a checked item to checked leaves
    // differing children as they are.
    if (item->checkState() == state)
        return;
    setHeld(item, state);
    handle(item);
}

// The change handler's rules for one item whose data has changed.
void CheckStateEngine::handle(CSuppleDialogTreeItem *item)
{
    // The state is read once, before spreading. A partially checked item says nothing about its
    // children, so it only goes upward.
    const Qt::CheckState state = item->checkState();
    if (state != Qt::PartiallyChecked)
        spreadDown(item, state);
    spreadUp(item, state);
}

// Gives state to all children and their subtrees. With usable counts it writes them in one pass;
// otherwise each child goes through the full rules.
void CheckStateEngine::spreadDown(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    const QList<CSuppleDialogTreeItem *> &children = item->children();
    if (children.isEmpty())
        return;
    ChildStates *counts = childStates(item);
    if (!counts) {
        // The child list is not the item's rows: follow the rules literally.
        for (int i = 0; i < children.size(); ++i) {
            CSuppleDialogTreeItem *child = children.at(i);
            // An item outside this model has no row to announce, so it is set directly and its
            // subtree is left alone.
            if (child->model() != m_model) {
                child->setCheckState(state);
                continue;
            }
            if (child->checkState() == state)
                continue;
            setHeld(child, state);
            // The full handler is needed here, since the child's real parent may be a different
            // item from the one whose list names it.
            handle(child);
        }
        return;
    }

    // Re-setting children to the state they already have changes nothing.
    if (allChildrenAre(item, counts, state))
        return;
    for (int row = 0; row < children.size(); ++row) {
        CSuppleDialogTreeItem *child = children.at(row);
        if (child->checkState() == state)
            continue;
        // The parent's counts are not touched inside the loop; they are rewritten as a whole once
        // all rows are done.
        setHeldChild(item, row, child, state);
        // The child's own upward step would stop at once: this item already
        // has the state. Only its subtree is left to follow.
        spreadDown(child, state);
    }
    // Nested calls may have added entries: look the counts up again.
    ChildStates &after = m_childStates[item];
    const int count = children.size();
    const quint8 code = stateCode(state);
    // Every child now holds state, so the counts follow without reading the items: four children
    // set to checked give checked = 4, partial = 0 and other = 0.
    after.states.assign(size_t(count), code);
    after.checked = code == Qt::Checked ? count : 0;
    after.partial = code == Qt::PartiallyChecked ? count : 0;
    after.other = code == kOtherState ? count : 0;
}

// Brings the parent in line with a changed child. If the last unchecked one of three children
// becomes checked, the parent becomes checked; if only two of the three are, it becomes partially
// checked.
void CheckStateEngine::spreadUp(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    CSuppleDialogTreeItem *parent = TreeNodes::asNode(item->parent());
    if (!parent)
        return;
    ChildStates *counts = childStates(parent);
    // The child's new state must be in the counts before allChildrenAre() reads them. The pointer
    // may be replaced, or become null if the list no longer mirrors the rows.
    if (counts)
        counts = noteChildState(counts, parent, item);
    const Qt::CheckState current = parent->checkState();
    // A parent already in this state stops the climb, so the ancestors are not looked at.
    if (current == state)
        return;
    const Qt::CheckState next = allChildrenAre(parent, counts, state) ? state : Qt::PartiallyChecked;
    if (next == current)
        return;
    setHeld(parent, next);
    // The parent's own downward step finds nothing to do: its children all have the new state, or
    // it is partially checked and skips that step.
    handle(parent);
}

// Answers from the counts if it can and compares the items one by one if there are no counts or if
// a child has a state outside the three.
bool CheckStateEngine::allChildrenAre(CSuppleDialogTreeItem *parent, ChildStates *counts, Qt::CheckState state) const
{
    if (counts && counts->other == 0) {
        const int count = int(counts->states.size());
        switch (state) {
        case Qt::Checked:
            return counts->checked == count;
        case Qt::Unchecked:
            // Unchecked children have no counter of their own. With other at 0, no checked and no
            // partial child means that all are unchecked.
            return counts->checked == 0 && counts->partial == 0;
        case Qt::PartiallyChecked:
            return counts->partial == count;
        }
    }
    const QList<CSuppleDialogTreeItem *> &children = parent->children();
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i)->checkState() != state)
            return false;
    }
    return true;
}

// Returns the counts for parent, building them if they are absent or their size no longer matches
// the child list. Null means that list and rows differ, and callers then have to look at the items
// themselves.
CheckStateEngine::ChildStates *CheckStateEngine::childStates(CSuppleDialogTreeItem *parent)
{
    const QList<CSuppleDialogTreeItem *> &children = parent->children();
    const auto found = m_childStates.find(parent);
    if (found != m_childStates.end() && found->second.states.size() == size_t(children.size()))
        return &found->second;
    if (!listMirrorsRows(parent)) {
        if (found != m_childStates.end())
            m_childStates.erase(found);
        return nullptr;
    }
    ChildStates &counts = m_childStates[parent];
    // An entry of the wrong size may still be there, so it is reset before counting.
    counts = ChildStates();
    counts.states.resize(size_t(children.size()));
    for (int i = 0; i < children.size(); ++i) {
        const quint8 code = stateCode(children.at(i)->checkState());
        counts.states[size_t(i)] = code;
        // Each comparison adds 1 or 0.
        counts.checked += code == Qt::Checked;
        counts.partial += code == Qt::PartiallyChecked;
        counts.other += code == kOtherState;
    }
    return &counts;
}

// Brings the entry of @p child up to date; returns the counts to use from now on.
CheckStateEngine::ChildStates *CheckStateEngine::noteChildState(ChildStates *counts, CSuppleDialogTreeItem *parent,
                                                                QStandardItem *child)
{
    const int row = child->row();
    // If the row does not lead back to the child, the entry is out of date. Rebuilding reads the
    // current states, so the child's change is included.
    if (row < 0 || size_t(row) >= counts->states.size() || parent->children().at(row) != child) {
        m_childStates.erase(parent);
        return childStates(parent);
    }
    quint8 &known = counts->states[size_t(row)];
    const quint8 code = stateCode(child->checkState());
    if (known != code) {
        // Each difference is 1, 0 or -1: from partially checked to checked, checked goes up by one
        // and partial goes down by one.
        counts->checked += (code == Qt::Checked) - (known == Qt::Checked);
        counts->partial += (code == Qt::PartiallyChecked) - (known == Qt::PartiallyChecked);
        counts->other += (code == kOtherState) - (known == kOtherState);
        known = code;
    }
    return counts;
}

void CheckStateEngine::forget()
{
    m_childStates.clear();
}

// Works down through every column and drops the entries of item and all its descendants, stopping
// early once no entries are left.
void CheckStateEngine::forgetSubtree(QStandardItem *item)
{
    if (!item || m_childStates.empty())
        return;
    m_childStates.erase(item);
    for (int row = 0; row < item->rowCount(); ++row) {
        for (int column = 0; column < item->columnCount(); ++column)
            forgetSubtree(item->child(row, column));
    }
}

void CheckStateEngine::setHeld(QStandardItem *item, Qt::CheckState state)
{
    Q_ASSERT(m_depth > 0);
    item->setCheckState(state);
    const QModelIndex index = item->index();
    // The item's position is looked up through its index; setHeldChild() avoids that when the row
    // is already known.
    markChanged(item->parent(), index.row(), index.column());
}

void CheckStateEngine::setHeldChild(CSuppleDialogTreeItem *parent, int row, QStandardItem *child,
                                    Qt::CheckState state)
{
    Q_ASSERT(m_depth > 0);
    child->setCheckState(state);
    markChanged(parent, row, 0);
}

// Extends the latest run if the row lies inside it or right after it. Rows 3, 4, 5 give one run
// from 3 to 5; a following row 1 starts another, which announce() may merge later.
void CheckStateEngine::markChanged(QStandardItem *parent, int row, int column)
{
    if (!m_changed.empty()) {
        ChangedRows &run = m_changed.back();
        if (run.parent == parent && run.column == column && row >= run.first && row <= run.last + 1) {
            run.last = std::max(run.last, row);
            return;
        }
    }
    m_changed.push_back({parent, column, row, row});
}

void CheckStateEngine::begin()
{
    // Only the outermost batch saves the earlier blocking state; a nested one would see the block
    // set here and store true.
    if (m_depth++ == 0)
        m_wasBlocked = m_model->blockSignals(true);
}

void CheckStateEngine::end()
{
    if (--m_depth > 0)
        return;
    // The depth is back at 0 and the signals are restored before announcing, so a receiver that
    // changes items starts an outermost batch of its own.
    m_model->blockSignals(m_wasBlocked);
    announce();
}

void CheckStateEngine::announce()
{
    std::vector<ChangedRows> changed;
    // Emptied first, so that changes made by receivers collect in a fresh list. If the model was
    // blocked before the batch, the runs are discarded.
    changed.swap(m_changed);
    if (changed.empty() || m_wasBlocked)
        return;

    // std::less gives a total order even for unrelated pointers, which the plain operator does not
    // promise. Sorting brings runs that touch or overlap next to each other.
    std::sort(changed.begin(), changed.end(), [](const ChangedRows &a, const ChangedRows &b) {
        if (a.parent != b.parent)
            return std::less<const QStandardItem *>()(a.parent, b.parent);
        if (a.column != b.column)
            return a.column < b.column;
        return a.first < b.first;
    });
    const QVector<int> roles{Qt::CheckStateRole};
    for (size_t i = 0; i < changed.size();) {
        ChangedRows run = changed[i];
        // Takes in following runs that overlap or adjoin: 2 to 4 and 5 to 5 become 2 to 5, while
        // one starting at 6 would stay apart from 2 to 4.
        for (++i; i < changed.size() && changed[i].parent == run.parent && changed[i].column == run.column
             && changed[i].first <= run.last + 1;
             ++i)
            run.last = std::max(run.last, changed[i].last);
        const QModelIndex parent = run.parent ? run.parent->index() : QModelIndex();
        // Receivers may change items again; such changes start batches of
        // their own, which announce their own runs in between.
        CheckStateEngine *outerEngine = s_announcing;
        // The fields of the announcement in progress are kept on the stack and put back after the
        // emit, so that a nested announcement does not lose the outer one's place.
        const QStandardItem *outerParent = m_announcedParent;
        const int outerColumn = m_announcedColumn;
        const int outerRow = m_announcedRow;
        const int outerLast = m_announcedLast;
        s_announcing = this;
        // The top level is null in a run but the invisible root here, because a null
        // m_announcedParent means that nothing is being announced.
        m_announcedParent = run.parent ? run.parent : m_model->invisibleRootItem();
        m_announcedColumn = run.column;
        m_announcedRow = run.first;
        m_announcedLast = run.last;
        emit m_model->dataChanged(m_model->index(run.first, run.column, parent),
                                  m_model->index(run.last, run.column, parent), roles);
        m_announcedParent = outerParent;
        m_announcedColumn = outerColumn;
        m_announcedRow = outerRow;
        m_announcedLast = outerLast;
        s_announcing = outerEngine;
    }
}

// Matches items strictly in row order. For a run from 2 to 4, m_announcedRow goes 2, 3, 4 and then
// 5, after which every item is refused.
bool CheckStateEngine::takeAnnounced(const QStandardItem *item)
{
    if (!m_announcedParent || m_announcedRow > m_announcedLast
        || m_announcedParent->child(m_announcedRow, m_announcedColumn) != item)
        return false;
    ++m_announcedRow;
    return true;
}

} // namespace TC
