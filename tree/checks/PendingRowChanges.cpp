// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "PendingRowChanges.h"

#include "CheckStateHost.h"

#include <QtCore/QPersistentModelIndex>
#include <QtGui/QStandardItemModel>

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace TC {

void PendingRowChanges::add(QStandardItem *parent, int row, int column)
{
    // Changes come in runs: a node's children are set in row order.
    if (!m_runs.empty()) {
        Run &last = m_runs.back();
        if (last.parent == parent && last.column == column) {
            if (row == last.last + 1) {
                last.last = row;
                return;
            }
            if (row >= last.first && row <= last.last)
                return;
        }
    }
    m_runs.push_back({parent, column, row, row});
}

namespace {

// A node of the part of the tree that holds the changed runs: their parents
// and the ancestors of those.
struct Place
{
    int row = 0;
    std::vector<QStandardItem *> children; // places below, in any order until sorted
    std::vector<size_t> runs; // indexes of the runs under this parent
};

} // namespace

std::vector<PendingRowChanges::Run> PendingRowChanges::takeInTreeOrder()
{
    std::vector<Run> runs;
    runs.swap(m_runs);
    // The places: every run's parent and its ancestors, each found once, so
    // the cost follows the number of places, not their depth times their number.
    std::unordered_map<QStandardItem *, Place> places;
    places[nullptr];
    for (size_t i = 0; i < runs.size(); ++i) {
        QStandardItem *parent = runs[i].parent;
        auto found = places.find(parent);
        if (found == places.end()) {
            QStandardItem *item = parent;
            while (true) {
                Place &place = places[item];
                place.row = item->row();
                QStandardItem *above = item->parent();
                const bool known = places.count(above) != 0;
                places[above].children.push_back(item);
                if (known)
                    break;
                item = above;
            }
            found = places.find(parent);
        }
        found->second.runs.push_back(i);
    }

    // Pre-order, children by row, runs of one parent by column and first row;
    // adjacent or overlapping runs of one parent become one.
    std::vector<Run> ordered;
    ordered.reserve(runs.size());
    std::vector<QStandardItem *> stack{nullptr};
    while (!stack.empty()) {
        Place &place = places[stack.back()];
        stack.pop_back();
        std::sort(place.runs.begin(), place.runs.end(), [&runs](size_t a, size_t b) {
            return std::tie(runs[a].column, runs[a].first) < std::tie(runs[b].column, runs[b].first);
        });
        const size_t start = ordered.size();
        for (size_t index : place.runs) {
            const Run &run = runs[index];
            if (ordered.size() > start) {
                Run &last = ordered.back();
                if (last.column == run.column && run.first <= last.last + 1) {
                    last.last = std::max(last.last, run.last);
                    continue;
                }
            }
            ordered.push_back(run);
        }
        std::sort(place.children.begin(), place.children.end(),
                  [&places](QStandardItem *a, QStandardItem *b) { return places[a].row > places[b].row; });
        stack.insert(stack.end(), place.children.begin(), place.children.end());
    }
    return ordered;
}

void PendingRowChanges::announce(CheckStateHost &host)
{
    // Taken out first: a receiver may change states again, which collects new runs.
    const std::vector<Run> runs = takeInTreeOrder();
    // Every parent is alive now, before anyone is told anything.
    std::vector<QPersistentModelIndex> parents;
    parents.reserve(runs.size());
    for (const Run &run : runs)
        parents.emplace_back(run.parent ? run.parent->index() : QModelIndex());
    const unsigned resets = host.resetCount();
    for (size_t i = 0; i < runs.size(); ++i)
        announceRun(host, runs[i], parents[i], resets, runs.size());
}

void PendingRowChanges::announceRun(CheckStateHost &host, const Run &run, const QPersistentModelIndex &parent,
                                    unsigned resets, size_t runs)
{
    QStandardItemModel &model = host.checkedModel();
    // Whether the run's parent is still there: a top-level run's parent is the
    // root, which a reset replaces.
    const auto there = [&] { return run.parent ? parent.isValid() : host.resetCount() == resets; };
    if (!there())
        return;
    const QModelIndex at = parent;
    const int last = std::min(run.last, model.rowCount(at) - 1);
    if (run.first > last || run.column >= model.columnCount(at))
        return;
    host.announceCheckStates(model.index(run.first, run.column, at), model.index(last, run.column, at), runs);
    // Rows are told of one by one only to those who listen for it; each is
    // looked up again, as a receiver may have changed the model.
    for (int row = run.first; row <= last && there() && host.hasItemChangedReceivers(); ++row) {
        const QModelIndex now = parent;
        if (row >= model.rowCount(now) || run.column >= model.columnCount(now))
            return;
        if (QStandardItem *item = model.itemFromIndex(model.index(row, run.column, now)))
            host.emitHandledItemChanged(item);
    }
}

} // namespace TC
