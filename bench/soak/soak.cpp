// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Soak run of the instrument tree under a host that reacts: thousands of
// interleaved rebuilds, clears, custom market lists, expired-contracts nodes,
// added rows, checks by key and by code, searches and clicks on check boxes, while the
// host's slots on the tree's signals (sigSearchMatchCountChanged,
// sigItemClicked, sigCreateTreeFinsh, the model's itemChanged, dataChanged and
// rowsRemoved, dataChanged of the model the view shows) and 0 ms timers call
// the tree back now and then, nested check writes included.
// QAbstractItemModelTester watches the tree's model and every model the view
// shows; after every operation each parent must be the aggregate of its rows,
// the search must show and count what its rules give and the view must show
// every row once the search ends (tests/common/TreeInvariants.h). Prints the
// resident set size along the way, the operations made, and every violation;
// exits 1 if there was one.
//
// Usage: tcsoak [--rounds N] [--seed S | --seeds FIRST-LAST] [--reactions PERCENT] [--no-nested-writes]
//        (defaults: 5000 rounds, seed 1, host slots acting at 5 % of the signals they hear)
#include "ContractsFile.h"
#include "InstrumentRecord.h"
#include "TreeInvariants.h"

#include <CItemViewHitTest.h>
#include <CInstrumentDetail.h>
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>
#include <CSuppleDialogTreeItem.h>
#include <RPCHistoryDataParamD.h>
#include <StockTypeCenter.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

#include <cstdio>
#include <deque>
#include <functional>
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
    // An empty array means the end of the file here, because a blank line inside it would still
    // carry its newline.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // From "VmRSS:   5124 kB" mid(6) cuts the label, trimmed() the padding, and the split at
        // the space leaves "5124" as the first piece.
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
    // The four kinds take turns by i % 4. A 0 stands for an index, which goes through setIndex
    // instead of setTypes, so 300 instruments give 75 of each kind per market.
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
    // The text mixes lower and upper case section names, and lists with and without spaces. A
    // failed write ends the process through qFatal, before a widget is built.
    if (!file.write("[shfe]\nstocklist = cu2401, cu2402, au2312, ag2312\n[DCE]\nstocklist=m2401,m2403,i2401\n"
                    "[SW]\nstocklist=801010,801020,801030,801040\n"))
        qFatal("tcsoak: cannot write the contracts file");
}

// Reports of the model testers, counted as violations by the message handler.
int g_testerReports = 0;
QtMessageHandler g_previousHandler = nullptr;

void countTesterReports(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "qt.modeltest") == 0) {
        if (g_testerReports++ < 10)
            std::fprintf(stderr, "tcsoak: model tester: %s\n", qUtf8Printable(message));
        return;
    }
    g_previousHandler(type, context, message);
}

struct Options
{
    int rounds = 5000;
    quint32 firstSeed = 1;
    quint32 lastSeed = 1;
    int reactionPercent = 5;
    bool nestedWrites = true;
};

// One seed's run: the tree, the host's slots and the user's actions.
class Soak : public QObject
{
public:
    Soak(const Options &options, quint32 seed)
        : m_options(options)
        , m_random(seed)
    {
        m_tree.reset(new CStockTreeWidget);
        m_tree->resize(420, 900);
        m_tree->show();
        m_model = m_tree->model();
        new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::Warning, m_model);
        m_watched.push_back(m_model);
        QCoreApplication::processEvents();

        CStockTreeWidget *tree = m_tree.get();
        // Bookkeeping first: the count the tree announced last.
        connect(tree, &CStockTreeWidget::sigSearchMatchCountChanged, this, [this](int count) {
            m_announced = count;
            react("sigSearchMatchCountChanged");
        });
        connect(tree, &CStockTreeWidget::sigItemClicked, this, [this] { react("sigItemClicked"); });
        connect(tree, &CStockTreeWidget::sigCreateTreeFinsh, this, [this] { react("sigCreateTreeFinsh"); });
        connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
            // A nested check write: the host sets another row as it hears of one.
            if (m_options.nestedWrites && item && m_depth == 0 && m_budget > 0 && chance()) {
                --m_budget;
                ++m_counts["reaction: itemChanged, a nested check write"];
                ++m_counts["setCheckState on model() inside itemChanged"];
                Depth depth(m_depth);
                writeCheckOnModel();
                return;
            }
            react("itemChanged");
        });
        connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { react("model dataChanged"); });
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { react("rowsRemoved"); });
    }

    ~Soak() override
    {
        // The testers go with their models; the tree first, while this still listens.
        m_tree.reset();
    }

    // One thing the user or the rest of the host does, what the event loop
    // does after it, and the checks.
    void step()
    {
        m_budget = 3;
        watchShownModel();
        const char *name = operation(true);
        remember(name);
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        m_budget = 0;
        watchShownModel();
        check();
    }

    void finish()
    {
        m_tree->setSearchText(QString());
        m_tree->reload();
        QCoreApplication::processEvents();
        check();
    }

    int violations() const { return m_violations; }
    const std::map<std::string, int> &counts() const { return m_counts; }
    void setRound(int round) { m_round = round; }

private:
    struct Depth
    {
        explicit Depth(int &depth)
            : m_depth(depth)
        {
            ++m_depth;
        }
        ~Depth() { --m_depth; }
        int &m_depth;
    };

    bool chance() { return int(m_random.bounded(100)) < m_options.reactionPercent; }

    // A host slot: now and then it calls the tree back, now or from a 0 ms
    // timer; with @p keepRows only with an operation that adds or removes
    // no rows of the tree.
    void react(const char *signal, bool keepRows = false)
    {
        watchShownModel();
        if (m_depth > 0 || m_budget <= 0 || !chance())
            return;
        --m_budget;
        if (m_random.bounded(4) == 0) {
            ++m_counts[std::string("reaction: 0 ms timer after ") + signal];
            QTimer::singleShot(0, this, [this] {
                Depth depth(m_depth);
                remember(operation(false));
                watchShownModel();
            });
            return;
        }
        ++m_counts[std::string("reaction: ") + signal];
        Depth depth(m_depth);
        remember(operation(false, keepRows));
        watchShownModel();
    }

    // Every model the view shows gets a tester, and the host's slot on its dataChanged.
    void watchShownModel()
    {
        QAbstractItemModel *shown = m_tree->view()->model();
        if (!shown)
            return;
        for (const QPointer<QAbstractItemModel> &known : m_watched) {
            if (known == shown)
                return;
        }
        m_watched.erase(std::remove_if(m_watched.begin(), m_watched.end(),
                                       [](const QPointer<QAbstractItemModel> &m) { return m.isNull(); }),
                        m_watched.end());
        m_watched.push_back(shown);
        new QAbstractItemModelTester(shown, QAbstractItemModelTester::FailureReportingMode::Warning, shown);
        // The search tells of a check on the shown model from inside the
        // tree's model telling of it: a slot there that adds or removes rows
        // of the tree hands the receivers of the tree's dataChanged after the
        // search's a range of rows that went meanwhile (their items still
        // alive), which the model tester reports. That slot keeps the rows.
        connect(shown, &QAbstractItemModel::dataChanged, this, [this] { react("shown model dataChanged", true); });
    }

    QString anyDataText() { return QStringLiteral("data %1").arg(m_random.bounded(50)); }

    QStandardItem *anyRow()
    {
        QStandardItem *item = m_model->invisibleRootItem();
        while (item->rowCount() > 0) {
            QStandardItem *child = item->child(int(m_random.bounded(item->rowCount())));
            if (!child)
                return nullptr;
            item = child;
            if (m_random.bounded(3) == 0)
                break;
        }
        return item == m_model->invisibleRootItem() ? nullptr : item;
    }

    void writeCheckOnModel()
    {
        if (QStandardItem *row = anyRow())
            row->setCheckState(row->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    // A click on the check box of the row under a random point of the view, as
    // a user makes it; nothing if the point is below the last row.
    void clickRandomCheckBox()
    {
        QTreeView *view = m_tree->view();
        const QPoint point(int(m_random.bounded(view->viewport()->width())),
                           int(m_random.bounded(view->viewport()->height())));
        const QModelIndex index = view->indexAt(point);
        if (!index.isValid())
            return;
        const QRect box = CItemViewHitTest::checkIndicatorRect(view, index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    }

    // One operation, chosen at random; @p user adds what only a user does
    // (clicks, expanding), @p keepRows leaves out those that add or remove
    // rows. Returns its name.
    const char *operation(bool user, bool keepRows = false)
    {
        CStockTreeWidget &tree = *m_tree;
        // Rolls below 34, 37 to 40 and 64 to 67 add or remove rows.
        const auto changesRows = [](int roll) {
            return roll < 34 || (roll >= 37 && roll < 40) || (roll >= 64 && roll < 67);
        };
        int roll = int(m_random.bounded(user ? 100 : 76));
        while (keepRows && changesRows(roll))
            roll = int(m_random.bounded(76));
        const char *name = nullptr;
        if (roll < 6) {
            tree.reload();
            name = "reload";
        } else if (roll < 9) {
            tree.clear();
            name = "clear";
        } else if (roll < 13) {
            QStringList codes;
            for (const char *code : {"SH", "SZ", "IB", "WI", "sh", "XX"}) {
                if (m_random.bounded(2))
                    codes << QLatin1String(code);
            }
            tree.setCustomMarkets(codes);
            name = "setCustomMarkets";
        } else if (roll < 17) {
            tree.addItemFutContracts();
            name = "addItemFutContracts";
        } else if (roll < 23) {
            QVector<std::shared_ptr<CInstrumentDetail>> records;
            for (int i = int(m_random.bounded(1, 10)); i > 0; --i) {
                const int n = int(m_random.bounded(320)); // some beyond the lists: unknown to the data center
                records.append(n % 37 == 0 ? nullptr : record("SH", "SH" + std::to_string(100000 + n), "added"));
            }
            tree.addItem(records);
            name = "addItem";
        } else if (roll < 29) {
            tree.addData(anyDataText(), m_random.bounded(2));
            name = "addData";
        } else if (roll < 34) {
            QVector<QString> keys{QStringLiteral("SH"), QString::fromUtf8("股票"), QStringLiteral("SZ100004 名称4"),
                                  QStringLiteral("HK100007 名称7"),
                                  QStringLiteral("unknown %1").arg(m_random.bounded(20))};
            keys.resize(int(m_random.bounded(1, keys.size() + 1)));
            tree.setItemChecked(keys);
            name = "setItemChecked";
        } else if (roll < 37) {
            if (m_random.bounded(2))
                tree.checkAll();
            else
                tree.unCheckAll();
            name = "checkAll/unCheckAll";
        } else if (roll < 40) {
            if (m_random.bounded(2))
                tree.clearAddItem();
            else
                tree.clearAddData();
            name = "clearAddItem/clearAddData";
        } else if (roll < 50) {
            static const char *const texts[] = {"",      "",   "1",  "10",   "100", "SH1",   "名称",
                                                "名称1", "mc", "cu", "data", "801", "added", "unknown"};
            tree.setSearchText(QString::fromUtf8(texts[m_random.bounded(int(sizeof texts / sizeof *texts))]));
            name = "setSearchText";
        } else if (roll < 53) {
            tree.setSearchResultsChecked(m_random.bounded(2));
            name = "setSearchResultsChecked";
        } else if (roll < 59) {
            writeCheckOnModel();
            name = "setCheckState on model()";
        } else if (roll < 64) {
            QAbstractItemModel *shown = tree.view()->model();
            if (shown && shown->rowCount() > 0) {
                QModelIndex index = shown->index(int(m_random.bounded(shown->rowCount())), 0);
                while (shown->rowCount(index) > 0 && m_random.bounded(2))
                    index = shown->index(int(m_random.bounded(shown->rowCount(index))), 0, index);
                const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                shown->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            }
            name = "setData on view()->model()";
        } else if (roll < 67) {
            tree.setFilterID(TC::EStockListFilterType(m_random.bounded(4)));
            tree.reload();
            name = "setFilterID and reload";
        } else if (roll < 70) {
            QVector<QString> keys{QString::fromUtf8("股票"), QStringLiteral("SH100008 名称8")};
            if (auto *top = dynamic_cast<TC::CSuppleDialogTreeItem *>(m_model->item(0)))
                tree.recursiveCheck(top, keys);
            name = "recursiveCheck";
        } else if (roll < 73) {
            tree.setCodesChecked({QStringLiteral("SH100004.SH"), QStringLiteral("SZ100008"), QStringLiteral("HK100012"),
                                  QStringLiteral("cu2401"), QStringLiteral("999")},
                                 m_random.bounded(2));
            name = "setCodesChecked";
        } else if (roll < 76) {
            RPCHistoryDataParamD param;
            if (tree.reqHistoryFutContracts())
                tree.fillHistroyFutContractsParam(param);
            tree.getAddDataList();
            tree.getAddStockDetailList();
            if (QStandardItem *row = anyRow())
                tree.instrumentKey(row);
            name = "read back";
        } else if (roll < 94) {
            clickRandomCheckBox();
            name = "click";
        } else {
            if (QAbstractItemModel *shown = tree.view()->model()) {
                if (shown->rowCount() > 0)
                    tree.view()->expand(shown->index(int(m_random.bounded(shown->rowCount())), 0));
            }
            name = "expand";
        }
        ++m_counts[name];
        return name;
    }

    void remember(const char *name)
    {
        m_recent.push_back(name);
        if (m_recent.size() > 8)
            m_recent.pop_front();
    }

    void check()
    {
        const QStringList found = TreeInvariants::violations(*m_tree, m_announced);
        if (found.isEmpty())
            return;
        m_violations += found.size();
        if (m_reported++ >= 10)
            return;
        QStringList recent;
        for (const char *name : m_recent)
            recent << QLatin1String(name);
        std::fprintf(stderr, "tcsoak: round %d, after %s:\n  %s\n", m_round,
                     qUtf8Printable(recent.join(QStringLiteral(", "))),
                     qUtf8Printable(found.join(QStringLiteral("\n  "))));
    }

    const Options &m_options;
    QRandomGenerator m_random;
    std::unique_ptr<CStockTreeWidget> m_tree;
    QStandardItemModel *m_model = nullptr;
    std::vector<QPointer<QAbstractItemModel>> m_watched;
    std::map<std::string, int> m_counts;
    std::deque<const char *> m_recent;
    int m_announced = 0;
    int m_depth = 0;
    int m_budget = 0;
    int m_round = 0;
    int m_violations = 0;
    int m_reported = 0;
};

bool parseSeeds(const QString &text, quint32 &first, quint32 &last)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    bool ok = parts.size() == 2;
    first = ok ? parts[0].toUInt(&ok) : 0;
    if (ok)
        last = parts[1].toUInt(&ok);
    return ok && first <= last;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Operations per seed."),
                                          QStringLiteral("N"), QStringLiteral("5000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the random choices."),
                                        QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption seedsOption(QStringLiteral("seeds"),
                                         QStringLiteral("A range of seeds, each a run of its own with a new tree."),
                                         QStringLiteral("FIRST-LAST"));
    const QCommandLineOption reactionsOption(QStringLiteral("reactions"),
                                             QStringLiteral("How often (percent) a host slot calls the tree back."),
                                             QStringLiteral("PERCENT"), QStringLiteral("5"));
    const QCommandLineOption noNestedOption(QStringLiteral("no-nested-writes"),
                                            QStringLiteral("No check writes from inside itemChanged."));
    parser.addOptions({roundsOption, seedOption, seedsOption, reactionsOption, noNestedOption});
    parser.process(app);

    Options options;
    options.rounds = parser.value(roundsOption).toInt();
    options.firstSeed = options.lastSeed = parser.value(seedOption).toUInt();
    options.reactionPercent = parser.value(reactionsOption).toInt();
    options.nestedWrites = !parser.isSet(noNestedOption);
    if (parser.isSet(seedsOption) && !parseSeeds(parser.value(seedsOption), options.firstSeed, options.lastSeed)) {
        std::fprintf(stderr, "tcsoak: --seeds wants FIRST-LAST, FIRST <= LAST\n");
        return 2;
    }
    if (options.rounds < 10) {
        std::fprintf(stderr, "tcsoak: --rounds must be at least 10\n");
        return 2;
    }

    g_previousHandler = qInstallMessageHandler(countTesterReports);
    ContractsFile contracts;
    writeContractsFile(contracts);
    loadInstruments();

    const bool oneSeed = options.firstSeed == options.lastSeed;
    std::printf("tcsoak: %d rounds per seed, seeds %u-%u, %d instruments in 5 markets, host slots acting at %d %%%s\n",
                options.rounds, options.firstSeed, options.lastSeed, 5 * 300, options.reactionPercent,
                options.nestedWrites ? ", nested check writes" : "");
    long atStart = 0;
    long afterWarmUp = 0;
    long peak = 0;
    long long violations = 0;
    std::map<std::string, long long> counts;
    for (quint32 seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
        const int testerReportsBefore = g_testerReports;
        int seedViolations = 0;
        {
            Soak soak(options, seed);
            if (oneSeed) {
                atStart = peak = residentKilobytes();
                std::printf("rss at start:            %8ld KB  (first build done, widget shown)\n", atStart);
            }
            const int warmUp = options.rounds / 10;
            for (int round = 1; round <= options.rounds; ++round) {
                soak.setRound(round);
                soak.step();
                if (oneSeed && round % warmUp == 0) {
                    const long rss = residentKilobytes();
                    peak = std::max(peak, rss);
                    if (round == warmUp) {
                        afterWarmUp = rss;
                        std::printf("rss after warm-up:       %8ld KB  (round %d)\n", rss, round);
                    } else if (round < options.rounds) {
                        std::printf("rss at round %-6d      %8ld KB\n", round, rss);
                    }
                }
            }
            soak.finish();
            seedViolations = soak.violations();
            for (const auto &count : soak.counts())
                counts[count.first] += count.second;
        }
        seedViolations += g_testerReports - testerReportsBefore;
        violations += seedViolations;
        if (!oneSeed)
            std::printf("seed %u: %d violations\n", seed, seedViolations);
        if (seed == options.lastSeed)
            break; // the range may end at the type's last value
    }
    if (oneSeed) {
        const long atEnd = residentKilobytes();
        std::printf("rss at end:              %8ld KB  (round %d, after a final reload)\n", atEnd, options.rounds);
        std::printf("peak of the samples:     %8ld KB\n", std::max(peak, atEnd));
        std::printf("growth after warm-up:    %+8ld KB  (%+.1f %%)\n", atEnd - afterWarmUp,
                    afterWarmUp ? 100.0 * double(atEnd - afterWarmUp) / double(afterWarmUp) : 0.0);
    }
    long long operations = 0;
    long long reactions = 0;
    std::printf("operations:");
    for (const auto &count : counts) {
        std::printf(" %s %lld,", count.first.c_str(), count.second);
        if (count.first.rfind("reaction: ", 0) == 0)
            reactions += count.second;
        else
            operations += count.second;
    }
    std::printf("\noperations in all: %lld, of them %lld made by host slots or timers (%lld reactions)\n", operations,
                operations - (options.lastSeed - options.firstSeed + 1) * (long long)options.rounds, reactions);
    std::printf("invariant violations and model tester reports: %lld\n", violations);
    return violations == 0 ? 0 : 1;
}
