// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_FLOORRULES_H
#define TC_BENCH_FLOORRULES_H

#include <QtCore/Qt>

#include <utility>
#include <vector>

class QStandardItem;
class QStandardItemModel;

namespace Bench {

/**
 * The tree's check rules done the plain way on bare QStandardItems: a node
 * set by an operation or a click passes its state to every row below it, and
 * each parent above follows its children (checked when all are, unchecked
 * when none is, partly checked otherwise), found by looking at the siblings.
 *
 * Plain, each state change is reported by the model as it happens, one
 * dataChanged per item. Batched, the model's signals are held for the whole
 * operation and the views hear one dataChanged per run of changed rows under
 * one parent afterwards, as the module announces its changes.
 */
class FloorRules
{
public:
    FloorRules(QStandardItemModel *model, bool batched);

    /** Sets @p item and every row below it to @p state, then brings its parents up to date. */
    void setNode(QStandardItem *item, Qt::CheckState state);
    /** Sets every node of the tree to @p state. */
    void setEverything(Qt::CheckState state);
    /** Checks the given rows (each with every row below it), then the parents of all of them, each once. */
    void checkRows(const std::vector<QStandardItem *> &rows);
    /** Reaction to a changed item (a click, a setData): its rows below and its parents follow it. */
    void itemChanged(QStandardItem *item);

private:
    void begin();
    void end();
    void set(QStandardItem *item, Qt::CheckState state);
    void setBelow(QStandardItem *item, Qt::CheckState state);
    void updateParents(QStandardItem *item);
    static Qt::CheckState stateOfChildren(const QStandardItem *parent);

    QStandardItemModel *m_model;
    bool m_batched;
    bool m_busy = false;
    // Batched: parents whose children all changed, and single changed rows.
    std::vector<QStandardItem *> m_allChildren;
    std::vector<std::pair<QStandardItem *, int>> m_rows;
};

} // namespace Bench

#endif // TC_BENCH_FLOORRULES_H
