// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_PENDINGROWCHANGES_H
#define TC_PENDINGROWCHANGES_H

#include <cstddef>
#include <vector>

class QPersistentModelIndex;
class QStandardItem;

namespace TC {

class CheckStateHost;

/**
 * Rows whose check state changed while the model's signals were held, kept
 * as runs of adjacent rows of one parent, so that the views hear of a bulk
 * change once per run instead of once per row.
 */
class PendingRowChanges
{
public:
    /** Row @p row, column @p column of @p parent (null for a top-level row) changed. */
    void add(QStandardItem *parent, int row, int column);
    bool isEmpty() const { return m_runs.empty(); }

    /**
     * Tells of the changes and forgets them: per run, one dataChanged for the
     * check-state role, then, if anyone listens, the model's itemChanged for
     * each of its rows; parent by parent in tree order, rows in order. A
     * receiver may change the model meanwhile (even empty it): every run's
     * parent is held as a persistent index and every row is looked up again
     * before it is told of, so nothing is told of that is gone.
     */
    void announce(CheckStateHost &host);

private:
    struct Run
    {
        QStandardItem *parent;
        int column;
        int first;
        int last;
    };

    std::vector<Run> takeInTreeOrder();
    static void announceRun(CheckStateHost &host, const Run &run, const QPersistentModelIndex &parent, unsigned resets,
                            std::size_t runs);

    std::vector<Run> m_runs;
};

} // namespace TC

#endif // TC_PENDINGROWCHANGES_H
