// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_DEMOOPTIONS_H
#define TCDEMO_DEMOOPTIONS_H

#include <QtCore/QString>

class QCoreApplication;

/** The demo host's command line. */
struct DemoOptions
{
    QString dataFile; ///< --data FILE; the sample file beside the executable by default
    QString screenshotDir; ///< --screenshot DIR; empty: open the window
    QString screenshotOnly; ///< --screenshot-only FILE: only that picture (the run at twice the scale)
    int quitAfterMs = -1; ///< --quit-after MS; negative: run until the user closes the window
    bool integrator = false; ///< --integrator: the integrator's page and tools beside the picker

    /** Parses the application's arguments; prints help or an error and exits on --help or bad input. */
    static DemoOptions fromCommandLine(const QCoreApplication &app);
};

#endif // TCDEMO_DEMOOPTIONS_H
