// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "SearchFilterModel.h"

#include "SearchIndex.h"

#include <QtGui/QStandardItemModel>

#include <algorithm>

namespace TC {

// Keeps a tree of shown rows for a view, computed from ascending match entries, and hands data,
// flags and edits on to the items behind the entries. m_nodes holds one node for each shown group,
// node 0 being the invisible root, and m_nodeOfEntry finds a group's node by its entry; other rows
// exist only as numbers in their parent's rows. An index carries its parent's node as internal id,
// so its row looks up its entry there. Entries ascend within each rows list, which the binary
// searches rely on. Changes announced by the source come back through sourceDataChanged, mapped to
// shown rows.
SearchFilterModel::SearchFilterModel(QStandardItemModel *source, const SearchIndex *index, QObject *parent)
    : QAbstractItemModel(parent)
    , m_source(source)
    , m_index(index)
{
    reset();
    connect(source, &QAbstractItemModel::dataChanged, this, &SearchFilterModel::sourceDataChanged);
}

void SearchFilterModel::reset()
{
    m_nodes.clear();
    // The root must be node 0: internal id 0 marks a top-level row, and parent() stops there.
    m_nodes.push_back({-1, -1, 0, {}});
    m_nodeOfEntry.clear();
}

// Rebuilds every node, so node numbers held in older indexes lose their meaning; the model reset
// around it makes views drop them. Entries are appended to ancestors, which is not cleared first.
int SearchFilterModel::show(const std::vector<int> &matches, std::vector<int> *ancestors)
{
    beginResetModel();
    reset();
    const int count = addMatches(matches, ancestors);
    endResetModel();
    return count;
}

void SearchFilterModel::showNothing()
{
    beginResetModel();
    reset();
    endResetModel();
}

int SearchFilterModel::appendTopLevel(const std::vector<int> &matches, std::vector<int> *ancestors)
{
    if (matches.empty())
        return 0;
    // All the matches lie under one new top-level row.
    const int row = int(m_nodes[0].rows.size());
    // The new row goes last because entries of a later top-level row are higher than those already
    // shown, which keeps the root's rows ascending.
    beginInsertRows(QModelIndex(), row, row);
    const int count = addMatches(matches, ancestors);
    endInsertRows();
    return count;
}

// Counts the non-group rows that disappear: the row itself if it is no group, plus such children
// of every shown group in its subtree. Returns 0 if the row is not shown.
int SearchFilterModel::removeTopLevel(int entry)
{
    std::vector<int> &top = m_nodes[0].rows;
    const auto at = std::lower_bound(top.begin(), top.end(), entry);
    if (at == top.end() || *at != entry)
        return 0;
    const int row = int(at - top.begin());
    const int end = m_index->entry(entry).end;
    int removed = m_index->entry(entry).group ? 0 : 1;
    beginRemoveRows(QModelIndex(), row, row);
    top.erase(top.begin() + row);
    for (Node &node : m_nodes) {
        // The subtree is the entry range from entry up to end, so a range test finds its nodes;
        // the root's -1 is below any entry.
        if (node.entry < entry || node.entry >= end)
            continue;
        for (int child : node.rows)
            removed += m_index->entry(child).group ? 0 : 1;
        m_nodeOfEntry.erase(node.entry);
        // The slot stays in m_nodes, since erasing it would shift the node numbers that other
        // indexes and the map use. Only its rows are released.
        node.rows = std::vector<int>();
    }
    // Rows behind the removed one move up by one. Only groups store their row; for other rows the
    // place in the list is enough, so they have no node to correct.
    for (size_t r = size_t(row); r < top.size(); ++r) {
        const auto node = m_nodeOfEntry.find(top[r]);
        if (node != m_nodeOfEntry.end())
            m_nodes[size_t(node->second)].row = int(r);
    }
    endRemoveRows();
    return removed;
}

int SearchFilterModel::nodeOf(int entry) const
{
    const auto found = m_nodeOfEntry.find(entry);
    return found == m_nodeOfEntry.end() ? -1 : found->second;
}

int SearchFilterModel::addNode(int entry, int parentNode)
{
    std::vector<int> &siblings = m_nodes[size_t(parentNode)].rows;
    siblings.push_back(entry);
    const int row = int(siblings.size()) - 1;
    m_nodes.push_back({entry, parentNode, row, {}});
    const int node = int(m_nodes.size()) - 1;
    m_nodeOfEntry.emplace(entry, node);
    return node;
}

// Climbs to the nearest ancestor that is shown, then adds the missing ones from the top down, as
// addNode needs the parent's node. With nothing shown, entry 7 under 3 under the root collects 7,
// 3 and adds 3, then 7.
int SearchFilterModel::ensureNode(int entry, std::vector<int> *ancestors)
{
    // Without recursion: the chain of ancestors may be long.
    std::vector<int> missing;
    int known = entry;
    while (known >= 0 && nodeOf(known) < 0) {
        missing.push_back(known);
        known = m_index->entry(known).parent;
    }
    int node = known < 0 ? 0 : nodeOf(known);
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        node = addNode(*it, node);
        if (ancestors)
            ancestors->push_back(*it);
    }
    return node;
}

int SearchFilterModel::addMatches(const std::vector<int> &matches, std::vector<int> *ancestors)
{
    int count = 0;
    size_t k = 0;
    while (k < matches.size()) {
        const int match = matches[k];
        const SearchIndex::Entry &e = m_index->entry(match);
        // An entry precedes its subtree, so ascending matches append each parent's rows in order.
        const int parentNode = e.parent < 0 ? 0 : ensureNode(e.parent, ancestors);
        if (!e.group) {
            m_nodes[size_t(parentNode)].rows.push_back(match);
            ++count;
            ++k;
            continue;
        }
        // A matching group cannot have a node yet, because only it or later entries could have
        // created one. For a group 4 whose end is 9, matches 4, 6, 12 add entries 4 to 8 here,
        // skip 6 and go on with 12.
        count += addSubtree(match, parentNode);
        // Matches inside the subtree are shown with it.
        while (k < matches.size() && matches[k] < e.end)
            ++k;
    }
    return count;
}

int SearchFilterModel::addSubtree(int group, int parentNode)
{
    addNode(group, parentNode);
    int count = 0;
    int lastParent = group;
    int lastNode = nodeOf(group);
    const int end = m_index->entry(group).end;
    for (int id = group + 1; id < end; ++id) {
        const SearchIndex::Entry &e = m_index->entry(id);
        // Siblings often follow each other, so the last parent's node is kept to save a hash
        // look-up per row. A parent's entry comes before its children's, so its node exists by
        // now.
        if (e.parent != lastParent) {
            lastParent = e.parent;
            lastNode = nodeOf(e.parent);
        }
        if (e.group) {
            addNode(id, lastNode);
        } else {
            m_nodes[size_t(lastNode)].rows.push_back(id);
            ++count;
        }
    }
    return count;
}

// Invalid if the entry's parent has no node or the entry is not among its shown rows.
QModelIndex SearchFilterModel::indexOfEntry(int entry) const
{
    const int parent = m_index->entry(entry).parent;
    const int node = parent < 0 ? 0 : nodeOf(parent);
    if (node < 0)
        return QModelIndex();
    const std::vector<int> &rows = m_nodes[size_t(node)].rows;
    const auto at = std::lower_bound(rows.begin(), rows.end(), entry);
    if (at == rows.end() || *at != entry)
        return QModelIndex();
    return createIndex(int(at - rows.begin()), 0, quintptr(node));
}

// Needs a valid index of this model: neither the node nor the row is checked.
int SearchFilterModel::entryOf(const QModelIndex &index) const
{
    return m_nodes[size_t(index.internalId())].rows[size_t(index.row())];
}

QModelIndex SearchFilterModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column != 0)
        return QModelIndex();
    int node = 0;
    if (parent.isValid()) {
        if (parent.column() != 0)
            return QModelIndex();
        // A row without a node has no children, so no index can lie under it.
        node = nodeOf(entryOf(parent));
        if (node < 0)
            return QModelIndex();
    }
    if (row >= int(m_nodes[size_t(node)].rows.size()))
        return QModelIndex();
    return createIndex(row, 0, quintptr(node));
}

QModelIndex SearchFilterModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return QModelIndex();
    // The internal id is the parent's node, which knows its own row and its own parent; these two
    // make the parent's index.
    const Node &node = m_nodes[size_t(child.internalId())];
    return createIndex(node.row, 0, quintptr(node.parent));
}

int SearchFilterModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_nodes[0].rows.size());
    if (parent.column() != 0)
        return 0;
    // A row that is no group answers 0 without a hash look-up.
    const int entry = entryOf(parent);
    if (!m_index->entry(entry).group)
        return 0;
    const int node = nodeOf(entry);
    return node < 0 ? 0 : int(m_nodes[size_t(node)].rows.size());
}

int SearchFilterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() && parent.column() != 0 ? 0 : 1;
}

bool SearchFilterModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QVariant SearchFilterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QStandardItem *item = m_index->entry(entryOf(index)).item;
    return item ? item->data(role) : QVariant();
}

bool SearchFilterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    QStandardItem *item = m_index->entry(entryOf(index)).item;
    // Through the tree's model, as a click without a search would go.
    return item && m_source->setData(item->index(), value, role);
}

Qt::ItemFlags SearchFilterModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const QStandardItem *item = m_index->entry(entryOf(index)).item;
    return item ? item->flags() : Qt::NoItemFlags;
}

void SearchFilterModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                          const QVector<int> &roles)
{
    // Only column 0 is shown, so a range that starts further right changes nothing here.
    if (topLeft.column() > 0)
        return;
    const QModelIndex sourceParent = topLeft.parent();
    int node = 0;
    if (sourceParent.isValid()) {
        // A changed range names source rows under one parent. If that parent is no known group or
        // is not shown, none of its rows are shown either.
        const int entry = m_index->entryOfGroup(m_source->itemFromIndex(sourceParent));
        node = entry < 0 ? -1 : nodeOf(entry);
    }
    if (node < 0)
        return;
    const std::vector<int> &rows = m_nodes[size_t(node)].rows;
    const auto rowOf = [this](int entry) { return m_index->entry(entry).row; };
    // Shown rows are a subset of the source's, in the same order, so both ends are found by source
    // row. With source rows 2, 5 and 9 shown, a change of 3 to 8 is announced as shown row 1
    // alone.
    const auto first = std::lower_bound(rows.begin(), rows.end(), topLeft.row(),
                                        [&](int entry, int row) { return rowOf(entry) < row; });
    const auto last =
        std::upper_bound(first, rows.end(), bottomRight.row(), [&](int row, int entry) { return row < rowOf(entry); });
    if (first == last)
        return;
    emit dataChanged(createIndex(int(first - rows.begin()), 0, quintptr(node)),
                     createIndex(int(last - rows.begin()) - 1, 0, quintptr(node)), roles);
}

} // namespace TC
