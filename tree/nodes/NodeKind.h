// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_NODEKIND_H
#define TC_NODEKIND_H

#include <QtCore/QtGlobal>

namespace TC {

/**
 * What a row of the tree stands for. The part that makes a row records its
 * kind in the model (StockTreeModel::setKind) at once; nobody works it out
 * afterwards from a row's text or its number of children.
 */
enum class NodeKind : quint8 {
    /** A row the tree did not make (a host's own item), or one no longer in the model. */
    Other,
    /** A market of a build: its instruments or its categories below it. */
    Market,
    /** A category of the SH and SZ markets (stocks, funds, indices, expired stocks). */
    Category,
    /** An instrument of a build, under a market or a category. */
    Instrument,
    /** A top-level instrument row the host added (addItem), or made for an unknown key (setItemChecked). */
    AddedInstrument,
    /** A top-level row of a plain entry the host added (addData). */
    AddedData,
    /** A top-level row of setCustomMarkets: a market the user picks as a whole. */
    CustomMarket,
    /** The node of expired, delisted and index contracts. */
    ExpiredContracts,
    /** A section of the contracts file, under the expired-contracts node. */
    Section,
    /** A contract code of a section. */
    Contract,
};

/** Whether rows of @p kind group other rows (markets, categories, the contracts node and its sections). */
constexpr bool isGroupKind(NodeKind kind)
{
    return kind == NodeKind::Market || kind == NodeKind::Category || kind == NodeKind::ExpiredContracts
        || kind == NodeKind::Section;
}

} // namespace TC

#endif // TC_NODEKIND_H
