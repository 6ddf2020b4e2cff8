#include "Measure.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>

#include <algorithm>

#include <malloc.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TC_HAVE_CALLGRIND 1
#endif

namespace Bench {

void settle()
{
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

double medianMs(int repeat, double budgetMs, const std::function<void()> &prepare,
                const std::function<void()> &operation)
{
    std::vector<double> times;
    double spent = 0;
    for (int i = 0; i < repeat && (i == 0 || spent < budgetMs); ++i) {
        if (prepare)
            prepare();
        settle();
        QElapsedTimer timer;
        timer.start();
        operation();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        times.push_back(ms);
        spent += ms;
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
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
    settle();
#ifdef TC_HAVE_CALLGRIND
    const QByteArray name = label.toUtf8();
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
