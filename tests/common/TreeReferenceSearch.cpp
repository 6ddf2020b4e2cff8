// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The reference's idea of the tree's search: which rows a query shows.
#include "TreeReference.h"

#include "search/SearchQuery.h"

namespace TreeReference {

namespace {

// Whether @p node has rows under it (a child list may hold nodes that are no row).
bool hasRows(const Node *node)
{
    for (const Node *child : node->children) {
        if (child->parent == node)
            return true;
    }
    return false;
}

} // namespace

bool Tree::isGroup(const Node *node) const
{
    return node->group || hasRows(node);
}

std::vector<Node *> Tree::searchResults(const QString &text) const
{
    std::vector<Node *> results;
    const TC::SearchQuery query(text);
    if (query.isEmpty() || !m_hasModel)
        return results;
    // Pre-order; a matching node brings its whole subtree.
    struct Visit
    {
        Node *node;
        bool underMatch;
    };
    std::vector<Visit> stack;
    for (auto it = m_top.rbegin(); it != m_top.rend(); ++it)
        stack.push_back({*it, false});
    while (!stack.empty()) {
        const Visit visit = stack.back();
        stack.pop_back();
        const bool shown = visit.underMatch || query.matchesText(visit.node->text);
        if (shown && !isGroup(visit.node))
            results.push_back(visit.node);
        for (auto it = visit.node->children.rbegin(); it != visit.node->children.rend(); ++it) {
            if ((*it)->parent == visit.node)
                stack.push_back({*it, shown});
        }
    }
    return results;
}

void Tree::setSearchResultsChecked(const QString &text, bool checked)
{
    for (Node *node : searchResults(text))
        setCheckState(node, checked ? 2 : 0);
}

} // namespace TreeReference
