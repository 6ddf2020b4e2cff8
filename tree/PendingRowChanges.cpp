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
    const Run *outer = m_emitting;
    for (const Run &run : merged) {
        const QModelIndex parent = run.parent ? run.parent->index() : QModelIndex();
        m_emitting = &run;
        emit model->dataChanged(model->index(run.first, run.column, parent),
                                model->index(run.last, run.column, parent), roles);
    }
    m_emitting = outer;
}

bool PendingRowChanges::isBeingEmitted(const QStandardItem *item) const
{
    if (!m_emitting || item->parent() != m_emitting->parent || item->column() != m_emitting->column)
        return false;
    const int row = item->row();
    return row >= m_emitting->first && row <= m_emitting->last;
}

} // namespace TC
