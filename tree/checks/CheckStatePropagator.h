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
class CheckStateHost;

/**
 * Applies the tree's check rules at a cost linear in what changes.
 *
 * The rules: a node that becomes checked or unchecked passes its state to
 * each child whose state differs, depth first, and the parent of a changed
 * node becomes that node's state if all its children now hold it and
 * partially checked otherwise, unless it already holds that state; every
 * change set this way is handled again in turn. This class takes exactly
 * those steps, in the same order, but:
 *
 * - the states it sets are written with the model's signals held, and the
 *   views hear of them at the end, once per run of adjacent rows;
 * - "do all children hold s?" is answered from per-parent counts of the
 *   children's states (ChildCheckStates), kept for nodes whose child list
 *   mirrors their rows and recounted only when rows are inserted, removed or
 *   moved. Where a child list does not mirror the rows, the siblings are
 *   walked as the rules say.
 *
 * The engine writes the states it sets itself, past the node's setData, and
 * keeps their counts as it goes; every other write of a check state reaches
 * it through stateWritten() before it happens (the model calls it for every
 * node's setData), whether the model reports the change or the host holds
 * the model's signals, so the counts always hold the children's actual states.
 *
 * Its only user is the model that owns it (StockTreeModel), which tells it of
 * changes and of row changes.
 */
class CheckStatePropagator
{
public:
    explicit CheckStatePropagator(CheckStateHost &host);
    CheckStatePropagator(const CheckStatePropagator &) = delete;
    CheckStatePropagator &operator=(const CheckStatePropagator &) = delete;

    /** The data of @p item changed: handle it as the rules say. */
    void itemChanged(CSuppleDialogTreeItem *item);
    /** What checkedAll/unCheckedAll do: each child in turn, then @p item, set to @p state. */
    void setChildrenThenSelf(CSuppleDialogTreeItem *item, Qt::CheckState state);
    /** @p item->setCheckState(@p state) with everything the rules do after it. */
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

    /** Starts a change that the views hear of once, at the matching end(); the two nest. */
    void begin();
    void end();

    /** Rows of the node of @p parent were inserted: its counts are taken anew when next needed. */
    void forgetRowsOf(const QStandardItem *parent);
    /** Rows moved or went: all counts are taken anew when next needed. */
    void forgetAll();

private:
    struct SpreadLevel;

    void handle(CSuppleDialogTreeItem *item);
    void spread(CSuppleDialogTreeItem *top, Qt::CheckState state);
    ChildCheckStates *toSpreadUnder(CSuppleDialogTreeItem *item, Qt::CheckState state);
    void childSpreadDone(SpreadLevel &level, Qt::CheckState state);
    void climb(CSuppleDialogTreeItem *parent, Qt::CheckState state);
    bool allChildrenHold(CSuppleDialogTreeItem *parent, Qt::CheckState state);

    void write(CSuppleDialogTreeItem *item, Qt::CheckState state);
    void writeAndHandle(CSuppleDialogTreeItem *item, Qt::CheckState state);
    void writeRow(CSuppleDialogTreeItem *parent, int row, CSuppleDialogTreeItem *child, Qt::CheckState state);
    void noteChild(CSuppleDialogTreeItem *parent, CSuppleDialogTreeItem *child, int code);

    ChildCheckStates *knownStates(const CSuppleDialogTreeItem *parent);
    ChildCheckStates *states(const CSuppleDialogTreeItem *parent);
    void forget(const CSuppleDialogTreeItem *parent);

    CheckStateHost &m_host;
    std::unordered_map<const QStandardItem *, ChildCheckStates> m_states;
    const QStandardItem *m_lastParent = nullptr;
    ChildCheckStates *m_lastStates = nullptr;
    PendingRowChanges m_pending;
    // How many begin() calls wait for their end(): the views hear of the
    // changes when the outermost one ends.
    int m_depth = 0;
    // The host held the model's signals when the outermost change began: no
    // handler would run for its writes, so states are set exactly as asked,
    // and nothing else.
    bool m_hostBlockedSignals = false;
    // How many times the rules went through a child list that does not
    // mirror its rows; a spread compares it before and after a child to know
    // whether that child's subtree reached above itself.
    unsigned m_childListWalks = 0;
};

} // namespace TC

#endif // TC_CHECKSTATEPROPAGATOR_H
