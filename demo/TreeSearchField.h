// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_TREESEARCHFIELD_H
#define TCDEMO_TREESEARCHFIELD_H

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace TC {
class CStockTreeWidget;
}

/**
 * The search above the picker's tree: a field whose text is the tree's
 * search text, the number of matching instruments beside it, and a button
 * that checks every match at once.
 */
class TreeSearchField : public QWidget
{
    Q_OBJECT

public:
    explicit TreeSearchField(TC::CStockTreeWidget *tree, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QLabel *countLabel() const { return m_count; }

private:
    void showCount(int count);

    TC::CStockTreeWidget *m_tree;
    QLineEdit *m_field;
    QLabel *m_count;
    QPushButton *m_checkAll;
};

#endif // TCDEMO_TREESEARCHFIELD_H
