#ifndef TC_PENDINGROWCHANGES_H
#define TC_PENDINGROWCHANGES_H

#include <vector>

class QStandardItem;
class QStandardItemModel;

namespace TC {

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
     * Emits the model's dataChanged for the check-state role once per run of
     * adjacent changed rows and forgets them.
     */
    void emitTo(QStandardItemModel *model);

    /**
     * Whether @p item's itemChanged is the model repeating, row by row, the
     * run being emitted: the model reports the rows of a dataChanged in order,
     * so the item is the run's next row. Asks nothing of the item itself,
     * which keeps a run of 30,000 rows from being read a second time.
     */
    bool isOwnNotification(const QStandardItem *item);

private:
    struct Run
    {
        QStandardItem *parent;
        int column;
        int first;
        int last;
    };

    // The run that the model is reporting now, and the row it reports next.
    struct Emitting
    {
        QStandardItem *parent;  // the invisible root item for top-level rows
        int column;
        int next;
        int last;
    };

    std::vector<Run> m_runs;
    Emitting *m_emitting = nullptr;
};

} // namespace TC

#endif // TC_PENDINGROWCHANGES_H
