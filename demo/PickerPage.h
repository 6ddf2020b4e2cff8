// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_PICKERPAGE_H
#define TCDEMO_PICKERPAGE_H

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class CDragableList;
class PickedInstruments;
class QLabel;
class QListWidget;
class QPushButton;

namespace TC {
class CScrollDragListWidget;
class CStockTreeSearchField;
class CStockTreeWidget;
} // namespace TC

/**
 * The instrument picker as a terminal shows it ("选择品种"): the instrument
 * tree on the left under its search field, on the right the checked
 * instruments in the order the user drags them into, with their count;
 * "保存为…" names the selection with the formula name dialog and lists it;
 * 确定 and 取消 at the bottom. Where there is nothing to show (nothing picked
 * yet, no match for the search) the page says what to do.
 */
class PickerPage : public QWidget
{
    Q_OBJECT

public:
    explicit PickerPage(QWidget *parent = nullptr);

    TC::CStockTreeWidget *tree() const { return m_tree; }
    TC::CScrollDragListWidget *pickedPanel() const { return m_panel; }
    CDragableList *pickedList() const;
    PickedInstruments *picked() const { return m_picked; }
    /** The tree's search field above it; the page's focus goes there. */
    TC::CStockTreeSearchField *searchField() const { return m_search; }
    /** What the page says under the search field while nothing matches it. */
    QLabel *noMatchHint() const { return m_noMatch; }
    /** What the page says above the picked list while it is empty. */
    QLabel *nothingPickedHint() const { return m_nothingPicked; }
    /** The named selections, by name. */
    QMap<QString, QStringList> savedSelections() const { return m_saved; }

    /** One line about the page for the window's status line. */
    QString statusText() const;

public slots:
    /** Asks for a name with the formula name dialog and keeps the selection under it; the dialog's result. */
    int saveSelection();

signals:
    void statusChanged(const QString &text);
    /** 确定 (true) or 取消 (false) was clicked; @p instruments as listed. */
    void finished(bool accepted, const QStringList &instruments);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QWidget *createTreeColumn();
    QWidget *createPickedColumn();
    QLayout *createButtonRow();
    void showCount(int count);
    void showNoMatch();
    void accept();
    void cancel();
    void refreshPanelBar();

    TC::CStockTreeWidget *m_tree = nullptr;
    TC::CScrollDragListWidget *m_panel = nullptr;
    PickedInstruments *m_picked = nullptr;
    TC::CStockTreeSearchField *m_search = nullptr;
    QLabel *m_noMatch = nullptr;
    QLabel *m_nothingPicked = nullptr;
    QLabel *m_count = nullptr;
    QListWidget *m_savedList = nullptr;
    QLabel *m_savedTitle = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QMap<QString, QStringList> m_saved;
    QString m_lastAction;
};

#endif // TCDEMO_PICKERPAGE_H
