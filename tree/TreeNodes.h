#ifndef TC_TREENODES_H
#define TC_TREENODES_H

#include "CSuppleDialogTreeItem.h"

#include <QtGui/QStandardItem>

namespace TC {
namespace TreeNodes {

// Selectable, user-checkable, enabled: no editing, no drag and drop, no tristate.
constexpr Qt::ItemFlags kNodeFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

/** A new unchecked, checkable node showing @p text. */
inline CSuppleDialogTreeItem *create(const QString &text)
{
    // The same data as setCheckable(true) followed by setFlags(kNodeFlags):
    // the unchecked state, then the flags (which include user-checkable),
    // without the intermediate flags that setCheckable would store.
    auto *node = new CSuppleDialogTreeItem(text);
    node->setCheckState(Qt::Unchecked);
    node->setFlags(kNodeFlags);
    return node;
}

/**
 * Appends @p children as rows of @p parent, in one insertion, and to its
 * child list in the same order: what appendUnder() does one by one.
 */
inline void appendAllUnder(CSuppleDialogTreeItem *parent, const QList<QStandardItem *> &children)
{
    if (children.isEmpty())
        return;
    parent->appendRows(children);
    for (QStandardItem *child : children)
        parent->appendChild(static_cast<CSuppleDialogTreeItem *>(child));
}

/** Appends @p child as a row of @p parent and to its child list, keeping the two in step. */
inline void appendUnder(CSuppleDialogTreeItem *parent, CSuppleDialogTreeItem *child)
{
    parent->appendRow(child);
    parent->appendChild(child);
}

/** The item as a tree node, or null for an item of another kind. */
inline CSuppleDialogTreeItem *asNode(QStandardItem *item)
{
    return dynamic_cast<CSuppleDialogTreeItem *>(item);
}

} // namespace TreeNodes
} // namespace TC

#endif // TC_TREENODES_H
