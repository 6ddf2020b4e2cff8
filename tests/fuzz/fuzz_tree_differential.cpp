// Differential fuzz target of the instrument tree: the input chooses a host
// data set (markets, categories, instruments, names, the expired-contracts
// file) and a sequence of operations (clicks, checkAll, unCheckAll,
// checkedAll/unCheckedAll on any node, setCheckState, setItemChecked with
// qualified, unqualified, duplicate and unknown keys, addItem, addData,
// reload under any filter, clear, custom markets, the expired-contracts node,
// the host changing a row's text or the host's lists),
// applied to CStockTreeWidget and to the plain model of the rules in
// tests/common. After every operation the full outcome is compared and the
// consistency rule of the check states is asserted; any difference aborts
// with the operations that led to it.
//
// Build and run: scripts/run-fuzz-tree.sh <seconds>
#include "ByteChoices.h"
#include "TreeDifferential.h"
#include "TreeScenario.h"

#include <Configuration.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Long inputs would only repeat what short ones reach, more slowly.
constexpr int kMaxSteps = 48;
constexpr int kMaxInstrumentsPerMarket = 8;

QString g_baseDirectory;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_tree_differential";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);

    // The widget reads "../config/HistoryContracts.ini" relative to the
    // reader's base directory; each input writes that file.
    static QTemporaryDir directory;
    g_baseDirectory = directory.filePath(QStringLiteral("bin"));
    QDir().mkpath(g_baseDirectory);
    Configuration::setBaseDirectory(g_baseDirectory.toStdString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace TreeReference;
    ByteChoices choices(data, size);
    TreeScenario::load(choices, kMaxInstrumentsPerMarket, g_baseDirectory);

    TreeDifferential::Options options;
    options.mouseClicks = false;
    options.partialFromCode = true;
    options.testerMode = QAbstractItemModelTester::FailureReportingMode::Fatal;
    TreeDifferential run(choices, options);
    for (int step = 0; step < kMaxSteps && !choices.exhausted() && run.step(); ++step) {
    }
    if (!run.failure().isEmpty()) {
        std::fprintf(stderr, "tree differs from the rules:\n%s\n", run.failure().toUtf8().constData());
        std::abort();
    }
    return 0;
}
