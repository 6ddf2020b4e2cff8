// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "SearchIndex.h"

#include "SearchQuery.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QStandardItemModel>

#include <algorithm>
#include <thread>
#include <utility>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace TC {

namespace {

// Rows indexed between two looks at the clock.
constexpr int kRowsPerLook = 512;

// A pass over fewer rows than this per worker is not shared out: starting
// a thread would cost more than it saves.
constexpr int kRowsPerWorker = 32768;
constexpr int kMostWorkers = 8;

// The cores this process may run on (its affinity, where the system says).
int availableCores()
{
#ifdef Q_OS_LINUX
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, int(std::thread::hardware_concurrency()));
}

} // namespace

SearchIndex::SearchIndex(RowFacts facts)
    : m_facts(std::move(facts))
{}

void SearchIndex::invalidate()
{
    m_rowsHint = m_entries.size();
    m_textHint = m_text.size();
    m_entries = std::vector<Entry>();
    m_signatures = std::vector<quint64>();
    m_text = std::u16string();
    m_deadText = 0;
    m_markets.assign(1, std::u16string());
    m_topLevel = std::vector<int>();
    m_groups = std::vector<int>();
    m_parents = std::vector<int>();
    m_dead = 0;
    m_nextTop = 0;
    m_path = std::vector<Step>();
    m_runBuffers = std::vector<std::vector<Match>>();
    m_complete = false;
    m_inTreeOrder = true;
}

quint16 SearchIndex::marketId(const QString &key)
{
    const std::u16string wanted(reinterpret_cast<const char16_t *>(key.utf16()), size_t(key.size()));
    for (size_t i = 1; i < m_markets.size(); ++i) {
        if (m_markets[i] == wanted)
            return quint16(i);
    }
    if (m_markets.size() > 0xFFFF)
        return 0;
    m_markets.push_back(wanted);
    return quint16(m_markets.size() - 1);
}

void SearchIndex::setText(int id, const QString &text)
{
    Entry &e = m_entries[size_t(id)];
    // A text longer than an entry can tell is searched in its first part.
    const int length = std::min(int(text.size()), 0xFFFF);
    e.text = quint32(m_text.size());
    e.length = quint16(length);
    const int nameStart = SearchQuery::nameStart(text);
    e.nameStart = quint16(nameStart <= length ? nameStart : 0);
    appendFolded(length == int(text.size()) ? text : text.left(length), m_text);
    m_signatures[size_t(id)] = SearchQuery::rowSignature(this->text(id));
}

int SearchIndex::add(QStandardItem *item, int parent, int row, quint16 parentMarket)
{
    const int id = size();
    const bool group = m_facts.isGroup(item);
    quint16 market = parentMarket;
    if (parent < 0 || group) {
        const QString key = m_facts.marketKey(item);
        if (!key.isEmpty())
            market = marketId(key);
    }
    m_entries.push_back({item, parent, row, id + 1, 0, 0, 0, market, group});
    m_signatures.push_back(0);
    setText(id, item->text());
    if (group)
        m_groups.push_back(id);
    return id;
}

bool SearchIndex::build(const QStandardItemModel &model, qint64 budgetNs)
{
    if (m_complete)
        return true;
    if (m_entries.empty()) {
        m_entries.reserve(m_rowsHint);
        m_signatures.reserve(m_rowsHint);
        m_text.reserve(m_textHint);
        m_rowsHint = 0;
        m_textHint = 0;
    }
    QElapsedTimer clock;
    clock.start();
    int sinceLook = 0;
    for (;;) {
        if (budgetNs >= 0 && ++sinceLook >= kRowsPerLook) {
            sinceLook = 0;
            if (clock.nsecsElapsed() >= budgetNs)
                return false;
        }
        if (m_path.empty()) {
            if (m_nextTop >= model.rowCount()) {
                m_complete = true;
                // A smaller tree than the one before gives back what was reserved.
                if (m_entries.capacity() > m_entries.size() + m_entries.size() / 4 + 1024) {
                    m_entries.shrink_to_fit();
                    m_signatures.shrink_to_fit();
                    m_text.shrink_to_fit();
                }
                return true;
            }
            const int row = m_nextTop++;
            QStandardItem *top = model.item(row);
            m_topLevel.push_back(-1);
            if (!top)
                continue;
            const int id = add(top, -1, row, 0);
            m_topLevel.back() = id;
            if (top->rowCount() > 0) {
                m_parents.push_back(id);
                m_path.push_back({top, id, 0});
            }
            continue;
        }
        Step &step = m_path.back();
        if (step.next >= step.item->rowCount()) {
            m_entries[size_t(step.entry)].end = size();
            m_path.pop_back();
            continue;
        }
        const int row = step.next++;
        QStandardItem *child = step.item->child(row);
        if (!child)
            continue;
        const int parent = step.entry;
        const int id = add(child, parent, row, m_entries[size_t(parent)].market);
        if (child->rowCount() > 0) {
            m_parents.push_back(id);
            m_path.push_back({child, id, 0});
        }
    }
}

void SearchIndex::indexSubtree(QStandardItem *top, int row)
{
    // The same walk as build(), to the end, for one top-level row.
    const int first = add(top, -1, row, 0);
    m_topLevel[size_t(row)] = first;
    std::vector<Step> path;
    if (top->rowCount() > 0) {
        m_parents.push_back(first);
        path.push_back({top, first, 0});
    }
    while (!path.empty()) {
        Step &step = path.back();
        if (step.next >= step.item->rowCount()) {
            m_entries[size_t(step.entry)].end = size();
            path.pop_back();
            continue;
        }
        const int childRow = step.next++;
        QStandardItem *child = step.item->child(childRow);
        if (!child)
            continue;
        const int parent = step.entry;
        const int id = add(child, parent, childRow, m_entries[size_t(parent)].market);
        if (child->rowCount() > 0) {
            m_parents.push_back(id);
            path.push_back({child, id, 0});
        }
    }
}

void SearchIndex::topLevelInserted(const QStandardItemModel &model, int first, int last)
{
    if (!m_complete) {
        // Rows the walk has not reached yet are taken when it gets there
        // (a build appends its markets one after another).
        if (first < m_nextTop)
            invalidate();
        return;
    }
    if (first < topLevelCount())
        m_inTreeOrder = false;
    const int count = last - first + 1;
    m_topLevel.insert(m_topLevel.begin() + first, size_t(count), -1);
    for (int row = first; row <= last; ++row) {
        if (QStandardItem *top = model.item(row))
            indexSubtree(top, row);
    }
    for (size_t row = size_t(last) + 1; row < m_topLevel.size(); ++row) {
        if (m_topLevel[row] >= 0)
            m_entries[size_t(m_topLevel[row])].row = int(row);
    }
    m_nextTop = topLevelCount();
}

void SearchIndex::topLevelAboutToBeRemoved(int first, int last)
{
    if (!m_complete) {
        if (first < m_nextTop)
            invalidate();
        return;
    }
    for (int row = first; row <= last && row < topLevelCount(); ++row) {
        const int top = m_topLevel[size_t(row)];
        if (top < 0)
            continue;
        for (int id = top; id < m_entries[size_t(top)].end; ++id) {
            Entry &e = m_entries[size_t(id)];
            if (!e.item)
                continue;
            e.item = nullptr;
            m_deadText += e.length;
            ++m_dead;
        }
    }
    const int end = std::min(last + 1, topLevelCount());
    if (first >= end)
        return;
    m_topLevel.erase(m_topLevel.begin() + first, m_topLevel.begin() + end);
    for (size_t row = size_t(first); row < m_topLevel.size(); ++row) {
        if (m_topLevel[row] >= 0)
            m_entries[size_t(m_topLevel[row])].row = int(row);
    }
    m_nextTop = topLevelCount();
    if (m_deadText > m_text.size() / 2 && m_deadText > 4096)
        compactText();
}

bool SearchIndex::wantsCompaction() const
{
    return m_dead > 4096 && m_dead > size() / 2;
}

int SearchIndex::textChanged(const QStandardItem *item)
{
    const int id = entryOf(item);
    if (id < 0)
        return -1;
    m_deadText += m_entries[size_t(id)].length;
    setText(id, item->text());
    if (m_deadText > m_text.size() / 2 && m_deadText > 4096)
        compactText();
    return id;
}

void SearchIndex::compactText()
{
    // Texts in use copied into a new buffer, in entry order.
    std::u16string text;
    text.reserve(m_text.size() - m_deadText);
    for (Entry &e : m_entries) {
        const size_t begin = e.text;
        e.text = quint32(text.size());
        if (e.item)
            text.append(m_text, begin, e.length);
        else
            e.length = 0;
    }
    m_text = std::move(text);
    m_deadText = 0;
}

int SearchIndex::topLevelRowOf(int id) const
{
    while (m_entries[size_t(id)].parent >= 0)
        id = m_entries[size_t(id)].parent;
    return m_entries[size_t(id)].row;
}

int SearchIndex::childEntry(int parent, int row) const
{
    const Entry &p = m_entries[size_t(parent)];
    // Rows before this one without children of their own: the entry is
    // that many after the parent's (the instruments of a category).
    const int guess = parent + 1 + row;
    if (guess < p.end) {
        const Entry &e = m_entries[size_t(guess)];
        if (e.parent == parent && e.row == row)
            return guess;
    }
    for (int id = parent + 1; id < p.end; id = m_entries[size_t(id)].end) {
        if (m_entries[size_t(id)].row == row)
            return id;
    }
    return -1;
}

int SearchIndex::entryOf(const QStandardItem *item) const
{
    if (!item || !m_complete)
        return -1;
    // The chain of ancestors, then down from the top level.
    std::vector<const QStandardItem *> chain;
    for (const QStandardItem *at = item; at; at = at->parent())
        chain.push_back(at);
    int id = topLevelEntry(chain.back()->row());
    for (auto it = chain.rbegin(); id >= 0; ++it) {
        if (m_entries[size_t(id)].item != *it)
            return -1;
        if (it + 1 == chain.rend())
            return id;
        id = childEntry(id, (*(it + 1))->row());
    }
    return -1;
}

SearchRow SearchIndex::row(int id) const
{
    const Entry &e = m_entries[size_t(id)];
    return {text(id), e.nameStart, m_markets[e.market], e.group};
}

quint32 SearchIndex::matchKey(const SearchQuery &query, int id) const
{
    const SearchMatch match = query.match(row(id));
    return match ? match.sortKey() : kNoMatch;
}

namespace {

// Keeps the best instrument and the best group of what it is shown.
class Best
{
public:
    explicit Best(const SearchIndex &index)
        : m_index(&index)
        , m_inOrder(index.inTreeOrder())
    {}

    void take(int entry, quint32 key, bool group)
    {
        const int kind = group ? 1 : 0;
        const int order = SearchIndex::orderOf(key);
        if (order < m_order[kind] || (order == m_order[kind] && !m_inOrder && earlier(entry, m_entry[kind]))) {
            m_order[kind] = order;
            m_entry[kind] = entry;
        }
    }
    /** Takes the best of @p other, which saw entries after those this one saw. */
    void take(const Best &other)
    {
        for (int kind = 0; kind < 2; ++kind) {
            const int entry = other.m_entry[kind];
            const int order = other.m_order[kind];
            if (entry >= 0
                && (order < m_order[kind] || (order == m_order[kind] && !m_inOrder && earlier(entry, m_entry[kind])))) {
                m_order[kind] = order;
                m_entry[kind] = entry;
            }
        }
    }
    int best() const { return m_entry[0] >= 0 ? m_entry[0] : m_entry[1]; }

private:
    // Equal ones in the tree's order: the entries' own unless top-level rows
    // came in between others.
    bool earlier(int a, int b) const
    {
        const int rowA = m_index->topLevelRowOf(a);
        const int rowB = m_index->topLevelRowOf(b);
        return rowA != rowB ? rowA < rowB : a < b;
    }

    const SearchIndex *m_index;
    bool m_inOrder;
    int m_order[2] = {SearchIndex::kOrders, SearchIndex::kOrders};
    int m_entry[2] = {-1, -1};
};

} // namespace

SearchIndex::Found SearchIndex::match(const SearchQuery &query, const std::vector<int> *among,
                                      std::vector<Match> &out) const
{
    const int count = among ? int(among->size()) : size();
    int workers = m_matchWorkers > 0 ? m_matchWorkers : availableCores();
    workers = std::clamp(std::min(workers, count / kRowsPerWorker), 1, kMostWorkers);

    // Each worker tests a run of the rows of its own and keeps what it
    // found; the runs are joined in order, so the result is the same as one
    // pass's. The matcher only reads the index and the query. A worker
    // counts in its own variables and writes its run once, at the end, so
    // that the workers do not share cache lines while they test.
    struct Run
    {
        std::vector<Match> matches;
        Best best;
        int instruments = 0;
    };
    const auto test = [&](int first, int last, Run &run) {
        std::vector<Match> matches = std::move(run.matches);
        Best best = run.best;
        int instruments = 0;
        for (int i = first; i < last; ++i) {
            const int id = among ? (*among)[size_t(i)] : i;
            if (!query.mayMatch(m_signatures[size_t(id)]))
                continue;
            const Entry &e = m_entries[size_t(id)];
            if (!e.item)
                continue;
            const quint32 key = matchKey(query, id);
            if (key == kNoMatch)
                continue;
            matches.push_back({id, key});
            instruments += e.group ? 0 : 1;
            best.take(id, key, e.group);
        }
        run.matches = std::move(matches);
        run.best = best;
        run.instruments = instruments;
    };

    Found found;
    if (workers == 1) {
        Run run{std::move(out), Best(*this)};
        test(0, count, run);
        out = std::move(run.matches);
        found.instruments = run.instruments;
        found.best = run.best.best();
        return found;
    }
    // Each run's buffer holds a match for every row it tests, reserved here
    // and kept from one pass to the next: a worker never grows one (a thread
    // that does takes fresh pages from the system at every key), and the
    // memory is the calling thread's, counted as the rest of the index is.
    const auto bounds = [&](int worker) { return int(qint64(count) * worker / workers); };
    m_runBuffers.resize(size_t(workers));
    std::vector<Run> runs;
    runs.reserve(size_t(workers));
    for (int worker = 0; worker < workers; ++worker) {
        std::vector<Match> &buffer = m_runBuffers[size_t(worker)];
        buffer.clear();
        buffer.reserve(size_t(bounds(worker + 1) - bounds(worker)));
        runs.push_back({std::move(buffer), Best(*this)});
    }
    std::vector<std::thread> threads;
    threads.reserve(size_t(workers - 1));
    for (int worker = 1; worker < workers; ++worker)
        threads.emplace_back(test, bounds(worker), bounds(worker + 1), std::ref(runs[size_t(worker)]));
    test(0, bounds(1), runs[0]);
    for (std::thread &thread : threads)
        thread.join();

    Best best(*this);
    size_t total = out.size();
    for (const Run &run : runs)
        total += run.matches.size();
    out.reserve(total);
    for (size_t r = 0; r < runs.size(); ++r) {
        Run &run = runs[r];
        out.insert(out.end(), run.matches.begin(), run.matches.end());
        found.instruments += run.instruments;
        best.take(run.best);
        m_runBuffers[r] = std::move(run.matches);
    }
    found.best = best.best();
    return found;
}

SearchIndex::Found SearchIndex::summarize(const std::vector<Match> &matches) const
{
    Found found;
    Best best(*this);
    for (const Match &m : matches) {
        const Entry &e = m_entries[size_t(m.entry)];
        if (!e.item)
            continue;
        found.instruments += e.group ? 0 : 1;
        best.take(m.entry, m.key, e.group);
    }
    found.best = best.best();
    return found;
}

QVector<QPoint> SearchIndex::matchedRanges(const SearchQuery &query, int id) const
{
    QVector<QPoint> ranges;
    for (const SearchRange &range : query.matchedRanges(row(id)))
        ranges.append(QPoint(range.start, range.length));
    return ranges;
}

std::size_t SearchIndex::memoryBytes() const
{
    size_t markets = 0;
    for (const std::u16string &key : m_markets)
        markets += sizeof(key) + key.capacity() * sizeof(char16_t);
    size_t runs = 0;
    for (const std::vector<Match> &buffer : m_runBuffers)
        runs += buffer.capacity() * sizeof(Match);
    return runs + m_entries.capacity() * sizeof(Entry) + m_signatures.capacity() * sizeof(quint64)
        + m_text.capacity() * sizeof(char16_t) + m_topLevel.capacity() * sizeof(int)
        + (m_groups.capacity() + m_parents.capacity()) * sizeof(int) + markets + m_path.capacity() * sizeof(Step);
}

} // namespace TC
