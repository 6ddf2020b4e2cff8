// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "SearchIndex.h"

#include "SearchQuery.h"
#include "nodes/TreeWalk.h"

#include <QtGui/QStandardItem>

#include <algorithm>
#include <utility>

namespace TC {

void SearchIndex::clear()
{
    m_entries = std::vector<Entry>();
    m_text = std::u16string();
    m_topLevel = std::vector<int>();
    m_childlessGroups = std::vector<int>();
    m_groups = std::unordered_map<const QStandardItem *, int>();
}

void SearchIndex::addTopLevel(QStandardItem *top, int row, const GroupTest &isGroup)
{
    const int first = size();
    // The row's entry, after those there are; @p parent is the parent's entry.
    const auto add = [this, &isGroup](QStandardItem *item, int parent, int row) {
        const int id = size();
        const QString text = item->text();
        const int space = text.indexOf(QLatin1Char(' '));
        const bool group = item->hasChildren() || isGroup(item);
        m_entries.push_back({item, parent, row, id + 1, quint32(m_text.size()),
                             quint16(space >= 0 && space < 0xFFFF ? space + 1 : 0), group});
        appendFolded(text, m_text);
        if (group)
            m_groups.emplace(item, id);
        return id;
    };
    add(top, -1, row);
    // The entry of the row at each depth of the walk, for its children.
    std::vector<int> entryAtDepth{first};
    TreeWalk::forEachDescendant<TreeWalk::Rows>(top, [&](QStandardItem *item, int childRow, int depth) {
        entryAtDepth.resize(size_t(depth));
        entryAtDepth.push_back(add(item, entryAtDepth[size_t(depth) - 1], childRow));
        return TreeWalk::Next::Below;
    });
    // Children come after their parents: walked backwards, every subtree's
    // end is known before its parent's is taken.
    for (int id = size() - 1; id > first; --id) {
        Entry &e = m_entries[size_t(id)];
        Entry &parent = m_entries[size_t(e.parent)];
        parent.end = std::max(parent.end, e.end);
    }
    for (int id = first; id < size(); ++id) {
        const Entry &e = m_entries[size_t(id)];
        if (e.group && e.end == id + 1)
            m_childlessGroups.push_back(id);
    }
    if (row >= int(m_topLevel.size()))
        m_topLevel.resize(size_t(row) + 1, -1);
    m_topLevel[size_t(row)] = first;
}

void SearchIndex::removeTopLevel(int row)
{
    if (row < 0 || row >= int(m_topLevel.size()))
        return;
    const int first = m_topLevel[size_t(row)];
    if (first >= 0) {
        for (int id = first; id < m_entries[size_t(first)].end; ++id) {
            Entry &e = m_entries[size_t(id)];
            if (e.group)
                m_groups.erase(e.item);
            e.item = nullptr;
        }
    }
    m_topLevel.erase(m_topLevel.begin() + row);
    for (size_t r = size_t(row); r < m_topLevel.size(); ++r) {
        if (m_topLevel[r] >= 0)
            m_entries[size_t(m_topLevel[r])].row = int(r);
    }
}

bool SearchIndex::reclassifyChildlessGroups(const GroupTest &isGroup)
{
    // Rows only stop being groups this way (a new expired-contracts node
    // takes the role from the old one and its sections), so only the groups
    // without children are asked again.
    bool changed = false;
    for (int id : m_childlessGroups) {
        Entry &e = m_entries[size_t(id)];
        if (!e.item || !e.group || e.item->rowCount() > 0 || isGroup(e.item))
            continue;
        e.group = false;
        m_groups.erase(e.item);
        changed = true;
    }
    return changed;
}

std::u16string_view SearchIndex::text(int id) const
{
    const size_t begin = m_entries[size_t(id)].text;
    const size_t end = size_t(id) + 1 < m_entries.size() ? m_entries[size_t(id) + 1].text : m_text.size();
    return std::u16string_view(m_text.data() + begin, end - begin);
}

int SearchIndex::entryOfGroup(const QStandardItem *item) const
{
    const auto found = m_groups.find(item);
    return found == m_groups.end() ? -1 : found->second;
}

std::vector<int> SearchIndex::match(const SearchQuery &query, const std::vector<int> *among) const
{
    std::vector<int> result;
    auto test = [&](int id) {
        const Entry &e = m_entries[size_t(id)];
        if (e.item && query.matches(text(id), e.nameStart))
            result.push_back(id);
    };
    if (among) {
        for (int id : *among)
            test(id);
    } else {
        for (int id = 0; id < size(); ++id)
            test(id);
    }
    return result;
}

std::size_t SearchIndex::memoryBytes() const
{
    // The hash: one node (key, value, next) per group and a bucket per slot.
    const size_t hashNode = sizeof(void *) * 2 + sizeof(std::pair<const QStandardItem *const, int>);
    return m_entries.capacity() * sizeof(Entry) + m_text.capacity() * sizeof(char16_t)
        + m_topLevel.capacity() * sizeof(int) + m_groups.size() * hashNode + m_groups.bucket_count() * sizeof(void *);
}

} // namespace TC
