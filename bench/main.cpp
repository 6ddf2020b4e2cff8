// The tree benchmarks: the module against QTreeWidget and bare QStandardItems.
// See docs/benchmarks.md for what is measured and how to run it.
#include "BenchRunner.h"
#include "Measure.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>

// Reads the options, runs the benchmarks and prints the results. Returns 1 when the --data file
// can't be opened, else 0.
int main(int argc, char **argv)
{
    // Made before the parser runs, because QApplication takes its own options out of argv and
    // process(app) reads the rest.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmarks of the instrument tree"));
    parser.addHelpOption();
    const QCommandLineOption sizes(QStringLiteral("sizes"), QStringLiteral("Instrument counts, comma-separated."),
                                   QStringLiteral("list"), QStringLiteral("2000,20000,200000"));
    const QCommandLineOption repeat(QStringLiteral("repeat"), QStringLiteral("Runs per median."), QStringLiteral("n"),
                                    QStringLiteral("5"));
    const QCommandLineOption rows(QStringLiteral("rows"), QStringLiteral("Only rows containing one of these, comma-separated."),
                                  QStringLiteral("list"));
    const QCommandLineOption contenders(QStringLiteral("contenders"),
                                        QStringLiteral("Which of module, QTreeWidget, floor to run, comma-separated."),
                                        QStringLiteral("list"), QStringLiteral("module,QTreeWidget,floor"));
    const QCommandLineOption callgrind(QStringLiteral("callgrind"),
                                       QStringLiteral("Count instructions: run under valgrind --tool=callgrind "
                                                      "--instr-atstart=no (see scripts/run-bench-callgrind.sh)."));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Also write the medians to this file."),
                                  QStringLiteral("file"));
    parser.addOptions({sizes, repeat, rows, contenders, callgrind, data});
    parser.process(app);

    BenchRunner::Options options;
    // Drops any preset sizes, so that only the option's list counts. Empty parts are skipped, so
    // 2000,,20000 gives two sizes.
    options.sizes.clear();
    for (const QString &size : parser.value(sizes).split(QLatin1Char(','), Qt::SkipEmptyParts))
        options.sizes << size.toInt();
    // At least one run: 0, a negative number, or text that is no number, which toInt() turns into
    // 0, all give 1.
    options.repeat = qMax(1, parser.value(repeat).toInt());
    // Without --rows the value is empty, and so is the list.
    options.rows = parser.value(rows).split(QLatin1Char(','), Qt::SkipEmptyParts);
    options.contenders = parser.value(contenders).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Set before the runner starts, since the mode is static state that decides how work is
    // measured.
    Measure::setCallgrind(parser.isSet(callgrind));

    BenchRunner runner(options);
    runner.run();

    QTextStream out(stdout);
    // Fixes the output's encoding, which would otherwise follow the locale.
    out.setCodec("UTF-8");
    // The counts are in callgrind's dumps, so no medians are printed, and --data has no effect in
    // this mode.
    if (Measure::callgrind()) {
        out << "Instruction counts were dumped by callgrind, one dump per measured run.\n";
        return 0;
    }
    out << runner.table() << '\n' << runner.targets() << '\n';
    if (parser.isSet(data)) {
        // The tables are already streamed out, so a file that can't be opened costs only the file.
        QFile file(parser.value(data));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning("cannot write %s", qPrintable(parser.value(data)));
            return 1;
        }
        file.write(runner.data().toUtf8());
    }
    return 0;
}
