// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Soak run of the instrument tree: thousands of interleaved rebuilds, clears,
// custom market lists, expired-contracts nodes, added rows, checks by key and
// clicks on check boxes, with QAbstractItemModelTester watching the model all
// along. Prints the resident set size at the start, after a warm-up, along the
// way and at the end, to show that memory stays flat.
//
// Usage: tcsoak [--rounds N] [--seed S]      (defaults: 5000 rounds, seed 1)
#include "ContractsFile.h"
#include "InstrumentRecord.h"

#include <CItemViewHitTest.h>
#include <CInstrumentDetail.h>
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>
#include <CConfigurationPaths.h>
#include <RPCHistoryDataParamD.h>
#include <StockTypeCenter.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeView>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using TC::CStockTreeWidget;

namespace {

// Resident set size of this process in kilobytes, from /proc/self/status.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

using TestRecords::record;

// Five markets of 300 instruments each; SH and SZ with stocks, funds and indices.
void loadInstruments()
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    store->setMarketNames({{QStringLiteral("SH"), QString::fromUtf8("上海")},
                           {QStringLiteral("SZ"), QString::fromUtf8("深圳")},
                           {QStringLiteral("HK"), QString::fromUtf8("香港")},
                           {QStringLiteral("SHFE"), QString::fromUtf8("上期所")},
                           {QStringLiteral("DCE"), QString::fromUtf8("大商所")}});
    const int types[] = {StockTypeCenter::eTypeStock, StockTypeCenter::eTypeFund, StockTypeCenter::eTypeEtf, 0};
    for (const char *market : {"SH", "SZ", "HK", "SF", "DF"}) {
        CMarketDataStore::InstrumentList list;
        for (int i = 0; i < 300; ++i) {
            const std::string code = std::string(market) + std::to_string(100000 + i);
            list.push_back(record(market, code, "名称" + std::to_string(i)));
            const int type = types[i % 4];
            if (type)
                store->setTypes(market, code, {type});
            else
                store->setIndex(market, code, true);
        }
        list.push_back(nullptr); // hosts do hand out null records
        store->setInstruments(market, std::move(list));
    }
}

void writeContractsFile(ContractsFile &file)
{
    if (!file.write("[shfe]\nstocklist = cu2401, cu2402, au2312, ag2312\n[DCE]\nstocklist=m2401,m2403,i2401\n"
                    "[SW]\nstocklist=801010,801020,801030,801040\n"))
        qFatal("tcsoak: cannot write the contracts file");
}

// A click on the check box of the row under a random point of the view, as a
// user makes it; nothing if the point is below the last row.
void clickRandomCheckBox(QTreeView *view, QRandomGenerator &random)
{
    const QPoint point(int(random.bounded(view->viewport()->width())), int(random.bounded(view->viewport()->height())));
    const QModelIndex index = view->indexAt(point);
    if (!index.isValid())
        return;
    const QRect box = CItemViewHitTest::checkIndicatorRect(view, index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

struct Soak
{
    CStockTreeWidget &tree;
    QTreeView *view;
    QRandomGenerator random;
    std::map<std::string, int> counts;

    QString anyDataText() { return QStringLiteral("data %1").arg(random.bounded(50)); }

    void step()
    {
        const int roll = int(random.bounded(100));
        if (roll < 10) {
            tree.reload();
            ++counts["reload"];
        } else if (roll < 14) {
            tree.clear();
            ++counts["clear"];
        } else if (roll < 20) {
            QStringList codes;
            for (const char *code : {"SH", "SZ", "IB", "WI", "sh", "XX"}) {
                if (random.bounded(2))
                    codes << QLatin1String(code);
            }
            tree.setCustomMarkets(codes);
            ++counts["setCustomMarkets"];
        } else if (roll < 28) {
            tree.addItemFutContracts();
            ++counts["addItemFutContracts"];
        } else if (roll < 38) {
            QVector<std::shared_ptr<CInstrumentDetail>> records;
            for (int i = int(random.bounded(1, 10)); i > 0; --i) {
                const int n = int(random.bounded(320)); // some beyond the lists: unknown to the data center
                records.append(n % 37 == 0 ? nullptr : record("SH", "SH" + std::to_string(100000 + n), "added"));
            }
            tree.addItem(records);
            ++counts["addItem"];
        } else if (roll < 48) {
            tree.addData(anyDataText(), random.bounded(2));
            ++counts["addData"];
        } else if (roll < 56) {
            QVector<QString> keys{QStringLiteral("SH"), QString::fromUtf8("股票"), QStringLiteral("SZ100004 名称4"),
                                  QStringLiteral("HK100007 名称7"),
                                  QStringLiteral("unknown %1").arg(random.bounded(20))};
            keys.resize(int(random.bounded(1, keys.size() + 1)));
            tree.setItemChecked(keys);
            ++counts["setItemChecked"];
        } else if (roll < 80) {
            clickRandomCheckBox(view, random);
            ++counts["click"];
        } else if (roll < 85) {
            if (QAbstractItemModel *model = view->model()) {
                if (model->rowCount() > 0)
                    view->expand(model->index(int(random.bounded(model->rowCount())), 0));
            }
            ++counts["expand"];
        } else if (roll < 90) {
            if (random.bounded(2))
                tree.checkAll();
            else
                tree.unCheckAll();
            ++counts["checkAll/unCheckAll"];
        } else if (roll < 94) {
            if (random.bounded(2))
                tree.clearAddItem();
            else
                tree.clearAddData();
            ++counts["clearAddItem/clearAddData"];
        } else {
            RPCHistoryDataParamD param;
            if (tree.reqHistoryFutContracts())
                tree.fillHistroyFutContractsParam(param);
            tree.getAddDataList();
            tree.getAddStockDetailList();
            ++counts["read back"];
        }
        // What the event loop does between two user actions.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Number of operations."),
                                    QStringLiteral("N"), QStringLiteral("5000"));
    QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the random choices."),
                                  QStringLiteral("S"), QStringLiteral("1"));
    parser.addOption(roundsOption);
    parser.addOption(seedOption);
    parser.process(app);
    const int rounds = parser.value(roundsOption).toInt();
    const quint32 seed = parser.value(seedOption).toUInt();
    if (rounds < 10) {
        std::fprintf(stderr, "tcsoak: --rounds must be at least 10\n");
        return 2;
    }

    ContractsFile contracts;
    writeContractsFile(contracts);
    loadInstruments();

    CStockTreeWidget tree;
    tree.resize(420, 900);
    tree.show();
    QTreeView *view = tree.view();
    // The model lives as long as the widget; the tester checks every change of it.
    QAbstractItemModelTester tester(tree.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCoreApplication::processEvents();

    Soak soak{tree, view, QRandomGenerator(seed), {}};
    const long atStart = residentKilobytes();
    std::printf("tcsoak: %d rounds, seed %u, %d instruments in 5 markets\n", rounds, seed, 5 * 300);
    std::printf("rss at start:            %8ld KB  (first build done, widget shown)\n", atStart);

    const int warmUp = rounds / 10;
    long afterWarmUp = 0;
    long peak = atStart;
    for (int round = 1; round <= rounds; ++round) {
        soak.step();
        if (round % warmUp == 0) {
            const long rss = residentKilobytes();
            peak = std::max(peak, rss);
            if (round == warmUp) {
                afterWarmUp = rss;
                std::printf("rss after warm-up:       %8ld KB  (round %d)\n", rss, round);
            } else if (round < rounds) {
                std::printf("rss at round %-6d      %8ld KB\n", round, rss);
            }
        }
    }
    tree.reload();
    QCoreApplication::processEvents();
    const long atEnd = residentKilobytes();
    std::printf("rss at end:              %8ld KB  (round %d, after a final reload)\n", atEnd, rounds);
    std::printf("peak of the samples:     %8ld KB\n", std::max(peak, atEnd));
    std::printf("growth after warm-up:    %+8ld KB  (%+.1f %%)\n", atEnd - afterWarmUp,
                afterWarmUp ? 100.0 * double(atEnd - afterWarmUp) / double(afterWarmUp) : 0.0);
    std::printf("operations:");
    for (const auto &count : soak.counts)
        std::printf(" %s %d,", count.first.c_str(), count.second);
    std::printf("\n");
    return 0;
}
