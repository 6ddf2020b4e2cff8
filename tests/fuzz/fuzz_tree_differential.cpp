// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Differential fuzzer of the instrument tree: the input's bytes are the
// choices of a TreeDifferential::Run (tests/common/TreeDifferential.h): the
// host's markets, categories and instruments, then a sequence of operations
// (clicks on check boxes, checkAll, unCheckAll, setItemChecked with and
// without "SH"/"SZ" qualifiers, duplicate keys and keys that name nothing,
// addItem, addData, reload and more), each compared with the plain reference
// model of the tree's rules: every row's state, the keys left, the new rows,
// the read-backs, the signals, and the consistency rule of the check states.
// A difference aborts with the operations that led to it.
#include "ContractsFile.h"
#include "TreeDifferential.h"

#include <QtWidgets/QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Choices read from the input, one byte each (two for bounds over 256).
class InputChoices : public TreeDifferential::Choices
{
public:
    InputChoices(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {}
    unsigned below(unsigned bound) override
    {
        if (bound <= 1)
            return 0;
        unsigned value = next();
        if (bound > 256)
            value = value << 8 | next();
        return value % bound;
    }
    bool exhausted() const override { return m_used >= m_size; }

private:
    unsigned next() { return m_used < m_size ? m_data[m_used++] : 0u; }

    const uint8_t *m_data;
    size_t m_size;
    size_t m_used = 0;
};

// "<dir>/bin" whose "../config/HistoryContracts.ini" holds a few contracts.
QString contractsBase()
{
    static ContractsFile file;
    static const bool written = file.write("[shfe]\nstocklist=cu2401, cu2402,,cu2401\n[dce]\nstocklist=m 2405\n");
    Q_UNUSED(written)
    return file.baseDirectory();
}

constexpr int kMaxSteps = 200;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_tree_differential";
    static char *argv[] = {name, nullptr};
    // Never deleted: a function-local static would be destroyed after Qt's
    // own globals at exit, which Qt 6 does not survive.
    new QApplication(argc, argv);
    // The offscreen platform warns of what it cannot do at every window it
    // shows; keep the fuzzer's own report readable.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtWarningMsg || !message.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    });
    contractsBase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    InputChoices choices(data, size);
    TreeDifferential::Run run(choices, contractsBase());
    QString failure = run.start();
    for (int step = 0; failure.isEmpty() && !choices.exhausted() && step < kMaxSteps; ++step)
        failure = run.step();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "fuzz_tree_differential: %s\nafter:\n%s\n", qUtf8Printable(failure),
                     qUtf8Printable(run.history()));
        std::abort();
    }
    return 0;
}
