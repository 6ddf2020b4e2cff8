// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_SEARCHFILTERMODEL_H
#define TC_SEARCHFILTERMODEL_H

#include "SearchIndex.h"
#include "SearchQuery.h"

#include <QtCore/QAbstractItemModel>

#include <unordered_map>
#include <vector>

class QStandardItem;

namespace TC {

class StockTreeModel;

/**
 * What the view shows while a search is on.
 *
 * The rows: every row that matches by itself, under its ancestors. A row
 * that matches with no match below it shows its own rows as the tree has
 * them, a click away (a market or category found by its name); a row with
 * matches below shows only those (and their ancestors). Top-level rows keep
 * the tree's order; below them, rows that hold others come first in the
 * tree's order, then the matches, best first (SearchIndex::orderOf()),
 * equal ones in the tree's order.
 *
 * Rows are handed to the view a part at a time: each parent shows the first
 * rows of its list and more when asked (revealMore()), so that the view
 * lays out what it can show, not every match; the search asks as the view
 * scrolls towards a parent's last shown row.
 *
 * Check boxes: a row with only some of its rows shown shows the state of
 * those (all checked: checked; none checked or partial: unchecked; else
 * partial), kept from per-row counts that follow the tree's dataChanged; a
 * check written to it (a click, the keyboard's toggle) sets exactly those
 * rows, as one change of the tree's model. Every other row shows and takes
 * its item's state, as without a search.
 */
class SearchFilterModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    SearchFilterModel(StockTreeModel *source, const SearchIndex *index, QObject *parent);

    /** How many rows a parent shows at first, and how many more at each revealMore(). */
    void setRowsPerStep(int rows) { m_rowsPerStep = qMax(1, rows); }

    /**
     * Shows the rows of @p matches (ascending entries) of @p query; the
     * parents of @p best (an entry of them, or -1) show enough rows to show it.
     */
    void show(const SearchQuery &query, const std::vector<SearchIndex::Match> &matches, int best);
    /** Shows nothing until the next show(). */
    void showNothing();
    /** Top-level rows @p first to @p last of the tree came, indexed, with @p matches among their entries. */
    void topLevelInserted(int first, int last, const std::vector<SearchIndex::Match> &matches);
    /**
     * Top-level rows @p first to @p last of the tree are about to go (before
     * the index forgets them): what they show lets go of their items; the
     * rows leave this model at topLevelRemoved(), once the tree is whole.
     */
    void topLevelAboutToBeRemoved(int first, int last);
    void topLevelRemoved();

    /** The rows that hold shown rows, to be expanded: every such row of the model now. */
    std::vector<QModelIndex> rowsToExpand() const;
    /** The last shown row of every parent that has more to show, where the view can reach it. */
    std::vector<QModelIndex> revealEdges() const;
    /** Shows up to @p count more rows under @p parent; returns those that hold rows, to be expanded. */
    std::vector<QModelIndex> revealMore(const QModelIndex &parent, int count);

    /** The tree's item that @p index shows, or null. */
    QStandardItem *itemAt(const QModelIndex &index) const;
    /** Bytes held by what is shown. */
    std::size_t memoryBytes() const;
    /** The index of entry @p entry's row if it is shown, else an invalid one. */
    QModelIndex indexOfEntry(int entry) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    /** A check state is about to be written through this model at @p index (a click, a key). */
    void checkWritten(const QModelIndex &index);

private:
    // What is known of an entry while it is shown.
    enum EntryBits : quint8 {
        kStateBits = 0x03, // its state as its parent counts it (ChildCheckStates code)
        kCounted = 0x04, // its parent's counts hold it
        kNode = 0x08, // a row with only some of its rows shown: a node of its own
        kMatch = 0x10, // matches by itself
    };

    struct Node
    {
        QStandardItem *item; // the row; null for the root and once gone
        int entry; // its entry, or -1 (the root, rows below a row shown as it is)
        int parent; // node of the parent row; -1 for the root
        int row; // its row under the parent, in this model
        bool whole; // shows the item's rows as they are
        // The shown rows (not for whole nodes): in order, then the rest of
        // them in the tree's order, all after those, until rows are needed
        // from there (completeOrder()).
        std::vector<SearchIndex::Match> children;
        std::vector<SearchIndex::Match> rest;
        int holders; // shown rows that hold rows (they come first)
        int revealed; // how many of the ordered ones are rows of this model
        // The check state of the shown rows: counts by state code, the state they give.
        bool stateKnown;
        int counts[4];
        quint8 state;
    };

    struct Located
    {
        QStandardItem *item = nullptr;
        int entry = -1; // for rows of a node's list
        int node = -1; // the row's own node, if it has one
    };

    void clearRows();
    int addNode(QStandardItem *item, int entry, int parent, int row, bool whole);
    int ensureNode(int entry);
    void addMatches(const std::vector<SearchIndex::Match> &matches);
    void order(Node &node);
    bool holds(const SearchIndex::Match &row) const;
    void completeOrder(Node &node);
    static int shownCount(const Node &node) { return int(node.children.size() + node.rest.size()); }
    void numberChildren(int node, int from);
    void revealTo(int entry);
    QModelIndex indexOfNode(int node) const;
    bool reachable(int node) const;
    Located locate(const QModelIndex &index) const;
    int nodeOfItem(const QStandardItem *item) const;
    int nodeOfRow(const QModelIndex &index, bool make) const;
    int childCount(int node) const;

    Qt::CheckState shownState(int node) const;
    void countStates(int node) const;
    static Qt::CheckState stateOf(const Node &node);
    void setShownRows(int node, Qt::CheckState state);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    StockTreeModel *m_source;
    const SearchIndex *m_index;
    SearchQuery m_query;
    int m_rowsPerStep = 128;
    // Node 0 is the root. Nodes of rows shown as they are, made when the
    // view first asks for their rows, are mutable for index().
    mutable std::vector<Node> m_nodes;
    mutable std::unordered_map<const QStandardItem *, int> m_nodeOfItem;
    mutable std::vector<quint8> m_entries; // EntryBits by entry
    // Counted up by every show() and reset: a walk that told a receiver of a
    // change stops if the rows it walks went meanwhile.
    unsigned m_generation = 0;
    // Top-level rows of this model whose rows left the tree, to leave at
    // topLevelRemoved() if nothing was shown anew meanwhile.
    struct Going
    {
        int from = 0;
        int to = 0;
        unsigned generation = 0;
    };
    Going m_going;
};

} // namespace TC

#endif // TC_SEARCHFILTERMODEL_H
