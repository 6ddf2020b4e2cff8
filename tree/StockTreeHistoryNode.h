// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEHISTORYNODE_H
#define TC_STOCKTREEHISTORYNODE_H

class QStandardItemModel;
struct RPCHistoryDataParamD;

namespace TC {

class CSuppleDialogTreeItem;

/**
 * The node of expired, delisted and index contracts
 * (StockTreeHistoryContracts.cpp). Part of the widget's private state.
 */
class StockTreeHistoryNode
{
public:
    StockTreeHistoryNode() = default;
    ~StockTreeHistoryNode();
    StockTreeHistoryNode(const StockTreeHistoryNode &) = delete;
    StockTreeHistoryNode &operator=(const StockTreeHistoryNode &) = delete;

    /**
     * Makes the node anew from the contracts file (sections only with
     * @p showInstruments): in the row of the node that @p model shows, or
     * appended to @p model, if there is one.
     */
    void showHistoryContracts(QStandardItemModel *model, bool showInstruments);
    /** Whether a contract is checked (the node itself, without instruments). */
    bool anyContractChecked(bool showInstruments) const;
    /** Appends the checked contracts, per section, to @p param. */
    void fillParam(RPCHistoryDataParamD &param) const;

    /**
     * Forgets the node. One that never reached a model is deleted: nothing
     * else owns it. Called before the model is emptied, while the node's
     * model link can still be trusted.
     */
    void discardHistoryRoot();

    /** Whether the host asked for the node; every later build shows it again. */
    bool m_hasHistoryContracts = false;
    CSuppleDialogTreeItem *m_historyRoot = nullptr;
};

} // namespace TC

#endif // TC_STOCKTREEHISTORYNODE_H
