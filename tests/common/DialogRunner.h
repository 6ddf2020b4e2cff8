// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TESTS_DIALOGRUNNER_H
#define TESTS_DIALOGRUNNER_H

#include <QtCore/QTimer>
#include <QtWidgets/QDialog>

#include <functional>

namespace TestSupport {

/** What exec() returns when the watchdog had to end a dialog that the action left open. */
constexpr int kDialogLeftOpen = -100;

/**
 * Runs @p dialog with exec() and performs @p action from inside its event
 * loop, once the dialog is shown, the way a user would act on it. If the
 * dialog is still open a few seconds later it is ended with kDialogLeftOpen,
 * so a broken dialog fails the test instead of hanging it.
 */
inline int execAndDo(QDialog &dialog, const std::function<void()> &action)
{
    QTimer::singleShot(0, &dialog, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&dialog] { dialog.done(kDialogLeftOpen); });
    watchdog.start(5000);
    return dialog.exec();
}

} // namespace TestSupport

#endif // TESTS_DIALOGRUNNER_H
