// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TREENODES_H
#define TC_TREENODES_H

#include "CSuppleDialogTreeItem.h"

#include <StringConvert.h>

#include <QtGui/QStandardItem>

#include <string>

namespace TC {
namespace TreeNodes {

// Selectable, user-checkable, enabled: no editing, no drag and drop, no tristate.
constexpr Qt::ItemFlags kNodeFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

/**
 * A new checkable node showing @p text, in @p state. Every node of the tree
 * is made here (the model's createNode() also records its kind). A node that
 * enters the model in its state reports no change.
 */
inline CSuppleDialogTreeItem *create(const QString &text, Qt::CheckState state = Qt::Unchecked)
{
    auto *node = new CSuppleDialogTreeItem(text);
    node->setCheckable(true);
    if (state != Qt::Unchecked)
        node->setCheckState(state);
    node->setFlags(kNodeFlags);
    return node;
}

/** Appends @p child as a row of @p parent and to its child list, keeping the two in step. */
inline void appendUnder(CSuppleDialogTreeItem *parent, CSuppleDialogTreeItem *child)
{
    parent->appendRow(child);
    parent->appendChild(child);
}

/** Whether @p text is plain ASCII, which decodes and encodes back unchanged. */
inline bool isAscii(const std::string &text)
{
    // No early exit: codes are short, and a loop without branches is cheaper.
    unsigned char high = 0;
    for (const char c : text)
        high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

/**
 * An instrument's text: its code, one space, its name, each decoded with
 * sToQs. Made with one allocation beside the name's decoding: an ASCII code
 * (the usual case) reads the same as Latin-1.
 */
inline QString instrumentText(const std::string &code, const std::string &name)
{
    if (!isAscii(code))
        return sToQs(code) + QLatin1Char(' ') + sToQs(name);
    const QString decodedName = sToQs(name);
    QString text;
    text.reserve(int(code.size()) + 1 + decodedName.size());
    text.append(QLatin1String(code.data(), int(code.size())));
    text.append(QLatin1Char(' '));
    text.append(decodedName);
    return text;
}

/** The item as a tree node, or null for an item of another kind. */
inline CSuppleDialogTreeItem *asNode(QStandardItem *item)
{
    return dynamic_cast<CSuppleDialogTreeItem *>(item);
}
inline const CSuppleDialogTreeItem *asNode(const QStandardItem *item)
{
    return dynamic_cast<const CSuppleDialogTreeItem *>(item);
}

} // namespace TreeNodes
} // namespace TC

#endif // TC_TREENODES_H
