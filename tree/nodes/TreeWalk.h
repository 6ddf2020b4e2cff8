// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TREEWALK_H
#define TC_TREEWALK_H

#include "CSuppleDialogTreeItem.h"

#include <QtGui/QStandardItem>

#include <vector>

namespace TC {
namespace TreeWalk {

/** What a visitor answers for the row it was shown. */
enum class Next {
    Below, ///< walk this row's children next
    Over, ///< leave this row's children out
    Stop, ///< end the walk
};

/** The rows of an item in its first column: the tree a view shows. */
struct Rows
{
    using Node = QStandardItem;
    static int count(const QStandardItem *item) { return item->rowCount(); }
    static QStandardItem *at(const QStandardItem *item, int i) { return item->child(i); }
    static int row(const QStandardItem *, int i) { return i; }
};

/** Every child item of an item, all columns, row by row: everything the item owns. */
struct Cells
{
    using Node = QStandardItem;
    static int count(const QStandardItem *item) { return item->rowCount() * item->columnCount(); }
    static QStandardItem *at(const QStandardItem *item, int i)
    {
        const int columns = item->columnCount();
        return columns == 1 ? item->child(i) : item->child(i / columns, i % columns);
    }
    static int row(const QStandardItem *item, int i) { return i / item->columnCount(); }
};

/** The child list of a tree node (CSuppleDialogTreeItem::children()), in list order. */
struct ChildList
{
    using Node = CSuppleDialogTreeItem;
    static int count(const CSuppleDialogTreeItem *item) { return item->children().size(); }
    static CSuppleDialogTreeItem *at(const CSuppleDialogTreeItem *item, int i) { return item->children().at(i); }
    static int row(const CSuppleDialogTreeItem *, int i) { return i; }
};

/** Calls nothing: for walks that need no step after a row's children. */
struct NoLeave
{
    template<typename Node> void operator()(Node *) const {}
};

/**
 * Walks the descendants of @p top (not @p top itself) in pre-order: a row,
 * then its subtree, children in order. @p visit(row, position, depth) is
 * called for every row reached, with the row's position under its parent
 * (its row number for Rows, its list index for ChildList) and its depth (1
 * for a child of @p top), and says whether to go below it; @p leave(row) is
 * called once the children of a row the walk went below are done.
 *
 * The walk keeps its own path instead of calling itself, so any depth a host
 * builds is walked. Each level's number of children is read again at every
 * step, so a visitor may change what comes later (the walk then sees the
 * rows as they are); null children are passed over.
 */
template<typename Tree, typename Visit, typename Leave = NoLeave>
void forEachDescendant(typename Tree::Node *top, Visit visit, Leave leave = Leave())
{
    using Node = typename Tree::Node;
    struct Step
    {
        Node *node;
        int next;
    };
    std::vector<Step> path{{top, 0}};
    while (!path.empty()) {
        Step &step = path.back();
        if (step.next >= Tree::count(step.node)) {
            Node *done = step.node;
            path.pop_back();
            if (!path.empty())
                leave(done);
            continue;
        }
        const int i = step.next++;
        Node *const parent = step.node;
        Node *child = Tree::at(parent, i);
        if (!child)
            continue;
        switch (visit(child, Tree::row(parent, i), int(path.size()))) {
        case Next::Below: path.push_back({child, 0}); break;
        case Next::Over: break;
        case Next::Stop: return;
        }
    }
}

/** forEachDescendant() over the rows, with a visitor that takes the row only. */
template<typename Visit> void forEachRowBelow(QStandardItem *top, Visit visit)
{
    forEachDescendant<Rows>(top, [&visit](QStandardItem *row, int, int) { return visit(row); });
}

} // namespace TreeWalk
} // namespace TC

#endif // TC_TREEWALK_H
