// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "Runner.h"

#include "FloorSubject.h"
#include "Measure.h"
#include "ModuleSubject.h"
#include "Scenario.h"
#include "SyntheticMarket.h"
#include "TreeWidgetSubject.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace Bench {

namespace {

// Runs the scenarios at one size and files the samples under size, scenario and subject. runSize()
// gathers the facts, builds the subjects, and then takes each wanted scenario through setUp,
// rounds of runOnce() and tearDown. The facts come first because collecting them also loads the
// synthetic markets. The subjects live through all scenarios of a size, so each scenario meets the
// trees as the earlier ones left them. Contexts hold plain pointers to the subjects and the facts
// and must not outlive them.
std::unique_ptr<TreeSubject> makeSubject(const QString &name)
{
    if (name == QLatin1String("module"))
        return std::make_unique<ModuleSubject>();
    if (name == QLatin1String("batched floor"))
        return std::make_unique<FloorSubject>(true);
    if (name == QLatin1String("floor"))
        return std::make_unique<FloorSubject>(false);
    if (name == QLatin1String("QTreeWidget"))
        return std::make_unique<TreeWidgetSubject>();
    std::fprintf(stderr, "unknown subject %s\n", qUtf8Printable(name));
    return nullptr;
}

DataFacts collectFacts(int size)
{
    loadSyntheticMarkets(size);
    DataFacts facts;
    facts.instruments = size;
    forEachRow(
        [&](const QString &, int category, const QString &text) {
            ++facts.rows;
            ++facts.rowsByText[text];
            facts.keyTexts << text;
            facts.categorised += category >= 0 ? 1 : 0;
        },
        [&](const QString &, bool withCategories) {
            // A market with categories adds four rows, itself and its three category nodes; one
            // without adds only itself.
            facts.rows += withCategories ? 4 : 1;
            ++facts.topLevelRows;
        });
    // The number of key texts collected replaces the requested size set above.
    facts.instruments = int(facts.keyTexts.size());
    return facts;
}

bool wanted(const Scenario &scenario, const QStringList &rows)
{
    // No given rows means every scenario. Otherwise a prefix is enough: "checkAll" also picks
    // "checkAll, HK expanded".
    return rows.isEmpty()
        || std::any_of(rows.begin(), rows.end(), [&](const QString &start) { return scenario.name.startsWith(start); });
}

void showAll(std::vector<Context> &contexts)
{
    for (Context &c : contexts)
        showSubject(*c.subject, false);
    settle();
}

// One run of @p scenario for one subject: prepared, timed (or counted), checked.
bool runOnce(const Scenario &scenario, Context &c, const QString &label, int size, Sample &sample, Sample *memory)
{
    // Preparation and the events it causes are finished before the measurement starts, so neither
    // is charged to the call.
    if (scenario.prepare)
        scenario.prepare(c);
    settle();
    const double before = allocatedBytes();
    if (underCallgrind()) {
        // Dumps are named "subject|row|size"; the event loop after the call is the row "<row> (events)".
        const QString name = QStringLiteral("%1|%2|%3").arg(label, scenario.name).arg(size);
        const QString events = QStringLiteral("%1|%2 (events)|%3").arg(label, scenario.name).arg(size);
        countInstructions(name, [&] { scenario.run(c); });
        countInstructions(events, settle);
    } else {
        sample.call.push_back(elapsedMs([&] { scenario.run(c); }));
        sample.events.push_back(elapsedMs(settle));
    }
    // Growth in allocated bytes per instrument, taken after the event loop has settled: 5000000
    // more bytes at size 10000 give 500.
    if (memory)
        memory->call.push_back((allocatedBytes() - before) / size);
    const QString problem = scenario.check ? scenario.check(c) : QString();
    if (problem.isEmpty())
        return true;
    // Only the first failure of a sample is kept and printed; later ones still return false.
    if (sample.failure.isEmpty()) {
        sample.failure = problem;
        std::fprintf(stderr, "CHECK FAILED at %d instruments, %s, %s: %s\n", size, qUtf8Printable(label),
                     qUtf8Printable(scenario.name), qUtf8Printable(problem));
    }
    return false;
}

} // namespace

void showSubject(TreeSubject &subject, bool settled)
{
    QWidget *widget = subject.widget();
    // One fixed size for all subjects, so that each lays out and paints the same area.
    widget->resize(420, 900);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        std::fprintf(stderr, "the %s widget was not exposed\n", qUtf8Printable(subject.name()));
    if (settled)
        settle();
}

QString aloneSubject()
{
    return QStringLiteral("alone");
}

bool runSize(int size, const RunSettings &settings, Results &results)
{
    const DataFacts facts = collectFacts(size);
    std::vector<std::unique_ptr<TreeSubject>> subjects;
    std::vector<Context> contexts;
    for (const QString &name : settings.subjects) {
        // An unknown name has already been reported by makeSubject() and is skipped here.
        if (auto subject = makeSubject(name))
            subjects.push_back(std::move(subject));
    }
    for (const auto &subject : subjects) {
        subject->build();
        contexts.push_back(Context{subject.get(), &facts, {}, {}, {}});
    }
    // Scenarios run alone get a context with a null subject, so their functions must not use it.
    Context aloneContext{nullptr, &facts, {}, {}, {}};
    bool shown = false;
    bool passed = true;
    for (const Scenario &scenario : scenarios()) {
        // Scenarios with their own data run only when wide shapes are asked for, and then only at
        // the smallest size.
        if (!wanted(scenario, settings.rows)
            || (scenario.ownData && (!settings.wideShapes || size != settings.smallestSize)))
            continue;
        // The windows appear at the first scenario that needs them and stay up, so scenarios meant
        // to run before showing must be listed ahead of the others.
        if (!scenario.beforeShow && !shown) {
            showAll(contexts);
            shown = true;
        }
        std::fprintf(stderr, "%d instruments: %s\n", size, qUtf8Printable(scenario.name));
        std::vector<Context *> takers;
        if (scenario.alone)
            takers.push_back(&aloneContext);
        else
            for (Context &c : contexts)
                takers.push_back(&c);
        for (Context *c : takers) {
            if (scenario.setUp)
                scenario.setUp(*c);
        }
        // A single run is enough for instruction counts; times are repeated, for example 5 by 2
        // for 10 rounds.
        const int runs = underCallgrind() ? 1 : settings.repeat * scenario.repeat;
        std::vector<double> spent(takers.size(), 0);
        for (int round = 0; round < runs; ++round) {
            for (size_t k = 0; k < takers.size(); ++k) {
                // The starting subject moves on each round, so no subject is tied to one place in
                // the order: with three, round 0 runs 0, 1, 2 and round 1 runs 1, 2, 0.
                const size_t i = (size_t(round) + k) % takers.size();
                Context &c = *takers[i];
                const QString label = c.subject ? c.subject->name() : aloneSubject();
                Sample &sample = results[size][scenario.name][label];
                // The first run happens whatever the budget. With 1000 ms and runs of 400 ms, the
                // third brings the total to 1200 and later rounds skip this subject.
                if (!sample.call.empty() && spent[i] >= settings.budgetMs)
                    continue;
                // Memory is recorded only for scenarios that run before the windows are shown.
                Sample *memory = scenario.beforeShow ? &results[size][memoryRow()][label] : nullptr;
                // runOnce() stands left of the &&, so it still runs after an earlier failure.
                passed = runOnce(scenario, c, label, size, sample, memory) && passed;
                // Under callgrind no times are stored, and back() on an empty list would be
                // undefined.
                if (!sample.call.empty())
                    spent[i] += sample.call.back() + sample.events.back();
            }
        }
        for (Context *c : takers) {
            if (scenario.tearDown)
                scenario.tearDown(*c);
        }
    }
    // The contexts go before the subjects they point to; settling then carries out the deletions
    // still pending.
    contexts.clear();
    subjects.clear();
    settle();
    return passed;
}

} // namespace Bench
