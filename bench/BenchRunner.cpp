/*
 * Times the same tree operations on up to three interchangeable contenders and turns the medians
 * into reports. run() goes through the sizes, runSize() loads that size's lists and starts each
 * chosen contender, and runContender() takes one contender through the rows in a fixed order,
 * undoing each step's check and expansion state before the next. Results meet in m_values, keyed
 * by size, row name and contender number; table(), data() and targets() only read that map, so
 * they have content only after run(). Row names are the link between measuring and reporting and
 * must match exactly.
 */
#include "BenchRunner.h"

#include "BenchView.h"
#include "CheckBoxClick.h"
#include "FloorContender.h"
#include "Measure.h"
#include "ModuleContender.h"
#include "SyntheticMarkets.h"
#include "TreeWidgetContender.h"

#include <QtCore/QLocale>
#include <QtWidgets/QTreeView>

#include <cmath>

namespace {

const char *const kContenders[] = {"module", "QTreeWidget", "floor"};
// Index kContenders and also serve as the innermost key of m_values, so both lists must keep the
// same order.
enum { kModule, kTreeWidget, kFloor };

const QString kMemory = QStringLiteral("memory per instrument (bytes)");

// A row stops repeating once its runs have taken this long (after one run at
// least): a QTreeWidget with an expanded market of 30,000 rows takes seconds
// per checkAll.
constexpr double kRowBudgetMs = 4000;

// Gives 0 for an empty list, which is why a row gets its first run before the budget can stop it.
double sum(const std::vector<double> &values)
{
    double total = 0;
    for (double v : values)
        total += v;
    return total;
}

QString keysRow(int count)
{
    return QStringLiteral("setItemChecked, %1 keys").arg(count);
}

// Fewer decimals as values grow: 250.4 gives 250, 12.34 gives 12.3 and 2.5 gives 2.500. A NaN,
// meaning not measured, becomes a dash.
QString number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("–");
    if (value >= 100)
        return QString::number(value, 'f', 0);
    if (value >= 10)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'f', 3);
}

} // namespace

BenchRunner::BenchRunner(const Options &options)
    : m_options(options)
{
    // The order of rows in the reports. They look up only these names, so a row recorded under a
    // name absent from this list would never be printed.
    m_rowOrder << QStringLiteral("build") << QStringLiteral("reload") << QStringLiteral("checkAll")
               << QStringLiteral("unCheckAll") << QStringLiteral("checkAll, HK expanded")
               << QStringLiteral("unCheckAll, HK expanded") << QStringLiteral("click on HK's check box")
               << QStringLiteral("click on HK's check box, HK expanded")
               << QStringLiteral("toggle 1 of the checked SH indices") << QStringLiteral("checkedAll on SH indices")
               << keysRow(100) << keysRow(1000) << keysRow(10000) << QStringLiteral("setItemChecked, every SH stock")
               << kMemory;
}

// Matches case-insensitive substrings, so one part can select several rows: "checkall" picks
// checkAll, unCheckAll and both of their HK expanded rows.
bool BenchRunner::wanted(const QString &row) const
{
    if (m_options.rows.isEmpty())
        return true;
    for (const QString &part : m_options.rows) {
        if (row.contains(part, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Creates the size and row entries on first use; a second value for the same three keys replaces
// the first.
void BenchRunner::record(int size, const QString &row, int which, double value)
{
    m_values[size][row][which] = value;
}

// Looks up with find() so that asking never adds an entry. NaN for a missing value carries through
// the divisions in table() and targets(), where it turns into a dash or a skipped target.
double BenchRunner::value(int size, const QString &row, int which) const
{
    const auto s = m_values.find(size);
    if (s == m_values.end())
        return std::nan("");
    const auto r = s->second.find(row);
    if (r == s->second.end())
        return std::nan("");
    const auto c = r->second.find(which);
    return c == r->second.end() ? std::nan("") : c->second;
}

void BenchRunner::run()
{
    // The first widget of a process sets up fonts and styles; let that be
    // nobody's build.
    SyntheticMarkets::load(200);
    // Each warm-up contender is destroyed at the end of its pass, so none is left alive while the
    // real ones are measured.
    for (const Factory &factory : {Factory([] { return std::make_unique<ModuleContender>(); }),
                                   Factory([] { return std::make_unique<TreeWidgetContender>(); }),
                                   Factory([] { return std::make_unique<FloorContender>(); })}) {
        std::unique_ptr<Contender> warmUp = factory();
        warmUp->build();
        BenchView::show(warmUp->widget());
    }
    BenchView::settle();

    for (int size : m_options.sizes)
        runSize(size);
}

void BenchRunner::runSize(int size)
{
    // Has to come before any contender is made, because their builds read the loaded lists.
    SyntheticMarkets::load(size);
    // Contender names must match whole and in case, unlike the row filter, which accepts parts of
    // names.
    if (m_options.contenders.contains(QLatin1String(kContenders[kModule])))
        runContender(size, kModule, [] { return std::make_unique<ModuleContender>(); });
    if (m_options.contenders.contains(QLatin1String(kContenders[kTreeWidget])))
        runContender(size, kTreeWidget, [] { return std::make_unique<TreeWidgetContender>(); });
    if (m_options.contenders.contains(QLatin1String(kContenders[kFloor])))
        runContender(size, kFloor, [] { return std::make_unique<FloorContender>(); });
}

// Builds the contender, then runs the rows on that one object. The order matters: each block
// expects an unchecked, collapsed tree and leaves one behind. The repeat count must be at least 1,
// as the build loop is what supplies the contender.
void BenchRunner::runContender(int size, int which, const Factory &factory)
{
    const int repeat = Measure::callgrind() ? 1 : m_options.repeat;
    // Starts each measurement's label: size 2000 and the module give "2000/module/", followed by
    // the row name.
    const QString prefix = QStringLiteral("%1/%2/").arg(size).arg(QLatin1String(kContenders[which]));
    // Runs before() outside the clock and work() inside it. The budget is tested ahead of each
    // run, so the run that exceeds it still counts: at 1,500 ms a run the sums are 0, 1,500, 3,000
    // and 4,500, which stops the row after three samples.
    auto measureRow = [&](const QString &row, int times, const std::function<void()> &before,
                          const std::function<void()> &work) {
        if (!wanted(row))
            return;
        std::vector<double> samples;
        for (int i = 0; i < times && sum(samples) < kRowBudgetMs; ++i) {
            if (before)
                before();
            samples.push_back(Measure::once(prefix + row, work));
        }
        record(size, row, which, Measure::median(samples));
    };

    // The first build, into a new view; the memory is what stays allocated.
    std::unique_ptr<Contender> contender;
    std::vector<double> builds;
    double memory = 0;
    // Runs even when neither build nor memory is wanted, since the later rows need the last
    // contender built here.
    for (int i = 0; i < repeat; ++i) {
        // Frees the previous tree before the heap is read; otherwise its release could fall
        // between the two readings and lower the difference.
        contender.reset();
        BenchView::settle();
        auto fresh = factory();
        // Read after the factory call, so the contender object itself is not counted, only what
        // build() leaves allocated.
        const double heapBefore = Measure::heapInUse();
        builds.push_back(Measure::once(prefix + QStringLiteral("build"), [&] { fresh->build(); }));
        // Overwritten in each pass, so the last build's figure is reported, not a median. A growth
        // of 100,000,000 bytes at 200,000 instruments gives 500. The view has not been shown yet,
        // so painting adds nothing.
        memory = (Measure::heapInUse() - heapBefore) / size;
        contender = std::move(fresh);
    }
    if (wanted(QStringLiteral("build")))
        record(size, QStringLiteral("build"), which, Measure::median(builds));
    if (wanted(kMemory))
        record(size, kMemory, which, memory);

    Contender &c = *contender;
    BenchView::show(c.widget());
    // Kept for all the rows below, so reload() must refill the same view and not replace it.
    QTreeView *view = c.view();

    // Settling first keeps the layouts and paints left by the previous reload out of the next
    // sample.
    measureRow(QStringLiteral("reload"), repeat, BenchView::settle, [&] { c.reload(); });
    BenchView::settle();

    // Measures the two operations in pairs, so that each starts from the state the other left and
    // has rows to change. Wanting either row runs and records both, and the budget covers their
    // combined time.
    auto alternate = [&](const QString &checkRow, const QString &uncheckRow) {
        std::vector<double> checks;
        std::vector<double> unchecks;
        if (!wanted(checkRow) && !wanted(uncheckRow))
            return;
        for (int i = 0; i < repeat && sum(checks) + sum(unchecks) < kRowBudgetMs; ++i) {
            BenchView::settle();
            checks.push_back(Measure::once(prefix + checkRow, [&] { c.checkAll(); }));
            BenchView::settle();
            unchecks.push_back(Measure::once(prefix + uncheckRow, [&] { c.unCheckAll(); }));
        }
        record(size, checkRow, which, Measure::median(checks));
        record(size, uncheckRow, which, Measure::median(unchecks));
    };
    // Clicks toggle the box, so twice the repeat count gives as many checks as unchecks when the
    // budget allows, and the median is taken over both kinds.
    auto clicks = [&](const QString &row) {
        if (!wanted(row))
            return;
        std::vector<double> samples;
        const QModelIndex market = c.largestFlatMarket();
        for (int i = 0; i < 2 * repeat && sum(samples) < kRowBudgetMs; ++i) {
            // The click goes to a viewport position, so the view returns to the top and settles
            // before the box is located. Finding the box stays outside the measured work.
            view->scrollToTop();
            BenchView::settle();
            const QPoint box = CheckBoxClick::centre(view, market);
            samples.push_back(Measure::once(prefix + row, [&] { CheckBoxClick::click(view, box); }));
        }
        record(size, row, which, Measure::median(samples));
    };

    alternate(QStringLiteral("checkAll"), QStringLiteral("unCheckAll"));
    clicks(QStringLiteral("click on HK's check box"));
    // The budget can end the clicks after an odd number, which would leave the market checked for
    // the next block.
    c.unCheckAll();

    // Repeats the same rows with the market's children laid out, for comparison with the collapsed
    // figures in targets().
    view->expand(c.largestFlatMarket());
    BenchView::settle();
    alternate(QStringLiteral("checkAll, HK expanded"), QStringLiteral("unCheckAll, HK expanded"));
    clicks(QStringLiteral("click on HK's check box, HK expanded"));
    c.unCheckAll();
    view->collapse(c.largestFlatMarket());
    BenchView::settle();

    // Unchecking before each run makes every sample a full change from unchecked to checked.
    measureRow(QStringLiteral("checkedAll on SH indices"), repeat,
               [&] {
                   c.setBigCategory(false);
                   BenchView::settle();
               },
               [&] { c.setBigCategory(true); });
    c.setBigCategory(false);

    if (wanted(QStringLiteral("toggle 1 of the checked SH indices"))) {
        // Starts from a fully checked category, with its market expanded first so that the
        // category's rows are really shown.
        c.setBigCategory(true);
        view->expand(c.bigCategory().parent());
        view->expand(c.bigCategory());
        BenchView::settle();
        std::vector<double> samples;
        // Even passes uncheck the middle row and odd ones check it again. With a repeat of 5 that
        // is 100 samples, ending on checked. No time budget applies here.
        for (int i = 0; i < 20 * repeat; ++i) {
            const bool check = i % 2;
            samples.push_back(Measure::once(prefix + QStringLiteral("toggle 1 of the checked SH indices"),
                                            [&] { c.setMiddleSibling(check); }));
            BenchView::settle();
        }
        record(size, QStringLiteral("toggle 1 of the checked SH indices"), which, Measure::median(samples));
        view->collapse(c.bigCategory());
        view->collapse(c.bigCategory().parent());
        c.setBigCategory(false);
    }

    // Reloads before each run because setItemChecked() leaves rows checked and may add new ones
    // for unmatched keys, which would change the work of the next run.
    auto keyRow = [&](const QString &row, const QVector<QString> &keys) {
        measureRow(row, repeat,
                   [&] {
                       c.reload();
                       BenchView::settle();
                   },
                   [&] { c.setItemChecked(keys); });
    };
    for (int count : {100, 1000, 10000}) {
        // measureRow() tests this too; asking here avoids generating keys for a row that will not
        // run.
        if (wanted(keysRow(count)))
            keyRow(keysRow(count), SyntheticMarkets::keys(size, count));
    }
    if (wanted(QStringLiteral("setItemChecked, every SH stock")))
        keyRow(QStringLiteral("setItemChecked, every SH stock"), SyntheticMarkets::shStockTexts(size));
}

QString BenchRunner::table() const
{
    QStringList out;
    for (const auto &entry : m_values) {
        const int size = entry.first;
        out << QStringLiteral("### %1 instruments").arg(QLocale::c().toString(size)) << QString();
        out << QStringLiteral("| operation | module | QTreeWidget | floor | module / QTreeWidget | module / floor |");
        out << QStringLiteral("|---|---:|---:|---:|---:|---:|");
        for (const QString &row : m_rowOrder) {
            // Skips a row that no contender recorded at this size; if at least one did, the others
            // show a dash.
            if (entry.second.find(row) == entry.second.end())
                continue;
            const double m = value(size, row, kModule);
            const double t = value(size, row, kTreeWidget);
            const double f = value(size, row, kFloor);
            const QString unit = row == kMemory ? QString() : QStringLiteral(" ms");
            const auto withUnit = [&](double v) { return std::isnan(v) ? number(v) : number(v) + unit; };
            const auto ratio = [](double a, double b) {
                // Tests the quotient, which covers a missing operand as well as 0 / 0, the result
                // when both times are zero.
                return std::isnan(a / b) ? QStringLiteral("–") : QString::number(a / b, 'f', 2) + QStringLiteral("×");
            };
            out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |")
                       .arg(row, withUnit(m), withUnit(t), withUnit(f), ratio(m, t), ratio(m, f));
        }
        out << QString();
    }
    return out.join(QLatin1Char('\n'));
}

QString BenchRunner::data() const
{
    QStringList out;
    out << QStringLiteral("# size\trow\tmodule\tQTreeWidget\tfloor");
    for (const auto &entry : m_values) {
        for (const QString &row : m_rowOrder) {
            if (entry.second.find(row) == entry.second.end())
                continue;
            // Fields are separated by tabs, and the row name is quoted because it holds spaces and
            // commas. A value not measured is written as nan. The chained arg() calls substitute
            // in turn, so a row name must not contain a percent sign followed by a digit.
            out << QStringLiteral("%1\t\"%2\"\t%3\t%4\t%5")
                       .arg(entry.first)
                       .arg(row)
                       .arg(value(entry.first, row, kModule), 0, 'g', 6)
                       .arg(value(entry.first, row, kTreeWidget), 0, 'g', 6)
                       .arg(value(entry.first, row, kFloor), 0, 'g', 6);
        }
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString BenchRunner::targets() const
{
    if (m_values.empty())
        return QString();
    // The map is sorted by size, so its last key is the largest whatever order the options gave.
    const int size = m_values.rbegin()->first;
    QStringList out;
    // Compares the unrounded ratio, limit included: 1.004 against 1.00 prints as 1.00 but is not
    // met. A NaN, from a row or contender that was not run, leaves the target out.
    auto check = [&](const QString &what, double measured, double limit) {
        if (std::isnan(measured))
            return;
        out << QStringLiteral("| %1 | %2× | ≤ %3× | %4 |")
                   .arg(what, QString::number(measured, 'f', 2), QString::number(limit, 'f', 2),
                        measured <= limit ? QStringLiteral("met") : QStringLiteral("**not met**"));
    };
    out << QStringLiteral("Targets at %1 instruments:").arg(QLocale::c().toString(size)) << QString();
    out << QStringLiteral("| target | measured | limit | |") << QStringLiteral("|---|---:|---:|---|");
    // A name that differs from the recorded one yields NaN, and the target then disappears without
    // a message.
    const auto v = [&](const char *row, int which) { return value(size, QString::fromUtf8(row), which); };
    check(QStringLiteral("checkAll / QTreeWidget (collapsed)"), v("checkAll", kModule) / v("checkAll", kTreeWidget), 1.0);
    check(QStringLiteral("unCheckAll / QTreeWidget (collapsed)"), v("unCheckAll", kModule) / v("unCheckAll", kTreeWidget),
          1.0);
    check(QStringLiteral("checkAll HK expanded / collapsed"), v("checkAll, HK expanded", kModule) / v("checkAll", kModule),
          2.0);
    check(QStringLiteral("unCheckAll HK expanded / collapsed"),
          v("unCheckAll, HK expanded", kModule) / v("unCheckAll", kModule), 2.0);
    check(QStringLiteral("click on HK's check box, expanded / collapsed"),
          v("click on HK's check box, HK expanded", kModule) / v("click on HK's check box", kModule), 2.0);
    check(QStringLiteral("toggle 1 of 5,000 siblings / QTreeWidget"),
          v("toggle 1 of the checked SH indices", kModule) / v("toggle 1 of the checked SH indices", kTreeWidget), 1.0);
    check(QStringLiteral("checkedAll on 5,000 / floor"),
          v("checkedAll on SH indices", kModule) / v("checkedAll on SH indices", kFloor), 5.0);
    check(QStringLiteral("setItemChecked 10,000 keys / build"),
          value(size, keysRow(10000), kModule) / v("build", kModule), 1.0);
    check(QStringLiteral("build / floor"), v("build", kModule) / v("build", kFloor), 1.10);
    check(QStringLiteral("memory per instrument / floor"),
          value(size, kMemory, kModule) / value(size, kMemory, kFloor), 1.05);

    // Growth from the second largest size to the largest, per operation.
    if (m_values.size() >= 2) {
        const int smaller = std::next(m_values.rbegin())->first;
        double worst = 0;
        QString worstRow;
        for (const QString &row : m_rowOrder) {
            // Memory is already divided by the number of instruments, so it is not expected to
            // grow with size.
            if (row == kMemory)
                continue;
            const double growth = value(size, row, kModule) / value(smaller, row, kModule);
            if (!std::isnan(growth) && growth > worst) {
                worst = growth;
                worstRow = row;
            }
        }
        // The limit is proportional growth plus a fifth: from 20,000 to 200,000 it is 12 × 200,000
        // / 20,000 / 10 = 12 for ten times the rows. Starting with 12.0 keeps the arithmetic in
        // floating point.
        check(QStringLiteral("largest growth from %1 to %2 (%3)")
                  .arg(QLocale::c().toString(smaller), QLocale::c().toString(size), worstRow),
              worst, 12.0 * size / smaller / 10.0);
    }
    return out.join(QLatin1Char('\n'));
}
