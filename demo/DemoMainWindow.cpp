// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "DemoMainWindow.h"

#include "DemoTranslations.h"

#include "ElidedLabel.h"
#include "FormulaNameLauncher.h"
#include "IntegratorPage.h"
#include "PickerPage.h"

#include <CStyleSheetCenter.h>
#include <CUiResource.h>

#include <QAction>
#include <QtCore/QEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtGui/QScreen>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace {

// Builds the demo window in two stages, so that it can appear before the data is loaded:
// createFrame() makes the tool bar, status line and an empty holder tab, and finishLoading() puts
// the picker in front of that tab. The integrator page is built inside its holder on first
// request, and log lines wait in m_pendingLog until then. Tab positions shift during loading, so
// code that may run early finds the holder by widget, not by index. A theme change comes back
// through themeChanged(), which rebuilds the application's style sheet; a language change comes
// back through changeEvent(), which sets the texts again.
QString color(const char *key)
{
    return CSingletonT<CUiResource>::instance()->color(QLatin1String(key)).name(QColor::HexRgb);
}

// The host's own widgets take the toolkit's style sheets too, so a theme
// switch restyles the whole application: windows of their own (tooltips,
// pop-up lists of completers and combo boxes, dialogs) included.
QString checkBoxSheet()
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    // The four URLs go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a percent sign followed by a digit inside one URL could be taken for the next
    // marker.
    return QStringLiteral("QCheckBox::indicator { width: 14px; height: 14px; }"
                          " QCheckBox::indicator:unchecked { image: %1; }"
                          " QCheckBox::indicator:checked { image: %2; }"
                          " QCheckBox::indicator:unchecked:disabled { image: %3; }"
                          " QCheckBox::indicator:checked:disabled { image: %4; }")
        .arg(ui->imageUrl(QStringLiteral("check-unchecked")), ui->imageUrl(QStringLiteral("check-checked")),
             ui->imageUrl(QStringLiteral("check-unchecked-disabled")),
             ui->imageUrl(QStringLiteral("check-checked-disabled")));
}

QString applicationStyleSheet()
{
    // Order matters: where two rules are equally specific, the later one wins, so the host's own
    // rules are appended after the toolkit's.
    QStringList sheets{checkBoxSheet()};
    for (SS_ControlType type : {SS_Widget, SS_PushButton, SS_LineEdit, SS_Label, SS_ScrollBar, SS_ToolTip, SS_ComboBox,
                                SS_SpinBox, SS_TreeView})
        sheets << CStyleSheetCenter::getStyle(type, nullptr);
    // The toolkit's line edit paints its own frame, so the toolkit's sheet
    // leaves QLineEdit bare; the host's plain line edits get a border here.
    sheets << QStringLiteral("QPlainTextEdit, QMainWindow QLineEdit { border: 1px solid %1; }"
                             " QGroupBox { border: 1px solid %1; border-radius: 3px; margin-top: 1.1em;"
                             " padding-top: 4px; }"
                             " QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
                             " QToolBar, QStatusBar { background: %2; border: none; }"
                             " QSplitter::handle { background: %1; }"
                             " QTabWidget::pane { border: 1px solid %1; top: -1px; }"
                             " QTabBar::tab { background: %2; color: %3; border: 1px solid %1;"
                             " padding: 4px 14px; margin-right: 2px; }"
                             " QTabBar::tab:selected { background: %4; border-bottom-color: %4; }")
                  .arg(color("border"), color("title"), color("text"), color("background"));
    return sheets.join(QLatin1Char('\n'));
}

} // namespace

DemoMainWindow::DemoMainWindow(const QString &dataDescription, QWidget *parent)
    : QMainWindow(parent)
{
    // The frame has to come first: finishLoading() inserts into m_pages and looks up the
    // integrator's holder there.
    createFrame();
    finishLoading(dataDescription);
}

DemoMainWindow::DemoMainWindow(LoadLater, QWidget *parent)
    : QMainWindow(parent)
{
    createFrame();
    m_loading = new QWidget;
    m_loading->setObjectName(QStringLiteral("loadingPanel"));
    m_loadingText = new QLabel(tr("正在启动…"));
    m_loadingText->setObjectName(QStringLiteral("loadingText"));
    m_loadingText->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(m_loading);
    layout->addStretch(1);
    layout->addWidget(m_loadingText);
    layout->addStretch(1);
    // Takes the picker's place at index 0 and moves the integrator's holder from 0 to 1, so the
    // EPage values match the tabs already while loading.
    m_pages->insertTab(ePickerPage, m_loading, tr("选择品种"));
    m_pages->setCurrentIndex(ePickerPage);
}

// Tool bar, status line and the page tabs; the integrator page is filled on
// first use, the picker page by finishLoading().
void DemoMainWindow::createFrame()
{
    // Made before createToolBar(), which puts this object's action and result label on the bar.
    m_formulaName = new FormulaNameLauncher(this, this);
    auto *integratorHolder = new QWidget;
    integratorHolder->setObjectName(QStringLiteral("integratorPageHolder"));
    m_integratorHolder = integratorHolder;
    m_integratorSlot = new QVBoxLayout(integratorHolder);
    m_integratorSlot->setContentsMargins(0, 0, 0, 0);

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("demoPages"));
    m_pages->setDocumentMode(true);
    // Added without a title; retranslate() below sets it, as it does again after a language
    // change.
    m_pages->addTab(integratorHolder, QString());
    setCentralWidget(m_pages);

    createToolBar();
    m_status = new ElidedLabel;
    m_status->setObjectName(QStringLiteral("statusLine"));
    statusBar()->addWidget(m_status, 1);
    connect(m_formulaName, &FormulaNameLauncher::logged, this, &DemoMainWindow::log);
    themeChanged();
    retranslate();
    // Runs after createToolBar(), because it hides the actions collected there in
    // m_integratorActions.
    setIntegratorMode(false);
}

void DemoMainWindow::setIntegratorMode(bool on)
{
    m_integratorMode = on;
    for (QAction *action : qAsConst(m_integratorActions))
        action->setVisible(on);
    const int integrator = m_pages->indexOf(m_integratorHolder);
    // Leaves the integrator's tab before hiding it. With the picker at 0 and the integrator at 1,
    // this selects 0. While the holder is still the sole tab, index 1 does not exist and the call
    // changes nothing.
    if (!on && m_pages->currentIndex() == integrator)
        m_pages->setCurrentIndex(integrator == 0 ? 1 : 0);
    m_pages->setTabVisible(integrator, on);
    // One page: no tabs to choose from, and none to take the focus.
    m_pages->tabBar()->setVisible(on);
}

QSize DemoMainWindow::sizeFor(const QSize &available)
{
    // A window manager's title bar and borders come on top of the size.
    const QSize frame(16, 48);
    // Width and height are limited separately. A free area of 1920x1040 leaves 1904x992, so the
    // full 1360x860 is used; 1366x728 leaves 1350x680, which becomes the size.
    return QSize(1360, 860).boundedTo(available - frame);
}

void DemoMainWindow::fitToScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    resize(sizeFor(available.size()));
    // Uses the size the window really has after resize(), which a minimum size may have kept
    // larger than asked. For a 1360x860 window on a 1920x1040 area at the origin, the centre (959,
    // 519) gives the position (279, 89).
    move(available.center() - QPoint(width() / 2, height() / 2));
}

void DemoMainWindow::retranslate()
{
    setWindowTitle(tr("TCWidgets 演示 · 选择品种"));
    // By the page: the integrator's is the first tab until the picker's comes.
    const int integrator = m_pages->indexOf(m_integratorHolder);
    m_pages->setTabText(integrator, tr("接口面板"));
    m_pages->setTabToolTip(integrator, tr("逐一调用选择树的每个接口，查看信号与读回结果"));
    // Null during createFrame() and while loading, when no picker tab exists to name.
    if (m_picker) {
        m_pages->setTabText(m_pages->indexOf(m_picker), tr("选择品种"));
        m_pages->setTabToolTip(m_pages->indexOf(m_picker), tr("交易员选择品种的界面"));
    }
    m_darkTheme->setText(tr("深色主题"));
    m_darkTheme->setToolTip(tr("切换浅色/深色主题：经由工具包通知，每个控件自行换样式"));
    m_language->setToolTip(tr("界面语言：选择品种树、拖放列表、命名对话框与本演示随之切换"));
    m_language->setAccessibleName(tr("界面语言"));
    showStatus();
}

void DemoMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void DemoMainWindow::setLanguage(const QLocale &locale)
{
    const int index = DemoTranslations::offeredIndex(locale);
    // The combo box signals only a real change of index. When the index already matches, nothing
    // would be installed through it, so the locale is installed directly, without the log line the
    // signal's handler writes.
    if (m_language->currentIndex() != index)
        m_language->setCurrentIndex(index); // installs through the combo's signal
    else
        DemoTranslations::install(locale);
}

void DemoMainWindow::showProgress(const QString &text)
{
    // Null once loading has finished, and from the start in a window built with its data; the
    // status line still takes the text then.
    if (m_loadingText)
        m_loadingText->setText(text);
    m_status->setFullText(text);
    // The caller goes on with long work on this thread: paint now.
    repaint();
}

void DemoMainWindow::finishLoading(const QString &dataDescription)
{
    m_picker = new PickerPage;
    m_picker->setObjectName(QStringLiteral("pickerPage"));
    // Inserted before the loading panel goes: the tabs are then picker 0, loading 1, integrator 2,
    // and removing the panel brings the integrator back to eIntegratorPage.
    m_pages->insertTab(ePickerPage, m_picker, tr("选择品种"));
    if (m_loading) {
        m_pages->removeTab(m_pages->indexOf(m_loading));
        // removeTab() takes the page out of the tab widget but does not delete it.
        m_loading->deleteLater();
        m_loading = nullptr;
        m_loadingText = nullptr;
    }
    m_pages->setTabToolTip(ePickerPage, tr("交易员选择品种的界面"));
    m_pages->setCurrentIndex(ePickerPage);
    // Applies the current mode again to the new set of tabs, so a mode chosen during loading is
    // kept.
    setIntegratorMode(m_integratorMode);
    // A trader starts typing a code at once: the page gives its focus to
    // the search field.
    m_picker->setFocus();

    // Connected after the tabs are in place, so the index changes made above cannot build the
    // integrator page, with its second tree, by accident.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == eIntegratorPage)
            integratorPage();
        showStatus();
    });
    connect(m_picker, &PickerPage::statusChanged, this, &DemoMainWindow::showStatus);
    log(dataDescription);
    // Both tabs are there now: each gets its text.
    retranslate();
}

DemoMainWindow::~DemoMainWindow()
{
    // The style sheet belongs to the application and would outlive this window. The application
    // object must therefore still exist here.
    qApp->setStyleSheet(QString());
}

IntegratorPage *DemoMainWindow::integratorPage()
{
    if (m_integrator)
        return m_integrator;
    m_integrator = new IntegratorPage;
    m_integrator->setObjectName(QStringLiteral("integratorPage"));
    m_integratorSlot->addWidget(m_integrator);
    // Hands over the waiting lines in the order they were logged. From here on log() writes to the
    // page directly, since m_integrator is set.
    for (const QString &line : qAsConst(m_pendingLog))
        m_integrator->log(line);
    m_pendingLog.clear();
    connect(m_integrator, &IntegratorPage::statusChanged, this, &DemoMainWindow::showStatus);
    showStatus();
    return m_integrator;
}

void DemoMainWindow::showPage(EPage page)
{
    // The tab is made visible before it is selected. Going back to the picker leaves integrator
    // mode on.
    if (page == eIntegratorPage && !m_integratorMode)
        setIntegratorMode(true);
    m_pages->setCurrentIndex(page);
}

TC::CStockTreeWidget *DemoMainWindow::tree()
{
    // Builds the page if needed, but neither shows it nor changes the mode; the same holds for the
    // four accessors below.
    return integratorPage()->tree();
}
TreeControlsPanel *DemoMainWindow::controls()
{
    return integratorPage()->controls();
}
TreeSignalMonitor *DemoMainWindow::monitor()
{
    return integratorPage()->monitor();
}
QPlainTextEdit *DemoMainWindow::eventLog()
{
    return integratorPage()->eventLog();
}
DragListColumn *DemoMainWindow::dragListColumn()
{
    return integratorPage()->dragListColumn();
}

void DemoMainWindow::createToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("demo"));
    bar->setObjectName(QStringLiteral("demoToolBar"));
    bar->setMovable(false);
    m_darkTheme = bar->addAction(QString());
    m_darkTheme->setObjectName(QStringLiteral("darkThemeAction"));
    m_darkTheme->setCheckable(true);
    connect(m_darkTheme, &QAction::toggled, this, &DemoMainWindow::setDarkTheme);
    m_integratorActions << m_darkTheme << bar->addSeparator();
    bar->addAction(m_formulaName->action());
    // The label is hidden through the action addWidget() returns, since a tool bar governs its
    // widgets' visibility by their actions.
    m_integratorActions << m_formulaName->action() << bar->addWidget(m_formulaName->resultLabel())
                        << bar->addSeparator();

    // Each language named in itself, so that anyone finds their own.
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("languageChoice"));
    // The items follow the order of offered(), so a combo index is also an index into that list;
    // the handler below and setLanguage() depend on this.
    for (const QLocale &locale : DemoTranslations::offered()) {
        QString name = locale.nativeLanguageName();
        if (locale.language() == QLocale::Chinese)
            name += QStringLiteral(" (%1)").arg(locale.nativeCountryName());
        m_language->addItem(name);
    }
    // The language the application started in.
    m_language->setCurrentIndex(DemoTranslations::offeredIndex(QLocale()));
    connect(m_language, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        const QLocale locale = DemoTranslations::offered().value(index);
        DemoTranslations::install(locale);
        log(QStringLiteral("TC::installTranslations(QLocale(\"%1\"))").arg(locale.name()));
    });
    bar->addWidget(m_language);
}

void DemoMainWindow::setDarkTheme(bool dark)
{
    // Only the toolkit's theme is switched here; this window's own restyling is in themeChanged().
    CSingletonT<CUiResource>::instance()->setTheme(dark ? CUiResource::eThemeDark : CUiResource::eThemeLight);
    log(QStringLiteral("CUiResource::setTheme(%1)")
            .arg(dark ? QStringLiteral("eThemeDark") : QStringLiteral("eThemeLight")));
}

void DemoMainWindow::themeChanged()
{
    // At the application, so that windows without a parent in this window
    // (tooltips, completer pop-ups) follow the theme as well.
    qApp->setStyleSheet(applicationStyleSheet());
}

void DemoMainWindow::log(const QString &line)
{
    if (m_integrator)
        m_integrator->log(line);
    else
        m_pendingLog << line;
}

void DemoMainWindow::showStatus()
{
    // The integrator's text is used only when its tab is current and its page is built; otherwise
    // the picker's is. With neither available, the line keeps its text, such as the last one from
    // showProgress().
    const bool integrator = m_pages->currentIndex() == eIntegratorPage && m_integrator;
    if (integrator || m_picker)
        m_status->setFullText(integrator ? m_integrator->statusText() : m_picker->statusText());
}
