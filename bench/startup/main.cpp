// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// tcbench-startup: how long the demo takes from the start of its process
// until its window is painted, and until the picker's tree is filled, with a
// large data file; the old start-up ("before") beside the one the demo runs
// now ("after"), in child processes run in turns; and the parts alone.
//
// Usage: tcbench-startup [--data FILE] [--rounds N]
//   (without --data it generates 200,000 instruments with scripts/gen-instruments.py)
#include "StartupRun.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDateTime>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Starts this program again as a child for each way and round, and prints the medians of what the
// children report. The child ends in runChild, which writes one mark per line as key, tab and
// value; spawn reads that form back in the parent. A child counts from its own main(), so the
// parent adds the delay between spawning and that moment. The keys must match those in
// StartupRun.cpp, since a moment that nobody reports is printed as -1. One failed child ends the
// whole benchmark.
qint64 median(QVector<qint64> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values: 10, 20, 30, 40 give 30.
    return values.at(values.size() / 2);
}

// One child run: its marks, each also counted from the moment it was spawned.
QMap<QString, qint64> spawn(const QString &mode, const QString &data)
{
    QProcess child;
    // Taken before start(), so that creating the process is part of the measured time.
    const qint64 spawned = QDateTime::currentMSecsSinceEpoch();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), mode, QStringLiteral("--data"), data});
    // A child that cannot start or needs more than two minutes counts as failed, like one with a
    // non-zero exit code, which runChild returns for an empty map.
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return {};
    QMap<QString, qint64> marks;
    qint64 started = -1;
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Skips what is no mark, such as the empty piece after the last newline.
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const QString key = line.left(tab);
        const qint64 value = line.mid(tab + 1).toLongLong();
        if (key == QLatin1String("started"))
            started = value;
        else
            marks.insert(key, value);
    }
    // Without the child's starting time its marks cannot be placed on the parent's scale.
    if (started < 0)
        return {};
    // Both are wall-clock times, the only clock here that the two processes share: spawned at 1000
    // and started at 1040 give 40.
    marks.insert(QStringLiteral("process start"), started - spawned);
    return marks;
}

// Prints only after the run is over, so that output costs nothing inside the timing.
int runChild(const QString &mode, const QString &data, const QElapsedTimer &clock, qint64 startedEpoch)
{
    const QMap<QString, qint64> marks = runStartup(mode, data, clock);
    if (marks.isEmpty())
        return 1;
    std::printf("started\t%lld\n", static_cast<long long>(startedEpoch));
    for (auto it = marks.constBegin(); it != marks.constEnd(); ++it)
        std::printf("%s\t%lld\n", qUtf8Printable(it.key()), static_cast<long long>(it.value()));
    return 0;
}

void printRow(const char *what, const QVector<qint64> &before, const QVector<qint64> &after)
{
    std::printf("| %-44s | %8lld | %8lld |\n", what, static_cast<long long>(median(before)),
                static_cast<long long>(median(after)));
}

} // namespace

int main(int argc, char *argv[])
{
    // The clock and the wall time are read together, before anything else. spawn's sum holds only
    // if the zero of the clock and startedEpoch are the same moment.
    QElapsedTimer clock;
    clock.start();
    const qint64 startedEpoch = QDateTime::currentMSecsSinceEpoch();
    // Headless unless told otherwise (QT_QPA_PLATFORM=xcb under Xvfb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions(
        {{QStringLiteral("data"), QStringLiteral("instrument file"), QStringLiteral("FILE")},
         {QStringLiteral("rounds"), QStringLiteral("runs per way"), QStringLiteral("N"), QStringLiteral("5")},
         {QStringLiteral("child"), QStringLiteral("internal"), QStringLiteral("MODE")}});
    parser.process(app);
    // A child leaves here, before a data file could be generated; it gets the path of the parent's
    // file.
    if (parser.isSet(QStringLiteral("child")))
        return runChild(parser.value(QStringLiteral("child")), parser.value(QStringLiteral("data")), clock,
                        startedEpoch);

    // Deletes its directory when main ends, so it has to live until the last child has read the
    // generated file.
    QTemporaryDir tmp;
    QString data = parser.value(QStringLiteral("data"));
    if (data.isEmpty()) {
        data = tmp.filePath(QStringLiteral("instruments-200000.json"));
        // execute() returns a negative number if python3 cannot be started or crashes, so the
        // comparison with 0 catches that too.
        if (QProcess::execute(QStringLiteral("python3"),
                              {QStringLiteral(TC_GENERATOR_SCRIPT), QStringLiteral("200000"), QStringLiteral("-o"),
                               data})
            != 0) {
            std::fprintf(stderr, "tcbench-startup: cannot generate the data file\n");
            return 1;
        }
    }
    // Text that is no number becomes 0 and is raised to one round.
    const int rounds = qMax(1, parser.value(QStringLiteral("rounds")).toInt());
    const QStringList moments{QStringLiteral("process start"), QStringLiteral("parsed"), QStringLiteral("built"),
                              QStringLiteral("firstPaint"), QStringLiteral("filledPaint")};
    QMap<QString, QVector<qint64>> before, after, parts;
    for (int round = 0; round < rounds; ++round) {
        // In turns, so that both ways meet the same machine load.
        for (const QString &mode : {QStringLiteral("before"), QStringLiteral("after"), QStringLiteral("parts")}) {
            const QMap<QString, qint64> marks = spawn(mode, data);
            if (marks.isEmpty()) {
                std::fprintf(stderr, "tcbench-startup: the %s run failed\n", qUtf8Printable(mode));
                return 1;
            }
            QMap<QString, QVector<qint64>> &into = mode == QLatin1String("before") ? before
                : mode == QLatin1String("after")                                   ? after
                                                                                   : parts;
            // Only moments are shifted: a first paint at 300 with a process start of 40 becomes
            // 340. Parts are durations, and the process start already counts from spawning, so
            // both stay as they are.
            const qint64 offset = marks.value(QStringLiteral("process start"));
            for (auto it = marks.constBegin(); it != marks.constEnd(); ++it)
                into[it.key()] << (mode == QLatin1String("parts") || it.key() == QLatin1String("process start")
                                       ? it.value()
                                       : it.value() + offset);
        }
    }
    std::printf("Median of %d runs, milliseconds from spawning the process (platform %s)\n\n", rounds,
                qUtf8Printable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"))));
    // The 46 dashes cover the 44 characters of the first column and the space on either side.
    std::printf("| %-44s | %8s | %8s |\n|%s|----------|----------|\n", "moment", "before", "after",
                qPrintable(QString(46, QLatin1Char('-'))));
    printRow("main() entered", before[moments[0]], after[moments[0]]);
    // The rows follow the order in which "after" lists its marks, not that of moments, so the
    // index jumps from 0 to 3 here.
    printRow("window painted (first paint)", before[moments[3]], after[moments[3]]);
    printRow("data file parsed", before[moments[1]], after[moments[1]]);
    printRow("pages built (tree filled)", before[moments[2]], after[moments[2]]);
    printRow("filled tree painted", before[moments[4]], after[moments[4]]);
    std::printf("\nParts alone, milliseconds each\n\n| %-44s | %8s |\n|%s|----------|\n", "part", "median",
                qPrintable(QString(46, QLatin1Char('-'))));
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        // spawn adds the process start to every child's marks, but it is not a part.
        if (it.key() != QLatin1String("process start"))
            std::printf("| %-44s | %8lld |\n", qUtf8Printable(it.key()), static_cast<long long>(median(it.value())));
    }
    return 0;
}
