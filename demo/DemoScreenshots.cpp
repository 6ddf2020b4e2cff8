// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "DemoScreenshots.h"

#include "DemoMainWindow.h"
#include "DragListColumn.h"
#include "FormulaNameLauncher.h"
#include "IntegratorPage.h"
#include "InstrumentPicker.h"
#include "TreeControlsPanel.h"
#include "TreeReadBack.h"
#include "TreeSignalMonitor.h"
#include "UserInput.h"

#include <CDragableList.h>
#include <CLineEdit.h>
#include <CMessageTip.h>
#include <CMessageTipFinder.h>
#include <CStandScrollBar.h>
#include <CStockTreeWidget.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QAction>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeView>

namespace {

// The texts decoded here are compared with the tree's row texts in rowIn(), so the decoding must
// not depend on the system's locale.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

DemoScreenshots::DemoScreenshots(DemoMainWindow *window)
    : m_window(window)
{}

// The table that writeStates() walks in order. The lambdas capture this, so the entries must not
// outlive the object. The states share one window, so what one of them leaves behind, such as the
// selection saved by 04, can show in later pictures.
std::vector<DemoScreenshots::State> DemoScreenshots::states()
{
    return {
        {QStringLiteral("01-picker.png"), [this] { return picker(false); }},
        {QStringLiteral("02-picker-dark.png"), [this] { return picker(true); }},
        {QStringLiteral("03-picker-dragging.png"), [this] { return pickerDragging(); }},
        {QStringLiteral("04-picker-save-as.png"), [this] { return pickerSaveAs(); }},
        {QStringLiteral("05-integrator-partly-checked.png"), [this] { return marketsPartlyChecked(); }},
        {QStringLiteral("06-expired-contracts.png"), [this] { return expiredContracts(); }},
        {QStringLiteral("07-custom-markets.png"), [this] { return customMarkets(); }},
        {QStringLiteral("08-dark-theme-stocks-with-hk.png"), [this] { return darkThemeStocksWithHK(); }},
        {QStringLiteral("09-drag-list-scroll-bar.png"), [this] { return dragListWithBar(); }},
        {QStringLiteral("10-formula-name-refused.png"), [this] { return dialogRefusingName(); }},
        {QStringLiteral("11-picker-search.png"), [this] { return pickerSearch(false, u("银行")); }},
        {QStringLiteral("13-picker-english.png"),
         [this] { return pickerIn(QLocale(QLocale::English, QLocale::UnitedStates)); }},
        {QStringLiteral("14-picker-traditional-chinese.png"),
         [this] { return pickerIn(QLocale(QLocale::Chinese, QLocale::Taiwan)); }},
        {QStringLiteral("15-picker-search-dark.png"), [this] { return pickerSearch(true, QStringLiteral("yh")); }},
        {QStringLiteral("16-picker-empty.png"), [this] { return pickerEmpty(); }},
        {twiceScaleFile(), [this] { return picker(true); }},
    };
}

// The empty name selects the full run, without the twice-scale picture. A failure shows in error
// alone, as the boolean result is not passed on.
QStringList DemoScreenshots::writeAll(const QString &directory, QString *error)
{
    QStringList written;
    writeStates(directory, QString(), &written, error);
    return written;
}

QStringList DemoScreenshots::writeOne(const QString &directory, const QString &fileName, QString *error)
{
    QStringList written;
    writeStates(directory, fileName, &written, error);
    return written;
}

// Creating "rows" creates the directory too, since mkpath() makes the parents. Each chosen state
// gives two files of one base name: 01-picker.png goes with rows/01-picker.json. The first failure
// ends the run, and a picture is listed once both its files are written.
bool DemoScreenshots::writeStates(const QString &directory, const QString &only, QStringList *written, QString *error)
{
    const QDir dir(directory);
    // Beside the pictures, in "rows/": where each picture's tree rows are.
    if (!QDir().mkpath(dir.absoluteFilePath(QStringLiteral("rows")))) {
        *error = QStringLiteral("cannot create %1").arg(dir.absolutePath());
        return false;
    }
    m_window->resize(windowSize());
    // Centred on the screen, dialogs centred over the window and the tips
    // beside their fields stay on it too, also on the small screen of the
    // offscreen platform (800 by 600), which the window overhangs.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_window->move(screen->geometry().center() - QPoint(windowSize().width() / 2, windowSize().height() / 2));
    m_window->show();
    settle();
    for (const State &state : states()) {
        // The 2x picture comes from a run at twice the scale, which asks for it alone.
        if (only.isEmpty() ? state.fileName == twiceScaleFile() : state.fileName != only)
            continue;
        const QString file = dir.absoluteFilePath(state.fileName);
        QFile rows(dir.absoluteFilePath(QStringLiteral("rows/%1.json").arg(QFileInfo(file).completeBaseName())));
        // The order of the operands matters: shoot() fills m_rows through render() or
        // renderWith(), so it has to run before m_rows is written. Otherwise the JSON would
        // describe the previous picture. A null pixmap from a state that failed makes save()
        // return false.
        if (!state.shoot().save(file, "PNG") || !rows.open(QIODevice::WriteOnly)
            || rows.write(QJsonDocument(m_rows).toJson()) < 0) {
            *error = QStringLiteral("cannot write %1").arg(file);
            return false;
        }
        *written << file;
    }
    // Animations still running when the window goes would be lost with it
    // (a line edit's clear button fades in and out): let them end.
    QElapsedTimer fading;
    // Sleeping would not advance the animations, so events are processed for the whole 400 ms.
    fading.start();
    while (fading.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return true;
}

// Every state starts from the full tree under eFilterAll, collapsed, in the
// light theme, with an empty log. Once a state has switched the
// expired-contracts node on, later builds keep it, as the tree does.
void DemoScreenshots::startFrom(bool withHistoryContracts)
{
    m_window->setIntegratorMode(true);
    m_window->showPage(DemoMainWindow::eIntegratorPage);
    m_window->darkThemeAction()->setChecked(false);
    m_window->eventLog()->clear();
    m_window->controls()->clearResults();
    m_window->controls()->selectFilter(TC::eFilterAll);
    if (withHistoryContracts)
        clickButton("addItemFutContractsButton");
    view()->collapseAll();
    view()->scrollToTop();
    settle();
}

QPixmap DemoScreenshots::marketsPartlyChecked()
{
    startFrom(false);
    setFieldText("checkKeysEdit", u("SH\n指数\n600030 中信证券\n600036 招商银行\n00700 腾讯控股\n830799 艾融软件"));
    clickButton("setItemCheckedButton");
    clickCheckBox({u("上海证券交易所"), u("股票"), u("600000 浦发银行")});
    expand({u("上海证券交易所"), u("股票")});
    // Makes the picture start at the first row, wherever the clicks and expansions left the
    // viewport.
    view()->scrollToTop();
    return render();
}

// Needs startFrom(true), because the paths below lie under the expired-contracts node. DCE is
// clicked at the parent, SHFE at two of its contracts.
QPixmap DemoScreenshots::expiredContracts()
{
    startFrom(true);
    const QString root = TreeReadBack::historyRootText();
    clickCheckBox({root, QStringLiteral("DCE")});
    clickCheckBox({root, QStringLiteral("SHFE"), QStringLiteral("cu2401")});
    clickCheckBox({root, QStringLiteral("SHFE"), QStringLiteral("au2312")});
    expand({root, QStringLiteral("SHFE")});
    expand({root, QStringLiteral("DCE")});
    // A row can reach the top only if enough rows follow it, so both branches are opened first.
    view()->scrollTo(rowAt({root}), QAbstractItemView::PositionAtTop);
    clickButton("requestHistoryButton");
    return render();
}

QPixmap DemoScreenshots::customMarkets()
{
    startFrom(false);
    // The clicks below look their rows up before they let events run, so the button has to have
    // put the new top-level rows in place by the time it returns.
    clickButton("setCustomMarketsButton");
    clickCheckBox({u("SH 上海证券交易所")});
    clickCheckBox({u("IB 银行间")});
    setFieldText("dataEdit", u("自选股 · 银行"));
    clickButton("addDataButton");
    return render();
}

QPixmap DemoScreenshots::darkThemeStocksWithHK()
{
    startFrom(false);
    m_window->controls()->selectFilter(TC::eFilterStockWithHK);
    InstrumentPicker *picker = m_window->controls()->picker();
    for (const char *prefix : {"IF2506", "cu2505", "00700"}) {
        picker->selectByPrefix(QString::fromLatin1(prefix));
        clickButton("addItemButton");
    }
    clickCheckBox({u("香港联交所"), u("03690 美团-W")});
    clickCheckBox({u("香港联交所"), u("09988 阿里巴巴-W")});
    // Closes whatever was open, so that the Hong Kong branch is the one expanded in the picture.
    view()->collapseAll();
    expand({u("香港联交所")});
    view()->scrollToBottom();
    // Switched last; startFrom() or startPicker() sets the theme again for the next state.
    m_window->darkThemeAction()->setChecked(true);
    return render();
}

QPixmap DemoScreenshots::dragListWithBar()
{
    startFrom(false);
    DragListColumn *column = m_window->dragListColumn();
    column->splitter()->setSizes({420, 200});
    settle();
    // Scroll down with the bar, move one entry, then start dragging another:
    // the picture shows the drop line of the drag in progress.
    CStandScrollBar *bar = column->scrollBar();
    bar->setValue(bar->maximum() / 3);
    CDragableList *list = column->list();
    const int row = list->rowHeight();
    const int x = list->width() / 2;
    // The points are in the list's own coordinates. With a row height of 20 the press is at y 50,
    // the middle of the third row's height from the top, and the release at y 120, on the border
    // between the sixth and the seventh.
    UserInput::pressAndMove(list, QPoint(x, row * 2 + row / 2), QPoint(x, row * 6));
    UserInput::release(list, QPoint(x, row * 6));
    // With the same height of 20 this goes from y 190 up to y 82. The picture is taken while the
    // button is still down, and the release after it keeps the drag from reaching into the next
    // state.
    UserInput::pressAndMove(list, QPoint(x, row * 9 + row / 2), QPoint(x, row * 4 + 2));
    const QPixmap shot = render();
    UserInput::release(list, QPoint(x, row * 4 + 2));
    return shot;
}

QPixmap DemoScreenshots::dialogRefusingName()
{
    startFrom(false);
    // The lambda fills this by reference while trigger() below is still running. It stays null if
    // the dialog or its field is not found.
    QPixmap shot;
    // exec() runs its own event loop: act on the dialog from inside it, as a
    // user would, then cancel it.
    QTimer::singleShot(0, m_window, [this, &shot] {
        auto *dialog = m_window->findChild<QDialog *>(QStringLiteral("formulaNameDialog"));
        auto *edit = dialog ? dialog->findChild<CLineEdit *>() : nullptr;
        // An open dialog is rejected here as well, since exec() would otherwise not return and the
        // run would hang.
        if (!edit) {
            qWarning("tcdemo: the formula name dialog did not open");
            if (dialog)
                dialog->reject();
            return;
        }
        settle();
        edit->selectAll();
        UserInput::type(edit, u("MA交叉-5日"));
        settle();
        QList<QWidget *> windows{dialog};
        // The tip is not part of the dialog's own picture, so it is passed separately, after the
        // dialog, to be painted on top of it.
        if (CMessageTip *tip = CMessageTipFinder::tipWindow(); tip && tip->isVisible())
            windows << tip;
        shot = renderWith(windows);
        dialog->reject();
    });
    m_window->formulaNameLauncher()->action()->trigger();
    // If no dialog opened, the timer has not fired yet. It fires here, while shot still exists for
    // the lambda to refer to.
    settle();
    return shot;
}

QTreeView *DemoScreenshots::view() const
{
    return m_window->tree()->view();
}

QModelIndex DemoScreenshots::rowAt(const QStringList &path) const
{
    return rowIn(view(), path);
}

// Goes down one level for each element of the path and takes the first child whose whole text is
// equal. The result is invalid if an element has no match, if the view's model is not a
// QStandardItemModel, or if the path is empty, as the invisible root has no valid index.
QModelIndex DemoScreenshots::rowIn(QTreeView *view, const QStringList &path)
{
    auto *model = qobject_cast<QStandardItemModel *>(view->model());
    if (!model)
        return QModelIndex();
    QStandardItem *item = model->invisibleRootItem();
    for (const QString &text : path) {
        QStandardItem *next = nullptr;
        for (int row = 0; row < item->rowCount() && !next; ++row) {
            if (item->child(row)->text() == text)
                next = item->child(row);
        }
        if (!next)
            return QModelIndex();
        item = next;
    }
    return item->index();
}

// Opens the row and then each ancestor, because a row shows only when all its parents are
// expanded. An unknown path gives an invalid index, and the loop does nothing.
void DemoScreenshots::expand(const QStringList &path)
{
    const QModelIndex index = rowAt(path);
    for (QModelIndex p = index; p.isValid(); p = p.parent())
        view()->expand(p);
}

void DemoScreenshots::clickCheckBox(const QStringList &path)
{
    clickCheckBoxIn(view(), path);
}

// A missing row is logged and skipped, so the run goes on and the picture lacks that one click.
void DemoScreenshots::clickCheckBoxIn(QTreeView *view, const QStringList &path)
{
    const QModelIndex index = rowIn(view, path);
    if (!index.isValid()) {
        qWarning("tcdemo: no row %s", qUtf8Printable(path.join(QStringLiteral(" / "))));
        return;
    }
    settle();
    UserInput::clickCheckBox(view, index);
}

// Searches the whole window by object name. click() runs the connected slots before it returns,
// and does nothing on a disabled button.
void DemoScreenshots::clickButton(const char *objectName)
{
    if (auto *button = m_window->findChild<QPushButton *>(QLatin1String(objectName)))
        button->click();
    else
        qWarning("tcdemo: no button %s", objectName);
}

// Replaces the whole content. The multi-line field is tried first, then the single-line one.
void DemoScreenshots::setFieldText(const char *objectName, const QString &text)
{
    if (auto *edit = m_window->findChild<QPlainTextEdit *>(QLatin1String(objectName)))
        edit->setPlainText(text);
    else if (auto *line = m_window->findChild<QLineEdit *>(QLatin1String(objectName)))
        line->setText(text);
    else
        qWarning("tcdemo: no field %s", objectName);
}

// Handling one event can post others, so a single pass might leave a layout unfinished. The last
// pass takes up what the refresh itself queued.
void DemoScreenshots::settle()
{
    // Layouts, style polish and the coalesced read-back all run from the event loop.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    if (m_window->integratorPage()->isVisible())
        m_window->monitor()->refreshNow();
    QCoreApplication::processEvents();
}

// The rows are recorded after settling and right before the grab, with no events processed
// between, so both describe the same state.
QPixmap DemoScreenshots::render()
{
    settle();
    m_rows = shownRows({});
    return m_window->grab();
}

// Later windows in the list cover earlier ones. Each is placed by the difference of global
// positions: with the main window at (100, 50) and a dialog at (500, 250), the dialog is painted
// at (400, 200).
QPixmap DemoScreenshots::renderWith(const QList<QWidget *> &windows)
{
    QPixmap shot = render();
    QPainter painter(&shot);
    const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
    QList<QRect> covered;
    for (QWidget *window : windows) {
        painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - origin, window->grab());
        covered << QRect(window->mapToGlobal(QPoint(0, 0)) - origin, window->size());
    }
    // Replaces the list made by render(), which still held the rows that the painted windows hide.
    m_rows = shownRows(covered);
    return shot;
}
