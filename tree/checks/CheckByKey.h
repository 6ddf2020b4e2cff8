// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CHECKBYKEY_H
#define TC_CHECKBYKEY_H

#include "CSuppleDialogTreeItem.h"
#include "CheckKeyIndex.h"
#include "nodes/TreeWalk.h"

namespace TC {
namespace CheckByKey {

/**
 * The walk of setItemChecked under @p top, depth first, pre-order, in child
 * list order, @p top first: a node that a key names is handed to @p check
 * (which checks it) and not searched below; any other node is searched
 * below. Each key is used up by the first node it names. With no key left
 * the rest of the walk would change nothing, so it ends. A node is named by
 * the text @p keyText gives for it: the text the host knows it by, which for
 * the tree's fixed texts is the Chinese one whatever language the row shows.
 */
template<typename KeyText, typename Check>
void walk(CSuppleDialogTreeItem *top, CheckKeyIndex &keys, KeyText keyText, Check check)
{
    // A node named by a key: checked, its subtree left alone.
    const auto named = [&keys, &keyText](CSuppleDialogTreeItem *node) {
        const QString text = keyText(node);
        return keys.contains(text) ? (keys.take(text, node) ? 1 : 0) : -1;
    };
    if (!top || keys.isEmpty())
        return;
    const int atTop = named(top);
    if (atTop >= 0) {
        if (atTop > 0)
            check(top);
        return;
    }
    TreeWalk::forEachDescendant<TreeWalk::ChildList>(top, [&](CSuppleDialogTreeItem *node, int, int) {
        if (keys.isEmpty())
            return TreeWalk::Next::Stop;
        const int found = named(node);
        if (found < 0)
            return TreeWalk::Next::Below;
        if (found > 0)
            check(node);
        return keys.isEmpty() ? TreeWalk::Next::Stop : TreeWalk::Next::Over;
    });
}

} // namespace CheckByKey
} // namespace TC

#endif // TC_CHECKBYKEY_H
