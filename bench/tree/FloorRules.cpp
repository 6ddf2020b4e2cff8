// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "FloorRules.h"

#include <QtGui/QStandardItemModel>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Bench {

namespace {

// Keeps the check states of a QStandardItemModel in step: a state spreads to everything below a
// node, and the parents above become checked, unchecked or partly checked to match. Each operation
// works between begin and end, and m_busy makes itemChanged ignore changes made in that time. In
// batched mode the model's signals are blocked meanwhile; set and setBelow note what they touch,
// and end announces it in ranges. A state changed in any other way during a batch would go
// unannounced.
QStandardItem *parentOf(const QStandardItemModel *model, const QStandardItem *item)
{
    QStandardItem *parent = item->parent();
    return parent ? parent : model->invisibleRootItem();
}

// The parents of @p items, each once, none of them the invisible root; in
// linear time, as the rest of the operation is.
std::vector<QStandardItem *> parentsOf(const std::vector<QStandardItem *> &items)
{
    std::vector<QStandardItem *> parents;
    std::unordered_set<QStandardItem *> seen;
    for (QStandardItem *item : items) {
        QStandardItem *parent = item->parent();
        // Comparing with the last parent first spares the set a lookup for each further sibling in
        // a row.
        if (parent && (parents.empty() || parents.back() != parent) && seen.insert(parent).second)
            parents.push_back(parent);
    }
    return parents;
}

} // namespace

FloorRules::FloorRules(QStandardItemModel *model, bool batched)
    : m_model(model)
    , m_batched(batched)
{}

// m_busy is a flag and not a counter, so operations must not nest: the inner end would unblock the
// signals too early.
void FloorRules::begin()
{
    m_busy = true;
    if (m_batched)
        m_model->blockSignals(true);
}

// Signals are unblocked first, or the model would swallow the ones sent here. m_busy falls last,
// so a slot that leads back into itemChanged returns at once.
void FloorRules::end()
{
    if (m_batched) {
        m_model->blockSignals(false);
        const QVector<int> roles{Qt::CheckStateRole};
        // setBelow notes only parents that have rows, so child(0) exists.
        for (QStandardItem *parent : m_allChildren) {
            const int last = parent->rowCount() - 1;
            Q_EMIT m_model->dataChanged(parent->child(0)->index(), parent->child(last)->index(), roles);
        }
        // The changed rows by parent, in rows' order (as the walks leave them,
        // so sorting is needed only where they do not).
        std::vector<QStandardItem *> parents;
        std::unordered_map<QStandardItem *, std::vector<int>> rowsOf;
        for (const auto &changed : m_rows) {
            std::vector<int> &rows = rowsOf[changed.first];
            if (rows.empty())
                parents.push_back(changed.first);
            rows.push_back(changed.second);
        }
        for (QStandardItem *parent : parents) {
            std::vector<int> &rows = rowsOf[parent];
            if (!std::is_sorted(rows.begin(), rows.end()))
                std::sort(rows.begin(), rows.end());
            // Joins neighbouring rows into one signal: 2, 3, 4, 7 are sent as 2 to 4 and 7 to 7.
            // The <= also lets a row that was noted twice pass.
            for (size_t i = 0; i < rows.size();) {
                size_t j = i + 1;
                while (j < rows.size() && rows[j] <= rows[j - 1] + 1)
                    ++j;
                Q_EMIT m_model->dataChanged(parent->child(rows[i])->index(), parent->child(rows[j - 1])->index(),
                                            roles);
                i = j;
            }
        }
        m_allChildren.clear();
        m_rows.clear();
    }
    m_busy = false;
}

void FloorRules::set(QStandardItem *item, Qt::CheckState state)
{
    if (item->checkState() == state)
        return;
    item->setCheckState(state);
    // Noted as a row number, so rows must not be inserted, moved or removed before end.
    if (m_batched)
        m_rows.emplace_back(parentOf(m_model, item), item->row());
}

// Leaves the item itself alone and walks its descendants with a stack of its own instead of
// recursion. Each parent is noted once for all its children, whether or not their states differed.
void FloorRules::setBelow(QStandardItem *item, Qt::CheckState state)
{
    std::vector<QStandardItem *> stack{item};
    while (!stack.empty()) {
        QStandardItem *parent = stack.back();
        stack.pop_back();
        const int rows = parent->rowCount();
        for (int row = 0; row < rows; ++row) {
            QStandardItem *child = parent->child(row);
            child->setCheckState(state);
            if (child->hasChildren())
                stack.push_back(child);
        }
        if (m_batched && rows > 0)
            m_allChildren.push_back(parent);
    }
}

// Needs at least one child. Checked, checked, unchecked gives partly checked, and a partly checked
// first child settles it without a look at the others.
Qt::CheckState FloorRules::stateOfChildren(const QStandardItem *parent)
{
    const Qt::CheckState first = parent->child(0)->checkState();
    if (first == Qt::PartiallyChecked)
        return first;
    for (int row = 1; row < parent->rowCount(); ++row) {
        if (parent->child(row)->checkState() != first)
            return Qt::PartiallyChecked;
    }
    return first;
}

void FloorRules::updateParents(QStandardItem *item)
{
    // Seen from the changed row: the parent is partly checked as soon as one
    // sibling differs from it, so only a parent that becomes uniform costs a
    // look at all its children.
    Qt::CheckState reference = item->checkState();
    for (QStandardItem *parent = item->parent(); parent; parent = parent->parent()) {
        Qt::CheckState state = reference;
        if (state != Qt::PartiallyChecked) {
            for (int row = 0; row < parent->rowCount(); ++row) {
                if (parent->child(row)->checkState() != reference) {
                    state = Qt::PartiallyChecked;
                    break;
                }
            }
        }
        // A parent that keeps its state cannot change those above it, so the climb ends. This
        // relies on the tree having been in step before.
        if (parent->checkState() == state)
            return;
        set(parent, state);
        // Once this is partly checked, every parent above becomes so without a look at its
        // children.
        reference = state;
    }
}

void FloorRules::setNode(QStandardItem *item, Qt::CheckState state)
{
    begin();
    set(item, state);
    setBelow(item, state);
    updateParents(item);
    end();
}

// Needs no pass over the parents, since every item gets the same state.
void FloorRules::setEverything(Qt::CheckState state)
{
    begin();
    setBelow(m_model->invisibleRootItem(), state);
    end();
}

void FloorRules::checkRows(const std::vector<QStandardItem *> &rows)
{
    begin();
    for (QStandardItem *row : rows) {
        set(row, Qt::Checked);
        setBelow(row, Qt::Checked);
    }
    // Level by level: a parent is looked at once, after all its children.
    for (std::vector<QStandardItem *> parents = parentsOf(rows); !parents.empty();) {
        std::vector<QStandardItem *> changed;
        for (QStandardItem *parent : parents) {
            const Qt::CheckState state = stateOfChildren(parent);
            if (parent->checkState() != state) {
                set(parent, state);
                changed.push_back(parent);
            }
        }
        // Only parents that changed can affect the level above. The loop ends when none did, or
        // when they are top-level rows, for which parentsOf returns nothing.
        parents = parentsOf(changed);
    }
    end();
}

void FloorRules::itemChanged(QStandardItem *item)
{
    if (m_busy)
        return;
    begin();
    // The item's present state is taken as given and passed down first, then up.
    setBelow(item, item->checkState());
    updateParents(item);
    end();
}

} // namespace Bench
