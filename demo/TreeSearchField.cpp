// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeSearchField.h"

#include "RetranslatedTexts.h"

#include <CStockTreeWidget.h>

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

// Typed text goes from the field to the tree's setSearchText(), and the tree's match count signal
// comes back to showCount(), which updates the label and the button. The three child widgets are
// created without a parent and get this widget as theirs when the layout takes them.
TreeSearchField::TreeSearchField(TC::CStockTreeWidget *tree, QWidget *parent)
    : QWidget(parent)
    , m_tree(tree)
    , m_field(new QLineEdit)
    , m_count(new QLabel)
    , m_checkAll(new QPushButton)
{
    setObjectName(QStringLiteral("treeSearch"));
    m_field->setObjectName(QStringLiteral("treeSearchField"));
    m_count->setObjectName(QStringLiteral("treeSearchCount"));
    m_checkAll->setObjectName(QStringLiteral("treeSearchCheckAll"));
    (new RetranslatedTexts(this))->add([this] {
        m_field->setPlaceholderText(tr("搜索：代码、名称或拼音首字母（如 600036、银行、zsyh）"));
        m_field->setAccessibleName(tr("搜索品种"));
        m_checkAll->setText(tr("全选结果"));
        m_checkAll->setToolTip(tr("勾选全部匹配的品种"));
        // The count label is translated text too, so it is rebuilt here from the tree's current
        // number.
        showCount(m_tree->searchMatchCount());
    });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_count);
    layout->addWidget(m_checkAll);

    connect(m_field, &QLineEdit::textChanged, tree, &TC::CStockTreeWidget::setSearchText);
    connect(tree, &TC::CStockTreeWidget::sigSearchMatchCountChanged, this, &TreeSearchField::showCount);
    connect(m_checkAll, &QPushButton::clicked, this, [this] { m_tree->setSearchResultsChecked(true); });
}

void TreeSearchField::showCount(int count)
{
    // Spaces alone count as no search and leave the label blank, whereas a real search without
    // matches shows 0; both disable the button.
    const bool on = !m_tree->searchText().trimmed().isEmpty();
    m_count->setText(on ? tr("%1 个匹配").arg(count) : QString());
    m_checkAll->setEnabled(on && count > 0);
}
