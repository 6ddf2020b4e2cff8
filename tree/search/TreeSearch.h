// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TREESEARCH_H
#define TC_TREESEARCH_H

#include "SearchIndex.h"
#include "SearchQuery.h"

#include <QtCore/QItemSelection>
#include <QtCore/QObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <functional>
#include <vector>

class QItemSelectionModel;
class QStandardItem;
class QTreeView;

namespace TC {

class SearchFilterModel;
class StockTreeModel;

/**
 * The tree widget's find-as-you-type search, and the one place that sets
 * the view's model.
 *
 * The view keeps one selection model for its life: it follows the model the
 * view shows (the tree's, or the search's filter while a search is on), so a
 * host's pointer to it and its connections stay good.
 *
 * The index (SearchIndex) is kept as long as the tree's rows are: built a
 * slice at a time from the event loop once the view is shown after a build,
 * or at once when a query comes first, and following the rows the host adds
 * or removes at the top level. A query that narrows the one before is tested
 * only against that one's matches, and the matches of the shorter queries
 * typed on the way are kept, so erasing costs no new test.
 *
 * After each query the best match (rank, then the shorter name, then the
 * tree's order; an instrument before a group) is the view's current row,
 * scrolled to. When the search ends, a row the user made current or
 * selected during it stays so, shown in the tree; with nothing picked, the
 * view is given back as it was (expansion, current row, selection, scroll).
 *
 * The match count is announced only when the tree is consistent again: when
 * the widget's call that changed it returns (Hold), or, for changes the host
 * makes to the model directly, from the event loop.
 */
class TreeSearch : public QObject
{
    Q_OBJECT

public:
    /** @p marketKey answers SearchIndex::RowFacts::marketKey. */
    TreeSearch(QTreeView *view, std::function<QString(const QStandardItem *)> marketKey);
    ~TreeSearch() override;

    /** Holds the count's announcement while a call of the widget runs; the outermost announces it. */
    class Hold
    {
    public:
        explicit Hold(TreeSearch &search);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        TreeSearch &m_search;
    };

    /** The tree's model, made once: the search follows its rows from now on. */
    void setSource(StockTreeModel *source);
    /** The tree's model was filled (or emptied): the view shows it, or the search on it. */
    void showSource();

    /** Sets the query; an empty one (or white space) ends the search. */
    void setText(const QString &text);
    QString text() const { return m_text; }
    bool isOn() const { return !m_query.isEmpty(); }
    /** Instrument rows (not groups) that match by themselves. */
    int matchCount() const { return m_count; }
    /** The items of those rows. */
    std::vector<QStandardItem *> matchingItems() const;
    /** The same, best first, at most @p maximum (-1: all). */
    std::vector<QStandardItem *> rankedItems(int maximum) const;
    /** The view's current row as an item of the tree's model, or null. */
    QStandardItem *currentItem() const;
    /** The tree's item that @p shown, an index of the search's model, stands for; null for any other index. */
    QStandardItem *itemOf(const QModelIndex &shown) const;

    /** Bytes held by the index and by what the search shows. */
    std::size_t memoryBytes() const;

Q_SIGNALS:
    void matchCountChanged(int count);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Level
    {
        SearchQuery query;
        std::vector<SearchIndex::Match> matches;
        SearchIndex::Found found;
    };
    // Sets inside it are the search's own, not the user's picks.
    struct OwnChange
    {
        explicit OwnChange(TreeSearch &search)
            : search(search)
        {
            ++search.m_ownChanges;
        }
        ~OwnChange() { --search.m_ownChanges; }
        TreeSearch &search;
    };

    void setViewModel(QAbstractItemModel *model);
    bool showsFilter() const;
    void begin();
    void end();
    void saveView();
    void giveBackView();

    void ensureIndex();
    void scheduleIndexing();
    void indexSlice();
    void dropIndex();

    void refine();
    void requery();
    void showMatches();
    void takeFound();
    void afterShow();
    void expandShown(const std::vector<QModelIndex> &rows);
    void revealNearViewport();
    int rowsPerStep() const;
    const std::vector<SearchIndex::Match> &matches() const;

    void setCount(int count);
    void announceCount();
    void queueAnnouncement();

    void sourceChangeBegins();
    void sourceChangeEnds();
    void sourceAboutToBeReset();
    void sourceRowsInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent);
    void rowsAboutToChange();
    void rowsChanged();
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void selectionActivity();

    QTreeView *m_view;
    std::function<QString(const QStandardItem *)> m_marketKey;
    QPointer<StockTreeModel> m_source;
    SearchIndex m_index;
    SearchFilterModel *m_filter = nullptr; // child of this, made with the source
    // The view's selection model, the first the view made; never replaced.
    QPointer<QItemSelectionModel> m_selection;
    QTimer m_indexing;

    QString m_text;
    SearchQuery m_query;
    // Each query typed on the way with its matches, each narrowing the one before.
    std::vector<Level> m_history;
    int m_best = -1; // entry of the best match
    int m_count = 0;
    int m_announced = 0;

    int m_holds = 0; // calls of the widget that have not returned
    int m_sourceChanging = 0; // row changes of the source begun and not ended
    bool m_announcementQueued = false;
    // Between a reset that a call of the widget makes and its showSource():
    // a build, whose rows are searched once it is done.
    bool m_refilling = false;

    // The user's pick during a search, and the view from before it.
    int m_ownChanges = 0;
    bool m_picked = false;
    bool m_revealing = false;
    std::vector<QPersistentModelIndex> m_expanded;
    QPersistentModelIndex m_current;
    QItemSelection m_selected;
    int m_scroll = 0;
    int m_horizontalScroll = 0;
    std::vector<QMetaObject::Connection> m_viewConnections;
};

} // namespace TC

#endif // TC_TREESEARCH_H
