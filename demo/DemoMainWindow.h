// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_DEMOMAINWINDOW_H
#define TCDEMO_DEMOMAINWINDOW_H

#include <CUiResourceChangeHandler.h>

#include <QtCore/QStringList>
#include <QtWidgets/QMainWindow>

class DragListColumn;
class ElidedLabel;
class FormulaNameLauncher;
class IntegratorPage;
class PickerPage;
class QComboBox;
class QLocale;
class QAction;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QVBoxLayout;
class TreeControlsPanel;
class TreeSignalMonitor;

namespace TC {
class CStockTreeWidget;
}

/**
 * The demo host's window, playing the terminal. A trader's window holds the
 * instrument picker ("选择品种") alone, with the focus in its search field.
 * For integrators (integrator mode, the demo's --integrator) a second page
 * ("接口面板") holds a control for each operation of the tree, a log of
 * calls and signals and the drag list panel, and the tool bar a theme switch
 * that goes through the toolkit (every widget restyles itself) and the
 * formula name dialog. A status line shows the current page's state.
 */
class DemoMainWindow : public QMainWindow, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    enum EPage { ePickerPage = 0, eIntegratorPage = 1 };

    /** @p dataDescription says which data set the host loaded; it opens the log. */
    explicit DemoMainWindow(const QString &dataDescription, QWidget *parent = nullptr);
    /**
     * A window without pages yet, for a start-up that shows the window
     * first: it shows showProgress()'s text until finishLoading().
     */
    struct LoadLater
    {};
    explicit DemoMainWindow(LoadLater, QWidget *parent = nullptr);
    ~DemoMainWindow() override;

    /** Shows @p text as the loading state and paints it at once. */
    void showProgress(const QString &text);
    /** Builds the pages on the data the host has loaded meanwhile. */
    void finishLoading(const QString &dataDescription);

    PickerPage *pickerPage() const { return m_picker; }
    /** The integrator's page, built on first use (its tree is a second one of the whole data). */
    IntegratorPage *integratorPage();
    /** Shows @p page; the integrator's page switches integrator mode on. */
    void showPage(EPage page);
    QTabWidget *pages() const { return m_pages; }

    /**
     * Shows or hides what only integrators use: the page "接口面板" and its
     * tab, the theme switch and the formula name dialog on the tool bar.
     * Off: the trader's window, the picker alone.
     */
    void setIntegratorMode(bool on);
    bool integratorMode() const { return m_integratorMode; }

    /**
     * The window's size on a screen with @p available room: the demo's own
     * size where it fits, less room for the window's frame, otherwise the
     * room there is.
     */
    static QSize sizeFor(const QSize &available);
    /** Sizes the window for the screen it opens on (sizeFor()) and centres it there. */
    void fitToScreen();

    // The integrator page's parts; each builds the page if it is not there yet.
    TC::CStockTreeWidget *tree();
    TreeControlsPanel *controls();
    TreeSignalMonitor *monitor();
    QPlainTextEdit *eventLog();
    DragListColumn *dragListColumn();

    QAction *darkThemeAction() const { return m_darkTheme; }
    FormulaNameLauncher *formulaNameLauncher() const { return m_formulaName; }
    ElidedLabel *statusLine() const { return m_status; }

    /** Appends a numbered line to the integrator page's log (kept until the page is built). */
    void log(const QString &line);

    /** Switches the module and the demo to @p locale, as the tool bar's language choice does. */
    void setLanguage(const QLocale &locale);
    QComboBox *languageChoice() const { return m_language; }

protected:
    void themeChanged() override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void createFrame();
    void createToolBar();
    void setDarkTheme(bool dark);
    void showStatus();

    PickerPage *m_picker = nullptr;
    IntegratorPage *m_integrator = nullptr;
    QWidget *m_integratorHolder = nullptr;
    QVBoxLayout *m_integratorSlot = nullptr;
    QTabWidget *m_pages = nullptr;
    ElidedLabel *m_status = nullptr;
    QAction *m_darkTheme = nullptr;
    QComboBox *m_language = nullptr;
    FormulaNameLauncher *m_formulaName = nullptr;
    QStringList m_pendingLog;
    QWidget *m_loading = nullptr;
    QLabel *m_loadingText = nullptr;
    /** The tool bar's actions that only integrators use. */
    QList<QAction *> m_integratorActions;
    bool m_integratorMode = false;
};

#endif // TCDEMO_DEMOMAINWINDOW_H
