// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The reference's idea of the tree's search: which rows match it.
#include "TreeReference.h"

#include "search/SearchQuery.h"

namespace TreeReference {

bool Tree::isGroup(const Node *node) const
{
    return node->group;
}

QString Tree::marketOf(const Node *node)
{
    for (const Node *at = node; at; at = at->parent) {
        if (!at->market.isEmpty())
            return at->market;
    }
    return QString();
}

std::vector<Node *> Tree::searchResults(const QString &text) const
{
    std::vector<Node *> results;
    const TC::SearchQuery query(text);
    if (query.isEmpty() || !m_hasModel)
        return results;
    // The rows that match by themselves: a market or category found by its
    // name brings none of its rows.
    for (Node *node : nodes()) {
        if (isGroup(node))
            continue;
        std::u16string text;
        TC::appendFolded(node->text, text);
        const QString market = marketOf(node);
        const TC::SearchRow row{text, TC::SearchQuery::nameStart(node->text),
                                std::u16string_view(reinterpret_cast<const char16_t *>(market.utf16()),
                                                    size_t(market.size())),
                                false};
        if (query.match(row))
            results.push_back(node);
    }
    return results;
}

void Tree::setSearchResultsChecked(const QString &text, bool checked)
{
    for (Node *node : searchResults(text))
        setCheckState(node, checked ? 2 : 0);
}

} // namespace TreeReference
