// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEMARKETS_H
#define TC_STOCKTREEMARKETS_H

#include "KeyedRows.h"

#include <QtCore/QMap>
#include <QtCore/QString>

namespace TC {

class CSuppleDialogTreeItem;

/**
 * The market nodes of the tree, by market key (or custom market code), and
 * the names they are shown with, copied from the host's table once. A build
 * (StockTreeBuild) and the custom markets (StockTreeCustomMarkets) make the
 * nodes; the bulk checks reach every one of them.
 */
class StockTreeMarkets
{
public:
    /** Reads the host's market-name table; later changes of it are not seen. */
    StockTreeMarkets();

    /** The display name of market @p code, or an empty string; a look-up only. */
    QString name(const QString &code) const { return m_names.value(code); }
    /** The name of market @p code, or null where the table has none (an empty name is a name). */
    const QString *findName(const QString &code) const
    {
        const auto found = m_names.constFind(code);
        return found == m_names.constEnd() ? nullptr : &found.value();
    }

    /**
     * Records @p node as the market of @p key. A node already there keeps its
     * row and stays a market for the bulk checks: two lists of the host can
     * meet in one key (HKEX and HKIF), and a custom list can name a code twice.
     */
    void insert(const QString &key, CSuppleDialogTreeItem *node) { m_nodes.insert(key, node); }
    /** The latest node of @p key, or null. */
    CSuppleDialogTreeItem *node(const QString &key) const { return m_nodes.value(key); }

    /** The key @p node is the market of ("SH", "SHFE", a custom market's code), or an empty string. */
    QString keyOf(const CSuppleDialogTreeItem *node) const
    {
        const QString *key = m_nodes.keyOf(node);
        return key ? *key : QString();
    }

    /** Every market node: the latest of each key in key order, then those whose key a later one took. */
    template<typename Visit> void forEach(Visit visit) const { m_nodes.forEach(visit); }

    /** Forgets the nodes (the model is being emptied); the names stay. */
    void forget() { m_nodes.clear(); }

private:
    KeyedRows<QString> m_nodes;
    QMap<QString, QString> m_names;
};

} // namespace TC

#endif // TC_STOCKTREEMARKETS_H
