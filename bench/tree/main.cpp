// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// tcbench: the module's tree against the same rows and check rules on bare
// QStandardItems, batched the way the module batches (the reference) and
// plain, and against Qt's own tristate tree (QTreeWidget), every view with the
// module's view settings, on the same synthetic market data, at several sizes,
// in one run. The subjects take turns round by round, and after every timed
// call the tree is checked (untimed) for exactly the states the call must
// give. See docs/benchmarks.md.
//
//   tcbench [--sizes 2000,20000,200000] [--repeat 5] [--csv file]
//           [--subjects "module,batched floor,floor,QTreeWidget"] [--rows "build;checkAll;..."]
//           [--wide-shapes]
//
// Under valgrind --tool=callgrind --instr-atstart=no it counts the
// instructions of each row instead (scripts/run-bench-callgrind.sh).
// A failed check is printed and makes the exit status 1.
#include "Measure.h"
#include "Report.h"
#include "Runner.h"
#include "WideShapes.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>

#include <cstdio>

#include <malloc.h>

int main(int argc, char **argv)
{
    // Freed memory stays in the process: a subject measured after another
    // would otherwise find the heap warm while the first pays page faults
    // for the same allocations.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sizes(QStringLiteral("sizes"), QStringLiteral("Instrument counts, comma-separated."),
                                   QStringLiteral("list"), QStringLiteral("2000,20000,200000"));
    const QCommandLineOption repeat(QStringLiteral("repeat"), QStringLiteral("Rounds per row (medians)."),
                                    QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption subjects(QStringLiteral("subjects"),
                                      QStringLiteral("module, batched floor, floor, QTreeWidget."),
                                      QStringLiteral("list"), QStringLiteral("module,batched floor,floor,QTreeWidget"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Also write the results as CSV."),
                                 QStringLiteral("file"));
    const QCommandLineOption rows(QStringLiteral("rows"),
                                  QStringLiteral(
                                      "Only the rows whose names start with one of these (separated by ';')."),
                                  QStringLiteral("list"));
    const QCommandLineOption wide(QStringLiteral("wide-shapes"),
                                  QStringLiteral(
                                      "Also the rows of many parents of one child each (at the smallest size)."));
    parser.addOptions({sizes, repeat, subjects, csv, rows, wide});
    parser.process(app);

    Bench::RunSettings settings;
    settings.repeat = qMax(1, parser.value(repeat).toInt());
    settings.subjects = parser.value(subjects).split(QLatin1Char(','), Qt::SkipEmptyParts);
    settings.rows = parser.value(rows).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    settings.wideShapes = parser.isSet(wide);

    const QStringList sizeList = parser.value(sizes).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &size : sizeList)
        settings.smallestSize = settings.smallestSize ? qMin(settings.smallestSize, size.toInt()) : size.toInt();

    Bench::Results results;
    bool passed = true;
    for (const QString &size : sizeList)
        passed = Bench::runSize(size.toInt(), settings, results) && passed;
    if (!Bench::underCallgrind()) {
        QTextStream out(stdout);
        Bench::printTables(results, out);
        Bench::printBuildParts(results, out);
        Bench::printTargets(results, out);
        Bench::printWideShapes(results, out);
        if (!parser.value(csv).isEmpty())
            Bench::writeCsv(results, parser.value(csv));
    }
    if (!passed)
        std::fprintf(stderr, "tcbench: a check failed (see above)\n");
    return passed ? 0 : 1;
}
