// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_DEMOSTARTUP_H
#define TCDEMO_DEMOSTARTUP_H

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QString>

class DemoMainWindow;
class QWidget;

/**
 * The demo host's start-up as the user sees it: the window appears at once
 * with a line that says what is being loaded, then the data file is read and
 * the picker page built on it. Each step's moment is noted against a clock
 * that runs from the start of the program.
 */
class DemoStartup
{
    Q_DECLARE_TR_FUNCTIONS(DemoStartup)

public:
    /** Milliseconds from the clock's start; -1 where the step did not run. */
    struct Marks
    {
        qint64 firstPaint = -1; ///< the window with the loading line painted
        qint64 parsed = -1; ///< the data file read
        qint64 built = -1; ///< the pages built (the picker's tree filled)
        qint64 filledPaint = -1; ///< the filled tree painted
    };

    /**
     * Shows @p window (made with DemoMainWindow::LoadLater), reads
     * @p dataFile into the host's data store and builds the pages. False
     * with @p error set if the file cannot be read.
     */
    static bool run(DemoMainWindow &window, const QString &dataFile, const QElapsedTimer &clock, Marks *marks,
                    QString *error);

    /** Processes events until @p widget has been painted (at most two seconds); false if it was not. */
    static bool waitForPaint(QWidget *widget);

    /** "数据 instruments.json: 7 个市场列表, 498 个合约": what the host loaded. */
    static QString describeData(const QString &file);
};

#endif // TCDEMO_DEMOSTARTUP_H
