// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeSearch.h"

#include "SearchFilterModel.h"
#include "model/StockTreeModel.h"

#include <QtCore/QEvent>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

#include <algorithm>

namespace TC {

namespace {

// How long one slice of building the index may hold the event loop, and
// how long it waits while the rows are in the middle of a change.
constexpr qint64 kIndexSliceNs = 4 * 1000 * 1000;
constexpr int kIndexRetryMs = 50;

} // namespace

TreeSearch::Hold::Hold(TreeSearch &search)
    : m_search(search)
{
    // Holds nest, so a counter and not a flag: a call of the widget that makes another leaves it
    // above zero until the outer one returns.
    ++m_search.m_holds;
}

TreeSearch::Hold::~Hold()
{
    // The count drops before the call, because announceCount() does nothing while a hold is open.
    if (--m_search.m_holds == 0)
        m_search.announceCount();
}

// Both callbacks look at m_source and m_marketKey when they are called, so the index can be made
// before there is a source; until then no item is a group.
TreeSearch::TreeSearch(QTreeView *view, std::function<QString(const QStandardItem *)> marketKey)
    : m_view(view)
    , m_marketKey(std::move(marketKey))
    , m_index({[this](const QStandardItem *item) { return m_source && m_source->isGroup(item); },
               [this](const QStandardItem *item) { return m_marketKey ? m_marketKey(item) : QString(); }})
{
    // Each slice starts the timer again if another is needed, so building never outlives its need.
    m_indexing.setSingleShot(true);
    connect(&m_indexing, &QTimer::timeout, this, &TreeSearch::indexSlice);
    // Show is watched on the view and Resize on its viewport, hence a filter on both.
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
}

TreeSearch::~TreeSearch()
{
    // Cut here because QObject's destructor would drop them only after this class's members are
    // gone, and the view outside may still signal.
    for (const QMetaObject::Connection &c : m_viewConnections)
        disconnect(c);
}

// --- the source and the view's model ------------------------------------------------

void TreeSearch::setSource(StockTreeModel *source)
{
    // The first source is kept for as long as it lives; a further call changes nothing and
    // connects nothing twice.
    if (m_source || !source)
        return;
    m_source = source;
    m_filter = new SearchFilterModel(source, &m_index, this);
    connect(m_filter, &SearchFilterModel::checkWritten, this, [this](const QModelIndex &index) {
        // The keyboard's toggle of the current row picks it.
        if (m_selection && index == m_selection->currentIndex())
            m_picked = true;
    });
    using Model = QAbstractItemModel;
    // For inserted and removed rows the start only counts here; the handlers of the finished
    // signals take the count down themselves before they do anything else.
    const auto begins = [this] { sourceChangeBegins(); };
    connect(source, &Model::rowsAboutToBeInserted, this, begins);
    connect(source, &Model::rowsInserted, this, &TreeSearch::sourceRowsInserted);
    connect(source, &Model::rowsAboutToBeRemoved, this, &TreeSearch::sourceRowsAboutToBeRemoved);
    connect(source, &Model::rowsRemoved, this, &TreeSearch::sourceRowsRemoved);
    // Moves, column changes and new layouts are not followed row by row: the index is dropped
    // before the change and built anew after it. Rows inserted or removed below the top level end
    // up on the same path.
    const auto aboutToChange = [this] {
        sourceChangeBegins();
        rowsAboutToChange();
    };
    const auto changed = [this] {
        sourceChangeEnds();
        rowsChanged();
    };
    connect(source, &Model::rowsAboutToBeMoved, this, aboutToChange);
    connect(source, &Model::columnsAboutToBeInserted, this, aboutToChange);
    connect(source, &Model::columnsAboutToBeRemoved, this, aboutToChange);
    connect(source, &Model::layoutAboutToBeChanged, this, aboutToChange);
    connect(source, &Model::rowsMoved, this, changed);
    connect(source, &Model::columnsInserted, this, changed);
    connect(source, &Model::columnsRemoved, this, changed);
    connect(source, &Model::layoutChanged, this, changed);
    connect(source, &Model::modelAboutToBeReset, this, [this] {
        sourceChangeBegins();
        sourceAboutToBeReset();
    });
    // Only the count is taken down. Nothing is searched at this point; a refill of the widget's
    // own gets its search from showSource().
    connect(source, &Model::modelReset, this, [this] { sourceChangeEnds(); });
    connect(source, &Model::dataChanged, this, &TreeSearch::sourceDataChanged);
    scheduleIndexing();
}

void TreeSearch::showSource()
{
    m_refilling = false;
    if (!m_source)
        return;
    if (!isOn()) {
        setViewModel(m_source);
        scheduleIndexing();
        return;
    }
    const OwnChange own(*this);
    ensureIndex();
    // A query may have been set before there was a model to search. The view then has to show the
    // tree's model first, since begin() saves the state of the tree and not of the filter.
    if (!showsFilter()) {
        setViewModel(m_source);
        begin();
    }
    // With no level left, refine() tests the whole index, as it must for rows that have just been
    // filled in.
    m_history.clear();
    refine();
    showMatches();
}

bool TreeSearch::showsFilter() const
{
    // Not the same as isOn(): a query set before the source exists is on, yet the view does not
    // show the filter.
    return m_filter && m_view->model() == m_filter;
}

void TreeSearch::setViewModel(QAbstractItemModel *model)
{
    if (!model || m_view->model() == model)
        return;
    const OwnChange own(*this);
    // The selection model the view makes for its first model is adopted and carried along through
    // each later switch.
    if (!m_selection) {
        m_view->setModel(model);
        m_selection = m_view->selectionModel();
        connect(m_selection, &QItemSelectionModel::currentChanged, this, &TreeSearch::selectionActivity);
        connect(m_selection, &QItemSelectionModel::selectionChanged, this, &TreeSearch::selectionActivity);
    } else {
        // The rows of the old model leave the selection model first: it
        // keeps its indexes as they are when given another model. Quietly:
        // no receiver runs while the view is between models.
        m_selection->reset();
        // The order matters: the view makes a selection model of its own in setModel(), and it
        // accepts ours only when ours is already on the same model as the view.
        m_view->setModel(model);
        m_selection->setModel(model);
        m_view->setSelectionModel(m_selection);
    }
    // The view and its header make a selection model for every model and
    // never delete the ones they drop.
    const QList<QItemSelectionModel *> made = m_view->findChildren<QItemSelectionModel *>();
    // The search is recursive, so it reaches those below the header too, and the list is a copy
    // that deleting does not disturb.
    for (QItemSelectionModel *selection : made) {
        if (selection != m_selection)
            delete selection;
    }
}

void TreeSearch::selectionActivity()
{
    // A change counts as the user's pick only while the filter is shown and no OwnChange is alive;
    // without that guard the best match made current by the search would pass for a pick.
    if (m_ownChanges == 0 && showsFilter())
        m_picked = true;
}

void TreeSearch::begin()
{
    // Has to run while the view still shows the tree's model and after ensureIndex(), because
    // saveView() finds the rows to ask about through the index.
    saveView();
    m_picked = false;
    m_viewConnections = {
        connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &TreeSearch::revealNearViewport),
        connect(m_view, &QTreeView::expanded, this, &TreeSearch::revealNearViewport),
        connect(m_view, &QTreeView::collapsed, this, &TreeSearch::revealNearViewport),
    };
}

void TreeSearch::end()
{
    // These connections last only as long as a search, so scrolling or expanding the plain tree
    // costs nothing here.
    for (const QMetaObject::Connection &c : m_viewConnections)
        disconnect(c);
    m_viewConnections.clear();
    if (showsFilter()) {
        // What the user picked, in the tree's model's terms.
        QPersistentModelIndex current;
        // Translated before the model is switched: the selection model is reset on the way, and
        // the filter's indexes mean nothing in the tree. Persistent indexes hold the rows until
        // they are used below.
        std::vector<QPersistentModelIndex> selected;
        if (m_picked && m_selection) {
            if (QStandardItem *item = m_filter->itemAt(m_selection->currentIndex()))
                current = item->index();
            const QModelIndexList rows = m_selection->selectedIndexes();
            for (const QModelIndex &row : rows) {
                if (QStandardItem *item = m_filter->itemAt(row))
                    selected.emplace_back(item->index());
            }
        }
        const OwnChange own(*this);
        setViewModel(m_source);
        // The old expansion comes back in either case; a pick only adds the parents needed to make
        // it visible.
        for (const QPersistentModelIndex &index : m_expanded) {
            if (index.isValid())
                m_view->expand(index);
        }
        if (current.isValid() || !selected.empty()) {
            // Kept where it is, shown in the tree.
            QItemSelection selection;
            for (const QPersistentModelIndex &row : selected) {
                for (QModelIndex above = row.parent(); above.isValid(); above = above.parent())
                    m_view->expand(above);
                selection.select(row, row);
            }
            for (QModelIndex above = current.parent(); above.isValid(); above = above.parent())
                m_view->expand(above);
            // The selection is set first and the current row after it with NoUpdate, so making the
            // row current does not alter what was just selected.
            m_selection->select(selection, QItemSelectionModel::ClearAndSelect);
            if (current.isValid()) {
                m_selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
                m_view->scrollTo(current);
            }
        } else {
            giveBackView();
        }
    }
    // Emptied only after the view has left the filter, so the view does not have to follow the
    // rows going away.
    if (m_filter)
        m_filter->showNothing();
    m_history.clear();
    m_best = -1;
    m_picked = false;
    m_expanded.clear();
    m_current = QPersistentModelIndex();
    m_selected.clear();
}

void TreeSearch::saveView()
{
    m_expanded.clear();
    // The index lists the candidates, which spares a walk over the whole tree. An entry can
    // outlive its row, so the item is touched only after isAlive().
    for (int id : m_index.parents()) {
        if (!m_index.isAlive(id))
            continue;
        const QModelIndex index = m_index.entry(id).item->index();
        if (m_view->isExpanded(index))
            m_expanded.emplace_back(index);
    }
    // Both are held through persistent indexes, so they follow rows that the host adds or removes
    // while the search runs.
    m_current = m_selection ? QPersistentModelIndex(m_selection->currentIndex()) : QPersistentModelIndex();
    m_selected = m_selection ? m_selection->selection() : QItemSelection();
    m_scroll = m_view->verticalScrollBar()->value();
    m_horizontalScroll = m_view->horizontalScrollBar()->value();
}

void TreeSearch::giveBackView()
{
    if (!m_selected.isEmpty())
        m_selection->select(m_selected, QItemSelectionModel::ClearAndSelect);
    if (m_current.isValid())
        m_selection->setCurrentIndex(m_current, QItemSelectionModel::NoUpdate);
    // The layout is forced before the scroll bars are set: their ranges come from it, and a value
    // beyond a stale range would be cut down to that range.
    m_view->doItemsLayout();
    m_view->verticalScrollBar()->setValue(m_scroll);
    m_view->horizontalScrollBar()->setValue(m_horizontalScroll);
}

// --- the index ---------------------------------------------------------------------

void TreeSearch::ensureIndex()
{
    if (m_source && !m_index.isComplete()) {
        // Built to the end in one go, without the time limit of a slice, since the caller needs
        // every entry now; a slice still waiting has nothing left to do.
        m_index.build(*m_source, -1);
        m_indexing.stop();
    }
}

void TreeSearch::scheduleIndexing()
{
    // Built while the user looks at the tree, before the first key.
    if (!m_source || m_index.isComplete() || !m_view->isVisible() || m_indexing.isActive())
        return;
    // Zero delay lets pending events go first. A hidden view is skipped above and comes back here
    // through its Show event.
    m_indexing.start(0);
}

void TreeSearch::indexSlice()
{
    if (!m_source || m_index.isComplete())
        return;
    // An event loop run from inside a change of rows (a host's dialog): later.
    if (m_sourceChanging > 0)
        m_indexing.start(kIndexRetryMs);
    else if (!m_index.build(*m_source, kIndexSliceNs))
        m_indexing.start(0);
}

void TreeSearch::dropIndex()
{
    // What the filter shows lives in the index: it goes first.
    if (m_filter)
        m_filter->showNothing();
    // The levels in m_history and m_best refer to entries of this index by number, so they must
    // not survive it. The count is left alone; a caller that does not search again has to set it.
    m_index.invalidate();
    m_history.clear();
    m_best = -1;
}

// --- queries -------------------------------------------------------------------------

void TreeSearch::setText(const QString &text)
{
    // Lives until the function returns, so the count is announced once, after the view is in its
    // final state.
    const Hold hold(*this);
    m_text = text;
    SearchQuery query(text);
    if (query.isEmpty()) {
        // Read before m_query is replaced, since isOn() looks at m_query.
        const bool wasOn = isOn();
        m_query = query;
        if (wasOn)
            end();
        setCount(0);
        return;
    }
    // When the folded text is unchanged and already shown, nothing is redone, and a row the user
    // picked stays picked.
    const bool same = isOn() && query.folded() == m_query.folded();
    m_query = query;
    if (!m_source || (same && showsFilter()))
        return; // shown once a build makes a model
    const OwnChange own(*this);
    ensureIndex();
    if (!showsFilter())
        begin();
    refine();
    showMatches();
}

const std::vector<SearchIndex::Match> &TreeSearch::matches() const
{
    // The caller gets a reference into the last level. It is good only until m_history changes, so
    // code that clears the history copies the matches first.
    static const std::vector<SearchIndex::Match> none;
    return m_history.empty() ? none : m_history.back().matches;
}

void TreeSearch::refine()
{
    // Levels that the new query does not narrow are dropped from the end. After typing a, ab, abc
    // and erasing to ab, the level of abc goes and that of ab is found again below with its
    // matches, so nothing is tested.
    while (!m_history.empty() && !m_query.narrows(m_history.back().query))
        m_history.pop_back();
    if (!m_history.empty() && m_history.back().query.folded() == m_query.folded())
        return;
    std::vector<int> among;
    if (!m_history.empty()) {
        // The wider query's matches; and every group when a short spelling
        // grew long enough to find groups by their names.
        const std::vector<SearchIndex::Match> &wider = m_history.back().matches;
        among.reserve(wider.size());
        if (m_query.narrowsGroups(m_history.back().query)) {
            for (const SearchIndex::Match &m : wider)
                among.push_back(m.entry);
        } else {
            // Merges two lists in ascending entry order without duplicates. With groups 0, 4, 9
            // and wider matches 2, 4, 7, the loop yields 0, 2, 4, 7 and the insert after it adds
            // 9. The matches must stay in this order, as sourceDataChanged() searches them by
            // halves.
            const std::vector<int> &groups = m_index.groups();
            size_t g = 0;
            for (const SearchIndex::Match &m : wider) {
                for (; g < groups.size() && groups[g] < m.entry; ++g)
                    among.push_back(groups[g]);
                if (g < groups.size() && groups[g] == m.entry)
                    ++g;
                among.push_back(m.entry);
            }
            among.insert(among.end(), groups.begin() + std::ptrdiff_t(g), groups.end());
        }
    }
    std::vector<SearchIndex::Match> matched;
    const SearchIndex::Found found = m_index.match(m_query, m_history.empty() ? nullptr : &among, matched);
    // Pushed even when nothing matched, so that a longer query after it has an empty list to test
    // instead of the whole index.
    m_history.push_back({m_query, std::move(matched), found});
}

void TreeSearch::requery()
{
    // The rows or their texts have changed, so the matches of every level are out of date, not
    // only those of the last.
    m_history.clear();
    refine();
    showMatches();
}

void TreeSearch::takeFound()
{
    const SearchIndex::Found found = m_history.empty() ? SearchIndex::Found() : m_history.back().found;
    m_best = found.best;
    setCount(found.instruments);
}

void TreeSearch::showMatches()
{
    // Data first, view second: the count and best match are taken, the filter is filled, and only
    // then does the view get it. afterShow() comes last because it sets rows of the filter as
    // current, which needs the selection model to be on it. On later queries setViewModel() finds
    // nothing to do.
    takeFound();
    m_filter->setRowsPerStep(rowsPerStep());
    m_filter->show(m_query, matches(), m_best);
    setViewModel(m_filter);
    afterShow();
}

void TreeSearch::afterShow()
{
    expandShown(m_filter->rowsToExpand());
    const QModelIndex best = m_filter->indexOfEntry(m_best);
    if (m_selection) {
        m_selection->setCurrentIndex(best, QItemSelectionModel::NoUpdate);
        if (best.isValid())
            m_view->scrollTo(best);
    }
    // A new result starts without a pick, so a row chosen under the former query no longer decides
    // what end() shows.
    m_picked = false;
    revealNearViewport();
}

void TreeSearch::expandShown(const std::vector<QModelIndex> &rows)
{
    // Expanding a row signals revealNearViewport(); the flag keeps it out until all rows are
    // expanded. The former value is put back, so a caller already revealing stays guarded.
    const bool revealing = m_revealing;
    m_revealing = true;
    for (const QModelIndex &row : rows)
        m_view->expand(row);
    m_revealing = revealing;
}

int TreeSearch::rowsPerStep() const
{
    // A screen's worth: the view lays out what it shows, and asks for more
    // a screen before it needs them.
    const int rowHeight = std::max(1, m_view->fontMetrics().height());
    // A viewport 600 high with text 15 high gives 600 / 15 + 8 = 48 rows; one 200 high gives 21,
    // raised to 32.
    return std::max(32, m_view->viewport()->height() / rowHeight + 8);
}

void TreeSearch::revealNearViewport()
{
    // Showing more rows can move the scroll bar and expands holders, both of which signal this
    // method again; the flag stops that recursion.
    if (m_revealing || !showsFilter())
        return;
    m_revealing = true;
    const OwnChange own(*this);
    const int height = m_view->viewport()->height();
    // A parent's last shown row in the viewport, or less than a screen below
    // it, shows more: scrolling down meets rows it has not shown yet before
    // it meets the rows after them. One above the viewport waits until the
    // user comes back to it, so that nothing moves where the user looks.
    for (int round = 0; round < 64; ++round) {
        // Each round shows more below one edge at most and then asks for the edges afresh. It ends
        // when no edge is near, or after 64 rounds, which bounds the work of a single call.
        bool revealed = false;
        for (const QModelIndex &edge : m_filter->revealEdges()) {
            const QRect rect = m_view->visualRect(edge);
            // An empty rectangle means the row is not laid out, for example under a collapsed
            // parent. In a viewport 500 high, an edge whose top is at 900 still counts and one at
            // 1001 does not.
            if (rect.isEmpty() || rect.bottom() < 0 || rect.top() > 2 * height)
                continue;
            for (const QModelIndex &holder : m_filter->revealMore(edge.parent(), rowsPerStep()))
                m_view->expand(holder);
            revealed = true;
            break; // the edges moved: taken again
        }
        if (!revealed)
            break;
    }
    m_revealing = false;
}

bool TreeSearch::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees a resize before the viewport handles it, so revealing is queued and measures
    // the new size. The event itself is passed on.
    if (watched == m_view && event->type() == QEvent::Show)
        scheduleIndexing();
    else if (watched == m_view->viewport() && event->type() == QEvent::Resize && showsFilter())
        QMetaObject::invokeMethod(this, &TreeSearch::revealNearViewport, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

// --- what the search found ---------------------------------------------------------------

std::vector<QStandardItem *> TreeSearch::matchingItems() const
{
    std::vector<QStandardItem *> items;
    for (const SearchIndex::Match &m : matches()) {
        const SearchIndex::Entry &e = m_index.entry(m.entry);
        if (e.item && !e.group)
            items.push_back(e.item);
    }
    return items;
}

std::vector<QStandardItem *> TreeSearch::rankedItems(int maximum) const
{
    // The sort key holds the match's order in the upper 32 bits and the top-level row in the
    // lower, so the row only decides between equal orders: order 2 in row 5 comes before order 3
    // in row 0. Entries under the same top-level row fall back to the entry number.
    std::vector<std::pair<quint64, int>> ranked;
    for (const SearchIndex::Match &m : matches()) {
        const SearchIndex::Entry &e = m_index.entry(m.entry);
        if (e.item && !e.group)
            ranked.push_back(
                {quint64(SearchIndex::orderOf(m.key)) << 32 | quint32(m_index.topLevelRowOf(m.entry)), m.entry});
    }
    const size_t wanted = maximum < 0 ? ranked.size() : std::min(ranked.size(), size_t(maximum));
    // Only the wanted front is put in order, which is cheaper than a full sort when a few of many
    // matches are asked for.
    std::partial_sort(ranked.begin(), ranked.begin() + std::ptrdiff_t(wanted), ranked.end());
    std::vector<QStandardItem *> items;
    items.reserve(wanted);
    for (size_t i = 0; i < wanted; ++i)
        items.push_back(m_index.entry(ranked[i].second).item);
    return items;
}

QStandardItem *TreeSearch::itemOf(const QModelIndex &shown) const
{
    return m_filter && shown.model() == m_filter ? m_filter->itemAt(shown) : nullptr;
}

QStandardItem *TreeSearch::currentItem() const
{
    if (!m_selection)
        return nullptr;
    const QModelIndex current = m_selection->currentIndex();
    if (!current.isValid())
        return nullptr;
    // The current index belongs to whichever model the view shows. A valid index has a model, so a
    // filter that does not exist yet cannot compare equal.
    if (current.model() == m_filter)
        return m_filter->itemAt(current);
    if (m_source && current.model() == m_source)
        return m_source->itemFromIndex(current);
    return nullptr;
}

std::size_t TreeSearch::memoryBytes() const
{
    size_t bytes = m_index.memoryBytes() + (m_filter ? m_filter->memoryBytes() : 0);
    for (const Level &level : m_history)
        bytes += level.matches.capacity() * sizeof(SearchIndex::Match);
    return bytes;
}

// --- the count ---------------------------------------------------------------------------

void TreeSearch::setCount(int count)
{
    m_count = count;
}

void TreeSearch::announceCount()
{
    if (m_holds > 0)
        return;
    // A receiver might read the tree, which is halfway through a change now; the announcement is
    // posted, and posted again if the change is still open by then.
    if (m_sourceChanging > 0) {
        queueAnnouncement();
        return;
    }
    // Compared with the last announced value, so a count that goes from 5 to 0 and back to 5
    // within one call is not announced.
    if (m_count == m_announced)
        return;
    // Stored before the signal, so a receiver that sets another text from its slot is compared
    // with the right value.
    m_announced = m_count;
    Q_EMIT matchCountChanged(m_count);
}

void TreeSearch::queueAnnouncement()
{
    // A widget's call announces when it returns.
    if (m_holds > 0 || m_announcementQueued)
        return;
    // Several changes in one turn of the event loop share one posted call.
    m_announcementQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, or announceCount() could not post itself again while rows are
            // changing.
            m_announcementQueued = false;
            announceCount();
        },
        Qt::QueuedConnection);
}

// --- following the model -------------------------------------------------------------------

void TreeSearch::sourceChangeBegins()
{
    ++m_sourceChanging;
}

void TreeSearch::sourceChangeEnds()
{
    // Stops at zero, so an end without its beginning cannot make a later change look finished.
    if (m_sourceChanging > 0)
        --m_sourceChanging;
}

void TreeSearch::sourceAboutToBeReset()
{
    // A build or clear: the rows go, and what the view showed before the
    // search with them. A reset of the widget's own is searched when its
    // call is done with the rows (showSource()).
    m_refilling = m_holds > 0;
    const OwnChange own(*this);
    dropIndex();
    setCount(0);
    // The saved view refers to rows that are about to go. Emptied, it leaves a later end() with
    // nothing to restore but a scroll position at the top.
    m_expanded.clear();
    m_current = QPersistentModelIndex();
    m_selected.clear();
    m_scroll = 0;
    m_horizontalScroll = 0;
    if (!m_refilling)
        scheduleIndexing();
}

void TreeSearch::sourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    sourceChangeEnds();
    // Rows below the top level are not added one by one; the whole index is built again.
    if (parent.isValid()) {
        rowsChanged();
        return;
    }
    const bool wasComplete = m_index.isComplete();
    // With no search shown there is nothing to test: the index follows the rows, and the timer
    // finishes it if it is not complete.
    if (m_refilling || !isOn() || !showsFilter()) {
        m_index.topLevelInserted(*m_source, first, last);
        scheduleIndexing();
        return;
    }
    const OwnChange own(*this);
    if (!wasComplete) {
        ensureIndex();
        requery();
        queueAnnouncement();
        return;
    }
    // Rows appended at the top (rows the host adds): indexed and tested on
    // their own; the shorter queries' matches are forgotten.
    const int before = m_index.size();
    // New entries are numbered from the old size on: with 100 entries before and 104 after, 100 to
    // 103 are fresh and the only ones tested.
    m_index.topLevelInserted(*m_source, first, last);
    std::vector<int> fresh;
    for (int id = before; id < m_index.size(); ++id)
        fresh.push_back(id);
    std::vector<SearchIndex::Match> found;
    m_index.match(m_query, &fresh, found);
    // The matches are copied before the history is cleared. Fresh numbers are higher than the old
    // ones, so appending keeps the ascending order.
    Level current{m_query, matches(), {}};
    current.matches.insert(current.matches.end(), found.begin(), found.end());
    current.found = m_index.summarize(current.matches);
    m_history.clear();
    m_history.push_back(std::move(current));
    // The current row stays where it is.
    const int best = m_best;
    // Takes the new count, but also a new best match; the line after it restores the former one
    // while its row lives, so a better row among the added ones does not pull the view away.
    takeFound();
    m_best = best >= 0 && m_index.isAlive(best) ? best : m_best;
    m_filter->topLevelInserted(first, last, found);
    expandShown(m_filter->rowsToExpand());
    queueAnnouncement();
}

void TreeSearch::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    sourceChangeBegins();
    if (parent.isValid()) {
        rowsAboutToChange();
        return;
    }
    const OwnChange own(*this);
    // The filter goes first, while the index still has the entries of these rows; after the next
    // step they are no longer alive.
    if (m_index.isComplete() && showsFilter())
        m_filter->topLevelAboutToBeRemoved(first, last);
    m_index.topLevelAboutToBeRemoved(first, last);
    if (!isOn() || !m_index.isComplete())
        return;
    // The matches of the rows that go leave the count.
    Level current{m_query, {}, {}};
    // Removing rows cannot create matches, so the ones that remain are filtered and no row is
    // tested again.
    for (const SearchIndex::Match &m : matches()) {
        if (m_index.isAlive(m.entry))
            current.matches.push_back(m);
    }
    current.found = m_index.summarize(current.matches);
    m_history.clear();
    m_history.push_back(std::move(current));
    const int best = m_best;
    takeFound();
    // If the best match itself goes, the one takeFound() chose from the remaining matches stands.
    if (best >= 0 && m_index.isAlive(best))
        m_best = best;
    queueAnnouncement();
}

void TreeSearch::sourceRowsRemoved(const QModelIndex &parent)
{
    sourceChangeEnds();
    if (parent.isValid()) {
        rowsChanged();
        return;
    }
    if (m_filter) {
        const OwnChange own(*this);
        m_filter->topLevelRemoved();
    }
    // Compaction means a fresh build with new entry numbers, so a search that is shown has to be
    // run again in full. During a refill this is left to showSource().
    if (m_index.wantsCompaction() && !m_refilling) {
        const OwnChange own(*this);
        dropIndex();
        if (isOn() && showsFilter()) {
            ensureIndex();
            requery();
        }
    }
    scheduleIndexing();
}

void TreeSearch::rowsAboutToChange()
{
    // Rows move, or go below the top level: nothing is shown from the
    // index until it is built again.
    const OwnChange own(*this);
    dropIndex();
}

void TreeSearch::rowsChanged()
{
    const OwnChange own(*this);
    // A half-built index is dropped as well. After an insertion below the top level it is still
    // there, because the beginning of that change was only counted.
    if (m_index.isComplete() || m_index.size() > 0)
        dropIndex();
    if (!m_refilling && isOn() && showsFilter()) {
        ensureIndex();
        requery();
        queueAnnouncement();
        return;
    }
    scheduleIndexing();
}

void TreeSearch::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QVector<int> &roles)
{
    // Check states change all the time and are read from the items; a new
    // text is indexed, and searched if it may change what matches.
    if (!topLeft.isValid() || !m_index.isComplete() || (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)))
        return;
    const QModelIndex parent = topLeft.parent();
    bool retest = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const int id = m_index.textChanged(m_source->itemFromIndex(m_source->index(row, 0, parent)));
        if (id < 0 || !isOn())
            continue;
        const std::vector<SearchIndex::Match> &now = matches();
        // Finds the entry by halves, relying on the matches being in ascending entry order.
        const auto at = std::lower_bound(now.begin(), now.end(), id,
                                         [](const SearchIndex::Match &m, int entry) { return m.entry < entry; });
        const bool was = at != now.end() && at->entry == id;
        const quint32 key = m_index.matchKey(m_query, id);
        // Three cases call for a new search: the row starts to match, stops matching, or matches
        // with another key and so may rank differently. A row that matched neither before nor now
        // changes nothing.
        if (was != (key != SearchIndex::kNoMatch) || (was && at->key != key))
            retest = true;
    }
    // One search for the whole range, however many of its rows changed.
    if (retest && showsFilter()) {
        const OwnChange own(*this);
        requery();
        queueAnnouncement();
    }
}

} // namespace TC
