/*
 * Runs a piece of work and reports its time in milliseconds, or profiles it when callgrind mode is
 * set and the header was available at build time.
 */
#include "Measure.h"

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <malloc.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TC_HAVE_CALLGRIND 1
#else
#define TC_HAVE_CALLGRIND 0
#endif

namespace {
bool g_callgrind = false;
}

void Measure::setCallgrind(bool on)
{
    g_callgrind = on;
}

bool Measure::callgrind()
{
    return g_callgrind;
}

double Measure::once(const QString &label, const std::function<void()> &work)
{
#if TC_HAVE_CALLGRIND
    if (g_callgrind) {
        const QByteArray name = label.toUtf8();
        CALLGRIND_START_INSTRUMENTATION;
        // Clears earlier counts so that the dump, named after the label, covers this work alone.
        CALLGRIND_ZERO_STATS;
        work();
        CALLGRIND_DUMP_STATS_AT(name.constData());
        CALLGRIND_STOP_INSTRUMENTATION;
        return 0;
    }
#else
    Q_UNUSED(label);
#endif
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double Measure::median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // Sorts its own copy. For 4, 1, 3, 2 the middle pair is 2 and 3, giving 2.5.
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Measure::heapInUse()
{
    return double(mallinfo2().uordblks);
}
