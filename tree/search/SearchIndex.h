// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_SEARCHINDEX_H
#define TC_SEARCHINDEX_H

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QStandardItem;
class QStandardItemModel;

namespace TC {

class SearchQuery;
struct SearchRow;

/**
 * The rows of the tree as the search reads them: one entry per row, in
 * depth-first order (a row, then its subtree), each with its folded text,
 * whether the model calls it a group and the key of the market it lies in.
 *
 * The index lives as long as the tree's rows do: it is built once after a
 * build, a slice at a time (build()), follows the rows the host appends or
 * removes at the top level and the texts that change, and is built again
 * only when rows change below the top level. A removed top-level row's
 * entries are marked dead rather than erased, so that entry numbers stay
 * valid; wantsCompaction() says when that has left too many.
 */
class SearchIndex
{
public:
    /** What the index asks of the tree about its rows. */
    struct RowFacts
    {
        /** Whether a row is a market, a category, the contracts node or a section. */
        std::function<bool(const QStandardItem *)> isGroup;
        /**
         * The market key of a top-level or group row ("SH", or a section's
         * market), or an empty string: the row lies in its parent's market.
         */
        std::function<QString(const QStandardItem *)> marketKey;
    };

    struct Entry
    {
        QStandardItem *item; // null once the row is gone
        int parent; // entry of the parent row, -1 for a top-level row
        int row; // row under the parent
        int end; // one past the last entry of the subtree
        quint32 text; // where the folded text begins in the text buffer
        quint16 length; // its length
        quint16 nameStart; // where the name begins in the text
        quint16 market; // the market's key in the key table; 0 for none
        bool group;
    };

    /** A row a query matches, with the matcher's sort key: smaller is better. */
    struct Match
    {
        int entry;
        quint32 key;
    };

    /**
     * The order of matches of equal rank, by the name's length: the rank and
     * the length up to 255 (longer names count as equally long), in 4096
     * steps, smaller first.
     */
    static int orderOf(quint32 key)
    {
        return int(std::min<quint32>(key >> 16, 15)) * 256 + int(std::min<quint32>(key & 0xFFFF, 255));
    }
    static constexpr int kOrders = 16 * 256;

    /** What match() found besides the matches. */
    struct Found
    {
        int instruments = 0; // matches that are no groups
        int best = -1; // the best match (orderOf(), then the tree's order), an instrument before a group
    };

    explicit SearchIndex(RowFacts facts);

    /** Forgets every entry: the rows changed beyond following; build() starts over. */
    void invalidate();
    /** Whether every row of the model is in. */
    bool isComplete() const { return m_complete; }
    /**
     * Indexes rows of @p model for about @p budgetNs nanoseconds (all that
     * are left if negative), where the last call stopped. True once every row
     * is in.
     */
    bool build(const QStandardItemModel &model, qint64 budgetNs);

    // --- following the model's rows; each keeps the index complete or invalidates it

    /** Top-level rows @p first to @p last were inserted. */
    void topLevelInserted(const QStandardItemModel &model, int first, int last);
    /** Top-level rows @p first to @p last are about to go. */
    void topLevelAboutToBeRemoved(int first, int last);
    /** @p item's text changed: its entry takes the new one. Returns the entry, or -1 if none. */
    int textChanged(const QStandardItem *item);
    /** Whether removed rows have left so many dead entries that building anew pays. */
    bool wantsCompaction() const;

    // --- reading -----------------------------------------------------------------

    int size() const { return int(m_entries.size()); }
    const Entry &entry(int id) const { return m_entries[size_t(id)]; }
    bool isAlive(int id) const { return m_entries[size_t(id)].item != nullptr; }
    /** Whether the row of @p id has rows below it in the index. */
    bool hasChildren(int id) const { return m_entries[size_t(id)].end > id + 1; }
    std::u16string_view text(int id) const
    {
        const Entry &e = m_entries[size_t(id)];
        return std::u16string_view(m_text.data() + e.text, e.length);
    }
    std::u16string_view market(int id) const { return m_markets[m_entries[size_t(id)].market]; }
    int topLevelCount() const { return int(m_topLevel.size()); }
    /** The entry of top-level row @p row, or -1. */
    int topLevelEntry(int row) const { return row >= 0 && row < topLevelCount() ? m_topLevel[size_t(row)] : -1; }
    /** Whether entries follow the tree's order (no top-level row was inserted before another since the build). */
    bool inTreeOrder() const { return m_inTreeOrder; }
    /** The top-level row that entry @p id lies under. */
    int topLevelRowOf(int id) const;
    /** The entry of @p item, or -1. */
    int entryOf(const QStandardItem *item) const;
    /** The entry of row @p row under entry @p parent, or -1. */
    int childEntry(int parent, int row) const;
    /** The entries of group rows, ascending (some may be dead). */
    const std::vector<int> &groups() const { return m_groups; }
    /** The entries of rows that have rows below them, ascending (some may be dead). */
    const std::vector<int> &parents() const { return m_parents; }

    // --- matching ------------------------------------------------------------------

    /** Entry @p id as the matcher reads it. */
    SearchRow row(int id) const;
    /** The matcher's sort key of @p query for entry @p id, or kNoMatch. */
    static constexpr quint32 kNoMatch = 0xFFFFFFFFu;
    quint32 matchKey(const SearchQuery &query, int id) const;
    /**
     * Appends to @p out, ascending, the live entries that @p query matches:
     * of all entries, or of @p among (ascending) only.
     */
    Found match(const SearchQuery &query, const std::vector<int> *among, std::vector<Match> &out) const;
    /**
     * How many threads match() may share a pass over many rows among: 0 (the
     * default) as many as the process has cores, up to 8; 1 keeps every pass
     * on the calling thread. The result is the same either way.
     */
    void setMatchWorkers(int workers) { m_matchWorkers = std::max(0, workers); }
    /** What match() would say of @p matches (ascending). */
    Found summarize(const std::vector<Match> &matches) const;
    /** The parts of entry @p id's text that @p query matched: x the start, y the length. */
    QVector<QPoint> matchedRanges(const SearchQuery &query, int id) const;

    /** Bytes held by the index. */
    std::size_t memoryBytes() const;

private:
    int add(QStandardItem *item, int parent, int row, quint16 parentMarket);
    void setText(int id, const QString &text);
    quint16 marketId(const QString &key);
    void indexSubtree(QStandardItem *top, int row);
    void compactText();

    RowFacts m_facts;
    std::vector<Entry> m_entries;
    std::vector<quint64> m_signatures; // SearchQuery::rowSignature() by entry
    std::u16string m_text;
    std::size_t m_deadText = 0; // units of the buffer no entry uses any more
    std::vector<std::u16string> m_markets{std::u16string()};
    std::vector<int> m_topLevel; // entry of each top-level row, by row (-1: no item there)
    std::vector<int> m_groups;
    std::vector<int> m_parents;
    int m_dead = 0;

    // Where build() goes on: the next top-level row, and the walk inside the
    // one being indexed (each row with the next of its children to take).
    struct Step
    {
        QStandardItem *item;
        int entry;
        int next;
    };
    int m_nextTop = 0;
    std::vector<Step> m_path;
    // Rows and text units the index had before it was last forgotten: what a
    // new build reserves, as the tree is usually built again alike.
    size_t m_rowsHint = 0;
    size_t m_textHint = 0;
    bool m_complete = false;
    bool m_inTreeOrder = true;
    int m_matchWorkers = 0;
    // The matches of each worker of match()'s last shared pass, kept for the next.
    mutable std::vector<std::vector<Match>> m_runBuffers;
};

} // namespace TC

#endif // TC_SEARCHINDEX_H
