// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CHECKKEYINDEX_H
#define TC_CHECKKEYINDEX_H

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <vector>

class QStandardItem;

namespace TC {

/**
 * The key vector of setItemChecked, indexed by text.
 *
 * The walk over the tree asks, at every node, whether an element equals the
 * node's text, and uses up the first element that names the node: an element
 * that no "SH"/"SZ" qualifier stands directly before (or one whose market has
 * no name), or one whose qualifier names the node's parent. Removing elements
 * changes which qualifier stands before which element, so the index keeps the
 * vector's order as a list of the elements still there; an element is found
 * through its text without a scan of the vector.
 */
class CheckKeyIndex
{
public:
    /** @p shName and @p szName are the display names of the two qualifiers' markets. */
    CheckKeyIndex(const QVector<QString> &keys, const QString &shName, const QString &szName);

    /** Whether an element, qualifiers included, equals @p text. */
    bool contains(const QString &text) const;
    /** Whether any element is left. */
    bool isEmpty() const { return m_left == 0; }

    /**
     * Uses up the first element that names @p item, whose text is @p text
     * (with its qualifier, if it has one), and tells whether there was one.
     */
    bool take(const QString &text, const QStandardItem *item);

    /** Replaces @p keys by the elements left, in their order, if any was used up. */
    void writeBack(QVector<QString> &keys) const;

private:
    // The elements of one text: a chain through m_nextSameText, in vector order.
    struct Occurrences
    {
        int firstLeft = -1; // the first element of the chain still there, or -1
        int last = -1; // the chain's end, while it is built
        int left = 0;
    };

    void remove(int position);
    const QString *qualifierName(int position) const;

    const QVector<QString> &m_keys;
    QString m_shName;
    QString m_szName;
    QHash<QString, Occurrences> m_byText;
    std::vector<Occurrences *> m_occurrencesOf; // by position
    std::vector<int> m_nextSameText; // by position: the next element of the same text, or -1
    std::vector<int> m_previous; // by position: the element before it still there, or -1
    std::vector<int> m_next; // by position: the element after it still there, or the size
    std::vector<signed char> m_qualifier; // by position: 0 none, 1 "SH", 2 "SZ"
    std::vector<bool> m_taken;
    int m_left;
};

} // namespace TC

#endif // TC_CHECKKEYINDEX_H
