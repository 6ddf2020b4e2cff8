// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CHECKSTATEPROPAGATOR_H
#define TC_CHECKSTATEPROPAGATOR_H

#include "ChildCheckStates.h"
#include "PendingRowChanges.h"

#include <QtCore/Qt>

#include <unordered_map>

class QModelIndex;
class QStandardItem;

namespace TC {

class CSuppleDialogTreeItem;
class StockTreeModel;

/**
 * Applies the tree's check rules at a cost linear in what changes.
 *
 * The rules are those of the change handler: a node that becomes checked or
 * unchecked passes its state to each child whose state differs, depth first,
 * and the parent of a changed node becomes that node's state if all its
 * children now hold it and partially checked otherwise, unless it already
 * holds that state; every change set this way is handled again in turn.
 * This class takes exactly those steps, in the same order, but:
 *
 * - the states it sets are written with the model's signals held, and the
 *   views hear of them at the end, once per run of adjacent rows;
 * - "do all children hold s?" is answered from per-parent counts of the
 *   children's states (ChildCheckStates), kept for nodes whose child list
 *   mirrors their rows and recounted only when rows are inserted, removed or
 *   moved. Where a child list does not mirror the rows, the siblings are
 *   walked as the rules say.
 *
 * Every write of a node's check state reaches it: its own, and any other
 * through the node's setData (stateWritten()), whether the model reports the
 * change or the host holds the model's signals; so the counts always hold the
 * children's actual states.
 *
 * The tree's model (StockTreeModel) owns one and tells it of row changes.
 */
class CheckStatePropagator
{
public:
    explicit CheckStatePropagator(StockTreeModel *model);
    CheckStatePropagator(const CheckStatePropagator &) = delete;
    CheckStatePropagator &operator=(const CheckStatePropagator &) = delete;

    /** The model reported a change of @p item's data: handle it as the rules say. */
    void itemChanged(CSuppleDialogTreeItem *item);
    /** What checkedAll/unCheckedAll do: each child in turn, then @p item, set to @p state. */
    void setChildrenThenSelf(CSuppleDialogTreeItem *item, Qt::CheckState state);
    /** @p item->setCheckState(@p state) with everything the change handler does after it. */
    void setCheckState(CSuppleDialogTreeItem *item, Qt::CheckState state);
    /**
     * @p item's check state is about to become @p state, written by someone
     * else than the engine: its parent's counts follow.
     */
    void stateWritten(CSuppleDialogTreeItem *item, int state);

    /**
     * The build has just given @p parent its rows, from its child list, all
     * unchecked: their counts are known without reading them.
     */
    void childrenAreNewAndUnchecked(const CSuppleDialogTreeItem *parent);

    /** Runs @p work as one change: the views hear of all its state changes at its end. */
    template<typename Work> void batch(Work work)
    {
        begin();
        work();
        end();
    }

    /** Rows of @p parent were inserted: its counts are taken anew when next needed. */
    void forgetRowsOf(const QModelIndex &parent);
    /** Rows moved or went: all counts are taken anew when next needed. */
    void forgetAll();

private:
    void begin();
    void end();

    void handle(CSuppleDialogTreeItem *item);
    void spread(CSuppleDialogTreeItem *top, Qt::CheckState state);
    ChildCheckStates *toSpreadUnder(CSuppleDialogTreeItem *item, Qt::CheckState state);
    void climb(CSuppleDialogTreeItem *parent, Qt::CheckState state);
    bool allChildrenHold(CSuppleDialogTreeItem *parent, Qt::CheckState state);

    void write(CSuppleDialogTreeItem *item, Qt::CheckState state);
    void writeAndHandle(CSuppleDialogTreeItem *item, Qt::CheckState state);
    void writeRow(CSuppleDialogTreeItem *parent, int row, CSuppleDialogTreeItem *child, Qt::CheckState state);
    void noteChild(CSuppleDialogTreeItem *parent, CSuppleDialogTreeItem *child, int code);

    ChildCheckStates *knownStates(const CSuppleDialogTreeItem *parent);
    ChildCheckStates *states(const CSuppleDialogTreeItem *parent);
    void forget(const CSuppleDialogTreeItem *parent);

    StockTreeModel *m_model;
    std::unordered_map<const QStandardItem *, ChildCheckStates> m_states;
    const QStandardItem *m_lastParent = nullptr;
    ChildCheckStates *m_lastStates = nullptr;
    PendingRowChanges m_pending;
    int m_depth = 0;
    // Set while the engine writes a state whose counts it keeps itself.
    bool m_writing = false;
    // The host holds the model's signals: the handler is not reached, so
    // states are set exactly as asked, and nothing else.
    bool m_unobserved = false;
    // Counts runs of the rules through a child list that does not mirror its rows.
    unsigned m_detours = 0;
};

} // namespace TC

#endif // TC_CHECKSTATEPROPAGATOR_H
