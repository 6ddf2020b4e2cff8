// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_SEARCHFILTERMODEL_H
#define TC_SEARCHFILTERMODEL_H

#include <QtCore/QAbstractItemModel>

#include <unordered_map>
#include <vector>

class QStandardItemModel;

namespace TC {

class SearchIndex;

/**
 * What the view shows while a search is on: the matching rows of the tree's
 * model and their ancestors, and the whole subtree of a matching market or
 * category.
 *
 * The shown rows are held as one list of index entries per shown parent,
 * computed at once from the matches (show()); nothing is decided per query
 * from the view. Data, flags and check-box clicks go to the tree's items, so
 * the tree's check rules apply as without a search, and a parent's check
 * state is that of its item, over all its children.
 */
class SearchFilterModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    SearchFilterModel(QStandardItemModel *source, const SearchIndex *index, QObject *parent);

    /**
     * Shows @p matches (ascending entries). Returns the entries of the rows
     * shown as ancestors of matches, which the view expands, in @p ancestors,
     * and the number of shown rows that are not groups.
     */
    int show(const std::vector<int> &matches, std::vector<int> *ancestors);
    /** Shows nothing until the next show(): for a change of the source that ends the entries. */
    void showNothing();
    /** Adds the matches @p matches of a top-level row appended to the source; see show(). */
    int appendTopLevel(const std::vector<int> &matches, std::vector<int> *ancestors);
    /** The source's top-level row with entry @p entry is about to go. Returns the shown rows that go. */
    int removeTopLevel(int entry);

    QModelIndex indexOfEntry(int entry) const;
    int entryOf(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Node
    {
        int entry; // -1 for the root
        int parent; // node of the parent, -1 for the root
        int row; // row under the parent
        std::vector<int> rows; // entries of the shown children, in row order
    };

    void reset();
    int nodeOf(int entry) const;
    int ensureNode(int entry, std::vector<int> *ancestors);
    int addNode(int entry, int parentNode);
    int addMatches(const std::vector<int> &matches, std::vector<int> *ancestors);
    int addSubtree(int group, int parentNode);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    QStandardItemModel *m_source;
    const SearchIndex *m_index;
    std::vector<Node> m_nodes;
    std::unordered_map<int, int> m_nodeOfEntry;
};

} // namespace TC

#endif // TC_SEARCHFILTERMODEL_H
