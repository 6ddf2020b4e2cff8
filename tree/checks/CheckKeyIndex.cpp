// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CheckKeyIndex.h"

#include "nodes/StockTreeTexts.h"

#include <QtGui/QStandardItem>

namespace TC {

// Links the positions in two ways: m_nextSameText chains equal texts in ascending order, while
// m_previous and m_next join neighbours still left. For SH, A, A the text A gets firstLeft 1, last
// 2, left 2 and m_nextSameText[1] = 2.
CheckKeyIndex::CheckKeyIndex(const QVector<QString> &keys, const QString &shName, const QString &szName)
    : m_keys(keys)
    , m_shName(shName)
    , m_szName(szName)
    , m_left(keys.size())
{
    const int size = keys.size();
    m_byText.reserve(size);
    for (int i = 0; i < size; ++i)
        m_byText[keys.at(i)];
    // The hash is complete: its values no longer move.
    m_occurrencesOf.resize(size_t(size));
    m_nextSameText.assign(size_t(size), -1);
    m_previous.resize(size_t(size));
    m_next.resize(size_t(size));
    m_qualifier.resize(size_t(size));
    m_taken.assign(size_t(size), false);
    const QLatin1String sh = StockTreeTexts::kShanghai;
    const QLatin1String sz = StockTreeTexts::kShenzhen;
    for (int i = 0; i < size; ++i) {
        const QString &key = keys.at(i);
        Occurrences *occurrences = &m_byText[key];
        if (occurrences->last < 0)
            occurrences->firstLeft = i;
        else
            m_nextSameText[size_t(occurrences->last)] = i;
        occurrences->last = i;
        ++occurrences->left;
        m_occurrencesOf[size_t(i)] = occurrences;
        m_previous[size_t(i)] = i - 1;
        // At the last position this equals the size, an end mark that remove() tests for before it
        // indexes.
        m_next[size_t(i)] = i + 1;
        m_qualifier[size_t(i)] = key == sh ? 1 : key == sz ? 2 : 0;
    }
}

bool CheckKeyIndex::contains(const QString &text) const
{
    const auto it = m_byText.constFind(text);
    return it != m_byText.constEnd() && it->left > 0;
}

const QString *CheckKeyIndex::qualifierName(int position) const
{
    if (position < 0)
        return nullptr;
    switch (m_qualifier[size_t(position)]) {
    case 1: return &m_shName;
    case 2: return &m_szName;
    default: return nullptr;
    }
}

// Uses up one occurrence of the text; false leaves the index unchanged. With SH, A, SZ, A, a node
// A whose parent shows the SZ name passes over position 1 and removes 3 and its qualifier 2,
// leaving SH, A.
bool CheckKeyIndex::take(const QString &text, const QStandardItem *item)
{
    const auto it = m_byText.find(text);
    if (it == m_byText.end() || it->left == 0)
        return false;
    if (m_qualifier[size_t(it->firstLeft)] != 0)
        return false; // "SH" and "SZ" qualify the element after them; they name no node

    for (int position = it->firstLeft; position >= 0; position = m_nextSameText[size_t(position)]) {
        // firstLeft skips only leading taken positions; one further along the chain can be taken
        // too.
        if (m_taken[size_t(position)])
            continue;
        const int before = m_previous[size_t(position)];
        const QString *market = qualifierName(before);
        // With an empty market name the key fits under any parent, and the SH or SZ before it
        // stays among the keys.
        if (!market || market->isEmpty()) {
            remove(position);
            return true;
        }
        const QStandardItem *parent = item->parent();
        if (parent && parent->text() == *market) {
            remove(position);
            remove(before);
            return true;
        }
        // Qualified for another market: the next occurrence may fit.
    }
    return false;
}

// Joins the neighbours of the position, so a SH or SZ before it now qualifies the key after it.
void CheckKeyIndex::remove(int position)
{
    m_taken[size_t(position)] = true;
    --m_left;
    const int before = m_previous[size_t(position)];
    const int after = m_next[size_t(position)];
    if (before >= 0)
        m_next[size_t(before)] = after;
    if (after < int(m_previous.size()))
        m_previous[size_t(after)] = before;

    Occurrences &occurrences = *m_occurrencesOf[size_t(position)];
    --occurrences.left;
    // Several positions may be passed at once when later duplicates went first; -1 means that none
    // is left.
    while (occurrences.firstLeft >= 0 && m_taken[size_t(occurrences.firstLeft)])
        occurrences.firstLeft = m_nextSameText[size_t(occurrences.firstLeft)];
}

void CheckKeyIndex::writeBack(QVector<QString> &keys) const
{
    // With nothing taken, the caller's vector is not replaced.
    if (m_left == m_keys.size())
        return;
    QVector<QString> left;
    left.reserve(m_left);
    for (int i = 0; i < m_keys.size(); ++i) {
        if (!m_taken[size_t(i)])
            left.append(m_keys.at(i));
    }
    keys = left;
}

} // namespace TC
