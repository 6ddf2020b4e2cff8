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
    auto *node = new CSuppleDialogTreeItem(text);
    node->setCheckable(true);
    node->setFlags(kNodeFlags);
    return node;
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
