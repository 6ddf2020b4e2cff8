// tcbench: the module's tree against Qt's own tristate tree (QTreeWidget) and
// against bare QStandardItems (the floor), on the same synthetic market data,
// at several sizes, in one run. See docs/benchmarks.md.
//
//   tcbench [--sizes 2000,20000,200000] [--repeat 5] [--csv file] [--subjects module,QTreeWidget,floor]
//           [--rows "build;checkAll;..."]
//
// Under valgrind --tool=callgrind --instr-atstart=no it counts the
// instructions of the main rows instead (scripts/run-bench-callgrind.sh).
#include <CItemViewHitTest.h>
#include "FloorSubject.h"
#include "Measure.h"
#include "ModuleSubject.h"
#include "SyntheticMarket.h"
#include "TreeWidgetSubject.h"

#include <TCQtCompat.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

using namespace Bench;

const QString kBuild = QStringLiteral("build");
const QString kReload = QStringLiteral("reload");
const QString kCheckAll = QStringLiteral("checkAll");
const QString kUnCheckAll = QStringLiteral("unCheckAll");
const QString kCheckAllExpanded = QStringLiteral("checkAll, HK expanded");
const QString kUnCheckAllExpanded = QStringLiteral("unCheckAll, HK expanded");
const QString kClickCollapsed = QStringLiteral("click HK's check box, collapsed");
const QString kClickExpanded = QStringLiteral("click HK's check box, expanded");
const QString kToggle = QStringLiteral("toggle one of N/40 checked siblings");
const QString kCheckedAll = QStringLiteral("checkedAll on a category of N/40");
const QString kKeys = QStringLiteral("setItemChecked, %1 keys");
const QString kKeysSh = QStringLiteral("setItemChecked, every SH stock in order");
const QString kMemory = QStringLiteral("memory per instrument (bytes)");

// size -> operation -> subject -> value
using Results = std::map<int, std::map<QString, std::map<QString, double>>>;

// A left click on the check box of @p index's row, as a user makes it.
void clickCheckBox(QTreeView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    const QRect box = CItemViewHitTest::checkIndicatorRect(view, index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// Keys drawn from every instrument's text, 5% replaced by texts that name nothing.
QVector<QString> sampleKeys(const QStringList &texts, int count)
{
    QVector<QString> keys;
    keys.reserve(count);
    quint32 state = 7u;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        if ((state >> 8) % 20 == 0)
            keys << QStringLiteral("UNKNOWN%1 x").arg(i);
        else
            keys << texts.at(int((state >> 8) % quint32(texts.size())));
    }
    return keys;
}

struct Settings
{
    QVector<int> sizes{2000, 20000, 200000};
    int repeat = 5;
    double budgetMs = 4000;
    QStringList subjects{QStringLiteral("module"), QStringLiteral("QTreeWidget"), QStringLiteral("floor")};
    QString csv;
    QStringList rows;  // operations to run (by the start of their names); empty: all
};

void runSubject(TreeSubject &subject, int size, const Settings &settings, Results &results)
{
    const bool counting = underCallgrind();
    auto row = [&](const QString &name, const std::function<void()> &prepare, const std::function<void()> &operation,
                   int repeat) {
        if (!settings.rows.isEmpty()
            && std::none_of(settings.rows.begin(), settings.rows.end(),
                            [&](const QString &wanted) { return name.startsWith(wanted); }))
            return;
        if (counting) {
            if (prepare)
                prepare();
            countInstructions(QStringLiteral("%1|%2|%3").arg(subject.name(), name).arg(size), operation);
            return;
        }
        results[size][name][subject.name()] = medianMs(repeat, settings.budgetMs, prepare, operation);
    };
    const int repeat = settings.repeat;

    settle();
    const double before = allocatedBytes();
    subject.build();
    settle();
    results[size][kMemory][subject.name()] = (allocatedBytes() - before) / size;
    row(kBuild, [&] { subject.destroy(); }, [&] { subject.build(); }, repeat);

    QWidget *widget = subject.widget();
    widget->resize(420, 900);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        std::fprintf(stderr, "the %s widget was not exposed\n", qUtf8Printable(subject.name()));
    QTreeView *view = subject.view();
    const QString hongKong = marketName("HK");

    row(kReload, nullptr, [&] { subject.reload(); }, repeat);
    row(kCheckAll, [&] { subject.unCheckAll(); }, [&] { subject.checkAll(); }, repeat);
    row(kUnCheckAll, [&] { subject.checkAll(); }, [&] { subject.unCheckAll(); }, repeat);

    view->expand(subject.find(hongKong));
    settle();
    row(kCheckAllExpanded, [&] { subject.unCheckAll(); }, [&] { subject.checkAll(); }, repeat);
    row(kUnCheckAllExpanded, [&] { subject.checkAll(); }, [&] { subject.unCheckAll(); }, repeat);
    view->collapse(subject.find(hongKong));
    subject.unCheckAll();
    row(kClickCollapsed, nullptr, [&] { clickCheckBox(view, subject.find(hongKong)); }, repeat * 2);
    view->expand(subject.find(hongKong));
    subject.unCheckAll();
    row(kClickExpanded, nullptr, [&] { clickCheckBox(view, subject.find(hongKong)); }, repeat * 2);
    view->collapse(subject.find(hongKong));
    subject.unCheckAll();

    // The SH index category holds N/40 rows: 5,000 at 200,000 instruments.
    const QModelIndex category = subject.find(marketName("SH"), 2);
    subject.setAllChildren(category, true);
    const QModelIndex sibling = view->model()->index(view->model()->rowCount(category) / 2, 0, category);
    row(kToggle, nullptr,
        [&] {
            const bool checked = sibling.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            view->model()->setData(sibling, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        },
        repeat * 20);
    row(kCheckedAll, [&] { subject.setAllChildren(subject.find(marketName("SH"), 2), false); },
        [&] { subject.setAllChildren(subject.find(marketName("SH"), 2), true); }, repeat);

    QStringList texts;
    for (const char *market : {"SH", "SZ"}) {
        for (int c = 0; c < 3; ++c)
            texts << instrumentTexts(market, c);
    }
    for (const char *market : {"HK", "SHFE", "DCE", "CZCE", "CFFEX"})
        texts << instrumentTexts(market, -1);
    QVector<QString> keys;
    for (int count : {100, 1000, 10000}) {
        const QVector<QString> sample = sampleKeys(texts, count);
        row(kKeys.arg(count), [&] { subject.reload(); keys = sample; }, [&] { subject.setItemChecked(keys); }, repeat);
    }
    const QVector<QString> shStocks = instrumentTexts("SH", 0).toVector();
    row(kKeysSh, [&] { subject.reload(); keys = shStocks; }, [&] { subject.setItemChecked(keys); }, repeat);

    subject.destroy();
    settle();
}

QString number(double value)
{
    if (value >= 100)
        return QString::number(value, 'f', 0);
    if (value >= 10)
        return QString::number(value, 'f', 1);
    if (value >= 1)
        return QString::number(value, 'f', 2);
    return QString::number(value, 'g', 3);
}

QString ratio(double a, double b)
{
    return b > 0 ? QString::number(a / b, 'f', 2) + QLatin1Char('x') : QStringLiteral("-");
}

const QStringList &operationOrder()
{
    static const QStringList order{kBuild,        kReload,           kCheckAll,        kUnCheckAll,
                                   kCheckAllExpanded, kUnCheckAllExpanded, kClickCollapsed, kClickExpanded,
                                   kToggle,       kCheckedAll,       kKeys.arg(100),   kKeys.arg(1000),
                                   kKeys.arg(10000), kKeysSh,        kMemory};
    return order;
}

void printTables(const Results &results, QTextStream &out)
{
    const QString module = QStringLiteral("module");
    const QString widget = QStringLiteral("QTreeWidget");
    const QString floor = QStringLiteral("floor");
    for (const auto &bySize : results) {
        out << "\n### " << bySize.first << " instruments (times in ms, medians)\n\n";
        out << "| operation | module | QTreeWidget | floor | module / QTreeWidget | module / floor |\n";
        out << "|---|---:|---:|---:|---:|---:|\n";
        for (const QString &operation : operationOrder()) {
            const auto found = bySize.second.find(operation);
            if (found == bySize.second.end())
                continue;
            auto value = [&](const QString &subject) {
                const auto v = found->second.find(subject);
                return v == found->second.end() ? -1.0 : v->second;
            };
            auto cell = [&](const QString &subject) {
                return value(subject) < 0 ? QStringLiteral("-") : number(value(subject));
            };
            out << "| " << operation << " | " << cell(module) << " | " << cell(widget) << " | " << cell(floor)
                << " | " << (value(widget) < 0 || value(module) < 0 ? QStringLiteral("-") : ratio(value(module), value(widget)))
                << " | " << (value(floor) < 0 || value(module) < 0 ? QStringLiteral("-") : ratio(value(module), value(floor)))
                << " |\n";
        }
    }
}

void printTargets(const Results &results, QTextStream &out)
{
    if (results.empty())
        return;
    const int largest = results.rbegin()->first;
    const auto &r = results.rbegin()->second;
    auto get = [&](const QString &operation, const char *subject) {
        const auto o = r.find(operation);
        if (o == r.end())
            return -1.0;
        const auto s = o->second.find(QString::fromLatin1(subject));
        return s == o->second.end() ? -1.0 : s->second;
    };
    out << "\n### Targets at " << largest << " instruments\n\n";
    out << "| target | measured | limit | met |\n|---|---:|---:|---|\n";
    auto target = [&](const QString &what, double a, double b, double limit) {
        if (a < 0 || b <= 0)
            return;
        const double value = a / b;
        out << "| " << what << " | " << QString::number(value, 'f', 2) << "x | " << QString::number(limit, 'f', 2)
            << "x | " << (value <= limit ? "yes" : "**no**") << " |\n";
    };
    target(QStringLiteral("checkAll / QTreeWidget's"), get(kCheckAll, "module"), get(kCheckAll, "QTreeWidget"), 1.0);
    target(QStringLiteral("unCheckAll / QTreeWidget's"), get(kUnCheckAll, "module"), get(kUnCheckAll, "QTreeWidget"), 1.0);
    target(QStringLiteral("checkAll, HK expanded / collapsed"), get(kCheckAllExpanded, "module"), get(kCheckAll, "module"), 2.0);
    target(QStringLiteral("unCheckAll, HK expanded / collapsed"), get(kUnCheckAllExpanded, "module"), get(kUnCheckAll, "module"), 2.0);
    target(QStringLiteral("click, HK expanded / collapsed"), get(kClickExpanded, "module"), get(kClickCollapsed, "module"), 2.0);
    target(QStringLiteral("toggle one sibling / QTreeWidget's"), get(kToggle, "module"), get(kToggle, "QTreeWidget"), 1.0);
    target(QStringLiteral("checkedAll on a category / floor"), get(kCheckedAll, "module"), get(kCheckedAll, "floor"), 5.0);
    target(QStringLiteral("setItemChecked, 10000 keys / build"), get(kKeys.arg(10000), "module"), get(kBuild, "module"), 1.0);
    target(QStringLiteral("build / floor"), get(kBuild, "module"), get(kBuild, "floor"), 1.10);
    target(QStringLiteral("memory per instrument / floor"), get(kMemory, "module"), get(kMemory, "floor"), 1.05);

    const auto smaller = results.find(largest / 10);
    if (smaller == results.end())
        return;
    out << "\n### Growth of the module's times from " << smaller->first << " to " << largest
        << " instruments (limit 12x)\n\n| operation | growth |\n|---|---:|\n";
    for (const QString &operation : operationOrder()) {
        if (operation == kMemory)
            continue;
        const auto a = smaller->second.find(operation);
        const auto b = r.find(operation);
        if (a == smaller->second.end() || b == r.end())
            continue;
        const auto ma = a->second.find(QStringLiteral("module"));
        const auto mb = b->second.find(QStringLiteral("module"));
        if (ma == a->second.end() || mb == b->second.end() || ma->second <= 0)
            continue;
        const double growth = mb->second / ma->second;
        out << "| " << operation << " | " << QString::number(growth, 'f', 1) << "x" << (growth <= 12 ? "" : " **over**")
            << " |\n";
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
    TCQtCompat::setUtf8(out);
    out << "size,operation,subject,value\n";
    for (const auto &bySize : results) {
        for (const auto &byOperation : bySize.second) {
            for (const auto &bySubject : byOperation.second)
                out << bySize.first << ",\"" << byOperation.first << "\"," << bySubject.first << ","
                    << bySubject.second << "\n";
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Freed memory stays in the process: a subject measured after another
    // would otherwise find the heap warm while the first pays page faults
    // for the same allocations.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sizes(QStringLiteral("sizes"), QStringLiteral("Instrument counts, comma-separated."),
                                   QStringLiteral("list"), QStringLiteral("2000,20000,200000"));
    const QCommandLineOption repeat(QStringLiteral("repeat"), QStringLiteral("Runs per row (medians)."),
                                    QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption subjects(QStringLiteral("subjects"), QStringLiteral("module, QTreeWidget, floor."),
                                      QStringLiteral("list"), QStringLiteral("module,QTreeWidget,floor"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Also write the results as CSV."),
                                 QStringLiteral("file"));
    const QCommandLineOption rows(QStringLiteral("rows"),
                                  QStringLiteral("Only the operations whose names start with one of these (separated by ';')."),
                                  QStringLiteral("list"));
    parser.addOptions({sizes, repeat, subjects, csv, rows});
    parser.process(app);

    Settings settings;
    settings.sizes.clear();
    for (const QString &s : parser.value(sizes).split(QLatin1Char(','), Qt::SkipEmptyParts))
        settings.sizes << s.toInt();
    settings.repeat = qMax(1, parser.value(repeat).toInt());
    settings.subjects = parser.value(subjects).split(QLatin1Char(','), Qt::SkipEmptyParts);
    settings.csv = parser.value(csv);
    settings.rows = parser.value(rows).split(QLatin1Char(';'), Qt::SkipEmptyParts);

    Results results;
    for (int size : qAsConst(settings.sizes)) {
        loadSyntheticMarkets(size);
        for (const QString &name : qAsConst(settings.subjects)) {
            std::unique_ptr<TreeSubject> subject;
            if (name == QLatin1String("module"))
                subject = std::make_unique<ModuleSubject>();
            else if (name == QLatin1String("QTreeWidget"))
                subject = std::make_unique<TreeWidgetSubject>();
            else if (name == QLatin1String("floor"))
                subject = std::make_unique<FloorSubject>();
            else
                continue;
            std::fprintf(stderr, "%d instruments: %s\n", size, qUtf8Printable(name));
            runSubject(*subject, size, settings, results);
        }
    }
    if (underCallgrind())
        return 0;
    QTextStream out(stdout);
    TCQtCompat::setUtf8(out);
    printTables(results, out);
    printTargets(results, out);
    if (!settings.csv.isEmpty())
        writeCsv(results, settings.csv);
    return 0;
}
