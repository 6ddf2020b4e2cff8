#include "DemoMainWindow.h"

#include "DragListColumn.h"
#include "FormulaNameLauncher.h"
#include "TreeControlsPanel.h"
#include "TreeSignalMonitor.h"

#include <CStockTreeWidget.h>
#include <CStyleSheetCenter.h>
#include <CUiResource.h>

#include <QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

namespace {

QString color(const char *key)
{
    return CSingletonT<CUiResource>::instance()->color(QLatin1String(key)).name(QColor::HexRgb);
}

// The host's own widgets take the toolkit's style sheets too, so a theme
// switch restyles the whole window and not only the module's widgets.
QString windowStyleSheet()
{
    QStringList sheets;
    for (SS_ControlType type : {SS_Widget, SS_PushButton, SS_LineEdit, SS_Label, SS_ScrollBar})
        sheets << CStyleSheetCenter::getStyle(type, nullptr);
    // The toolkit's line edit paints its own frame, so the toolkit's sheet
    // leaves QLineEdit bare; the host's plain line edits get a border here.
    sheets << QStringLiteral("QPlainTextEdit, TreeControlsPanel QLineEdit, QSpinBox { border: 1px solid %1; }"
                             " QGroupBox { border: 1px solid %1; border-radius: 3px; margin-top: 1.1em;"
                             " padding-top: 4px; }"
                             " QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
                             " QToolBar, QStatusBar { background: %2; border: none; }"
                             " QSplitter::handle { background: %1; }")
                  .arg(color("border"), color("title"));
    return sheets.join(QLatin1Char('\n'));
}

} // namespace

DemoMainWindow::DemoMainWindow(const QString &dataDescription, QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("TCWidgets 演示 · 合约选择树"));
    m_tree = new TC::CStockTreeWidget;
    m_tree->setObjectName(QStringLiteral("stockTree"));
    m_controls = new TreeControlsPanel(m_tree);
    m_controls->setObjectName(QStringLiteral("treeControls"));
    m_monitor = new TreeSignalMonitor(m_tree, this);
    m_dragList = new DragListColumn;
    m_dragList->setObjectName(QStringLiteral("dragListColumn"));
    m_formulaName = new FormulaNameLauncher(this, this);

    auto *controlsArea = new QScrollArea;
    controlsArea->setWidget(m_controls);
    controlsArea->setWidgetResizable(true);
    controlsArea->setFrameShape(QFrame::NoFrame);
    controlsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    controlsArea->setMinimumWidth(m_controls->minimumSizeHint().width()
                                  + controlsArea->verticalScrollBar()->sizeHint().width());

    m_columns = new QSplitter(Qt::Horizontal);
    m_columns->setObjectName(QStringLiteral("columns"));
    m_columns->addWidget(controlsArea);
    m_columns->addWidget(createTreeColumn());
    m_columns->addWidget(m_dragList);
    m_columns->setStretchFactor(1, 1);
    m_columns->setSizes({430, 560, 370});
    setCentralWidget(m_columns);

    createToolBar();
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("statusLine"));
    // Long read-backs are clipped instead of widening the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(m_status, 1);

    connect(m_controls, &TreeControlsPanel::logged, this, &DemoMainWindow::log);
    connect(m_controls, &TreeControlsPanel::treeTouched, m_monitor, &TreeSignalMonitor::refreshSoon);
    connect(m_monitor, &TreeSignalMonitor::signalArrived, this, &DemoMainWindow::log);
    connect(m_monitor, &TreeSignalMonitor::statusChanged, this, &DemoMainWindow::showStatus);
    connect(m_dragList, &DragListColumn::logged, this, &DemoMainWindow::log);
    connect(m_formulaName, &FormulaNameLauncher::logged, this, &DemoMainWindow::log);

    log(dataDescription);
    showStatus(m_monitor->statusText());
    themeChanged();
}

DemoMainWindow::~DemoMainWindow() = default;

void DemoMainWindow::createToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("demo"));
    bar->setObjectName(QStringLiteral("demoToolBar"));
    bar->setMovable(false);
    m_darkTheme = bar->addAction(QStringLiteral("深色主题"));
    m_darkTheme->setObjectName(QStringLiteral("darkThemeAction"));
    m_darkTheme->setCheckable(true);
    m_darkTheme->setToolTip(QStringLiteral("CUiResource::setTheme(): every widget restyles itself in themeChanged()"));
    connect(m_darkTheme, &QAction::toggled, this, &DemoMainWindow::setDarkTheme);
    bar->addSeparator();
    bar->addAction(m_formulaName->action());
    bar->addWidget(m_formulaName->resultLabel());
}

QWidget *DemoMainWindow::createTreeColumn()
{
    m_log = new QPlainTextEdit;
    m_log->setObjectName(QStringLiteral("eventLog"));
    m_log->setReadOnly(true);
    m_log->setMaximumBlockCount(1000);
    m_log->setPlaceholderText(QStringLiteral("调用与信号"));

    auto *column = new QSplitter(Qt::Vertical);
    column->setObjectName(QStringLiteral("treeColumn"));
    column->addWidget(m_tree);
    column->addWidget(m_log);
    column->setStretchFactor(0, 3);
    column->setStretchFactor(1, 1);
    return column;
}

void DemoMainWindow::setDarkTheme(bool dark)
{
    CSingletonT<CUiResource>::instance()->setTheme(dark ? CUiResource::eThemeDark : CUiResource::eThemeLight);
    log(QStringLiteral("CUiResource::setTheme(%1)").arg(dark ? QStringLiteral("eThemeDark")
                                                               : QStringLiteral("eThemeLight")));
}

void DemoMainWindow::themeChanged()
{
    setStyleSheet(windowStyleSheet());
}

void DemoMainWindow::log(const QString &line)
{
    m_log->appendPlainText(QStringLiteral("#%1  %2").arg(++m_logLines).arg(line));
}

void DemoMainWindow::showStatus(const QString &text)
{
    m_status->setText(text);
    m_status->setToolTip(text);
}
