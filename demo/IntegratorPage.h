// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_INTEGRATORPAGE_H
#define TCDEMO_INTEGRATORPAGE_H

#include <QtWidgets/QWidget>

class DragListColumn;
class QPlainTextEdit;
class QSplitter;
class TreeControlsPanel;
class TreeSignalMonitor;

namespace TC {
class CStockTreeWidget;
}

/**
 * The integrator's page ("接口面板"): a tree with a panel of controls for
 * each of its public operations, a log of calls and signals, and the scroll
 * drag list panel with the figures of its scroll bar.
 */
class IntegratorPage : public QWidget
{
    Q_OBJECT

public:
    explicit IntegratorPage(QWidget *parent = nullptr);

    TC::CStockTreeWidget *tree() const { return m_tree; }
    TreeControlsPanel *controls() const { return m_controls; }
    TreeSignalMonitor *monitor() const { return m_monitor; }
    QPlainTextEdit *eventLog() const { return m_log; }
    DragListColumn *dragListColumn() const { return m_dragList; }
    QSplitter *columns() const { return m_columns; }

    /** Appends a numbered line to the log. */
    void log(const QString &line);
    /** The status line of the page: the tree's signals and read-backs. */
    QString statusText() const;

signals:
    void statusChanged(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *createTreeColumn();
    QWidget *createControlsArea();

    TC::CStockTreeWidget *m_tree = nullptr;
    TreeControlsPanel *m_controls = nullptr;
    TreeSignalMonitor *m_monitor = nullptr;
    QPlainTextEdit *m_log = nullptr;
    DragListColumn *m_dragList = nullptr;
    QSplitter *m_columns = nullptr;
    int m_logLines = 0;
    bool m_sized = false;
};

#endif // TCDEMO_INTEGRATORPAGE_H
