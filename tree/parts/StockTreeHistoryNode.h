// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEHISTORYNODE_H
#define TC_STOCKTREEHISTORYNODE_H

struct RPCHistoryDataParamD;

namespace TC {

class CSuppleDialogTreeItem;
class StockTreeModel;

/**
 * The node of expired, delisted and index contracts, read from the contracts
 * file, and the history request built from its checked contracts. Once the
 * host asks for it, every later build shows it again.
 */
class StockTreeHistoryNode
{
public:
    /**
     * The most rows the node holds below it, sections and contracts
     * together, in the file's order: what a tree can show and a build can
     * wait for. What a file lists beyond them is left out.
     */
    static constexpr int kMaximumRows = 200000;

    StockTreeHistoryNode() = default;
    ~StockTreeHistoryNode();
    StockTreeHistoryNode(const StockTreeHistoryNode &) = delete;
    StockTreeHistoryNode &operator=(const StockTreeHistoryNode &) = delete;

    /**
     * Makes the node anew from the contracts file (sections only with
     * @p showInstruments), at most kMaximumRows below it: in the row of the
     * node that @p model shows, or appended to @p model, if there is one.
     */
    void show(StockTreeModel *model, bool showInstruments);
    /** Whether the host asked for the node. */
    bool isRequested() const { return m_requested; }
    /** Whether a contract is checked (the node itself, without instruments). */
    bool anyContractChecked(bool showInstruments) const;
    /** Appends the checked contracts, per section, to @p param. */
    void fillParam(RPCHistoryDataParamD &param) const;

    /** The node, for the bulk checks, if the host asked for it and there is one. */
    template<typename Visit> void forEach(Visit visit) const
    {
        if (m_requested && m_root)
            visit(m_root);
    }

    /**
     * Forgets the node. One that never reached a model is deleted: nothing
     * else owns it. Called before the model is emptied, while the node's
     * model link can still be trusted.
     */
    void discard();

private:
    static CSuppleDialogTreeItem *make(StockTreeModel *model, bool showInstruments);

    bool m_requested = false;
    CSuppleDialogTreeItem *m_root = nullptr;
};

} // namespace TC

#endif // TC_STOCKTREEHISTORYNODE_H
