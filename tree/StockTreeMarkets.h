// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEMARKETS_H
#define TC_STOCKTREEMARKETS_H

#include <QtCore/QMap>
#include <QtCore/QString>

#include <vector>

namespace TC {

class CSuppleDialogTreeItem;

/**
 * The market nodes of the tree and the names they are shown with: what the
 * build from the host's lists (StockTreeBuild.cpp) and the custom markets
 * (StockTreeCustomMarkets.cpp) make. Part of the widget's private state.
 */
class StockTreeMarkets
{
public:
    /** Reads the host's market-name table; later changes of it are not seen. */
    StockTreeMarkets();

    /** The display name of market @p code, or an empty string; a look-up only. */
    QString marketName(const QString &code) const { return m_marketNames.value(code); }

    /**
     * Records @p node as the market of @p key. A node already there keeps its
     * row and stays a market for the bulk checks: two lists of the host can
     * meet in one key (HKEX and HKIF), and a custom list can name a code twice.
     */
    void insertMarket(const QString &key, CSuppleDialogTreeItem *node)
    {
        const auto earlier = m_marketItems.constFind(key);
        if (earlier != m_marketItems.constEnd())
            m_marketsSharingKey.push_back(earlier.value());
        m_marketItems.insert(key, node);
    }

    /** Every market node: those of m_marketItems in key order, then those whose key a later one took. */
    template<typename Visit> void forEachMarket(Visit visit) const
    {
        for (CSuppleDialogTreeItem *market : m_marketItems)
            visit(market);
        for (CSuppleDialogTreeItem *market : m_marketsSharingKey)
            visit(market);
    }

    void forgetMarkets()
    {
        m_marketItems.clear();
        m_marketsSharingKey.clear();
    }

    /** Market key (or custom market code) to its top-level node, the latest under the key. */
    QMap<QString, CSuppleDialogTreeItem *> m_marketItems;
    /** Market nodes whose key a later node took, in the order they were replaced. */
    std::vector<CSuppleDialogTreeItem *> m_marketsSharingKey;
    /** Market key to display name, copied from the host once. */
    QMap<QString, QString> m_marketNames;
};

} // namespace TC

#endif // TC_STOCKTREEMARKETS_H
