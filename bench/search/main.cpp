// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// tcbench-search: find as you type in the instrument tree against stock Qt's
// QSortFilterProxyModel with recursive filtering, over the same model, the
// same queries typed a character at a time, both views shown with the same
// settings, run interleaved; each step is checked after it is timed.
//
//   tcbench-search [--count 200000] [--rounds 3] [--data instruments.json]
#include "SearchSubjects.h"

#include <CMarketDataStore.h>
#include <CSingletonT.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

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

// The typing script: each query typed a character at a time, then erased.
QStringList typingScript()
{
    // A query of n characters gives 2n steps: zsyh gives z, zs, zsy, zsyh, zsy, zs, z and the
    // empty text. The four queries make 26 steps, and since each ends empty, none starts on top of
    // another's filter.
    QStringList steps;
    for (const QString &query : {u("600036"), u("银行"), u("zsyh"), u("6")}) {
        for (int i = 1; i <= query.size(); ++i)
            steps << query.left(i);
        for (int i = query.size() - 1; i >= 0; --i)
            steps << query.left(i);
    }
    return steps;
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return msSince(timer);
}

// Heap bytes in use as glibc counts them; callers subtract two readings to get the growth between
// them.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

struct Series
{
    std::vector<double> ms;
    // Sorts a copy, so ms keeps the order of the runs. For an even count it takes the upper of the
    // two middle values: 1, 2, 3, 4 gives 3. An empty series gives 0, which is what the stock
    // column of the keystroke rows shows under --module-only.
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// Set by verify() and not cleared again, so one failed check makes the exit code 1 while the
// remaining steps still run.
bool failed = false;

void verify(bool ok, const char *what, const QString &query)
{
    if (!ok) {
        std::fprintf(stderr, "CHECK FAILED: %s after \"%s\"\n", what, query.toUtf8().constData());
        failed = true;
    }
}

// Loads the given file, or has python3 generate one with count instruments inside dir. A script
// that can't start or ends with an error gives a code other than 0, and the caller stops.
bool loadData(const QString &file, int count, QTemporaryDir &dir)
{
    QString path = file;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("instruments.json"));
        const int rc = QProcess::execute(QStringLiteral("python3"),
                                         {QStringLiteral(TC_SOURCE_DIR "/scripts/gen-instruments.py"),
                                          QString::number(count), QStringLiteral("-o"), path});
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

// Times each step on both subjects and checks it right after, outside the timed part. Turning the
// order every round keeps one subject from always running on caches the other has just warmed.
void typingRows(ModuleSubject &module, StockSubject &stock, int rounds)
{
    const QStringList steps = typingScript();
    Series ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &step : steps) {
            // Interleaved, the order turned each round.
            auto runOurs = [&] {
                ours.ms.push_back(timed([&] { module.type(step); }));
                verify(module.check(step), "module", step);
            };
            auto runTheirs = [&] {
                if (!withStock)
                    return;
                theirs.ms.push_back(timed([&] { stock.type(step); }));
                verify(stock.check(step), "QSortFilterProxyModel", step);
            };
            if (round % 2 == 0) {
                runOurs();
                runTheirs();
            } else {
                runTheirs();
                runOurs();
            }
            // Without stock Qt the second series is empty, and back() on an empty vector is
            // undefined, hence the test.
            if (verbose)
                std::fprintf(stderr, "\"%s\": %.2f ms, %.2f ms\n", step.toUtf8().constData(), ours.ms.back(),
                             theirs.ms.empty() ? 0.0 : theirs.ms.back());
        }
    }
    // With 3 rounds the median is taken over 26 x 3 = 78 samples.
    std::printf("| keystroke (%d steps x %d rounds), median | %.2f ms | %.2f ms | <= 16 ms |\n", int(steps.size()),
                rounds, ours.median(), theirs.median());
    std::printf("| keystroke, worst | %.2f ms | %.2f ms | <= 100 ms |\n", ours.worst(), theirs.worst());
}

void buildRows(ModuleSubject &module, StockSubject &stock, int rounds)
{
    // Builds: this widget, whose search was used and ended, against one whose
    // search was never used, both shown, neither watched by the stock proxy.
    ModuleSubject unusedWidget;
    Series unused, afterSearch, firstSearch, stockFirst, withSearch;
    // Detached so that the proxy doesn't react to the reloads of its source model, which would add
    // its work to the build times of one widget only.
    stock.proxy.setSourceModel(nullptr);
    // Three builds of each kind per round: 3 rounds give 9 samples a side, whose medians make the
    // ratio printed below.
    for (int round = 0; round < rounds * 3; ++round) {
        auto buildUnused = [&] {
            unused.ms.push_back(timed([&] {
                unusedWidget.widget.reload();
                settle();
            }));
        };
        auto buildUsed = [&] {
            // A search is typed and erased before every build, outside the timing, so the build
            // follows one that was used and ended.
            module.type(u("zsyh"));
            module.type(QString());
            afterSearch.ms.push_back(timed([&] {
                // settle() is inside the timing, so work the reload posts for later, painting
                // included, counts as part of the build.
                module.widget.reload();
                settle();
            }));
        };
        if (round % 2 == 0) {
            buildUnused();
            buildUsed();
        } else {
            buildUsed();
            buildUnused();
        }
    }
    stock.proxy.setSourceModel(module.model);
    for (int round = 0; round < rounds; ++round) {
        // A fresh build, not timed, so that each round's search is the first one after it.
        module.widget.reload();
        settle();
        firstSearch.ms.push_back(timed([&] { module.type(u("银行")); }));
        verify(module.check(u("银行")), "first search", u("银行"));
        stockFirst.ms.push_back(timed([&] { stock.type(u("银行")); }));
        verify(stock.check(u("银行")), "stock first search", u("银行"));
        // Ends only the stock search; the module's stays on, so the reload below has to apply it
        // again, which the check after it tests.
        stock.type(QString());
        withSearch.ms.push_back(timed([&] {
            module.widget.reload();
            settle();
        }));
        verify(module.check(u("银行")), "build with a search on", u("银行"));
        module.type(QString());
    }
    std::printf("| first search after a build (index built), median | %.2f ms | %.2f ms | <= 100 ms |\n",
                firstSearch.median(), stockFirst.median());
    std::printf("| build, search never used, median | %.1f ms | | |\n", unused.median());
    std::printf("| build, search used and ended, median | %.1f ms (%.3fx) | | <= 1.05x |\n", afterSearch.median(),
                afterSearch.median() / unused.median());
    std::printf("| build with a search on (re-applied), median | %.1f ms | | |\n", withSearch.median());
}

void memoryRows(ModuleSubject &module, size_t treeBytes)
{
    // The first reading has to come after a build with no search on, or memory held by an earlier
    // search would hide part of the growth.
    module.type(QString());
    module.widget.reload();
    settle();
    const size_t before = heapInUse();
    module.type(u("6"));
    const size_t search = heapInUse() - before;
    verify(module.check(u("6")), "memory run", u("6"));
    std::printf("| memory: tree (build) | %.1f MB | | |\n", double(treeBytes) / 1e6);
    // The search's growth as a share of the tree: 20 MB on an 80 MB tree prints 25.0%.
    std::printf("| memory: search index and shown rows for \"6\" | %.1f MB (%.1f%%) | | <= 25%% |\n",
                double(search) / 1e6, 100.0 * double(search) / double(treeBytes));
    module.type(QString());
}

} // namespace

// Returns 2 when the data can't be loaded, 1 when a check failed and 0 otherwise. The measuring
// steps run in a fixed order over one shared model: typing, then builds, then memory.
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
    parser.addOption({QStringLiteral("verbose"), QStringLiteral("Each step's times on stderr.")});
    parser.process(app);
    verbose = parser.isSet(QStringLiteral("verbose"));
    withStock = !parser.isSet(QStringLiteral("module-only"));
    const int count = parser.value(QStringLiteral("count")).toInt();
    // At least one round, so the module's series have samples.
    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());

    QTemporaryDir dir;
    if (!loadData(parser.value(QStringLiteral("data")), count, dir))
        return 2;

    // Read after the data is loaded, so the growth covers the widget with its model and window but
    // not the loading before it.
    const size_t before = heapInUse();
    ModuleSubject module;
    const size_t treeBytes = heapInUse() - before;
    // Works on the module's own model and is declared after it, so it is destroyed first.
    StockSubject stock(module.model);

    std::printf("| %d instruments | CStockTreeWidget search | QSortFilterProxyModel (recursive) | target |\n", count);
    std::printf("|---|---|---|---|\n");
    typingRows(module, stock, rounds);
    buildRows(module, stock, rounds);
    memoryRows(module, treeBytes);
    return failed ? 1 : 0;
}
