// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCBENCH_STARTUPRUN_H
#define TCBENCH_STARTUPRUN_H

#include <QtCore/QElapsedTimer>
#include <QtCore/QMap>
#include <QtCore/QString>

/**
 * One start-up of the demo inside this process, in one of three ways:
 * "before" as the demo started before (data file read first, then a window
 * whose first page is the integrator's panel with its tree, instrument picker
 * and drag list of every instrument, then shown), "after" as it starts now
 * (DemoStartup: window first, then data and picker page), "parts": each
 * part built alone on the loaded data. Returns the named moments or
 * durations in milliseconds, and an empty map if the data cannot be read.
 */
QMap<QString, qint64> runStartup(const QString &mode, const QString &dataFile, const QElapsedTimer &clock);

#endif // TCBENCH_STARTUPRUN_H
