// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEMODEL_H
#define TC_STOCKTREEMODEL_H

#include "CheckStatePropagator.h"

#include <QtCore/QList>
#include <QtGui/QStandardItemModel>

namespace TC {

/**
 * The item model of the tree widget: a QStandardItemModel that owns the
 * engine of the check rules. A node finds the engine through its model() by
 * a cast; a node in a model of another kind has none and changes states as
 * any QStandardItem does.
 *
 * It also tells of changes itself: itemChanged for a node comes after every
 * receiver of the change's dataChanged is done with its index, so that a
 * receiver of itemChanged (the tree's handler, or a host) may change the
 * model, even empty it, without anyone being left with an index of a freed
 * item. QStandardItemModel's own translation of dataChanged into itemChanged
 * is replaced by one that does the same for changes that no node reports
 * itself (items of other kinds, setItemData), with the same care.
 */
class StockTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit StockTreeModel(QObject *parent = nullptr);
    ~StockTreeModel() override;

    /** @p model as the tree's model, or null for a model of another kind. */
    static StockTreeModel *of(QAbstractItemModel *model) { return qobject_cast<StockTreeModel *>(model); }
    static const StockTreeModel *of(const QAbstractItemModel *model)
    {
        return qobject_cast<const StockTreeModel *>(model);
    }

    /** The engine of the check rules for this model's nodes. */
    CheckStatePropagator &checkStates() { return m_checkStates; }

    /**
     * Appends top-level rows without children in one insertion. A model
     * emptied by clear() has no column: it gets its column first, so that
     * views never see the column inserted in the middle of the rows'
     * insertion.
     */
    void appendTopLevelRows(const QList<QStandardItem *> &leaves);

    /** QStandardItemModel::clear(), at a cost linear in the rows whatever their depth. */
    void clearRows();

    /**
     * What a node's setData does in this model: the engine hears of a new
     * check state first, then the value is written (QStandardItem::setData),
     * and if that reported a change, itemChanged follows.
     */
    void writeNodeData(CSuppleDialogTreeItem *node, const QVariant &value, int role);

    /** The engine tells the views of rows whose states it changed, in @p runs ranges in all. */
    void announceChange(const QModelIndex &first, const QModelIndex &last, size_t runs);
    /** The engine tells of one of those rows: itemChanged, marked as its own. */
    void tellOwnChange(QStandardItem *item);
    /** Whether the dataChanged being delivered is the engine's announcement of check states. */
    bool isAnnouncing() const { return m_announcing; }
    /** How many ranges the announcement being delivered belongs to. */
    size_t announcedRuns() const { return m_announcedRuns; }
    /** Whether the itemChanged being delivered is the engine's own (its change is handled already). */
    bool isTellingOwnChange() const { return m_tellingOwn; }
    /** How many times the model was reset (emptied); the root item is new after each. */
    unsigned resets() const { return m_resets; }

private:
    void takeApartDeepRows();
    void relayItemChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    // A node's write in progress: whether its dataChanged came.
    struct NodeWrite
    {
        bool reported = false;
    };

    CheckStatePropagator m_checkStates;
    NodeWrite *m_nodeWrite = nullptr;
    bool m_announcing = false;
    size_t m_announcedRuns = 0;
    bool m_tellingOwn = false;
    unsigned m_resets = 0;
};

} // namespace TC

#endif // TC_STOCKTREEMODEL_H
