// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TREESEARCH_H
#define TC_TREESEARCH_H

#include "SearchIndex.h"
#include "SearchQuery.h"

#include <QtCore/QObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>
#include <utility>
#include <vector>

class QStandardItem;
class QTreeView;

namespace TC {

class SearchFilterModel;
class StockTreeModel;

/**
 * The tree widget's find-as-you-type search: the query, the index of the
 * tree's rows, the filter model that the view shows while a search is on,
 * and the view's state from before the search, given back when it ends.
 *
 * The index is built at the first query and dropped when the search ends;
 * while a search is on it follows the model's changes (rows the host adds or
 * removes, a new build). A query that extends the one before is tested only
 * against that one's matches, and the matches of the shorter queries typed
 * on the way are kept, so erasing costs no new test.
 */
class TreeSearch : public QObject
{
    Q_OBJECT

public:
    TreeSearch(QTreeView *view, QObject *parent);
    ~TreeSearch() override;

    /** Sets the query; an empty one (or white space) ends the search. @p source may be null. */
    void setText(const QString &text, StockTreeModel *source);
    QString text() const { return m_text; }
    bool isOn() const { return !m_query.isEmpty(); }
    /** Instrument rows shown by the search (matches and rows under matching groups). */
    int matchCount() const { return m_count; }
    /** The items of those rows, in tree order. */
    std::vector<QStandardItem *> matchingItems() const;
    /** The tree's item that @p shown, an index of the search's model, stands for; null for any other index. */
    QStandardItem *itemOf(const QModelIndex &shown) const;

    /**
     * A build (or clear) has just refilled @p source and put it on the view:
     * show the search on it, and announce the new count once.
     */
    void sourceRefilled(StockTreeModel *source);

    /** Bytes held by the index (0 while no search is on). */
    std::size_t indexBytes() const { return m_index.memoryBytes(); }

Q_SIGNALS:
    void matchCountChanged(int count);

private:
    void start(StockTreeModel *source);
    void stop();
    void refine();
    void showMatches();
    void setViewModel(QAbstractItemModel *model);
    void expand(const std::vector<int> &entries);
    void setCount(int count);
    void announceCount();
    void saveViewState();
    void restoreViewState();
    void forgetHistory();

    void sourceAboutToBeReset();
    void sourceReset();
    void sourceRowsInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent);
    void sourceAboutToChangeRows();
    void sourceDataChanged(const QModelIndex &, const QModelIndex &, const QVector<int> &roles);
    void sourceChangedRows();
    void rebuild();

    QTreeView *m_view;
    SearchIndex::GroupTest m_isGroup;
    QString m_text;
    SearchQuery m_query;
    QPointer<StockTreeModel> m_source;
    SearchIndex m_index;
    SearchFilterModel *m_filter = nullptr;
    std::vector<QMetaObject::Connection> m_connections;
    // Each query typed on the way with its matches, each narrowing the one before.
    std::vector<std::pair<SearchQuery, std::vector<int>>> m_history;
    int m_count = 0;
    int m_announced = 0;
    // Between the model's reset and the end of the build: the count is
    // announced once, when the build is done.
    bool m_refilling = false;

    std::vector<QPersistentModelIndex> m_expanded;
    QPersistentModelIndex m_current;
    int m_scroll = 0;
    int m_horizontalScroll = 0;
};

} // namespace TC

#endif // TC_TREESEARCH_H
