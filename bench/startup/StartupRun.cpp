// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StartupRun.h"

#include <DemoMainWindow.h>
#include <DemoScreenshots.h>
#include <DemoStartup.h>
#include <DragListColumn.h>
#include <InstrumentPicker.h>
#include <IntegratorPage.h>
#include <PickerPage.h>

#include <CDragableList.h>
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

#include <functional>

namespace {

// Measures one start-up of the demo, or its separate parts, and returns named milliseconds.
// runStartup() picks the path by mode: before() and after() read moments off the caller's running
// clock, while parts() takes durations from timed(), which starts a timer of its own. All three
// load the data file into the shared CMarketDataStore instance, and all return an empty map when
// loading fails or an expected tree or list has no rows.
int topLevelRows(TC::CStockTreeWidget *tree)
{
    return tree->model() ? tree->model()->rowCount() : 0;
}

// The run is only counted if what it built is there (checked outside the timing).
bool treeFilled(TC::CStockTreeWidget *tree)
{
    return topLevelRows(tree) > 0;
}

// Loads, builds and shows strictly in that order, so each mark also contains the steps before it:
// with parsed at 40 and built at 100, building took 60 ms.
QMap<QString, qint64> before(const QString &dataFile, const QElapsedTimer &clock)
{
    QMap<QString, qint64> marks;
    QString error;
    if (!CSingletonT<CMarketDataStore>::instance()->loadFile(dataFile, &error))
        return {};
    marks.insert(QStringLiteral("parsed"), clock.elapsed());
    // The window as it was: the integrator's panel as the only page.
    DemoMainWindow window{DemoMainWindow::LoadLater()};
    window.resize(DemoScreenshots::windowSize());
    window.integratorPage();
    window.showPage(DemoMainWindow::eIntegratorPage);
    marks.insert(QStringLiteral("built"), clock.elapsed());
    window.show();
    const bool painted = DemoStartup::waitForPaint(window.tree()->view()->viewport());
    marks.insert(QStringLiteral("firstPaint"), clock.elapsed());
    // The data was loaded before the window was built, so no later fill is waited for and this
    // moment directly follows firstPaint.
    marks.insert(QStringLiteral("filledPaint"), clock.elapsed());
    if (!painted || !treeFilled(window.tree()))
        return {};
    return marks;
}

QMap<QString, qint64> after(const QString &dataFile, const QElapsedTimer &clock)
{
    DemoMainWindow window{DemoMainWindow::LoadLater()};
    window.resize(DemoScreenshots::windowSize());
    DemoStartup::Marks m;
    QString error;
    // The order of the operands matters: the picker page's tree is only looked at once the run has
    // succeeded.
    if (!DemoStartup::run(window, dataFile, clock, &m, &error) || !treeFilled(window.pickerPage()->tree()))
        return {};
    return {{QStringLiteral("firstPaint"), m.firstPaint},
            {QStringLiteral("parsed"), m.parsed},
            {QStringLiteral("built"), m.built},
            {QStringLiteral("filledPaint"), m.filledPaint}};
}

// Returns whole milliseconds, or -1 when build reports failure. A very quick build can give 0, so
// callers must test for a negative value, not for zero.
qint64 timed(const std::function<bool()> &build)
{
    QElapsedTimer t;
    t.start();
    const bool ok = build();
    const qint64 ms = t.elapsed();
    return ok ? ms : -1;
}

QMap<QString, qint64> parts(const QString &dataFile)
{
    QMap<QString, qint64> marks;
    QString error;
    const qint64 parse = timed([&] { return CSingletonT<CMarketDataStore>::instance()->loadFile(dataFile, &error); });
    marks.insert(QStringLiteral("data file parsing"), parse);
    // Each part as the pages build it, one at a time; each is checked after
    // its timing and destroyed before the next.
    std::unique_ptr<QWidget> keep;
    marks.insert(QStringLiteral("tree (CStockTreeWidget)"), timed([&] {
                     auto *tree = new TC::CStockTreeWidget;
                     keep.reset(tree);
                     return true;
                 }));
    // The cast back from QWidget is valid only while keep still holds the part just built, so each
    // check has to come before the reset that follows it.
    const bool treeOk = treeFilled(static_cast<TC::CStockTreeWidget *>(keep.get()));
    keep.reset();
    marks.insert(QStringLiteral("instrument picker list (integrator page)"), timed([&] {
                     auto *picker = new InstrumentPicker;
                     keep.reset(picker);
                     return true;
                 }));
    const bool pickerOk = static_cast<InstrumentPicker *>(keep.get())->count() > 0;
    keep.reset();
    marks.insert(QStringLiteral("drag list entries (integrator page)"), timed([&] {
                     auto *column = new DragListColumn;
                     keep.reset(column);
                     return true;
                 }));
    const bool dragOk = static_cast<DragListColumn *>(keep.get())->list()->count() > 0;
    keep.reset();
    marks.insert(QStringLiteral("picker page (tree + picked list)"), timed([&] {
                     auto *page = new PickerPage;
                     keep.reset(page);
                     return true;
                 }));
    const bool pageOk = treeFilled(static_cast<PickerPage *>(keep.get())->tree());
    keep.reset();
    // A failed load does not stop the parts from being built; it shows here as a negative parse,
    // and one failure discards every duration.
    if (parse < 0 || !treeOk || !pickerOk || !dragOk || !pageOk)
        return {};
    return marks;
}

} // namespace

QMap<QString, qint64> runStartup(const QString &mode, const QString &dataFile, const QElapsedTimer &clock)
{
    if (mode == QLatin1String("before"))
        return before(dataFile, clock);
    if (mode == QLatin1String("after"))
        return after(dataFile, clock);
    // Any other mode string ends up here, and clock is not used.
    return parts(dataFile);
}
