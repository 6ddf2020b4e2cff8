// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "Report.h"

#include "Scenario.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>

#include <algorithm>
#include <cstdio>

namespace Bench {

// Turns the collected samples into Markdown tables and a CSV file. The printers go from size to
// operation to subject, reduce each list of samples to its median and format the outcome. A value
// of -1 means that nothing was measured: median() returns it for an empty list, the lookups return
// it for an absent subject, and number() and ratio() show it as a dash. The values arrive by copy,
// so sorting leaves the caller's samples in run order.
double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An even count averages the middle two: 1, 2, 4, 10 gives 3, while 1, 2, 9 gives 2.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {

// Lookup keys into the results. They must equal the names the subjects report, or the columns show
// dashes.
const QString kModule = QStringLiteral("module");
const QString kBatched = QStringLiteral("batched floor");
const QString kFloor = QStringLiteral("floor");
const QString kTreeWidget = QStringLiteral("QTreeWidget");

using Row = std::map<QString, Sample>;

// Null when the subject has no entry in this row. The sample stays owned by the row.
const Sample *sampleOf(const Row &row, const QString &subject)
{
    const auto found = row.find(subject);
    return found == row.end() ? nullptr : &found->second;
}

double callOf(const Row &row, const QString &subject)
{
    const Sample *s = sampleOf(row, subject);
    return s ? median(s->call) : -1;
}

double eventsOf(const Row &row, const QString &subject)
{
    const Sample *s = sampleOf(row, subject);
    return s ? median(s->events) : -1;
}

QString number(double value)
{
    if (value < 0)
        return QStringLiteral("-");
    if (value >= 100)
        return QString::number(value, 'f', 0);
    if (value >= 10)
        return QString::number(value, 'f', 1);
    if (value >= 1)
        return QString::number(value, 'f', 2);
    return QString::number(value, 'g', 3);
}

// A missing side or a zero divisor gives a dash, so nothing is divided by zero; 3 against 4 gives
// 0.75x.
QString ratio(double a, double b)
{
    return a < 0 || b <= 0 ? QStringLiteral("-") : QString::number(a / b, 'f', 2) + QLatin1Char('x');
}

QString cell(const Row &row, const QString &subject, bool events)
{
    const Sample *s = sampleOf(row, subject);
    // A failed check replaces the number, since the time of an operation with a wrong outcome says
    // nothing.
    if (s && !s->failure.isEmpty())
        return QStringLiteral("**failed**");
    return number(events ? eventsOf(row, subject) : callOf(row, subject));
}

// The rows in the order they run, then the memory row.
QStringList rowOrder()
{
    QStringList order;
    for (const Scenario &s : scenarios()) {
        // Scenarios run alone have no subject to compare, so they stay out of the comparison
        // tables; printBuildParts() looks some of them up by name.
        if (!s.alone)
            order << s.name;
    }
    order << memoryRow();
    return order;
}

// Missing event times count as zero, so a call of 12 with events of -1 totals 12. A missing call
// makes the total missing too.
double total(const Row &row, const QString &subject)
{
    const double call = callOf(row, subject);
    const double events = eventsOf(row, subject);
    return call < 0 ? -1 : call + std::max(0.0, events);
}

} // namespace

void printTables(const Results &results, QTextStream &out)
{
    for (const auto &bySize : results) {
        out << "\n### " << bySize.first << " instruments: the call (ms, medians)\n\n";
        out << "| operation | module | batched floor | module / batched | same, call + events | floor | QTreeWidget "
               "|\n";
        out << "|---|---:|---:|---:|---:|---:|---:|\n";
        for (const QString &name : rowOrder()) {
            const auto found = bySize.second.find(name);
            // Scenarios that were left out at this size have no entry and get no line.
            if (found == bySize.second.end())
                continue;
            const Row &row = found->second;
            // The memory row keeps its values in the call samples and has no event samples, so a
            // sum of call and events means nothing for it.
            const bool memory = name == memoryRow();
            out << "| " << name << " | " << cell(row, kModule, false) << " | " << cell(row, kBatched, false) << " | "
                << ratio(callOf(row, kModule), callOf(row, kBatched)) << " | "
                << (memory ? QStringLiteral("-") : ratio(total(row, kModule), total(row, kBatched))) << " | "
                << cell(row, kFloor, false) << " | " << cell(row, kTreeWidget, false) << " |\n";
        }
        out << "\n### " << bySize.first << " instruments: the event loop after the call (ms, medians)\n\n";
        out << "| operation | module | batched floor | floor | QTreeWidget |\n|---|---:|---:|---:|---:|\n";
        for (const QString &name : rowOrder()) {
            const auto found = bySize.second.find(name);
            if (found == bySize.second.end() || name == memoryRow())
                continue;
            const Row &row = found->second;
            out << "| " << name << " | " << cell(row, kModule, true) << " | " << cell(row, kBatched, true) << " | "
                << cell(row, kFloor, true) << " | " << cell(row, kTreeWidget, true) << " |\n";
        }
    }
}

void printBuildParts(const Results &results, QTextStream &out)
{
    for (const auto &bySize : results) {
        const auto &rows = bySize.second;
        // Median of a scenario that ran without a subject, or -1 if it did not run.
        auto alone = [&](const QString &name) {
            const auto found = rows.find(name);
            return found == rows.end() ? -1.0 : callOf(found->second, aloneSubject());
        };
        const double host = alone(QStringLiteral("the build's host queries, alone"));
        const double texts = alone(QStringLiteral("the build's row texts, alone"));
        const double bare = alone(QStringLiteral("the build's rows allocated bare"));
        const auto build = rows.find(QStringLiteral("build"));
        // The host time is subtracted below, so without it there is no table.
        if (build == rows.end() || host < 0)
            continue;
        out << "\n### " << bySize.first << " instruments: the build taken apart (ms, medians)\n\n";
        out << "| part | ms |\n|---|---:|\n";
        out << "| host queries alone | " << number(host) << " |\n";
        out << "| row texts alone | " << number(texts) << " |\n";
        out << "| rows allocated bare (no model, no view) | " << number(bare) << " |\n";
        for (const QString &subject : {kModule, kBatched, kFloor, kTreeWidget}) {
            const double call = callOf(build->second, subject);
            if (call < 0)
                continue;
            out << "| " << subject << ": build | " << number(call) << " |\n";
            // The host's share is taken off by subtraction. With a build of 50, host queries of
            // 10, texts of 15 and bare rows of 5, this prints 40.0 and 2.00x. A difference below
            // zero shows as a dash.
            out << "| " << subject << ": build without the host's queries | " << number(call - host) << " ("
                << ratio(call - host, texts + bare) << " of texts + bare rows) |\n";
        }
    }
}

void printTargets(const Results &results, QTextStream &out)
{
    if (results.empty())
        return;
    // The sizes are in ascending order, so the last entry is the largest.
    const int largest = results.rbegin()->first;
    const auto &rows = results.rbegin()->second;
    auto row = [&](const QString &name) -> const Row * {
        const auto found = rows.find(name);
        return found == rows.end() ? nullptr : &found->second;
    };
    out << "\n### Targets at " << largest << " instruments\n\n";
    out << "| target | call | call + events | limit | met |\n|---|---:|---:|---:|---|\n";
    // Compares in one of two ways. Without an against row, the module is set against the reference
    // subject in the same row; with one, the module's own time in that other row is the base and
    // the reference goes unused.
    auto target = [&](const QString &name, const QString &reference, double limit, const QString &against = {}) {
        const Row *r = row(name);
        const Row *base = row(against.isEmpty() ? name : against);
        if (!r || !base)
            return;
        const QString other = against.isEmpty() ? reference : kModule;
        const double call = callOf(*r, kModule) / callOf(*base, other);
        const double whole = total(*r, kModule) / total(*base, other);
        const bool memory = name == memoryRow();
        // Both the call and the call with its events must keep the limit: at 0.8, a call of 0.75x
        // with a whole of 0.85x is not met. Memory is judged by the call value alone.
        const bool met = call <= limit && (memory || whole <= limit);
        out << "| " << name << " / " << (against.isEmpty() ? reference : QStringLiteral("module's ") + against) << " | "
            << QString::number(call, 'f', 2) << "x | "
            << (memory ? QStringLiteral("-") : QString::number(whole, 'f', 2) + QLatin1Char('x')) << " | "
            << QString::number(limit, 'f', 2) << "x | " << (met ? "yes" : "**no**") << " |\n";
    };
    // Limits are shares of the base: 0.8 asks for at most four fifths of its time, 1.5 allows half
    // as much again.
    target(QStringLiteral("build"), kBatched, 1.0);
    target(QStringLiteral("reload"), kBatched, 1.0);
    target(QStringLiteral("checkAll"), kBatched, 0.8);
    target(QStringLiteral("unCheckAll"), kBatched, 0.8);
    target(QStringLiteral("checkAll, HK expanded"), kBatched, 1.0);
    target(QStringLiteral("unCheckAll, HK expanded"), kBatched, 1.0);
    target(QStringLiteral("checkedAll on a category of N/40"), kBatched, 1.0);
    target(QStringLiteral("toggle one of N/40 checked siblings"), kBatched, 1.5);
    target(memoryRow(), kFloor, 1.0);
    // The one target measured against the module itself: 0.3 of its own build.
    target(QStringLiteral("setItemChecked, 10000 keys"), kModule, 0.3, QStringLiteral("build"));

    // Growth needs a run at exactly a tenth of the largest size, such as 5000 for 50000; otherwise
    // the section is left out.
    const auto smaller = results.find(largest / 10);
    if (smaller == results.end())
        return;
    out << "\n### Growth of the times from " << smaller->first << " to " << largest << " instruments\n\n";
    out << "| operation | module | batched floor |\n|---|---:|---:|\n";
    for (const QString &name : rowOrder()) {
        const auto a = smaller->second.find(name);
        const Row *b = row(name);
        if (a == smaller->second.end() || !b || name == memoryRow())
            continue;
        // The size grows tenfold here, so a time that grows in step with it gives about 10.00x.
        out << "| " << name << " | " << ratio(total(*b, kModule), total(a->second, kModule)) << " | "
            << ratio(total(*b, kBatched), total(a->second, kBatched)) << " |\n";
    }
}

void writeCsv(const Results &results, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
        return;
    }
    QTextStream out(&file);
    out << "size,operation,subject,call,events\n";
    for (const auto &bySize : results) {
        for (const auto &byRow : bySize.second) {
            // Operation names are quoted because some contain a comma, as in "checkAll, HK
            // expanded". Missing values are written as -1 here, not as a dash.
            for (const auto &bySubject : byRow.second)
                out << bySize.first << ",\"" << byRow.first << "\"," << bySubject.first << ","
                    << median(bySubject.second.call) << "," << median(bySubject.second.events) << "\n";
        }
    }
}

} // namespace Bench
