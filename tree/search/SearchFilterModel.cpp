// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "SearchFilterModel.h"

#include "SearchRoles.h"
#include "model/StockTreeModel.h"
#include "nodes/TreeNodes.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPoint>
#include <QtCore/QVector>
#include <QtGui/QStandardItem>

#include <algorithm>

namespace TC {

namespace {

// A check state as the counts keep it: Qt's three, anything else a host stored as a fourth.
quint8 stateCode(const QStandardItem *item)
{
    // A missing check state reads as 0 here, so an item without a check box counts as unchecked.
    // Out-of-range values share one slot: -1 and 7 both give 3, which keeps the code within the
    // four counts and the two state bits.
    const int state = item->data(Qt::CheckStateRole).toInt();
    return quint8(state >= 0 && state < 3 ? state : 3);
}

} // namespace

SearchFilterModel::SearchFilterModel(StockTreeModel *source, const SearchIndex *index, QObject *parent)
    : QAbstractItemModel(parent)
    , m_source(source)
    , m_index(index)
{
    // The root node has to exist before a view asks anything, as rowCount() reads m_nodes[0]
    // without a test. It also means the index must already be usable when this model is built.
    clearRows();
    connect(source, &QAbstractItemModel::dataChanged, this, &SearchFilterModel::sourceDataChanged);
}

// --- what is shown -------------------------------------------------------------

void SearchFilterModel::clearRows()
{
    // Ids of nodes are positions in m_nodes and are handed out again from 0 after this, so an id
    // kept from before may name another row. Callers wrap this in a model reset, except the
    // constructor, where no view is attached yet.
    m_nodes.clear();
    m_nodeOfItem.clear();
    m_nodes.push_back({nullptr, -1, -1, 0, false, {}, {}, 0, 0, false, {0, 0, 0, 0}, 0});
    m_entries.assign(size_t(m_index->size()), 0);
    ++m_generation;
}

// Appends a node and returns its id. Growing m_nodes may move all nodes, so callers keep ids
// across this call, not references. A whole node does not get kNode: locate() then reports no node
// for its row, and the row shows and takes its item's own check state.
int SearchFilterModel::addNode(QStandardItem *item, int entry, int parent, int row, bool whole)
{
    m_nodes.push_back({item, entry, parent, row, whole, {}, {}, 0, 0, false, {0, 0, 0, 0}, 0});
    const int id = int(m_nodes.size()) - 1;
    if (item)
        m_nodeOfItem[item] = id;
    if (entry >= 0 && !whole)
        m_entries[size_t(entry)] |= kNode;
    return id;
}

int SearchFilterModel::ensureNode(int entry)
{
    // Top-level entries have parent -1, which stands for the root node here.
    if (entry < 0)
        return 0;
    // Without recursion: the chain of ancestors may be long.
    std::vector<int> missing;
    // If the climb meets no ancestor with a node, the chain hangs from the root.
    int node = 0;
    for (int at = entry; at >= 0; at = m_index->entry(at).parent) {
        const auto found = m_nodeOfItem.find(m_index->entry(at).item);
        if (found != m_nodeOfItem.end()) {
            node = found->second;
            break;
        }
        missing.push_back(at);
    }
    // The climb collected the entries from the inside out, so they are added in reverse, each
    // under the node made just before. With entry 9 under 4 under 1, and a node for 1 only,
    // missing is {9, 4}: 4 goes under 1's node, then 9 under 4's.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // The key 0 is never compared below the root: a row with a node counts as a holder, and
        // order() puts holders ahead of the rows it sorts by key. The row number stays -1 until
        // numberChildren() sets it.
        m_nodes[size_t(node)].children.push_back({*it, 0});
        ++m_nodes[size_t(node)].holders;
        node = addNode(m_index->entry(*it).item, *it, node, -1, false);
    }
    return node;
}

// Sorts each match into one of two kinds. One with a later match inside its own range becomes a
// node that lists only its matching rows; the others become plain rows in their parent's list.
// Needs the matches in ascending entry order, or the look at the next match would miss those
// below.
void SearchFilterModel::addMatches(const std::vector<SearchIndex::Match> &matches)
{
    // Matches of one parent come one after another: its node is looked up once.
    int lastParent = -2;
    // The -2 above equals no parent, not even the -1 of top-level entries, so the first plain row
    // looks its node up.
    int lastNode = 0;
    for (size_t k = 0; k < matches.size(); ++k) {
        const int entry = matches[k].entry;
        const SearchIndex::Entry &e = m_index->entry(entry);
        m_entries[size_t(entry)] |= kMatch;
        // Matches come in the tree's order: one below this row comes next.
        const bool matchBelow = k + 1 < matches.size() && matches[k + 1].entry < e.end;
        if (matchBelow) {
            ensureNode(entry);
            lastParent = -2;
            continue;
        }
        if (e.parent != lastParent) {
            lastParent = e.parent;
            lastNode = ensureNode(e.parent);
        }
        // The reference holds because nothing adds a node between here and the end of the loop
        // body.
        Node &parent = m_nodes[size_t(lastNode)];
        parent.children.push_back(matches[k]);
        if (holds(matches[k]))
            ++parent.holders;
    }
}

void SearchFilterModel::order(Node &node)
{
    // Leaves the holders and the first matches in children, and the remaining matches, if put off,
    // in rest. Together they are all shown rows of the node, which is what shownCount() and the
    // check state counts rely on.
    std::vector<SearchIndex::Match> &rows = node.children;
    // Rows that hold rows first, in the tree's order; then the matches by
    // orderOf(), equal ones in the tree's order.
    auto leaves = rows.begin();
    if (node.holders > 0)
        leaves =
            std::stable_partition(rows.begin(), rows.end(), [this](const SearchIndex::Match &m) { return holds(m); });
    const auto byOrder = [](const SearchIndex::Match &a, const SearchIndex::Match &b) {
        return SearchIndex::orderOf(a.key) < SearchIndex::orderOf(b.key);
    };
    const size_t count = size_t(rows.end() - leaves);
    const size_t wanted = size_t(m_rowsPerStep);
    // Below this size a plain sort is done at once. With 128 rows per step, up to 272 matches are
    // sorted whole; 273 and more are split.
    if (count <= 2 * wanted + 16) {
        std::stable_sort(leaves, rows.end(), byOrder);
        return;
    }
    // Many: only the first rows are ordered now. The orders below the one
    // that completes them, and as many of that one as it takes, in the
    // tree's order; the others wait in the tree's order.
    std::vector<int> perOrder(size_t(SearchIndex::kOrders), 0);
    for (auto it = leaves; it != rows.end(); ++it)
        ++perOrder[size_t(SearchIndex::orderOf(it->key))];
    // Finds the order in which the wanted number is reached. With 128 wanted and 50, 60 and 90
    // matches in orders 0, 1 and 2, it stops at last = 2 with below = 110, so ofLast is 18. It
    // ends because there are more matches than wanted.
    int last = 0;
    size_t below = 0;
    while (below + size_t(perOrder[size_t(last)]) < wanted) {
        below += size_t(perOrder[size_t(last)]);
        ++last;
    }
    size_t ofLast = wanted - below;
    std::vector<SearchIndex::Match> first;
    first.reserve(wanted);
    node.rest.reserve(count - wanted);
    for (auto it = leaves; it != rows.end(); ++it) {
        const int order = SearchIndex::orderOf(it->key);
        // In that example, all of orders 0 and 1 and the first 18 of order 2 go to first, the
        // other 72 of order 2 and any higher order to rest. So no row in rest belongs before one
        // in first.
        if (order < last || (order == last && ofLast > 0)) {
            ofLast -= order == last ? 1 : 0;
            first.push_back(*it);
        } else {
            node.rest.push_back(*it);
        }
    }
    std::stable_sort(first.begin(), first.end(), byOrder);
    // The holders stay in front, followed by exactly the wanted number of matches. The first step
    // of rows is thus in children already, and revealed can start without touching rest.
    rows.erase(leaves, rows.end());
    rows.insert(rows.end(), first.begin(), first.end());
}

bool SearchFilterModel::holds(const SearchIndex::Match &row) const
{
    // A row may hold rows without having a node: one that matched with no match below it but has
    // children in the index, or one the index marks as a group, even an empty one.
    return (m_entries[size_t(row.entry)] & kNode) || m_index->hasChildren(row.entry) || m_index->entry(row.entry).group;
}

void SearchFilterModel::completeOrder(Node &node)
{
    if (node.rest.empty())
        return;
    // A stable counting sort: equal orders keep the tree's order.
    std::vector<SearchIndex::Match> &rest = node.rest;
    // Counts are stored one slot up, so that the running sum turns them into start positions. One
    // row of order 0, two of order 1 and one of order 2 give starts of 0, 1 and 3.
    std::vector<int> starts(size_t(SearchIndex::kOrders) + 1, 0);
    for (const SearchIndex::Match &m : rest)
        ++starts[size_t(SearchIndex::orderOf(m.key)) + 1];
    for (size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    // The rows already in children keep their positions, since views may hold indexes to them.
    // Appending is enough because order() left only later rows in rest.
    const size_t from = node.children.size();
    node.children.resize(from + rest.size());
    for (const SearchIndex::Match &m : rest)
        node.children[from + size_t(starts[size_t(SearchIndex::orderOf(m.key))]++)] = m;
    // Assigning a new vector gives the memory back, which clear() would not do. The empty rest
    // also makes a second call return at once.
    rest = std::vector<SearchIndex::Match>();
}

void SearchFilterModel::numberChildren(int node, int from)
{
    // Rows of nodes below the root never move after show(); at the root,
    // rows shown as they are may have nodes too.
    const std::vector<SearchIndex::Match> &rows = m_nodes[size_t(node)].children;
    // A node's row is what indexOfNode() builds indexes from, so this has to run from the first
    // moved position whenever a list is filled or shifted, and before views are told that the
    // change is done.
    for (size_t pos = size_t(from); pos < rows.size(); ++pos) {
        const int entry = rows[pos].entry;
        if (node != 0 && !(m_entries[size_t(entry)] & kNode))
            continue;
        const auto found = m_nodeOfItem.find(m_index->entry(entry).item);
        if (found != m_nodeOfItem.end())
            m_nodes[size_t(found->second)].row = int(pos);
    }
}

void SearchFilterModel::revealTo(int entry)
{
    // Climbs from the entry to the top level and, in each parent's list, raises revealed to take
    // in the row on the path. A row at position 200 raises 128 to 201; a parent that already shows
    // enough is left alone.
    for (int at = entry; at >= 0;) {
        const int parentEntry = m_index->entry(at).parent;
        const auto found = parentEntry < 0 ? m_nodeOfItem.end() : m_nodeOfItem.find(m_index->entry(parentEntry).item);
        Node &parent = m_nodes[size_t(parentEntry < 0 ? 0 : (found == m_nodeOfItem.end() ? 0 : found->second))];
        const auto it = std::find_if(parent.children.begin(), parent.children.end(),
                                     [at](const SearchIndex::Match &m) { return m.entry == at; });
        if (it != parent.children.end())
            parent.revealed = std::max(parent.revealed, int(it - parent.children.begin()) + 1);
        at = parentEntry;
    }
}

void SearchFilterModel::show(const SearchQuery &query, const std::vector<SearchIndex::Match> &matches, int best)
{
    beginResetModel();
    m_query = query;
    clearRows();
    addMatches(matches);
    std::vector<SearchIndex::Match> &top = m_nodes[0].children;
    // The root is not passed to order(): its rows are put by their row in the tree, not by match
    // order. The searches by row in topLevelInserted() and topLevelAboutToBeRemoved() depend on
    // this.
    std::sort(top.begin(), top.end(), [this](const SearchIndex::Match &a, const SearchIndex::Match &b) {
        return m_index->entry(a.entry).row < m_index->entry(b.entry).row;
    });
    for (size_t n = 0; n < m_nodes.size(); ++n) {
        Node &node = m_nodes[n];
        if (n > 0)
            order(node);
        node.revealed = std::min(int(node.children.size()), m_rowsPerStep);
        numberChildren(int(n), 0);
    }
    // Has to follow the loop, which sets revealed anew for each node and orders the lists whose
    // positions are used here.
    if (best >= 0)
        revealTo(best);
    endResetModel();
}

void SearchFilterModel::showNothing()
{
    beginResetModel();
    m_query = SearchQuery();
    clearRows();
    endResetModel();
}

void SearchFilterModel::topLevelInserted(int first, int last, const std::vector<SearchIndex::Match> &matches)
{
    // The flags are indexed by entry, so they must cover the new entries even when none of them
    // matches.
    Q_UNUSED(last)
    m_entries.resize(size_t(m_index->size()), 0);
    if (matches.empty())
        return;
    // addMatches() appends to the root's list and to m_nodes. These two sizes mark where the new
    // part of each begins.
    const size_t before = m_nodes[0].children.size();
    const size_t nodesBefore = m_nodes.size();
    addMatches(matches);
    for (size_t n = nodesBefore; n < m_nodes.size(); ++n) {
        order(m_nodes[n]);
        m_nodes[n].revealed = std::min(int(m_nodes[n].children.size()), m_rowsPerStep);
        numberChildren(int(n), 0);
    }
    // The new rows' top-level entries, in row order, go where their rows are.
    Node &root = m_nodes[0];
    const std::vector<SearchIndex::Match> added(root.children.begin() + std::ptrdiff_t(before), root.children.end());
    // The new rows are taken out again so that the list is still the old one when views are told
    // that rows are about to come.
    root.children.resize(before);
    const auto at =
        std::lower_bound(root.children.begin(), root.children.end(), first,
                         [this](const SearchIndex::Match &m, int row) { return m_index->entry(m.entry).row < row; });
    const int pos = int(at - root.children.begin());
    const int count = int(added.size());
    // Rows that land inside the revealed part, or right at its end, are shown at once. With 128
    // revealed, position 128 gives a visible insert and 128 + count revealed; position 200 only
    // lengthens the list, and revealMore() brings the rows later.
    const bool shown = pos <= root.revealed;
    if (shown)
        beginInsertRows(QModelIndex(), pos, pos + count - 1);
    // Fetched again, because a receiver of the insert signal may call index(), which can add a
    // node and move m_nodes.
    Node &top = m_nodes[0];
    top.children.insert(top.children.begin() + pos, added.begin(), added.end());
    if (shown)
        top.revealed += count;
    numberChildren(0, pos);
    if (shown)
        endInsertRows();
}

void SearchFilterModel::topLevelAboutToBeRemoved(int first, int last)
{
    const std::vector<SearchIndex::Match> &top = m_nodes[0].children;
    const auto rowOf = [this](const SearchIndex::Match &m) { return m_index->entry(m.entry).row; };
    // Turns the tree's rows into positions in the root's list, which holds only shown rows. With
    // tree rows 2, 5, 7 and 9 listed, removing 5 to 7 gives a = 1 and b = 3; if none is listed, a
    // equals b and nothing has to leave.
    const auto from = std::lower_bound(top.begin(), top.end(), first,
                                       [&](const SearchIndex::Match &m, int row) { return rowOf(m) < row; });
    const auto to =
        std::upper_bound(from, top.end(), last, [&](int row, const SearchIndex::Match &m) { return row < rowOf(m); });
    const int a = int(from - top.begin());
    const int b = int(to - top.begin());
    if (a == b)
        return;
    // The items go now: every node below the rows that go lets go of its
    // item at once, so that nothing asked before the rows leave this model
    // (going() does that) reaches a freed item. Nodes come after their
    // parents: one pass finds them all.
    std::vector<bool> below(m_nodes.size(), false);
    for (size_t n = 1; n < m_nodes.size(); ++n) {
        Node &node = m_nodes[n];
        below[n] = node.parent == 0 ? (node.row >= a && node.row < b) : below[size_t(node.parent)];
        if (!below[n])
            continue;
        if (node.item)
            m_nodeOfItem.erase(node.item);
        node.item = nullptr;
    }
    // The positions are good only for the list as it is now. The generation stored with them lets
    // topLevelRemoved() drop them if a show() or reset replaced the list in between.
    m_going = {a, b, m_generation};
}

void SearchFilterModel::topLevelRemoved()
{
    // The model is whole again: the rows leave, and whoever hears of it
    // may change the tree.
    const Going going = m_going;
    // Cleared before any signal goes out, so a further call without a new announcement finds an
    // empty range and does nothing.
    m_going = Going();
    if (going.from == going.to || going.generation != m_generation)
        return;
    // Views are told only of rows they had. With 128 revealed and positions 120 to 139 leaving,
    // rows 120 to 127 are announced and revealed falls to 120, while the whole range leaves the
    // list.
    const int shownEnd = std::min(going.to, m_nodes[0].revealed);
    const bool shown = going.from < shownEnd;
    if (shown)
        beginRemoveRows(QModelIndex(), going.from, shownEnd - 1);
    // Starts after the root, whose item is null too and whose list must stay. The nodes that let
    // go are emptied but kept in place, as erasing them would shift the ids that other indexes
    // carry.
    for (size_t n = 1; n < m_nodes.size(); ++n) {
        Node &node = m_nodes[n];
        if (node.item || node.children.empty())
            continue;
        node.children = std::vector<SearchIndex::Match>();
        node.rest = std::vector<SearchIndex::Match>();
        node.revealed = 0;
    }
    Node &root = m_nodes[0];
    root.children.erase(root.children.begin() + going.from, root.children.begin() + going.to);
    if (shown)
        root.revealed -= shownEnd - going.from;
    numberChildren(0, going.from);
    ++m_generation;
    if (shown)
        endRemoveRows();
}

// --- parts shown as the view asks -------------------------------------------------

int SearchFilterModel::childCount(int node) const
{
    const Node &n = m_nodes[size_t(node)];
    // A whole node has no list of its own: its count is read from the item each time and follows
    // the tree.
    if (n.whole)
        return n.item ? n.item->rowCount() : 0;
    return n.revealed;
}

bool SearchFilterModel::reachable(int node) const
{
    // Being in a list is not enough: every row on the way up must have its item and lie within its
    // parent's revealed part. Otherwise an index would point under a row the view has not been
    // given.
    for (int at = node; at > 0; at = m_nodes[size_t(at)].parent) {
        const Node &n = m_nodes[size_t(at)];
        if (!n.item || n.row < 0 || n.row >= childCount(n.parent))
            return false;
    }
    return true;
}

QModelIndex SearchFilterModel::indexOfNode(int node) const
{
    if (node <= 0)
        return QModelIndex();
    const Node &n = m_nodes[size_t(node)];
    // An index carries the id of its parent's node, not of its own row. Hence parent() needs only
    // this lookup, and a row needs a node of its own only once its children are indexed.
    return createIndex(n.row, 0, quintptr(n.parent));
}

std::vector<QModelIndex> SearchFilterModel::rowsToExpand() const
{
    std::vector<QModelIndex> rows;
    for (size_t n = 1; n < m_nodes.size(); ++n) {
        // Whole nodes are left out, so a row found with everything under it is not opened by the
        // search. Parents have lower ids than their children and so come first in the result.
        if (!m_nodes[n].whole && m_nodes[n].item && reachable(int(n)))
            rows.push_back(indexOfNode(int(n)));
    }
    return rows;
}

std::vector<QModelIndex> SearchFilterModel::revealEdges() const
{
    std::vector<QModelIndex> edges;
    for (size_t n = 0; n < m_nodes.size(); ++n) {
        const Node &node = m_nodes[n];
        // Only parents with rows still held back have an edge. With 128 of 300 revealed it is row
        // 127; at 300 of 300 there is none.
        if (node.whole || (n > 0 && !node.item) || node.revealed <= 0 || node.revealed >= shownCount(node))
            continue;
        if (reachable(int(n)))
            edges.push_back(createIndex(node.revealed - 1, 0, quintptr(n)));
    }
    return edges;
}

std::vector<QModelIndex> SearchFilterModel::revealMore(const QModelIndex &parent, int count)
{
    std::vector<QModelIndex> holders;
    const int n = parent.isValid() ? nodeOfRow(parent, false) : 0;
    if (n < 0 || m_nodes[size_t(n)].whole || count <= 0)
        return holders;
    const int from = m_nodes[size_t(n)].revealed;
    // Capped at what the list holds: 128 revealed of 200 and a count of 128 give to = 200, so rows
    // 128 to 199 come.
    const int to = std::min(shownCount(m_nodes[size_t(n)]), from + count);
    if (to <= from)
        return holders;
    // The order is completed before the insert is announced, so that the new rows have their final
    // places when views read them.
    if (to > int(m_nodes[size_t(n)].children.size()))
        completeOrder(m_nodes[size_t(n)]);
    beginInsertRows(parent, from, to - 1);
    m_nodes[size_t(n)].revealed = to;
    endInsertRows();
    for (int row = from; row < to; ++row) {
        if (m_entries[size_t(m_nodes[size_t(n)].children[size_t(row)].entry)] & kNode)
            holders.push_back(createIndex(row, 0, quintptr(n)));
    }
    return holders;
}

SearchFilterModel::Located SearchFilterModel::locate(const QModelIndex &index) const
{
    Located at;
    // The id in the index must name an existing node before m_nodes is read with it.
    if (!index.isValid() || index.model() != this || index.internalId() >= m_nodes.size())
        return at;
    const Node &parent = m_nodes[size_t(index.internalId())];
    if (parent.whole) {
        // Rows below a whole node come straight from the item and keep entry and node at -1, so
        // they get no matched ranges and use their item's check state.
        at.item = parent.item ? parent.item->child(index.row()) : nullptr;
        return at;
    }
    if (index.row() >= int(parent.children.size()) || (index.internalId() > 0 && !parent.item))
        return at;
    at.entry = parent.children[size_t(index.row())].entry;
    at.item = m_index->entry(at.entry).item;
    if (at.item && (m_entries[size_t(at.entry)] & kNode)) {
        const auto found = m_nodeOfItem.find(at.item);
        at.node = found == m_nodeOfItem.end() ? -1 : found->second;
    }
    return at;
}

int SearchFilterModel::nodeOfItem(const QStandardItem *item) const
{
    const auto found = m_nodeOfItem.find(item);
    return found == m_nodeOfItem.end() ? -1 : found->second;
}

int SearchFilterModel::nodeOfRow(const QModelIndex &index, bool make) const
{
    const Located at = locate(index);
    if (!at.item)
        return -1;
    if (at.node >= 0)
        return at.node;
    // locate() names only nodes of rows with a partial list. A whole node made earlier is found
    // here by its item, so that asking again does not make a second one.
    const auto found = m_nodeOfItem.find(at.item);
    if (found != m_nodeOfItem.end())
        return found->second;
    if (!make || !at.item->hasChildren())
        return -1;
    // A row shown as the tree has it: its rows from the item, when first asked.
    auto *self = const_cast<SearchFilterModel *>(this);
    // Called from index(), which is const, hence the cast. No view is told, since the rows shown
    // do not change; the node only gives the child indexes a parent id.
    return self->addNode(at.item, at.entry, int(index.internalId()), index.row(), true);
}

QStandardItem *SearchFilterModel::itemAt(const QModelIndex &index) const
{
    return locate(index).item;
}

QModelIndex SearchFilterModel::indexOfEntry(int entry) const
{
    if (entry < 0 || entry >= m_index->size())
        return QModelIndex();
    const int parentEntry = m_index->entry(entry).parent;
    int node = 0;
    if (parentEntry >= 0) {
        const auto found = m_nodeOfItem.find(m_index->entry(parentEntry).item);
        // A whole parent keeps no list of entries, so its rows are not found by this lookup even
        // when the view shows them.
        if (found == m_nodeOfItem.end() || m_nodes[size_t(found->second)].whole)
            return QModelIndex();
        node = found->second;
    }
    const Node &n = m_nodes[size_t(node)];
    for (int row = 0; row < n.revealed; ++row) {
        if (n.children[size_t(row)].entry == entry)
            return reachable(node) ? createIndex(row, 0, quintptr(node)) : QModelIndex();
    }
    return QModelIndex();
}

std::size_t SearchFilterModel::memoryBytes() const
{
    size_t bytes = m_nodes.capacity() * sizeof(Node) + m_entries.capacity();
    for (const Node &node : m_nodes)
        bytes += (node.children.capacity() + node.rest.capacity()) * sizeof(SearchIndex::Match);
    // The hash: a node (key, value, next) per entry and a bucket per slot.
    bytes += m_nodeOfItem.size() * (2 * sizeof(void *) + sizeof(int)) + m_nodeOfItem.bucket_count() * sizeof(void *);
    return bytes;
}

// --- the model's interface ----------------------------------------------------------

QModelIndex SearchFilterModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column != 0 || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    // The node is made here on demand; rowCount() answers for the same row from the item, without
    // making one.
    const int node = parent.isValid() ? nodeOfRow(parent, true) : 0;
    if (node < 0 || row >= childCount(node))
        return QModelIndex();
    return createIndex(row, 0, quintptr(node));
}

QModelIndex SearchFilterModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0 || child.internalId() >= m_nodes.size())
        return QModelIndex();
    return indexOfNode(int(child.internalId()));
}

int SearchFilterModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_nodes[0].revealed;
    if (parent.column() != 0)
        return 0;
    const Located at = locate(parent);
    if (!at.item)
        return 0;
    if (at.node >= 0)
        return m_nodes[size_t(at.node)].revealed;
    return at.item->rowCount();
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
    const Located at = locate(index);
    if (!at.item)
        return QVariant();
    // Only a row with a partial list gets a computed state, and only if its item has a check state
    // at all; otherwise a check box would appear on a row that has none.
    if (role == Qt::CheckStateRole && at.node >= 0 && at.item->data(role).isValid())
        return int(shownState(at.node));
    if (role == SearchRoles::MatchedRanges) {
        if (at.entry < 0 || !(m_entries[size_t(at.entry)] & kMatch))
            return QVariant();
        return QVariant::fromValue(m_index->matchedRanges(m_query, at.entry));
    }
    return at.item->data(role);
}

bool SearchFilterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const Located at = locate(index);
    if (!at.item)
        return false;
    if (role == Qt::CheckStateRole) {
        Q_EMIT checkWritten(index);
        if (at.node >= 0) {
            // Anything but unchecked is written as checked, so the rows below are never set to
            // partial.
            setShownRows(at.node, value.toInt() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked);
            return true;
        }
    }
    // Through the tree's model, as a click without a search would go.
    return m_source->setData(at.item->index(), value, role);
}

Qt::ItemFlags SearchFilterModel::flags(const QModelIndex &index) const
{
    const Located at = locate(index);
    if (!at.item)
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = at.item->flags();
    // Lets the view pass over rows without rows when it lays them out.
    return at.item->hasChildren() ? flags : flags | Qt::ItemNeverHasChildren;
}

// --- check states over the shown rows ------------------------------------------------

Qt::CheckState SearchFilterModel::stateOf(const Node &node)
{
    // Rows not yet revealed count as well: with 300 matches and 128 revealed, all 300 must be
    // checked. Counts of 2 unchecked and 3 checked give partial. Code 3 prevents checked but does
    // not by itself make partial, and an empty list is unchecked.
    const int size = shownCount(node);
    if (size > 0 && node.counts[Qt::Checked] == size)
        return Qt::Checked;
    if (node.counts[Qt::Checked] == 0 && node.counts[Qt::PartiallyChecked] == 0)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

Qt::CheckState SearchFilterModel::shownState(int node) const
{
    // Counted at the first request only; from then on sourceDataChanged() keeps the counts and the
    // state up to date.
    if (!m_nodes[size_t(node)].stateKnown)
        countStates(node);
    return Qt::CheckState(m_nodes[size_t(node)].state);
}

void SearchFilterModel::countStates(int node) const
{
    // The nodes below whose counts are not known yet, parents first; then
    // counted children first, each once.
    std::vector<int> pending{node};
    // Goes by position, since pending grows inside the loop and iterators into it would not
    // survive.
    for (size_t i = 0; i < pending.size(); ++i) {
        // Rows that hold rows are among the ordered ones.
        for (const SearchIndex::Match &child : m_nodes[size_t(pending[i])].children) {
            if (!(m_entries[size_t(child.entry)] & kNode))
                continue;
            const int below = nodeOfItem(m_index->entry(child.entry).item);
            if (below > 0 && !m_nodes[size_t(below)].stateKnown)
                pending.push_back(below);
        }
    }
    // Children were appended after their parents, so going backwards has each child's state ready
    // when its parent counts it.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        Node &n = m_nodes[size_t(*it)];
        std::fill(std::begin(n.counts), std::end(n.counts), 0);
        const auto count = [&](const SearchIndex::Match &child) {
            quint8 &bits = m_entries[size_t(child.entry)];
            QStandardItem *item = m_index->entry(child.entry).item;
            const int below = (bits & kNode) ? nodeOfItem(item) : -1;
            const quint8 code = below > 0 ? m_nodes[size_t(below)].state : stateCode(item);
            // Replaces the two state bits and keeps the others: 0x18, a node that matches, becomes
            // 0x1E with code 2. The stored code tells sourceDataChanged() which count to lower
            // later.
            bits = quint8((bits & ~kStateBits) | code | kCounted);
            ++n.counts[code];
        };
        std::for_each(n.children.begin(), n.children.end(), count);
        std::for_each(n.rest.begin(), n.rest.end(), count);
        n.state = quint8(stateOf(n));
        n.stateKnown = true;
    }
}

void SearchFilterModel::setShownRows(int node, Qt::CheckState state)
{
    // The rows shown below the node that hold no shown rows of their own
    // (matches, and rows found by their name with everything under them).
    std::vector<QStandardItem *> rows;
    // The whole list of rows is gathered before the first write, so the walk does not run while
    // change signals are going out. It includes rows not yet revealed, as the shown state does.
    std::vector<int> pending{node};
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        const auto take = [&](const SearchIndex::Match &child) {
            QStandardItem *item = m_index->entry(child.entry).item;
            const int below = (m_entries[size_t(child.entry)] & kNode) ? nodeOfItem(item) : -1;
            if (below > 0)
                pending.push_back(below);
            else
                rows.push_back(item);
        };
        const Node &n = m_nodes[size_t(at)];
        std::for_each(n.children.begin(), n.children.end(), take);
        std::for_each(n.rest.begin(), n.rest.end(), take);
    }
    // Persistent indexes, because writing one host item tells receivers, and they may remove
    // another. A row that has gone gives no item below and is skipped.
    std::vector<QPersistentModelIndex> others;
    m_source->changeTogether([&] {
        for (QStandardItem *item : rows) {
            CSuppleDialogTreeItem *tree = TreeNodes::asNode(item);
            if (tree && tree->model() == m_source)
                m_source->setCheckState(tree, state);
            else if (item->checkState() != state)
                others.emplace_back(item->index());
        }
    });
    // A host's own items change as any item does, with the views told.
    for (const QPersistentModelIndex &index : others) {
        if (QStandardItem *item = m_source->itemFromIndex(index))
            item->setCheckState(state);
    }
}

void SearchFilterModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                          const QVector<int> &roles)
{
    // Only changes that include the first column matter, the one column this model has.
    if (!topLeft.isValid() || topLeft.column() > 0)
        return;
    const unsigned generation = m_generation;
    int n = 0;
    if (topLeft.parent().isValid()) {
        const auto found = m_nodeOfItem.find(m_source->itemFromIndex(topLeft.parent()));
        // A parent without a node has given this model no rows to repaint or count.
        if (found == m_nodeOfItem.end())
            return;
        n = found->second;
    }
    const int first = topLeft.row();
    const int last = bottomRight.row();
    if (m_nodes[size_t(n)].whole) {
        // A whole node shows the tree's rows at the same positions, so the range passes through,
        // cut to the rows that exist.
        const int count = childCount(n);
        if (first < count)
            Q_EMIT dataChanged(createIndex(first, 0, quintptr(n)),
                               createIndex(std::min(last, count - 1), 0, quintptr(n)), roles);
        return;
    }

    // The counts of the node's shown rows follow, and the nodes above it.
    std::vector<int> changed;
    const bool checks = roles.isEmpty() || roles.contains(Qt::CheckStateRole);
    Node &node = m_nodes[size_t(n)];
    if (checks && n > 0 && node.stateKnown) {
        for (int row = first; row <= last; ++row) {
            // The changed rows are rows of the tree, while this node's list is filtered and
            // reordered. The index turns them into entries, whose flags tell whether they are
            // counted here.
            const int entry = m_index->childEntry(node.entry, row);
            if (entry < 0)
                continue;
            quint8 &bits = m_entries[size_t(entry)];
            // A row never counted is not in this node's list. A row with its own node is counted
            // by the state of its shown rows, not by its item, and is updated by the climb below.
            if (!(bits & kCounted) || (bits & kNode))
                continue;
            const quint8 code = stateCode(m_index->entry(entry).item);
            const quint8 old = bits & kStateBits;
            if (code == old)
                continue;
            --node.counts[old];
            ++node.counts[code];
            bits = quint8((bits & ~kStateBits) | code);
        }
        // Carries a changed state upwards and stops where it no longer makes a difference. If
        // counts of 1 unchecked and 2 checked become 3 checked, the node goes from partial to
        // checked, and its parent moves one row from the partial count to the checked one.
        for (int at = n; at > 0;) {
            Node &x = m_nodes[size_t(at)];
            const quint8 state = quint8(stateOf(x));
            if (state == x.state)
                break;
            const quint8 old = x.state;
            x.state = state;
            changed.push_back(at);
            Node &parent = m_nodes[size_t(x.parent)];
            // The root keeps no state, and a parent not counted yet will read this node's new
            // state when it is. The node is already in changed, so it is still repainted.
            if (x.parent == 0 || !parent.stateKnown)
                break;
            quint8 &bits = m_entries[size_t(x.entry)];
            if (!(bits & kCounted))
                break;
            --parent.counts[old];
            ++parent.counts[state];
            bits = quint8((bits & ~kStateBits) | state);
            at = x.parent;
        }
    }

    // The node's shown rows repainted; the nodes whose state changed, each.
    const int shown = m_nodes[size_t(n)].revealed;
    // The changed rows may lie scattered in this model's order, so the whole revealed range is
    // reported instead of looking up each position.
    if (shown > 0 && reachable(n))
        Q_EMIT dataChanged(createIndex(0, 0, quintptr(n)), createIndex(shown - 1, 0, quintptr(n)), roles);
    for (int at : changed) {
        // A receiver may have started a new search, after which the ids in changed belong to other
        // rows.
        if (generation != m_generation)
            return;
        if (!reachable(at))
            continue;
        const QModelIndex index = indexOfNode(at);
        Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    }
}

} // namespace TC
