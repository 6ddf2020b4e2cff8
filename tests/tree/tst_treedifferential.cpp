// The widget against a plain model of the check rules, on random trees and
// random sequences of user actions and host calls.
//
// Every scenario is a seed: a random host data set (see TreeScenario) and a
// random sequence of operations. After each operation the whole outcome of
// both is compared. A failure names its seed and lists the operations.
//
// To run longer than the fixed CI set:
//   TC_DIFF_SCENARIOS=20000 TC_DIFF_STEPS=80 TC_DIFF_SEED=$RANDOM
//   QT_QPA_PLATFORM=offscreen build/bin/tst_treedifferential
// (the three variables in the environment of the second line).
#include "SeededChoices.h"
#include "TreeDifferential.h"
#include "TreeScenario.h"

#include <Configuration.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace TreeReference;

namespace {

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class TreeDifferentialTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void widgetFollowsTheRules_data();
    void widgetFollowsTheRules();

private:
    QTemporaryDir m_directory;
    QString m_baseDirectory;
};

void TreeDifferentialTest::initTestCase()
{
    // The widget reads "../config/HistoryContracts.ini" relative to the
    // reader's base directory; the scenarios write that file.
    QVERIFY(m_directory.isValid());
    m_baseDirectory = m_directory.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_baseDirectory));
    Configuration::setBaseDirectory(m_baseDirectory.toStdString());
}

void TreeDifferentialTest::cleanupTestCase()
{
    Configuration::setBaseDirectory(std::string());
}

void TreeDifferentialTest::widgetFollowsTheRules_data()
{
    QTest::addColumn<bool>("mouseClicks");
    QTest::addColumn<int>("scenarios");
    QTest::addColumn<int>("maxInstruments");
    const int scenarios = fromEnvironment("TC_DIFF_SCENARIOS", 400);
    // Mouse clicks go through the view and the delegate and cost more.
    QTest::newRow("clicks through the model") << false << scenarios << 6;
    QTest::newRow("mouse clicks on a shown view") << true << qMax(1, scenarios / 10) << 4;
    QTest::newRow("larger markets") << false << qMax(1, scenarios / 10) << 40;
}

void TreeDifferentialTest::widgetFollowsTheRules()
{
    QFETCH(bool, mouseClicks);
    QFETCH(int, scenarios);
    QFETCH(int, maxInstruments);
    const int steps = fromEnvironment("TC_DIFF_STEPS", 30);
    const quint32 firstSeed = quint32(fromEnvironment("TC_DIFF_SEED", 20240607));

    TreeDifferential::Options options;
    options.mouseClicks = mouseClicks;
    options.testerMode = QAbstractItemModelTester::FailureReportingMode::QtTest;
    for (int scenario = 0; scenario < scenarios; ++scenario) {
        const quint32 seed = firstSeed + quint32(scenario);
        SeededChoices choices(seed);
        TreeScenario::load(choices, maxInstruments, m_baseDirectory);
        TreeDifferential run(choices, options);
        for (int step = 0; step < steps && run.step(); ++step) {
        }
        if (!run.failure().isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1 (TC_DIFF_SEED=%1 TC_DIFF_SCENARIOS=1 reproduces it)\n%2")
                                 .arg(seed)
                                 .arg(run.failure())));
        if (QTest::currentTestFailed())
            return;  // the model tester reported
    }
}

QTEST_MAIN(TreeDifferentialTest)
#include "tst_treedifferential.moc"
