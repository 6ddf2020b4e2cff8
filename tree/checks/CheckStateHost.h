// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CHECKSTATEHOST_H
#define TC_CHECKSTATEHOST_H

#include <cstddef>

class QModelIndex;
class QStandardItem;
class QStandardItemModel;

namespace TC {

/**
 * What the check engine needs of the model whose rows it keeps consistent.
 * The tree's model (StockTreeModel) implements it and owns the engine.
 */
class CheckStateHost
{
public:
    /** The model of the rows. */
    virtual QStandardItemModel &checkedModel() = 0;
    /**
     * Tells the views that the check states of rows @p first to @p last (one
     * run of siblings) changed; the run is one of @p runs told together.
     */
    virtual void announceCheckStates(const QModelIndex &first, const QModelIndex &last, std::size_t runs) = 0;
    /** Whether anyone listens to the model's itemChanged, so that it is worth emitting per row. */
    virtual bool hasItemChangedReceivers() const = 0;
    /** Emits the model's itemChanged for @p item, whose change the engine has handled already. */
    virtual void emitHandledItemChanged(QStandardItem *item) = 0;
    /** How many times the model was emptied (reset); its root's rows are all new after each. */
    virtual unsigned resetCount() const = 0;

protected:
    ~CheckStateHost() = default;
};

} // namespace TC

#endif // TC_CHECKSTATEHOST_H
