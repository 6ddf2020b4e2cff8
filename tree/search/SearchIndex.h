// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_SEARCHINDEX_H
#define TC_SEARCHINDEX_H

#include <QtCore/QtGlobal>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QStandardItem;

namespace TC {

class SearchQuery;

/**
 * The rows of the tree as the search reads them: one entry per row, in
 * depth-first order (a row, then its subtree), each with its folded text.
 *
 * Entries are added a top-level row at a time, as the model gains them, and
 * a removed top-level row's entries are marked dead rather than erased, so
 * that entry numbers stay valid.
 */
class SearchIndex
{
public:
    /** Whether a row is a market, a category or a section rather than an instrument. */
    using GroupTest = std::function<bool(const QStandardItem *)>;

    struct Entry
    {
        QStandardItem *item; // null once the row is removed
        int parent; // entry of the parent row, -1 for a top-level row
        int row; // row under the parent
        int end; // one past the last entry of the subtree
        quint32 text; // where the folded text begins in the text buffer
        quint16 nameStart; // where the name begins in the text
        bool group;
    };

    void clear();
    /** Adds the subtree of top-level row @p row, @p top, after the entries there are. */
    void addTopLevel(QStandardItem *top, int row, const GroupTest &isGroup);
    /** Marks top-level row @p row's entries dead; later top-level rows move up. */
    void removeTopLevel(int row);

    int size() const { return int(m_entries.size()); }
    const Entry &entry(int id) const { return m_entries[size_t(id)]; }
    bool isAlive(int id) const { return m_entries[size_t(id)].item != nullptr; }
    std::u16string_view text(int id) const;
    int topLevelCount() const { return int(m_topLevel.size()); }
    /** The entry of top-level row @p row, or -1. */
    int topLevelEntry(int row) const { return row >= 0 && row < topLevelCount() ? m_topLevel[size_t(row)] : -1; }
    /**
     * Takes again, for each group without children, whether it still is one
     * (a new expired-contracts node makes the old one's empty sections plain
     * rows); true if any changed.
     */
    bool reclassifyChildlessGroups(const GroupTest &isGroup);
    /** The entry of a group row, or -1. */
    int entryOfGroup(const QStandardItem *item) const;

    /** The live entries (all, or those of @p among) whose rows @p query matches, in order. */
    std::vector<int> match(const SearchQuery &query, const std::vector<int> *among) const;

    /** Bytes held by the index. */
    std::size_t memoryBytes() const;

private:
    std::vector<Entry> m_entries;
    std::u16string m_text;
    std::vector<int> m_topLevel; // entry of each top-level row, by row
    std::vector<int> m_childlessGroups; // empty markets, categories and sections
    std::unordered_map<const QStandardItem *, int> m_groups;
};

} // namespace TC

#endif // TC_SEARCHINDEX_H
