// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// tcbench-search: find as you type in the instrument tree against stock Qt's
// QSortFilterProxyModel with recursive filtering, over the same model, the
// same queries typed a character at a time, both views shown with the same
// settings, run interleaved; each step is timed from the call until the view
// has painted, and checked after it is timed.
//
//   tcbench-search [--count 200000] [--rounds 3] [--data instruments.json]
//                  [--module-only] [--peer-queries 600036,zsyh] [--queries 6,zsyh] [--typing-only]
//                  [--plain-delegate] [--heartbeat] [--verbose]
#include "SearchSubjects.h"

#include <CMarketDataStore.h>
#include <CMarketNameConfig.h>
#include <CSingletonT.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyledItemDelegate>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace BenchSearch;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// What a trader types: codes, names, initials, a broad digit, a category's
// and a market's name, two letters, a code with its market, two terms.
QStringList typedQueries;

const QStringList &queries()
{
    if (!typedQueries.isEmpty())
        return typedQueries;
    static const QStringList all{u("600036"), u("银行"), u("zsyh"),    u("6"),     u("ETF"),
                                 u("上海"),   u("sh"),   u("0700.HK"), u("zs yh"), u("pfyh")};
    return all;
}

// The text is the whole content of the search box after the key, not the key itself: the third
// step of "zsyh" is "zsy".
struct Step
{
    QString text;
    QString query; // the query it is a step of
    bool first; // the first key of a search
};

// Each query typed a character at a time, then erased.
std::vector<Step> typingScript(const QStringList &texts)
{
    std::vector<Step> steps;
    for (const QString &query : texts) {
        // "zsyh" gives z, zs, zsy, zsyh here, then zsy, zs, z and the empty text below: 2n steps
        // for n characters. The built-in queries make 72.
        for (int i = 1; i <= query.size(); ++i)
            steps.push_back({query.left(i), query, i == 1});
        // Running down to 0 ends the query on the empty text, so the next one starts from a tree
        // without a search and its one-character step really is a first key.
        for (int i = query.size() - 1; i >= 0; --i)
            steps.push_back({query.left(i), query, false});
    }
    return steps;
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Takes in just what the work does before it returns. To include painting, the work must run the
// events itself, as type() and settle() do.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return msSince(timer);
}

// Read from glibc's allocator. Callers subtract two readings, so keep unrelated allocations out
// from between them. The fields of mallinfo2 are size_t, so a large heap does not wrap as it would
// in mallinfo's int fields.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// The two vectors run in parallel: add() appends to both, so an index found in the times also
// names the step. An empty series has median 0 and prints "-" as its worst.
struct Series
{
    std::vector<double> ms;
    std::vector<QString> what;
    void add(double value, const QString &step)
    {
        ms.push_back(value);
        what.push_back(step);
    }
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        // With an even number of values this is the upper of the middle two: 1, 2, 3, 9 gives 3.
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    // On an empty series this returns 0, which is no valid index, so the callers test for empty
    // first.
    size_t worstAt() const { return size_t(std::max_element(ms.begin(), ms.end()) - ms.begin()); }
    double worst() const { return ms.empty() ? 0 : ms[worstAt()]; }
    QString worstStep() const { return ms.empty() ? QString() : what[worstAt()]; }
    QString worstText() const
    {
        return ms.empty() ? QStringLiteral("-")
                          : QStringLiteral("%1 ms (\"%2\")").arg(worst(), 0, 'f', 2).arg(worstStep());
    }
};

bool failed = false;

// Records the failure and lets the run go on, so the remaining rows are still printed; main turns
// the flag into exit code 1.
void verify(bool ok, const char *what, const QString &query)
{
    if (!ok) {
        std::fprintf(stderr, "CHECK FAILED: %s after \"%s\"\n", what, query.toUtf8().constData());
        failed = true;
    }
}

QMap<QString, QString> marketKeys()
{
    // Display name to market key, from the data set's table.
    QMap<QString, QString> keys;
    const CMarketNameConfig *config = getMarketNameConfig();
    const QMap<QString, QString> names = config ? config->getDataMap() : QMap<QString, QString>();
    // Turns the table round, because ModuleSubject::check knows a market by the text of its
    // top-level row. If two keys shared a display name, the later one would stay.
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        keys.insert(it.value(), it.key());
    return keys;
}

// With a file given, the count plays no part. A generated file lies in the caller's temporary
// directory and is removed with it.
bool loadData(const QString &file, int count, QTemporaryDir &dir)
{
    QString path = file;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("instruments.json"));
        const int rc = QProcess::execute(QStringLiteral("python3"),
                                         {QStringLiteral(TC_SOURCE_DIR "/scripts/gen-instruments.py"),
                                          QString::number(count), QStringLiteral("-o"), path});
        // A script that cannot be started or crashes gives a negative code, so testing for nonzero
        // covers those cases too.
        if (rc != 0)
            return false;
    }
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    QString error;
    if (!store->loadFile(path, &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return false;
    }
    return true;
}

bool verbose = false;
bool withStock = true;
QStringList peerQueries; // empty: all

// The event loop left to itself for @p ms, as between a build and the first key.
void idle(int ms)
{
    // A nested loop rather than a sleep: timers and posted events keep running, and work left to
    // the event loop gets done.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

const char *target(int count, bool typing)
{
    if (!typing)
        return "";
    // 200,000 instruments get the 16 ms limit, 1,000,000 the 50 ms one.
    return count >= 1000000 ? "<= 50 ms" : "<= 16 ms";
}

void typingRows(ModuleSubject &module, StockSubject &stock, int rounds, int count)
{
    const std::vector<Step> steps = typingScript(queries());
    Series ours, theirs, oursFirst, theirsFirst;
    for (int round = 0; round < rounds; ++round) {
        for (const Step &step : steps) {
            // Chosen by the whole query, not by the step's text, so a chosen query is typed and
            // erased in full and leaves the stock view on the empty text for the next one.
            const bool peer = withStock && (peerQueries.isEmpty() || peerQueries.contains(step.query));
            // Interleaved, the order turned each round.
            auto runOurs = [&] {
                const double ms = timed([&] { module.type(step.text); });
                ours.add(ms, step.text);
                if (step.first)
                    oursFirst.add(ms, step.text);
                verify(module.check(step.text), "module", step.text);
            };
            auto runTheirs = [&] {
                if (!peer)
                    return;
                const double ms = timed([&] { stock.type(step.text); });
                theirs.add(ms, step.text);
                if (step.first)
                    theirsFirst.add(ms, step.text);
                verify(stock.check(step.text), "QSortFilterProxyModel", step.text);
            };
            // Neither side then runs second every time, with caches the other has just warmed or
            // emptied.
            if (round % 2 == 0) {
                runOurs();
                runTheirs();
            } else {
                runTheirs();
                runOurs();
            }
            // The peer's last time is read just for steps it has run; its series may be empty
            // otherwise.
            if (verbose)
                std::fprintf(stderr, "\"%s\": %.2f ms (call %.2f, until painted %.2f), %s ms\n",
                             step.text.toUtf8().constData(), ours.ms.back(), module.lastCallMs, module.lastPaintMs,
                             peer ? QString::number(theirs.ms.back(), 'f', 2).toUtf8().constData() : "-");
        }
    }
    std::printf("| keystroke, median (%d steps x %d rounds) | %.2f ms | %.2f ms | %s |\n", int(steps.size()), rounds,
                ours.median(), theirs.median(), target(count, true));
    std::printf("| keystroke, worst | %s | %s | %s |\n", ours.worstText().toUtf8().constData(),
                theirs.worstText().toUtf8().constData(), target(count, true));
    std::printf("| first key of a search, median / worst | %.2f / %s | %.2f / %s | %s |\n", oursFirst.median(),
                oursFirst.worstText().toUtf8().constData(), theirsFirst.median(),
                theirsFirst.worstText().toUtf8().constData(), target(count, true));
}

void afterBuildRows(ModuleSubject &module, StockSubject &stock, int rounds, int count)
{
    // The first key after a build: at once (the key builds the index), and
    // after a pause of a third of a second (the index built from the event
    // loop meanwhile). Stock Qt's first key after its model was refilled.
    Series atOnce, afterPause, stockFirst;
    const QString key = u("6");
    for (int round = 0; round < rounds; ++round) {
        // The search is ended first, so the reload has no query to run again. The reload itself
        // stays outside the timing.
        module.type(QString());
        module.widget.reload();
        atOnce.add(timed([&] { module.type(key); }), key);
        verify(module.check(key), "first key at once after a build", key);
        module.type(QString());
        module.widget.reload();
        idle(300);
        afterPause.add(timed([&] { module.type(key); }), key);
        verify(module.check(key), "first key after a build and a pause", key);
        if (withStock && (peerQueries.isEmpty() || peerQueries.contains(u("6")))) {
            // The proxy sits on the module's model, so the reloads above have refilled its source
            // as well; that cost is not in this time.
            stockFirst.add(timed([&] { stock.type(key); }), key);
            verify(stock.check(key), "stock first key", key);
            stock.type(QString());
        }
    }
    module.type(QString());
    std::printf("| first key (\"6\") at once after a build, the index built by it, median / worst | %.2f / %.2f ms | "
                "%.2f / %.2f ms | %s |\n",
                atOnce.median(), atOnce.worst(), stockFirst.median(), stockFirst.worst(), target(count, true));
    std::printf("| first key (\"6\") 300 ms after a build, median / worst | %.2f / %.2f ms | | %s |\n",
                afterPause.median(), afterPause.worst(), target(count, true));
}

void buildRows(ModuleSubject &module, int rounds)
{
    // Builds: this widget, whose search was used and ended, against one whose
    // search was never used, both shown.
    ModuleSubject unusedWidget(marketKeys());
    Series unused, afterSearch, withSearch;
    // Three times the samples of the other rows: 3 rounds make 9 builds of each kind.
    for (int round = 0; round < rounds * 3; ++round) {
        auto buildUnused = [&] {
            // Settling inside the timing counts the layouts and paints that the reload leaves to
            // the event loop.
            unused.add(timed([&] {
                           unusedWidget.widget.reload();
                           settle();
                       }),
                       QString());
        };
        auto buildUsed = [&] {
            // Repeated before each build, since a reload drops the index together with the rows.
            // The typing is not timed.
            module.type(u("zsyh"));
            module.type(QString());
            afterSearch.add(timed([&] {
                                module.widget.reload();
                                settle();
                            }),
                            QString());
        };
        if (round % 2 == 0) {
            buildUnused();
            buildUsed();
        } else {
            buildUsed();
            buildUnused();
        }
    }
    // Here the query stays set across the reload, so the time includes searching the new rows, and
    // the check compares the result with a walk of those rows.
    for (int round = 0; round < rounds; ++round) {
        module.type(u("银行"));
        withSearch.add(timed([&] {
                           module.widget.reload();
                           settle();
                       }),
                       QString());
        verify(module.check(u("银行")), "build with a search on", u("银行"));
        module.type(QString());
    }
    std::printf("| build, search never used, median | %.1f ms | | |\n", unused.median());
    // 210 ms after a search against 200 ms without one prints 1.050x, just at the limit.
    std::printf("| build, search used and ended, median | %.1f ms (%.3fx) | | <= 1.05x |\n", afterSearch.median(),
                afterSearch.median() / unused.median());
    std::printf("| build with a search on (searched again), median | %.1f ms | | |\n", withSearch.median());
}

void memoryRows(ModuleSubject &module, size_t treeBytes)
{
    module.type(QString());
    module.widget.reload(); // the index goes with the rows; the key below builds it
    // Read after the reload, so that the new rows are in the first reading and the difference is
    // what the key adds.
    const size_t before = heapInUse();
    module.type(u("6"));
    const size_t search = heapInUse() - before;
    verify(module.check(u("6")), "memory run", u("6"));
    std::printf("| memory: the tree (build, heap in use) | %.1f MB | | |\n", double(treeBytes) / 1e6);
    // 20 MB on a tree of 100 MB prints 20.0%. The tree's figure comes from main and includes the
    // widget and its view.
    std::printf("| memory: the search's index and what \"6\" shows | %.1f MB (%.1f%%) | | <= 25%% |\n",
                double(search) / 1e6, 100.0 * double(search) / double(treeBytes));
    module.type(QString());
}

// A trader typing the queries at about eight keys a second, from the moment
// the tree is shown, with a 5 ms timer recording the gaps of the event loop.
void heartbeat(int count)
{
    QElapsedTimer clock;
    clock.start();
    ModuleSubject module(marketKeys());
    const double buildMs = msSince(clock);
    std::vector<double> gaps;
    qint64 last = clock.nsecsElapsed();
    QTimer beat;
    beat.setInterval(5);
    // Missed timeouts are not made up, so a handler that holds the loop for 40 ms shows as one gap
    // of at least about that length.
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        gaps.push_back(double(now - last) / 1e6);
        last = now;
    });
    const std::vector<Step> steps = typingScript(queries());
    Series keys;
    size_t next = 0;
    QEventLoop loop;
    QTimer typist;
    typist.setInterval(120);
    QObject::connect(&typist, &QTimer::timeout, [&] {
        // Quitting one tick after the last key leaves that key's repaint a full interval in which
        // its gaps are still recorded.
        if (next >= steps.size()) {
            loop.quit();
            return;
        }
        const Step &step = steps[next++];
        // Calls setSearchText and not type(): type() runs events itself, which would let the beat
        // fire inside this handler and split the gap being measured.
        keys.add(timed([&] { module.widget.setSearchText(step.text); }), step.text);
        if (verbose)
            std::fprintf(stderr, "\"%s\": %.2f ms\n", step.text.toUtf8().constData(), keys.ms.back());
    });
    // Set again here so that the time spent on building is not taken for the first gap.
    last = clock.nsecsElapsed();
    beat.start();
    QTimer::singleShot(200, &typist, [&typist] { typist.start(); });
    loop.exec();
    beat.stop();
    int over50 = 0, over100 = 0;
    for (double gap : gaps) {
        // A gap of 120 ms counts in both totals.
        over50 += gap > 50 ? 1 : 0;
        over100 += gap > 100 ? 1 : 0;
    }
    std::printf("| heartbeat: %d instruments, %d keys 120 ms apart from 200 ms after the build (%.0f ms) | longest gap "
                "%.1f ms; %d over 50 ms, %d over 100 ms; longest key call %s | <= 100 ms |\n",
                count, int(steps.size()), buildMs, *std::max_element(gaps.begin(), gaps.end()), over50, over100,
                keys.worstText().toUtf8().constData());
    // The script ends on the empty text, so this confirms that the view is back on the source
    // model with no matches. type() first lets the pending paint happen.
    module.type(steps.back().text);
    verify(module.check(steps.back().text), "heartbeat", steps.back().text);
}

} // namespace

// Exit codes: 0 when the checks passed, 1 when one failed, 2 when the data could not be generated
// or loaded. The flags and query lists must be set before the first row runs, since the row
// functions read them as globals.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("count"), QStringLiteral("Instruments to generate."), QStringLiteral("n"),
                      QStringLiteral("200000")});
    parser.addOption(
        {QStringLiteral("rounds"), QStringLiteral("Rounds of each script."), QStringLiteral("n"), QStringLiteral("3")});
    parser.addOption(
        {QStringLiteral("data"), QStringLiteral("Data file instead of a generated one."), QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("module-only"), QStringLiteral("Leave stock Qt out (a quick look, no comparison).")});
    parser.addOption({QStringLiteral("peer-queries"),
                      QStringLiteral("Queries stock Qt types (comma-separated; default all)."),
                      QStringLiteral("list")});
    parser.addOption({QStringLiteral("heartbeat"), QStringLiteral("Only the event loop's gaps while typing.")});
    parser.addOption({QStringLiteral("queries"),
                      QStringLiteral("Queries to type (comma-separated) instead of the script's."),
                      QStringLiteral("list")});
    parser.addOption({QStringLiteral("typing-only"), QStringLiteral("Only the typing rows.")});
    parser.addOption({QStringLiteral("plain-delegate"),
                      QStringLiteral("The tree's view paints with a QStyledItemDelegate (no marked matches).")});
    parser.addOption({QStringLiteral("verbose"), QStringLiteral("Each step's times on stderr.")});
    parser.process(app);
    verbose = parser.isSet(QStringLiteral("verbose"));
    withStock = !parser.isSet(QStringLiteral("module-only"));
    if (parser.isSet(QStringLiteral("peer-queries")))
        peerQueries = parser.value(QStringLiteral("peer-queries")).split(QLatin1Char(','));
    if (parser.isSet(QStringLiteral("queries")))
        typedQueries = parser.value(QStringLiteral("queries")).split(QLatin1Char(','));
    int count = parser.value(QStringLiteral("count")).toInt();
    // Zero, a negative number or text that is no number becomes one round.
    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());

    QTemporaryDir dir;
    if (!loadData(parser.value(QStringLiteral("data")), count, dir))
        return 2;
    // Counted again from the store, because a data file may hold another number than the option
    // says. The result selects the time limit and the length of the pause below.
    count = 0;
    for (const auto &list : CSingletonT<CMarketDataStore>::instance()->instrumentLists())
        count += int(list.second.size());

    // Branches off before the other subjects exist, so the gaps come from a single tree.
    if (parser.isSet(QStringLiteral("heartbeat"))) {
        heartbeat(count);
        return failed ? 1 : 0;
    }

    // The two readings enclose the module's subject alone; the stock view and proxy are made
    // afterwards and stay out of the tree's memory.
    const size_t before = heapInUse();
    ModuleSubject module(marketKeys());
    const size_t treeBytes = heapInUse() - before;
    // setItemDelegate does not take ownership, so the view is also made the parent.
    if (parser.isSet(QStringLiteral("plain-delegate")))
        module.view->setItemDelegate(new QStyledItemDelegate(module.view));
    // Declared after the module, so it is destroyed first, while the model under its proxy still
    // exists.
    StockSubject stock(module.model);
    // A trader looks at the tree before typing: the index is built meanwhile.
    idle(count / 500 + 200);

    std::printf("| %d instruments | CStockTreeWidget search | QSortFilterProxyModel (recursive) | target |\n", count);
    std::printf("|---|---|---|---|\n");
    typingRows(module, stock, rounds, count);
    if (parser.isSet(QStringLiteral("typing-only")))
        return failed ? 1 : 0;
    afterBuildRows(module, stock, rounds, count);
    // Detached, the proxy no longer follows the model; otherwise its work on each change would
    // fall into the reload times of buildRows. No stock step may come after this.
    stock.proxy.setSourceModel(nullptr);
    buildRows(module, rounds);
    memoryRows(module, treeBytes);
    return failed ? 1 : 0;
}
