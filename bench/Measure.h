#ifndef TC_BENCH_MEASURE_H
#define TC_BENCH_MEASURE_H

#include <QtCore/QString>

#include <functional>
#include <vector>

/**
 * Runs a piece of work and measures it: wall-clock time, or, in callgrind
 * mode (the program run under valgrind --tool=callgrind --instr-atstart=no),
 * the instructions it executes, dumped by callgrind under a label.
 */
class Measure
{
public:
    static void setCallgrind(bool on);
    static bool callgrind();

    /** Runs @p work once; returns its wall-clock time in milliseconds. */
    static double once(const QString &label, const std::function<void()> &work);
    /** The median of the values. */
    static double median(std::vector<double> values);
    /** Bytes the process has allocated on the heap and not freed. */
    static double heapInUse();
};

#endif // TC_BENCH_MEASURE_H
