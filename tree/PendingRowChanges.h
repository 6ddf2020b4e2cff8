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
     * adjacent changed rows and forgets them. While a run is being emitted,
     * isBeingEmitted() tells its rows from any others.
     */
    void emitTo(QStandardItemModel *model);
    bool isBeingEmitted(const QStandardItem *item) const;

private:
    struct Run
    {
        QStandardItem *parent;
        int column;
        int first;
        int last;
    };

    std::vector<Run> m_runs;
    const Run *m_emitting = nullptr;
};

} // namespace TC

#endif // TC_PENDINGROWCHANGES_H
