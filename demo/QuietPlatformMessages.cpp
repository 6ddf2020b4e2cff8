// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "QuietPlatformMessages.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

// Filters Qt's log output: warnings that start with one of two known texts are dropped, and other
// messages go to the handler that was installed before, kept in this pointer. If there is none,
// the formatted message goes to stderr and a fatal one aborts the program.
QtMessageHandler previousHandler = nullptr;

// The type is tested too, so a critical or fatal message with the same wording still gets through.
bool isPlatformNoise(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg
        && (message.startsWith(QLatin1String("This plugin does not support"))
            || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")));
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isPlatformNoise(type, message))
        return;
    if (previousHandler) {
        previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void installQuietPlatformMessages()
{
    previousHandler = qInstallMessageHandler(handleMessage);
}
