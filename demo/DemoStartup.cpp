// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "DemoStartup.h"

#include "DemoMainWindow.h"
#include "PickerPage.h"

#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFileInfo>
#include <QtWidgets/QTreeView>

namespace {

// Notes the first paint of the widget it watches.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    // The paint is only noted. The base class returns false, so the event still reaches the widget
    // and it paints as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// update() asks for a paint even if nothing has changed. A hidden widget gets none, so the call
// then takes the full two seconds and returns false.
bool DemoStartup::waitForPaint(QWidget *widget)
{
    PaintWatch watch;
    widget->installEventFilter(&watch);
    widget->update();
    const QDeadlineTimer deadline(2000);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    widget->removeEventFilter(&watch);
    return watch.painted;
}

// The counts come from the store and the file gives only its name, so call this after loadFile().
// An instrument in two lists counts twice.
QString DemoStartup::describeData(const QString &file)
{
    const CMarketDataStore::InstrumentLists &lists = CSingletonT<CMarketDataStore>::instance()->instrumentLists();
    size_t instruments = 0;
    for (const auto &market : lists)
        instruments += market.second.size();
    return tr("数据 %1: %2 个市场列表, %3 个合约").arg(QFileInfo(file).fileName()).arg(lists.size()).arg(instruments);
}

bool DemoStartup::run(DemoMainWindow &window, const QString &dataFile, const QElapsedTimer &clock, Marks *marks,
                      QString *error)
{
    window.show();
    window.showProgress(tr("正在读取数据文件 %1 …").arg(QFileInfo(dataFile).fileName()));
    waitForPaint(&window);
    marks->firstPaint = clock.elapsed();

    // On failure the three later marks keep their -1.
    if (!CSingletonT<CMarketDataStore>::instance()->loadFile(dataFile, error))
        return false;
    marks->parsed = clock.elapsed();
    const QString description = describeData(dataFile);
    window.showProgress(description + tr(" · 正在建立选择树 …"));

    window.finishLoading(description);
    marks->built = clock.elapsed();
    // The rows are painted on the viewport, so the watch goes there and not on the view.
    waitForPaint(window.pickerPage()->tree()->view()->viewport());
    marks->filledPaint = clock.elapsed();
    return true;
}
