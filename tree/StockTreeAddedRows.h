// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEADDEDROWS_H
#define TC_STOCKTREEADDEDROWS_H

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMultiMap>
#include <QtCore/QString>

class QStandardItemModel;

namespace TC {

class CSuppleDialogTreeItem;

/**
 * The top-level rows the host adds (StockTreeAddedEntries.cpp): instruments,
 * keyed by instrument key, and plain entries, keyed by their text. Part of
 * the widget's private state.
 */
class StockTreeAddedRows
{
public:
    /** Removes @p rows, top-level rows of @p model, from it. */
    static void removeRows(QStandardItemModel *model, const QList<CSuppleDialogTreeItem *> &rows);

    /**
     * Records @p item as the added instrument of @p key. setItemChecked()
     * makes a row for every key that names none, and keys that share a first
     * word, or name an added instrument by its instrument key, share a key
     * here: the row already there keeps its place in the tree and stays an
     * added instrument, for the bulk checks, the read-back and clearAddItem().
     */
    void insertAddedItem(const QString &key, CSuppleDialogTreeItem *item)
    {
        const auto earlier = m_addedItems.constFind(key);
        if (earlier != m_addedItems.constEnd())
            m_addedItemsSharingKey.insert(key, earlier.value());
        m_addedItems.insert(key, item);
    }

    /** Whether every earlier row of @p key is checked (a key of one row: true). */
    bool earlierRowsChecked(const QString &key) const;

    /** Every added instrument's row: those of m_addedItems in key order, then the earlier ones. */
    template<typename Visit> void forEachAddedItem(Visit visit) const
    {
        for (CSuppleDialogTreeItem *item : m_addedItems)
            visit(item);
        for (CSuppleDialogTreeItem *item : m_addedItemsSharingKey)
            visit(item);
    }

    void forgetAddedItems()
    {
        m_addedItems.clear();
        m_addedItemsSharingKey.clear();
    }

    /** Rows added by addItem() and by setItemChecked() for unknown keys, by key: the latest of each key. */
    QMap<QString, CSuppleDialogTreeItem *> m_addedItems;
    /** The earlier rows of keys that more than one row has. */
    QMultiMap<QString, CSuppleDialogTreeItem *> m_addedItemsSharingKey;
    /** Rows added by addData(), by text. */
    QMap<QString, CSuppleDialogTreeItem *> m_addedData;
};

} // namespace TC

#endif // TC_STOCKTREEADDEDROWS_H
