// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CheckStatePropagator.h"

#include "CSuppleDialogTreeItem.h"
#include "CheckStateHost.h"
#include "nodes/TreeNodes.h"
#include "nodes/TreeWalk.h"

#include <QtGui/QStandardItemModel>

#include <vector>

namespace TC {

// Applies a change of check state to a tree: down through the descendants, then up through the
// ancestors. Changes are bracketed by begin() and end(), which nest and hold the model's signals
// in between; handle() runs spread() for the downward part and climb() for the upward one. Both
// read per-parent counts in m_states, which states() builds on demand and the forget functions
// drop once the rows no longer match. The rows the rules change are collected in m_pending, and
// the outermost end() announces them.
CheckStatePropagator::CheckStatePropagator(CheckStateHost &host)
    : m_host(host)
{}

// --- entry points ----------------------------------------------------------

void CheckStatePropagator::itemChanged(CSuppleDialogTreeItem *item)
{
    begin();
    handle(item);
    end();
}

// The item follows its children through climb() as they are set. With an unchecked item and three
// unchecked children set to checked, it turns partial after the first, stays so after the second
// and becomes checked after the third.
void CheckStatePropagator::setChildrenThenSelf(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    begin();
    const QList<CSuppleDialogTreeItem *> &children = item->children();
    if (m_hostBlockedSignals) {
        for (int i = 0; i < children.size(); ++i)
            children.at(i)->setCheckState(state);
        item->setCheckState(state);
        end();
        return;
    }

    const int code = ChildCheckStates::code(state);
    // The pointer stays good while counts are built for deeper nodes, because an insertion into
    // std::unordered_map does not move its elements.
    ChildCheckStates *known = states(item);
    for (int i = 0; i < children.size(); ++i) {
        CSuppleDialogTreeItem *child = children.at(i);
        if (known) {
            if (known->at(i) == code)
                continue;
            writeRow(item, i, child, state);
            known->set(i, code);
            if (state != Qt::PartiallyChecked)
                spread(child, state);
            climb(item, state); // the child's upward step
        } else if (child->checkState() != state) {
            writeAndHandle(child, state);
        }
    }
    // Still needed when climb() had no reason to run: the item has no children, or they all held
    // the state beforehand.
    if (item->checkState() != state)
        writeAndHandle(item, state);
    end();
}

void CheckStatePropagator::setCheckState(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    begin();
    if (m_hostBlockedSignals) {
        item->setCheckState(state);
    } else if (item->checkState() != state) {
        writeAndHandle(item, state);
    }
    end();
}

void CheckStatePropagator::stateWritten(CSuppleDialogTreeItem *item, int state)
{
    // The state comes as an argument because the item may still report its old one. A top-level
    // item has no parent node and so no counts to update.
    if (CSuppleDialogTreeItem *parent = TreeNodes::asNode(item->parent()))
        noteChild(parent, item, ChildCheckStates::code(state));
}

void CheckStatePropagator::begin()
{
    if (m_depth++ > 0)
        return;
    QStandardItemModel &model = m_host.checkedModel();
    // Read before blocking, since afterwards the engine's own block could not be told from the
    // host's.
    m_hostBlockedSignals = model.signalsBlocked();
    if (!m_hostBlockedSignals)
        model.blockSignals(true);
}

void CheckStatePropagator::end()
{
    if (--m_depth > 0)
        return;
    if (m_hostBlockedSignals) {
        m_hostBlockedSignals = false;
        return;
    }
    // The depth is 0 and the signals are back before anything is announced, so a receiver that
    // changes a state again starts an outermost change of its own.
    m_host.checkedModel().blockSignals(false);
    if (!m_pending.isEmpty())
        m_pending.announce(m_host);
}

// --- the rules ---------------------------------------------------------------

void CheckStatePropagator::handle(CSuppleDialogTreeItem *item)
{
    const Qt::CheckState state = item->checkState();
    CSuppleDialogTreeItem *parent = TreeNodes::asNode(item->parent());
    // The count must be right before climb() asks whether all the siblings agree.
    if (parent)
        noteChild(parent, item, ChildCheckStates::code(state));
    if (state != Qt::PartiallyChecked)
        spread(item, state);
    climb(parent, state);
}

// Returns the counts of the item if some child still has to be set by the caller. Null means
// nothing is left to do: there are no children, all hold the state, or they were handled right
// here by the list walk.
ChildCheckStates *CheckStatePropagator::toSpreadUnder(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    const QList<CSuppleDialogTreeItem *> &children = item->children();
    if (children.isEmpty())
        return nullptr;
    const int code = ChildCheckStates::code(state);
    // kOther lumps different values together, so its count cannot prove that the children share
    // one state.
    ChildCheckStates *known = code == ChildCheckStates::kOther ? nullptr : states(item);
    if (!known) {
        ++m_childListWalks;
        for (int i = 0; i < children.size(); ++i) {
            CSuppleDialogTreeItem *child = children.at(i);
            if (child->checkState() != state)
                writeAndHandle(child, state);
        }
        return nullptr;
    }
    return known->allHold(code) ? nullptr : known;
}

// A node of the spread's path whose children are being set.
struct CheckStatePropagator::SpreadLevel
{
    CSuppleDialogTreeItem *item;
    ChildCheckStates *known;
    unsigned childListWalks; // m_childListWalks when its latest child was entered
};

void CheckStatePropagator::childSpreadDone(SpreadLevel &level, Qt::CheckState state)
{
    // The child's upward step stops at this node, which holds the state
    // already, unless a walk below went through a child list that does not
    // mirror its rows and reached this node that way.
    if (level.childListWalks != m_childListWalks && level.item->checkState() != state)
        climb(level.item, state);
}

void CheckStatePropagator::spread(CSuppleDialogTreeItem *top, Qt::CheckState state)
{
    // Depth first, children in list order, as nested handlers would go;
    // children that hold the state already are passed over by their counts.
    ChildCheckStates *topStates = toSpreadUnder(top, state);
    if (!topStates)
        return;
    const int code = ChildCheckStates::code(state);
    // Mirrors the nesting of the walk: a level is pushed when a node's children are entered and
    // popped when they are done, so path.back() belongs to the parent of the child at hand.
    std::vector<SpreadLevel> path{{top, topStates, m_childListWalks}};
    TreeWalk::forEachDescendant<TreeWalk::ChildList>(
        top,
        [&](CSuppleDialogTreeItem *child, int row, int) {
            SpreadLevel &level = path.back();
            // A child that holds the state already is skipped with its whole subtree, even if
            // something below it differs.
            if (row >= level.known->size() || level.known->at(row) == code)
                return TreeWalk::Next::Over;
            writeRow(level.item, row, child, state);
            level.known->set(row, code);
            // Taken before toSpreadUnder(), so that a list walk started there shows as a
            // difference in childSpreadDone().
            level.childListWalks = m_childListWalks;
            if (ChildCheckStates *below = toSpreadUnder(child, state)) {
                // This may reallocate the path, so the reference level must not be used after it.
                path.push_back({child, below, m_childListWalks});
                return TreeWalk::Next::Below;
            }
            childSpreadDone(level, state);
            return TreeWalk::Next::Over;
        },
        [&](CSuppleDialogTreeItem *) {
            path.pop_back();
            childSpreadDone(path.back(), state);
        });
}

// Goes up until an ancestor needs no change. If two of three children are checked and the third
// follows, a partial parent becomes checked, and its own parent is then judged by that new state.
void CheckStatePropagator::climb(CSuppleDialogTreeItem *parent, Qt::CheckState state)
{
    while (parent) {
        const Qt::CheckState current = parent->checkState();
        if (current == state)
            return;
        const Qt::CheckState next = allChildrenHold(parent, state) ? state : Qt::PartiallyChecked;
        // Typical for a partial parent with some children still different: it stays partial, and
        // nothing above it can change either.
        if (next == current)
            return;
        write(parent, next);
        CSuppleDialogTreeItem *grandparent = TreeNodes::asNode(parent->parent());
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
    if (code != ChildCheckStates::kOther) {
        if (ChildCheckStates *known = states(parent))
            return known->allHold(code);
    }
    const QList<CSuppleDialogTreeItem *> &children = parent->children();
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i)->checkState() != state)
            return false;
    }
    // Also the answer for an empty child list.
    return true;
}

// --- writing states ----------------------------------------------------------

namespace {

// The engine's own writes go past the node's setData, which would only tell
// the engine what it knows already; the model's signals are held meanwhile.
void writeState(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    item->QStandardItem::setData(QVariant(int(state)), Qt::CheckStateRole);
}

} // namespace

void CheckStatePropagator::write(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    writeState(item, state);
    m_pending.add(item->parent(), item->row(), item->column());
}

void CheckStatePropagator::writeAndHandle(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    // A child list may name an item that is no row of this model: its change
    // is reported to no view and reaches no handler here.
    if (item->model() != &m_host.checkedModel()) {
        item->setCheckState(state);
        return;
    }
    write(item, state);
    handle(item);
}

// Takes the row from the caller instead of asking the child, which is right only where the child
// list mirrors the rows; states() grants counts only to such single-column parents.
void CheckStatePropagator::writeRow(CSuppleDialogTreeItem *parent, int row, CSuppleDialogTreeItem *child,
                                    Qt::CheckState state)
{
    writeState(child, state);
    m_pending.add(parent, row, 0);
}

void CheckStatePropagator::noteChild(CSuppleDialogTreeItem *parent, CSuppleDialogTreeItem *child, int code)
{
    // Only counts that exist are updated. Missing ones are not built here, as states() will read
    // the actual states when it needs them.
    ChildCheckStates *known = knownStates(parent);
    if (!known)
        return;
    const int row = child->row();
    // The counts go by row, so a child that is not found at its own row in the list would change
    // the wrong slot. Dropping the counts forces a fresh comparison of list and rows.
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
    // Lookups tend to repeat for one parent, so the latest hit is kept to spare the hash lookup.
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
    // Only sizes are compared here, so a reordering of equal length goes unnoticed; whoever moves
    // rows has to call forgetAll().
    if (known->size() != size || parent->rowCount() != size) {
        forget(parent);
        return nullptr;
    }
    return known;
}

ChildCheckStates *CheckStatePropagator::states(const CSuppleDialogTreeItem *parent)
{
    if (ChildCheckStates *known = knownStates(parent))
        return known;
    const QList<CSuppleDialogTreeItem *> &children = parent->children();
    const int size = children.size();
    if (size == 0 || parent->rowCount() != size || parent->columnCount() != 1)
        return nullptr;
    // Same length is not enough: each list entry must be the row of the same number, or an index
    // into the counts would mean two different children.
    for (int i = 0; i < size; ++i) {
        if (parent->child(i) != children.at(i))
            return nullptr;
    }
    // New counts start with every child at code 0, and each set() moves one child to its real
    // code. For states 2, 0, 2 the counts go from 3, 0, 0, 0 to 1, 0, 2, 0.
    ChildCheckStates &fresh = m_states.emplace(parent, ChildCheckStates(size)).first->second;
    for (int i = 0; i < size; ++i)
        fresh.set(i, ChildCheckStates::code(children.at(i)->checkState()));
    m_lastParent = parent;
    m_lastStates = &fresh;
    return &fresh;
}

void CheckStatePropagator::childrenAreNewAndUnchecked(const CSuppleDialogTreeItem *parent)
{
    const int size = parent->children().size();
    if (size == 0 || parent->rowCount() != size)
        return;
    // emplace() would leave an existing entry as it is, so the old counts have to go first.
    forget(parent);
    m_states.emplace(parent, ChildCheckStates(size));
}

void CheckStatePropagator::forget(const CSuppleDialogTreeItem *parent)
{
    m_states.erase(parent);
    // Reset whichever parent it was for, so that m_lastStates cannot outlive the erased entry.
    m_lastParent = nullptr;
    m_lastStates = nullptr;
}

void CheckStatePropagator::forgetRowsOf(const QStandardItem *parent)
{
    if (const CSuppleDialogTreeItem *item = TreeNodes::asNode(parent))
        forget(item);
}

void CheckStatePropagator::forgetAll()
{
    // Entries are keyed by address, so one left behind for a deleted node could be taken for that
    // of a new node at the same address.
    m_states.clear();
    m_lastParent = nullptr;
    m_lastStates = nullptr;
}

} // namespace TC
