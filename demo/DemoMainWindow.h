#ifndef TCDEMO_DEMOMAINWINDOW_H
#define TCDEMO_DEMOMAINWINDOW_H

#include <CUiResourceChangeHandler.h>

#include <QtWidgets/QMainWindow>

class DragListColumn;
class FormulaNameLauncher;
class QAction;
class QLabel;
class QPlainTextEdit;
class QSplitter;
class TreeControlsPanel;
class TreeSignalMonitor;

namespace TC {
class CStockTreeWidget;
}

/**
 * The demo host's window, playing the terminal: the instrument tree with a
 * panel of controls for its operations, a log of calls and signals, a status
 * line with the tree's signals and read-backs, and a theme switch that goes
 * through the toolkit so that every widget restyles itself.
 */
class DemoMainWindow : public QMainWindow, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    /** @p dataDescription says which data set the host loaded; it opens the log. */
    explicit DemoMainWindow(const QString &dataDescription, QWidget *parent = nullptr);
    ~DemoMainWindow() override;

    TC::CStockTreeWidget *tree() const { return m_tree; }
    TreeControlsPanel *controls() const { return m_controls; }
    TreeSignalMonitor *monitor() const { return m_monitor; }
    QPlainTextEdit *eventLog() const { return m_log; }
    QAction *darkThemeAction() const { return m_darkTheme; }
    DragListColumn *dragListColumn() const { return m_dragList; }
    FormulaNameLauncher *formulaNameLauncher() const { return m_formulaName; }

    /** Appends a numbered line to the log. */
    void log(const QString &line);

protected:
    void themeChanged() override;

private:
    void createToolBar();
    QWidget *createTreeColumn();
    void setDarkTheme(bool dark);
    void showStatus(const QString &text);

    TC::CStockTreeWidget *m_tree = nullptr;
    TreeControlsPanel *m_controls = nullptr;
    TreeSignalMonitor *m_monitor = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QLabel *m_status = nullptr;
    QAction *m_darkTheme = nullptr;
    DragListColumn *m_dragList = nullptr;
    FormulaNameLauncher *m_formulaName = nullptr;
    QSplitter *m_columns = nullptr;
    int m_logLines = 0;
};

#endif // TCDEMO_DEMOMAINWINDOW_H
