#include "PendingRowChanges.h"

#include <QtGui/QStandardItemModel>

#include <algorithm>
#include <tuple>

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

void PendingRowChanges::emitTo(QStandardItemModel *model)
{
    // Taken out first: a receiver may change states again, which collects new runs.
    std::vector<Run> runs;
    runs.swap(m_runs);
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) {
        return std::tie(a.parent, a.column, a.first) < std::tie(b.parent, b.column, b.first);
    });
    std::vector<Run> merged;
    for (const Run &run : runs) {
        if (!merged.empty()) {
            Run &last = merged.back();
            if (last.parent == run.parent && last.column == run.column && run.first <= last.last + 1) {
                last.last = std::max(last.last, run.last);
                continue;
            }
        }
        merged.push_back(run);
    }

    const QVector<int> roles{Qt::CheckStateRole};
    Emitting *outer = m_emitting;
    // A receiver of one run may remove rows that later runs name: their
    // parents are held as persistent indexes, which follow such changes, and
    // each range is cut to the rows still there. (Should rows have moved up,
    // a row whose state did not change is named as well, which is harmless.)
    std::vector<QPersistentModelIndex> parents;
    if (merged.size() > 1) {
        parents.reserve(merged.size());
        for (const Run &run : merged)
            parents.emplace_back(run.parent ? run.parent->index() : QModelIndex());
    }
    for (size_t i = 0; i < merged.size(); ++i) {
        const Run &run = merged[i];
        if (run.parent && !parents.empty() && !parents[i].isValid())
            continue;  // the parent is gone
        const QModelIndex parent = !parents.empty() ? QModelIndex(parents[i])
                                   : run.parent       ? run.parent->index()
                                                      : QModelIndex();
        const int last = std::min(run.last, model->rowCount(parent) - 1);
        if (run.first > last || run.column >= model->columnCount(parent))
            continue;
        Emitting current{run.parent ? run.parent : model->invisibleRootItem(), run.column, run.first, last};
        m_emitting = &current;
        emit model->dataChanged(model->index(run.first, run.column, parent), model->index(last, run.column, parent),
                                roles);
    }
    m_emitting = outer;
}

bool PendingRowChanges::isOwnNotification(const QStandardItem *item)
{
    Emitting *emitting = m_emitting;
    if (!emitting || emitting->next > emitting->last)
        return false;
    if (emitting->parent->child(emitting->next, emitting->column) != item)
        return false;
    ++emitting->next;
    return true;
}

} // namespace TC
