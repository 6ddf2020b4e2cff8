#ifndef TC_BENCH_BENCHRUNNER_H
#define TC_BENCH_BENCHRUNNER_H

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Contender;

/**
 * Runs every benchmark row for every size with the three contenders and
 * reports medians, the module's ratios to the QTreeWidget and to the floor,
 * and the targets.
 */
class BenchRunner
{
public:
    struct Options
    {
        QVector<int> sizes{2000, 20000, 200000};
        int repeat = 5;
        QStringList rows;         // substrings of the rows to run; empty: all
        QStringList contenders{QStringLiteral("module"), QStringLiteral("QTreeWidget"), QStringLiteral("floor")};
    };

    explicit BenchRunner(const Options &options);
    void run();

    /** One Markdown table per size. */
    QString table() const;
    /** One line per size and row: size, row, module, QTreeWidget, floor (milliseconds; bytes for memory). */
    QString data() const;
    /** Each target, measured at the largest size, and whether it is met. */
    QString targets() const;

private:
    using Factory = std::function<std::unique_ptr<Contender>()>;

    void runSize(int size);
    void runContender(int size, int which, const Factory &factory);
    bool wanted(const QString &row) const;
    void record(int size, const QString &row, int which, double value);
    double value(int size, const QString &row, int which) const;

    Options m_options;
    QStringList m_rowOrder;
    std::map<int, std::map<QString, std::map<int, double>>> m_values;
};

#endif // TC_BENCH_BENCHRUNNER_H
