#include "DemoScreenshots.h"

#include "DemoMainWindow.h"
#include "InstrumentPicker.h"
#include "TreeControlsPanel.h"
#include "TreeReadBack.h"
#include "TreeSignalMonitor.h"
#include "UserInput.h"

#include <CStockTreeWidget.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

DemoScreenshots::DemoScreenshots(DemoMainWindow *window)
    : m_window(window)
{
}

std::vector<DemoScreenshots::State> DemoScreenshots::states()
{
    return {
        {QStringLiteral("01-tree-collapsed.png"), [this] { treeCollapsed(); }},
        {QStringLiteral("02-tree-partly-checked.png"), [this] { marketsPartlyChecked(); }},
        {QStringLiteral("03-expired-contracts.png"), [this] { expiredContracts(); }},
        {QStringLiteral("04-custom-markets.png"), [this] { customMarkets(); }},
        {QStringLiteral("05-dark-theme-stocks-with-hk.png"), [this] { darkThemeStocksWithHK(); }},
    };
}

QStringList DemoScreenshots::writeAll(const QString &directory, QString *error)
{
    QStringList written;
    const QDir dir(directory);
    if (!QDir().mkpath(dir.absolutePath())) {
        *error = QStringLiteral("cannot create %1").arg(dir.absolutePath());
        return written;
    }
    m_window->resize(windowSize());
    m_window->show();
    settle();
    for (const State &state : states()) {
        state.prepare();
        const QString file = dir.absoluteFilePath(state.fileName);
        if (!render().save(file, "PNG")) {
            *error = QStringLiteral("cannot write %1").arg(file);
            return written;
        }
        written << file;
    }
    return written;
}

// Every state starts from the full tree under eFilterAll, collapsed, in the
// light theme, with an empty log.
void DemoScreenshots::startFrom(bool withHistoryContracts)
{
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

void DemoScreenshots::treeCollapsed()
{
    startFrom(false);
}

void DemoScreenshots::marketsPartlyChecked()
{
    startFrom(false);
    setFieldText("checkKeysEdit", u("SH\n指数\n600030 中信证券\n600036 招商银行\n00700 腾讯控股\n830799 艾融软件"));
    clickButton("setItemCheckedButton");
    clickCheckBox({u("上海证券交易所"), u("股票"), u("600000 浦发银行")});
    expand({u("上海证券交易所"), u("股票")});
    view()->scrollToTop();
    settle();
}

void DemoScreenshots::expiredContracts()
{
    startFrom(true);
    const QString root = TreeReadBack::historyRootText();
    clickCheckBox({root, QStringLiteral("DCE")});
    clickCheckBox({root, QStringLiteral("SHFE"), QStringLiteral("cu2401")});
    clickCheckBox({root, QStringLiteral("SHFE"), QStringLiteral("au2312")});
    expand({root, QStringLiteral("SHFE")});
    expand({root, QStringLiteral("DCE")});
    view()->scrollTo(rowAt({root}), QAbstractItemView::PositionAtTop);
    clickButton("requestHistoryButton");
    settle();
}

void DemoScreenshots::customMarkets()
{
    startFrom(false);
    clickButton("setCustomMarketsButton");
    clickCheckBox({u("SH 上海证券交易所")});
    clickCheckBox({u("IB 银行间")});
    setFieldText("dataEdit", u("自选股 · 银行"));
    clickButton("addDataButton");
    settle();
}

void DemoScreenshots::darkThemeStocksWithHK()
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
    view()->collapseAll();
    expand({u("香港联交所")});
    view()->scrollToBottom();
    m_window->darkThemeAction()->setChecked(true);
    settle();
}

QTreeView *DemoScreenshots::view() const
{
    return m_window->tree()->findChild<QTreeView *>();
}

QModelIndex DemoScreenshots::rowAt(const QStringList &path) const
{
    auto *model = qobject_cast<QStandardItemModel *>(view()->model());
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

void DemoScreenshots::expand(const QStringList &path)
{
    const QModelIndex index = rowAt(path);
    for (QModelIndex p = index; p.isValid(); p = p.parent())
        view()->expand(p);
}

void DemoScreenshots::clickCheckBox(const QStringList &path)
{
    const QModelIndex index = rowAt(path);
    if (!index.isValid()) {
        qWarning("tcdemo: no row %s", qUtf8Printable(path.join(QStringLiteral(" / "))));
        return;
    }
    settle();
    UserInput::clickCheckBox(view(), index);
}

void DemoScreenshots::clickButton(const char *objectName)
{
    if (auto *button = m_window->findChild<QPushButton *>(QLatin1String(objectName)))
        button->click();
    else
        qWarning("tcdemo: no button %s", objectName);
}

void DemoScreenshots::setFieldText(const char *objectName, const QString &text)
{
    if (auto *edit = m_window->findChild<QPlainTextEdit *>(QLatin1String(objectName)))
        edit->setPlainText(text);
    else if (auto *line = m_window->findChild<QLineEdit *>(QLatin1String(objectName)))
        line->setText(text);
    else
        qWarning("tcdemo: no field %s", objectName);
}

void DemoScreenshots::settle()
{
    // Layouts, style polish and the coalesced read-back all run from the event loop.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    m_window->monitor()->refreshNow();
    QCoreApplication::processEvents();
}

QPixmap DemoScreenshots::render()
{
    settle();
    return m_window->grab();
}
