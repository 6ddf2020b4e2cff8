// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CheckStatePropagator.h"

#include "CSuppleDialogTreeItem.h"
#include "StockTreeModel.h"
#include "TreeNodes.h"

#include <vector>

namespace TC {

// No model signal is connected here. The counts in m_states therefore rely on forgetRowsOf() and
// forgetAll() being called when the structure changes; knownStates() by itself notices only
// changed sizes.
CheckStatePropagator::CheckStatePropagator(StockTreeModel *model)
    : m_model(model)
{}

// --- entry points ----------------------------------------------------------

void CheckStatePropagator::itemChanged(CSuppleDialogTreeItem *item)
{
    // The state is already in the item, so handle() runs without a write and only the changes that
    // follow from it become pending.
    begin();
    handle(item);
    end();
}

// Sets the children in row order and the item last, applying the rules after each write, so the
// item may pass through the partial state on the way.
void CheckStatePropagator::setChildrenThenSelf(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    begin();
    const QList<CSuppleDialogTreeItem *> &children = item->children();
    // The caller has blocked the model, so no handler would have run: just these items get the
    // state, with no spreading and nothing pending.
    if (m_unobserved) {
        for (int i = 0; i < children.size(); ++i)
            children.at(i)->setCheckState(state);
        item->setCheckState(state);
        end();
        return;
    }

    const int code = ChildCheckStates::code(state);
    ChildCheckStates *known = states(item);
    for (int i = 0; i < children.size(); ++i) {
        CSuppleDialogTreeItem *child = children.at(i);
        if (known) {
            if (known->at(i) == code)
                continue;
            writeRow(item, i, child, state);
            // The count must be right before climb() asks whether all children agree.
            known->set(i, code);
            if (state != Qt::PartiallyChecked)
                spread(child, state);
            climb(item, state); // the child's upward step
        } else if (child->checkState() != state) {
            writeAndHandle(child, state);
        }
    }
    // The last child's upward step has often brought the item to this state already. Without
    // children, this is the only write.
    if (item->checkState() != state)
        writeAndHandle(item, state);
    end();
}

// Setting the state an item already has runs no rules. While the model is blocked by the caller,
// the state is written alone.
void CheckStatePropagator::setCheckState(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    begin();
    if (m_unobserved) {
        item->setCheckState(state);
    } else if (item->checkState() != state) {
        writeAndHandle(item, state);
    }
    end();
}

void CheckStatePropagator::stateWritten(CSuppleDialogTreeItem *item, int state)
{
    // Writes made by this class update the counts themselves, so only states set from elsewhere
    // are noted here.
    if (m_writing)
        return;
    if (CSuppleDialogTreeItem *parent = TreeNodes::asNode(item->parent()))
        noteChild(parent, item, ChildCheckStates::code(state));
}

void CheckStatePropagator::begin()
{
    if (m_depth++ > 0)
        return;
    // Checked by the outermost call only, since a nested one would find the block that this class
    // has set itself.
    m_unobserved = m_model->signalsBlocked();
    if (!m_unobserved)
        m_model->blockSignals(true);
}

void CheckStatePropagator::end()
{
    if (--m_depth > 0)
        return;
    // The block belongs to the caller and stays in place; nothing was collected, so nothing is
    // announced.
    if (m_unobserved) {
        m_unobserved = false;
        return;
    }
    // Signals must be open again before the announcement, or the views would not hear it. The
    // depth is 0 by now, so changes made by receivers form a new round.
    m_model->blockSignals(false);
    if (!m_pending.isEmpty())
        m_pending.announce(*m_model);
}

// --- the rules ---------------------------------------------------------------

void CheckStatePropagator::handle(CSuppleDialogTreeItem *item)
{
    const Qt::CheckState state = item->checkState();
    CSuppleDialogTreeItem *parent = TreeNodes::asNode(item->parent());
    // Recorded before climbing, because climb() decides from the parent's counts.
    if (parent)
        noteChild(parent, item, ChildCheckStates::code(state));
    if (state != Qt::PartiallyChecked)
        spread(item, state);
    climb(parent, state);
}

// Returns the counts to walk if some child still differs. Null means there is nothing left to
// walk: no children, all in the state already, or all handled right here.
ChildCheckStates *CheckStatePropagator::toSpreadUnder(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    const QList<CSuppleDialogTreeItem *> &children = item->children();
    if (children.isEmpty())
        return nullptr;
    const int code = ChildCheckStates::code(state);
    ChildCheckStates *known = code == ChildCheckStates::kOther ? nullptr : states(item);
    if (!known) {
        // Handlers started below can climb and alter items further up the path; the new number
        // tells spread() to check for that.
        ++m_detours;
        for (int i = 0; i < children.size(); ++i) {
            CSuppleDialogTreeItem *child = children.at(i);
            if (child->checkState() != state)
                writeAndHandle(child, state);
        }
        return nullptr;
    }
    return known->allHold(code) ? nullptr : known;
}

void CheckStatePropagator::spread(CSuppleDialogTreeItem *top, Qt::CheckState state)
{
    // Depth first, children in row order, as nested handlers would go; with
    // a path of its own instead of one call per level, so that any depth
    // that a host builds is walked.
    struct Step
    {
        CSuppleDialogTreeItem *item;
        // Kept per level, so that the walk can go on at this item after a child's subtree without
        // looking the counts up again.
        ChildCheckStates *known;
        int next; // the next child to look at
        unsigned detours; // m_detours when the last child was entered
    };
    const int code = ChildCheckStates::code(state);
    std::vector<Step> path;
    CSuppleDialogTreeItem *entering = top;
    while (true) {
        if (entering) {
            // The children are entered only if some differ, so a subtree whose top agrees
            // throughout costs one question.
            if (ChildCheckStates *known = toSpreadUnder(entering, state))
                path.push_back({entering, known, 0, 0});
            entering = nullptr;
        }
        if (path.empty())
            return;
        Step &step = path.back();
        // The last child's upward step stops at this item, which holds the
        // state already, unless a detour below reached it through a child
        // list that does not mirror its rows.
        if (step.next > 0 && step.detours != m_detours && step.item->checkState() != state)
            climb(step.item, state);
        // If only row 1 of three differs, the first pass skips row 0 and enters row 1; the pass
        // after its subtree skips row 2 and leaves the level.
        while (step.next < step.known->size() && step.known->at(step.next) == code)
            ++step.next;
        if (step.next >= step.known->size()) {
            path.pop_back();
            continue;
        }
        // All use of step ends before the next push_back, which may move the elements of path and
        // leave the reference dangling.
        const int row = step.next++;
        CSuppleDialogTreeItem *child = step.item->children().at(row);
        writeRow(step.item, row, child, state);
        step.known->set(row, code);
        // Taken before the child is entered, so a detour directly under it also shows up as a
        // difference.
        step.detours = m_detours;
        entering = child;
    }
}

// Goes up as long as parents change. With one of two children checked, an unchecked parent becomes
// partially checked, and so does each unchecked ancestor above it, until one is partially checked
// already.
void CheckStatePropagator::climb(CSuppleDialogTreeItem *parent, Qt::CheckState state)
{
    while (parent) {
        const Qt::CheckState current = parent->checkState();
        if (current == state)
            return;
        const Qt::CheckState next = allChildrenHold(parent, state) ? state : Qt::PartiallyChecked;
        if (next == current)
            return;
        write(parent, next);
        CSuppleDialogTreeItem *grandparent = TreeNodes::asNode(parent->parent());
        // The grandparent is judged in the next round, so its counts must hold the new state by
        // then.
        if (grandparent)
            noteChild(grandparent, parent, ChildCheckStates::code(next));
        // The parent's own downward step finds all its children holding
        // next already (or, for a partial state, has none), so the walk goes
        // on upward.
        parent = grandparent;
        state = next;
    }
}

bool CheckStatePropagator::allChildrenHold(CSuppleDialogTreeItem *parent, Qt::CheckState state)
{
    const int code = ChildCheckStates::code(state);
    // States sharing the kOther code are compared on the items themselves, since the code alone
    // does not tell which value a child has.
    if (code != ChildCheckStates::kOther) {
        if (ChildCheckStates *known = states(parent))
            return known->allHold(code);
    }
    const QList<CSuppleDialogTreeItem *> &children = parent->children();
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i)->checkState() != state)
            return false;
    }
    return true;
}

// --- writing states ----------------------------------------------------------

void CheckStatePropagator::write(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    // While the flag is set, stateWritten() returns at once; the callers record the new state in
    // the counts.
    m_writing = true;
    item->setCheckState(state);
    m_writing = false;
    m_pending.add(item->parent(), item->row(), item->column());
}

void CheckStatePropagator::writeAndHandle(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    // A child list may name an item that is no row of this model: its change
    // is reported to no view and reaches no handler here.
    if (item->model() != m_model) {
        item->setCheckState(state);
        return;
    }
    // Written first, because handle() reads the state back from the item.
    write(item, state);
    handle(item);
}

void CheckStatePropagator::writeRow(CSuppleDialogTreeItem *parent, int row, CSuppleDialogTreeItem *child,
                                    Qt::CheckState state)
{
    m_writing = true;
    child->setCheckState(state);
    m_writing = false;
    // Column 0 is right because states() gives counts only for parents with a single column.
    m_pending.add(parent, row, 0);
}

void CheckStatePropagator::noteChild(CSuppleDialogTreeItem *parent, CSuppleDialogTreeItem *child, int code)
{
    // Looks up existing counts without building any: if there are none, a later states() reads the
    // current state from the item.
    ChildCheckStates *known = knownStates(parent);
    if (!known)
        return;
    const int row = child->row();
    // The row has to lead back to this child. Otherwise the counts describe another arrangement
    // and are dropped, to be rebuilt when next needed.
    if (row < 0 || row >= known->size() || child->column() != 0 || parent->children().at(row) != child) {
        forget(parent);
        return;
    }
    known->set(row, code);
}

// --- the counts ----------------------------------------------------------------

ChildCheckStates *CheckStatePropagator::knownStates(const CSuppleDialogTreeItem *parent)
{
    ChildCheckStates *known = nullptr;
    // The last parent is remembered because siblings tend to be asked about in a row, which saves
    // the map look-up.
    if (parent == m_lastParent) {
        known = m_lastStates;
    } else {
        const auto it = m_states.find(parent);
        if (it == m_states.end())
            return nullptr;
        known = &it->second;
        m_lastParent = parent;
        m_lastStates = known;
    }
    // A child appended to the list alone (no row, no signal) shows in the sizes.
    const int size = parent->children().size();
    if (known->size() != size || parent->rowCount() != size) {
        forget(parent);
        return nullptr;
    }
    return known;
}

// Builds the counts from the items when none are usable. Returns null for an empty parent or one
// whose child list is not exactly its rows, and callers then go through the list.
ChildCheckStates *CheckStatePropagator::states(const CSuppleDialogTreeItem *parent)
{
    if (ChildCheckStates *known = knownStates(parent))
        return known;
    const QList<CSuppleDialogTreeItem *> &children = parent->children();
    const int size = children.size();
    if (size == 0 || parent->rowCount() != size || parent->columnCount() != 1)
        return nullptr;
    // Equal sizes do not prove equal order, and a row number is used as a list position everywhere
    // else.
    for (int i = 0; i < size; ++i) {
        if (parent->child(i) != children.at(i))
            return nullptr;
    }
    // The emplace always inserts: knownStates() has either found no entry or just dropped the one
    // that did not fit.
    ChildCheckStates &fresh = m_states.emplace(parent, ChildCheckStates(size)).first->second;
    for (int i = 0; i < size; ++i)
        fresh.set(i, ChildCheckStates::code(children.at(i)->checkState()));
    m_lastParent = parent;
    m_lastStates = &fresh;
    return &fresh;
}

// Stores new counts without reading any child, so the caller must be sure that all children are
// unchecked and in row order.
void CheckStatePropagator::childrenAreNewAndUnchecked(const CSuppleDialogTreeItem *parent)
{
    const int size = parent->children().size();
    if (size == 0 || parent->rowCount() != size)
        return;
    // An old entry has to go first, since emplace leaves an existing one unchanged.
    forget(parent);
    m_states.emplace(parent, ChildCheckStates(size));
}

void CheckStatePropagator::forget(const CSuppleDialogTreeItem *parent)
{
    m_states.erase(parent);
    // Cleared whichever parent is dropped, so that m_lastStates never points to an erased entry.
    m_lastParent = nullptr;
    m_lastStates = nullptr;
}

void CheckStatePropagator::forgetRowsOf(const QModelIndex &parent)
{
    // Only nodes have counts, so there is nothing to drop for the top level.
    if (const CSuppleDialogTreeItem *item = TreeNodes::asNode(m_model->itemFromIndex(parent)))
        forget(item);
}

void CheckStatePropagator::forgetAll()
{
    m_states.clear();
    // The remembered pointer led into the map just cleared and must not be used again.
    m_lastParent = nullptr;
    m_lastStates = nullptr;
}

} // namespace TC
