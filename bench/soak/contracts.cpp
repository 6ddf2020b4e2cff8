// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// A contracts file far larger than any real one, read by the tree as a host's
// build reads it: how long addItemFutContracts() keeps the GUI thread, the
// memory it takes at its peak and keeps afterwards, and what the node holds.
//
// Usage: tccontractsfile [--codes N] [--sections S] [--rounds R]
//        (defaults: 10,000,000 codes in 1 section, 3 rounds)
#include "ContractsFile.h"
#include "InstrumentRecord.h"

#include <CMarketDataStore.h>
#include <Configuration.h>
#include <CStockTreeWidget.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>

#include <cstdio>

#include <malloc.h>

using TC::CStockTreeWidget;

namespace {

// A field of /proc/self/status ("VmRSS", "VmHWM") in kilobytes.
long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Bytes of the heap in use (glibc), in kilobytes: unlike the resident size,
// it falls when memory is freed.
long heapKilobytes()
{
    return long(mallinfo2().uordblks / 1024);
}

// Lets the next VmHWM reading start from the resident size of now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// "c0,c1,...": codes of 2 to 8 bytes, 8.9 bytes a code with its comma at ten million.
bool writeFile(ContractsFile &file, int codes, int sections)
{
    QFile out(file.path());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    int next = 0;
    for (int s = 0; s < sections; ++s) {
        out.write("[s" + QByteArray::number(s) + "]\nstocklist=");
        const int end = int(qint64(codes) * (s + 1) / sections);
        QByteArray chunk;
        for (; next < end; ++next) {
            chunk += 'c' + QByteArray::number(next) + ',';
            if (chunk.size() > (1 << 20)) {
                out.write(chunk);
                chunk.clear();
            }
        }
        out.write(chunk + '\n');
    }
    file.use();
    return out.error() == QFileDevice::NoError;
}

int rowsBelow(const QStandardItem *item)
{
    int rows = item->rowCount();
    for (int r = 0; r < item->rowCount(); ++r)
        rows += item->child(r)->rowCount();
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption codesOption(QStringLiteral("codes"), QStringLiteral("Contract codes in the file."),
                                         QStringLiteral("N"), QStringLiteral("10000000"));
    const QCommandLineOption sectionsOption(QStringLiteral("sections"),
                                            QStringLiteral("Sections they are spread over."), QStringLiteral("S"),
                                            QStringLiteral("1"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Calls of addItemFutContracts."),
                                          QStringLiteral("R"), QStringLiteral("3"));
    parser.addOption(codesOption);
    parser.addOption(sectionsOption);
    parser.addOption(roundsOption);
    parser.process(app);
    const int codes = parser.value(codesOption).toInt();
    const int sections = qMax(1, parser.value(sectionsOption).toInt());
    const int rounds = qMax(1, parser.value(roundsOption).toInt());

    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    store->setMarketNames({{QStringLiteral("SH"), QString::fromUtf8("上海")}});
    store->setInstruments("SH", {TestRecords::record("SH", "600000", "浦发银行")});

    ContractsFile file;
    if (!writeFile(file, codes, sections)) {
        std::fprintf(stderr, "tccontractsfile: cannot write %s\n", qUtf8Printable(file.path()));
        return 1;
    }
    const qint64 bytes = QFile(file.path()).size();
    CStockTreeWidget tree;
    QStandardItemModel *model = tree.model();
    std::printf("tccontractsfile: %d codes in %d section(s), %.1f MB\n", codes, sections, double(bytes) / 1e6);

    // The host's reader alone, as addItemFutContracts() uses it: what no
    // tree can make shorter.
    for (int round = 1; round <= rounds; ++round) {
        const long before = statusKilobytes("VmRSS");
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        std::size_t read = 0;
        {
            Configuration reader("../config/HistoryContracts.ini", true);
            reader.load(std::string());
            for (const std::string &section : reader.getSections())
                read += reader.read(section, "stocklist").size();
        }
        const qint64 ms = timer.elapsed();
        const long peak = statusKilobytes("VmHWM");
        std::printf("reader %d: %6lld ms, rss before %7ld KB, peak %8ld KB (+%ld), %zu bytes of values\n", round,
                    static_cast<long long>(ms), before, peak, peak - before, read);
    }

    for (int round = 1; round <= rounds; ++round) {
        const long before = statusKilobytes("VmRSS");
        const long heapBefore = heapKilobytes();
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        tree.addItemFutContracts();
        const qint64 ms = timer.elapsed();
        const long peak = statusKilobytes("VmHWM");
        const long after = statusKilobytes("VmRSS");
        const QStandardItem *root = model->item(model->rowCount() - 1);
        std::printf("round %d: %6lld ms, rss before %7ld KB, peak %8ld KB (+%ld), after %7ld KB (+%ld), "
                    "heap %+ld KB, %d sections and %d contracts shown\n",
                    round, static_cast<long long>(ms), before, peak, peak - before, after, after - before,
                    heapKilobytes() - heapBefore, root->rowCount(), rowsBelow(root) - root->rowCount());
    }
    return 0;
}
