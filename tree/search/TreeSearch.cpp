// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeSearch.h"

#include "SearchFilterModel.h"
#include "model/StockTreeModel.h"
#include "nodes/TreeWalk.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

namespace TC {

TreeSearch::TreeSearch(QTreeView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{}

TreeSearch::~TreeSearch()
{
    for (const QMetaObject::Connection &c : m_connections)
        disconnect(c);
}

void TreeSearch::setText(const QString &text, StockTreeModel *source)
{
    m_text = text;
    SearchQuery query(text);
    if (query.isEmpty()) {
        m_query = query;
        stop();
        setCount(0);
        announceCount();
        return;
    }
    const bool same = isOn() && query.folded() == m_query.folded();
    m_query = std::move(query);
    if (!source)
        return; // shown once a build makes a model
    if (!m_filter || m_source != source)
        start(source);
    else if (same)
        return;
    refine();
    announceCount();
}

std::vector<QStandardItem *> TreeSearch::matchingItems() const
{
    std::vector<QStandardItem *> items;
    if (!m_filter || m_history.empty())
        return items;
    const std::vector<int> &matches = m_history.back().second;
    size_t k = 0;
    while (k < matches.size()) {
        const SearchIndex::Entry &e = m_index.entry(matches[k]);
        if (!e.group) {
            items.push_back(e.item);
            ++k;
            continue;
        }
        for (int id = matches[k] + 1; id < e.end; ++id) {
            if (!m_index.entry(id).group)
                items.push_back(m_index.entry(id).item);
        }
        while (k < matches.size() && matches[k] < e.end)
            ++k;
    }
    return items;
}

QStandardItem *TreeSearch::itemOf(const QModelIndex &shown) const
{
    if (!m_filter || !shown.isValid() || shown.model() != m_filter)
        return nullptr;
    return m_index.entry(m_filter->entryOf(shown)).item;
}

void TreeSearch::sourceRefilled(StockTreeModel *source)
{
    m_refilling = false;
    if (isOn() && source) {
        if (!m_filter || m_source != source) {
            start(source);
            refine();
        } else if (m_view->model() != m_filter) {
            showMatches();
        }
    }
    announceCount();
}

void TreeSearch::start(StockTreeModel *source)
{
    stop();
    m_source = source;
    // The model knows what each of its nodes is.
    m_isGroup = [source](const QStandardItem *item) { return source->isGroup(item); };
    if (m_view->model() == source)
        saveViewState();
    m_filter = new SearchFilterModel(source, &m_index, this);
    m_connections = {
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &TreeSearch::sourceAboutToBeReset),
        connect(source, &QAbstractItemModel::modelReset, this, &TreeSearch::sourceReset),
        connect(source, &QAbstractItemModel::rowsInserted, this, &TreeSearch::sourceRowsInserted),
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TreeSearch::sourceRowsAboutToBeRemoved),
        connect(source, &QAbstractItemModel::rowsRemoved, this, &TreeSearch::sourceRowsRemoved),
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, &TreeSearch::sourceAboutToChangeRows),
        connect(source, &QAbstractItemModel::rowsMoved, this, &TreeSearch::sourceChangedRows),
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, &TreeSearch::sourceAboutToChangeRows),
        connect(source, &QAbstractItemModel::layoutChanged, this, &TreeSearch::sourceChangedRows),
        connect(source, &QAbstractItemModel::dataChanged, this, &TreeSearch::sourceDataChanged),
    };
    for (int row = 0; row < source->rowCount(); ++row)
        m_index.addTopLevel(source->item(row), row, m_isGroup);
}

void TreeSearch::stop()
{
    if (!m_filter)
        return;
    for (const QMetaObject::Connection &c : m_connections)
        disconnect(c);
    m_connections.clear();
    if (m_view->model() == m_filter && m_source) {
        setViewModel(m_source);
        restoreViewState();
    }
    delete m_filter;
    m_filter = nullptr;
    m_source = nullptr;
    m_index.clear();
    forgetHistory();
    m_expanded.clear();
    m_current = QPersistentModelIndex();
}

void TreeSearch::refine()
{
    while (!m_history.empty() && !m_query.narrows(m_history.back().first))
        m_history.pop_back();
    if (m_history.empty() || m_history.back().first.folded() != m_query.folded()) {
        const std::vector<int> *among = m_history.empty() ? nullptr : &m_history.back().second;
        std::vector<int> matches = m_index.match(m_query, among);
        m_history.emplace_back(m_query, std::move(matches));
    }
    showMatches();
}

void TreeSearch::showMatches()
{
    std::vector<int> ancestors;
    static const std::vector<int> none;
    const int count = m_filter->show(m_history.empty() ? none : m_history.back().second, &ancestors);
    if (m_view->model() != m_filter)
        setViewModel(m_filter);
    expand(ancestors);
    setCount(count);
}

void TreeSearch::setViewModel(QAbstractItemModel *model)
{
    // The view makes a selection model per model and keeps the old one.
    QItemSelectionModel *old = m_view->selectionModel();
    m_view->setModel(model);
    if (old && old != m_view->selectionModel())
        delete old;
}

void TreeSearch::expand(const std::vector<int> &entries)
{
    if (m_view->model() != m_filter)
        return;
    for (int entry : entries)
        m_view->expand(m_filter->indexOfEntry(entry));
}

void TreeSearch::setCount(int count)
{
    m_count = count;
}

void TreeSearch::announceCount()
{
    if (m_refilling || m_count == m_announced)
        return;
    m_announced = m_count;
    emit matchCountChanged(m_count);
}

void TreeSearch::forgetHistory()
{
    m_history.clear();
}

void TreeSearch::saveViewState()
{
    m_expanded.clear();
    TreeWalk::forEachRowBelow(m_source->invisibleRootItem(), [this](QStandardItem *row) {
        if (!row->hasChildren())
            return TreeWalk::Next::Over;
        if (m_view->isExpanded(row->index()))
            m_expanded.emplace_back(row->index());
        return TreeWalk::Next::Below;
    });
    m_current = QPersistentModelIndex(m_view->currentIndex());
    m_scroll = m_view->verticalScrollBar()->value();
    m_horizontalScroll = m_view->horizontalScrollBar()->value();
}

void TreeSearch::restoreViewState()
{
    for (const QPersistentModelIndex &index : m_expanded) {
        if (index.isValid())
            m_view->expand(index);
    }
    if (m_current.isValid())
        m_view->selectionModel()->setCurrentIndex(m_current, QItemSelectionModel::NoUpdate);
    m_view->doItemsLayout();
    m_view->verticalScrollBar()->setValue(m_scroll);
    m_view->horizontalScrollBar()->setValue(m_horizontalScroll);
}

// --- following the model -----------------------------------------------------

void TreeSearch::sourceAboutToBeReset()
{
    // A build or clear: the rows go, and what the view showed before the search with them.
    m_refilling = true;
    m_filter->showNothing();
    m_index.clear();
    forgetHistory();
    m_expanded.clear();
    m_current = QPersistentModelIndex();
    m_scroll = 0;
    m_horizontalScroll = 0;
}

void TreeSearch::sourceReset()
{
    setCount(0);
}

void TreeSearch::sourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || first != m_index.topLevelCount()) {
        rebuild();
        return;
    }
    // A new expired-contracts node leaves the one before a plain row.
    if (m_index.reclassifyChildlessGroups(m_isGroup)) {
        rebuild();
        return;
    }
    // Rows appended at the top (a build's markets, rows the host adds):
    // indexed and tested on their own.
    std::vector<int> current = m_history.empty() ? std::vector<int>() : m_history.back().second;
    for (int row = first; row <= last; ++row) {
        const int begin = m_index.size();
        m_index.addTopLevel(m_source->item(row), row, m_isGroup);
        std::vector<int> added;
        for (int id = begin; id < m_index.size(); ++id) {
            if (m_query.matches(m_index.text(id), m_index.entry(id).nameStart))
                added.push_back(id);
        }
        std::vector<int> ancestors;
        m_count += m_filter->appendTopLevel(added, &ancestors);
        expand(ancestors);
        current.insert(current.end(), added.begin(), added.end());
    }
    forgetHistory();
    m_history.emplace_back(m_query, std::move(current));
    announceCount();
}

void TreeSearch::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid()) {
        sourceAboutToChangeRows();
        return;
    }
    // Top-level rows the host removes (its added rows): taken out on their own.
    for (int row = last; row >= first; --row) {
        const int entry = m_index.topLevelEntry(row);
        if (entry >= 0)
            m_count -= m_filter->removeTopLevel(entry);
        m_index.removeTopLevel(row);
    }
    std::vector<int> current;
    if (!m_history.empty()) {
        for (int id : m_history.back().second) {
            if (m_index.isAlive(id))
                current.push_back(id);
        }
    }
    forgetHistory();
    m_history.emplace_back(m_query, std::move(current));
    announceCount();
}

void TreeSearch::sourceRowsRemoved(const QModelIndex &parent)
{
    if (parent.isValid())
        rebuild();
}

void TreeSearch::sourceAboutToChangeRows()
{
    m_filter->showNothing();
}

void TreeSearch::sourceChangedRows()
{
    rebuild();
}

void TreeSearch::sourceDataChanged(const QModelIndex &, const QModelIndex &, const QVector<int> &roles)
{
    // Check states change all the time and are read from the items; a new
    // text is matched anew.
    if (roles.contains(Qt::DisplayRole))
        rebuild();
}

void TreeSearch::rebuild()
{
    // Nothing shown while the entries are made anew.
    m_filter->showNothing();
    m_index.clear();
    forgetHistory();
    for (int row = 0; row < m_source->rowCount(); ++row)
        m_index.addTopLevel(m_source->item(row), row, m_isGroup);
    refine();
    announceCount();
}

} // namespace TC
