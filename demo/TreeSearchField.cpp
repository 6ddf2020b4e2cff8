// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeSearchField.h"

#include <CStockTreeWidget.h>

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

// Typed text goes straight to the tree, and the match count comes back through the tree's signal
// to showCount(), which sets the label and the button together. The tree holds the search text, so
// showCount() asks the tree and not the field. The tree is kept as a plain pointer and must stay
// alive while this widget is in use.
TreeSearchField::TreeSearchField(TC::CStockTreeWidget *tree, QWidget *parent)
    : QWidget(parent)
    , m_tree(tree)
    , m_field(new QLineEdit)
    , m_count(new QLabel)
    , m_checkAll(new QPushButton(QString::fromUtf8("全选结果")))
{
    setObjectName(QStringLiteral("treeSearch"));
    m_field->setObjectName(QStringLiteral("treeSearchField"));
    m_field->setPlaceholderText(QString::fromUtf8("搜索：代码、名称或拼音首字母（如 600036、银行、zsyh）"));
    m_count->setObjectName(QStringLiteral("treeSearchCount"));
    m_checkAll->setObjectName(QStringLiteral("treeSearchCheckAll"));
    m_checkAll->setToolTip(QString::fromUtf8("勾选全部匹配的品种"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_count);
    layout->addWidget(m_checkAll);

    connect(m_field, &QLineEdit::textChanged, tree, &TC::CStockTreeWidget::setSearchText);
    connect(tree, &TC::CStockTreeWidget::sigSearchMatchCountChanged, this, &TreeSearchField::showCount);
    connect(m_checkAll, &QPushButton::clicked, this, [this] { m_tree->setSearchResultsChecked(true); });
    // Gives the label and button their idle state before any count has been signalled.
    showCount(0);
}

void TreeSearchField::showCount(int count)
{
    // Blanks alone count as no search, which empties the label; real text with no match shows a
    // zero and disables the button.
    const bool on = !m_tree->searchText().trimmed().isEmpty();
    m_count->setText(on ? QString::fromUtf8("%1 个匹配").arg(count) : QString());
    m_checkAll->setEnabled(on && count > 0);
}
