// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_TREECONTROLSPANEL_H
#define TCDEMO_TREECONTROLSPANEL_H

#include <EStockListFilterType.h>

#include <QtWidgets/QWidget>

#include <functional>

class InstrumentPicker;
class RetranslatedTexts;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace TC {
class CStockTreeWidget;
}

/**
 * Buttons and fields that call the instrument tree's public operations, one
 * control per operation, the way a host's own code would call them. Every
 * control has an object name so that scripted runs and tests can drive it.
 */
class TreeControlsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TreeControlsPanel(TC::CStockTreeWidget *tree, QWidget *parent = nullptr);

    /** Chooses @p filter in the filter box and applies it, as picking it there does. */
    void selectFilter(TC::EStockListFilterType filter);
    InstrumentPicker *picker() const { return m_picker; }
    /** Empties the result lines of check-by-key and of the history request. */
    void clearResults();

    /** The keys of the check-by-key field: one per line, blank lines skipped. */
    static QVector<QString> keysFromText(const QString &text);
    /** The market codes of the custom-markets field: one per line, blank lines skipped. */
    static QStringList marketsFromText(const QString &text);
    /** The readable name of a filter value ("eFilterStock"). */
    static QString filterName(int filter);

signals:
    /** An operation was called; @p line says which and what it answered. */
    void logged(const QString &line);
    /** The tree was changed from code; read-backs are out of date. */
    void treeTouched();

private:
    QWidget *createFilterGroup();
    QWidget *createCheckByKeyGroup();
    QWidget *createAddGroup();
    QWidget *createCustomMarketsGroup();
    QWidget *createHistoryGroup();
    QPushButton *createButton(const QString &text, const char *objectName, std::function<QString()> toolTip);
    QGroupBox *createGroup(std::function<QString()> title);

    void applyFilter(int index);
    void checkByKeys();
    void addPickedInstrument();
    void addDataEntry();
    void setCustomMarkets();
    void showHistoryContracts();
    void requestHistory();
    void report(const QString &line);

    TC::CStockTreeWidget *m_tree;
    RetranslatedTexts *m_texts;
    QComboBox *m_filterBox = nullptr;
    QPlainTextEdit *m_keysEdit = nullptr;
    QLabel *m_newRowsLabel = nullptr;
    InstrumentPicker *m_picker = nullptr;
    QLineEdit *m_dataEdit = nullptr;
    QCheckBox *m_dataChecked = nullptr;
    QPlainTextEdit *m_marketsEdit = nullptr;
    QLabel *m_historyLabel = nullptr;
};

#endif // TCDEMO_TREECONTROLSPANEL_H
