// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TESTS_OUTLINE_H
#define TESTS_OUTLINE_H

#include <QtCore/QString>

#include <vector>

namespace TestSupport {

/**
 * Reads a tree written as an outline, "a(b(c) d) e": a word is a node, the
 * words in brackets after it are its children. For each word, in order, it
 * calls @p add(parent, word), which makes the node, hangs it under parent
 * (@p root for the top level) and returns it.
 */
template<typename Node, typename Add> void readOutline(const QString &outline, Node *root, Add add)
{
    std::vector<Node *> parents{root};
    Node *last = nullptr;
    QString word;
    const auto flush = [&] {
        if (word.isEmpty())
            return;
        last = add(parents.back(), word);
        word.clear();
    };
    for (const QChar c : outline) {
        if (c == QLatin1Char('(')) {
            flush();
            parents.push_back(last);
        } else if (c == QLatin1Char(')')) {
            flush();
            parents.pop_back();
        } else if (c == QLatin1Char(' ')) {
            flush();
        } else {
            word += c;
        }
    }
    flush();
}

} // namespace TestSupport

#endif // TESTS_OUTLINE_H
