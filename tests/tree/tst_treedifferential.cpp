// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The widget against a plain, step-by-step model of the tree's rules, through
// random trees and random sequences of operations (see TreeDifferential.h).
//
// CI runs a fixed seed. To run longer or elsewhere:
//   TC_DIFF_SEED=<first seed> TC_DIFF_RUNS=<trees> TC_DIFF_STEPS=<steps per tree>
//   QT_QPA_PLATFORM=offscreen build/bin/tst_treedifferential   (with those set)
// Seeds are consecutive from the first one; a failure names the seed, the
// operations up to it and the whole tree of both.
#include "ContractsFile.h"
#include "TreeDifferential.h"

#include <QtTest/QtTest>

#include <random>

namespace {

class SeededChoices : public TreeDifferential::Choices
{
public:
    explicit SeededChoices(quint32 seed)
        : m_engine(seed)
    {}
    unsigned below(unsigned bound) override { return std::uniform_int_distribution<unsigned>(0, bound - 1)(m_engine); }

private:
    std::mt19937 m_engine;
};

quint32 setting(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class TreeDifferentialTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void widgetAgreesWithTheRules_data();
    void widgetAgreesWithTheRules();

private:
    ContractsFile m_contracts;
};

void TreeDifferentialTest::initTestCase()
{
    // "../config/HistoryContracts.ini" seen from <dir>/bin: two sections, a
    // code listed twice, blanks inside a value and an empty item.
    QVERIFY(
        m_contracts.write("[shfe]\nstocklist=cu2401, cu2402,,cu2401\n[dce]\nstocklist=m 2405\n[empty]\nstocklist=\n"));
}

void TreeDifferentialTest::widgetAgreesWithTheRules_data()
{
    QTest::addColumn<quint32>("seed");
    const quint32 first = setting("TC_DIFF_SEED", 20240601);
    const quint32 runs = setting("TC_DIFF_RUNS", 150);
    for (quint32 seed = first; seed < first + runs; ++seed)
        QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

void TreeDifferentialTest::widgetAgreesWithTheRules()
{
    QFETCH(quint32, seed);
    const quint32 steps = setting("TC_DIFF_STEPS", 60);
    SeededChoices choices(seed);
    TreeDifferential::Run run(choices, m_contracts.baseDirectory());
    QString failure = run.start();
    for (quint32 step = 0; failure.isEmpty() && step < steps; ++step)
        failure = run.step();
    QVERIFY2(failure.isEmpty(),
             qPrintable(QStringLiteral("seed %1\n%2\nafter:\n%3").arg(seed).arg(failure, run.history())));
}

QTEST_MAIN(TreeDifferentialTest)
#include "tst_treedifferential.moc"
