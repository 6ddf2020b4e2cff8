// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "DemoOptions.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>

#include <cstdio>
#include <cstdlib>

// Turns the application's arguments into a filled DemoOptions. The options are declared first,
// parser.process() then reads the arguments, and after that the values are copied out and checked.
// A bad value ends the process with status 2 and a message on stderr. An object that is returned
// therefore has a quitAfterMs of -1 or from 0 up, and a non-empty screenshotDir whenever
// --screenshot was given.
DemoOptions DemoOptions::fromCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Demo host of the TCWidgets module: the instrument tree, the scroll drag list and the "
                       "formula name dialog on sample market data."));
    parser.addHelpOption();
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Instrument data file (JSON) to load instead of the sample."),
                                  QStringLiteral("FILE"),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/data/instruments.json"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral(
                                            "Render the window in several states to PNG files in DIR and exit."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("Close the window after MS milliseconds."), QStringLiteral("MS"));
    // No value name is given, which makes this a plain switch that isSet() reads below.
    const QCommandLineOption integrator(
        QStringLiteral("integrator"),
        QStringLiteral("Add the integrator's page (a control for every operation of the tree, the log of calls and "
                       "signals, the drag list panel) and tools (theme switch, formula name dialog) to the picker."));
    parser.addOption(data);
    parser.addOption(screenshot);
    parser.addOption(quitAfter);
    parser.addOption(integrator);
    QCommandLineOption only(QStringLiteral("screenshot-only"),
                            QStringLiteral("With --screenshot: write only the picture FILE."), QStringLiteral("FILE"));
    only.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(only);
    // Exits by itself on --help, an unknown option or a missing value, so the code below sees a
    // well-formed command line.
    parser.process(app);

    DemoOptions options;
    options.dataFile = parser.value(data);
    options.screenshotDir = parser.value(screenshot);
    options.screenshotOnly = parser.value(only);
    options.integrator = parser.isSet(integrator);
    // Without the option quitAfterMs stays -1. A value of "0" is accepted, "2s" is refused:
    // toInt() returns 0 for it, so the range test alone would let it through.
    if (parser.isSet(quitAfter)) {
        bool ok = false;
        options.quitAfterMs = parser.value(quitAfter).toInt(&ok);
        if (!ok || options.quitAfterMs < 0) {
            std::fprintf(stderr, "tcdemo: --quit-after needs a number of milliseconds, not \"%s\"\n",
                         qUtf8Printable(parser.value(quitAfter)));
            std::exit(2);
        }
    }
    // The parser accepts an explicitly empty argument, but an empty screenshotDir means that the
    // window opens normally.
    if (parser.isSet(screenshot) && options.screenshotDir.isEmpty()) {
        std::fprintf(stderr, "tcdemo: --screenshot needs a directory\n");
        std::exit(2);
    }
    return options;
}
