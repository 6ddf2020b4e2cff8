// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_KEYEDROWS_H
#define TC_KEYEDROWS_H

#include <QtCore/QMap>

#include <map>

namespace TC {

class CSuppleDialogTreeItem;

/**
 * Rows of the tree by key: the latest row of each key, and the earlier rows
 * whose key a later row took.
 *
 * Two rows can meet in one key (two host lists in one market key, a custom
 * market code given twice, keys of setItemChecked that share a first word):
 * the later one is what a look-up by key finds, the earlier ones keep their
 * places in the tree and are still reached by everything that walks all rows
 * (the bulk checks, read-backs, removal). Holds plain pointers; the model
 * owns the rows.
 */
template<typename Key> class KeyedRows
{
public:
    /** Records @p row under @p key; a row already there becomes an earlier row of the key. */
    void insert(const Key &key, CSuppleDialogTreeItem *row)
    {
        const auto earlier = m_latest.constFind(key);
        if (earlier != m_latest.constEnd())
            m_earlier.emplace(key, earlier.value());
        m_latest.insert(key, row);
    }

    /** The latest row of @p key, or null. */
    CSuppleDialogTreeItem *value(const Key &key) const { return m_latest.value(key, nullptr); }
    bool contains(const Key &key) const { return m_latest.contains(key); }
    bool isEmpty() const { return m_latest.isEmpty(); }

    /** The latest row of each key, in ascending key order: what read-backs by key walk. */
    const QMap<Key, CSuppleDialogTreeItem *> &latest() const { return m_latest; }

    /** Every row: the latest of each key in key order, then the earlier ones, by key, oldest first. */
    template<typename Visit> void forEach(Visit visit) const
    {
        for (CSuppleDialogTreeItem *row : m_latest)
            visit(row);
        for (const auto &earlier : m_earlier)
            visit(earlier.second);
    }

    /** The key @p row is recorded under, or null if it is none of these rows; a walk over them all. */
    const Key *keyOf(const CSuppleDialogTreeItem *row) const
    {
        for (auto it = m_latest.constBegin(); it != m_latest.constEnd(); ++it) {
            if (it.value() == row)
                return &it.key();
        }
        for (const auto &earlier : m_earlier) {
            if (earlier.second == row)
                return &earlier.first;
        }
        return nullptr;
    }

    /** Whether @p test holds for every earlier row of @p key (true for a key of one row). */
    template<typename Test> bool allEarlier(const Key &key, Test test) const
    {
        const auto range = m_earlier.equal_range(key);
        for (auto it = range.first; it != range.second; ++it) {
            if (!test(it->second))
                return false;
        }
        return true;
    }

    void clear()
    {
        m_latest.clear();
        m_earlier.clear();
    }

private:
    QMap<Key, CSuppleDialogTreeItem *> m_latest;
    std::multimap<Key, CSuppleDialogTreeItem *> m_earlier;
};

} // namespace TC

#endif // TC_KEYEDROWS_H
