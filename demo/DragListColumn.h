// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_DRAGLISTCOLUMN_H
#define TCDEMO_DRAGLISTCOLUMN_H

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

class CDragableList;
class CStandScrollBar;
class QLabel;
class QSpinBox;
class QSplitter;

namespace TC {
class CScrollDragListWidget;
}

/**
 * The scroll drag list panel as a host shows it: filled with instrument
 * entries the user reorders, in a splitter whose handle changes the panel's
 * height, above a line that shows how the panel fitted its scroll bar to that
 * height and to the list's content.
 */
class DragListColumn : public QWidget
{
    Q_OBJECT

public:
    explicit DragListColumn(QWidget *parent = nullptr);

    TC::CScrollDragListWidget *panel() const { return m_panel; }
    CDragableList *list() const;
    CStandScrollBar *scrollBar() const;
    QSplitter *splitter() const { return m_splitter; }

    /** Fills the list with the first @p count entries of the host's instrument lists. */
    void fill(int count);
    /** The panel's geometry and its bar's state, as shown under the panel. */
    QString describeBar() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    /** The user moved an entry, or refilled the list; @p line says what. */
    void logged(const QString &line);

private:
    void refreshSoon();
    void refresh();

    TC::CScrollDragListWidget *m_panel;
    QSplitter *m_splitter;
    QSpinBox *m_countBox;
    QLabel *m_barInfo;
    QTimer m_refreshTimer;
    QStringList m_entries;
};

#endif // TCDEMO_DRAGLISTCOLUMN_H
