// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "Measure.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>

#include <malloc.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Times an operation, counts its instructions, reads the allocator's totals and drains the event
// loop. Without the callgrind header, underCallgrind() is false and countInstructions() merely
// runs the operation.
#define TC_HAVE_CALLGRIND 1
#endif

namespace Bench {

void settle()
{
    // Handling events can post more of them, hence several rounds. Deferred deletions are sent
    // explicitly because processEvents() leaves them waiting when called outside a running event
    // loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

double allocatedBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

double elapsedMs(const std::function<void()> &operation)
{
    QElapsedTimer timer;
    timer.start();
    operation();
    // Nanoseconds to milliseconds: 2500000 gives 2.5.
    return double(timer.nsecsElapsed()) / 1e6;
}

bool underCallgrind()
{
#ifdef TC_HAVE_CALLGRIND
    return RUNNING_ON_VALGRIND;
#else
    return false;
#endif
}

void countInstructions(const QString &label, const std::function<void()> &operation)
{
#ifdef TC_HAVE_CALLGRIND
    const QByteArray name = label.toUtf8();
    // Counters are cleared before the start and dumped after the stop, so the dump covers this
    // operation alone.
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    operation();
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(name.constData());
#else
    Q_UNUSED(label);
    operation();
#endif
}

} // namespace Bench
