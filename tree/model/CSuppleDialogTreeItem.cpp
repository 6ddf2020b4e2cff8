// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CSuppleDialogTreeItem.h"

#include "StockTreeModel.h"

namespace TC {

CSuppleDialogTreeItem::CSuppleDialogTreeItem(QString text)
    : QStandardItem(text)
{}

CSuppleDialogTreeItem::CSuppleDialogTreeItem(const CSuppleDialogTreeItem &other)
    : QStandardItem(other)
    , m_children(other.m_children)
{}

CSuppleDialogTreeItem &CSuppleDialogTreeItem::operator=(const CSuppleDialogTreeItem &other)
{
    if (this != &other) {
        QStandardItem::operator=(other);
        m_children = other.m_children;
    }
    return *this;
}

CSuppleDialogTreeItem::~CSuppleDialogTreeItem() = default;

void CSuppleDialogTreeItem::setData(const QVariant &value, int role)
{
    if (StockTreeModel *tree = StockTreeModel::of(model()))
        tree->writeNodeData(this, value, role);
    else
        QStandardItem::setData(value, role);
}

void CSuppleDialogTreeItem::appendChild(CSuppleDialogTreeItem *child)
{
    m_children.append(child);
}

namespace {

// Shared walk of the three getters: one string per checked direct child. The
// size is read at every step, as a handler may change the list meanwhile.
template<typename Describe>
QList<QString> checkedChildren(const QList<CSuppleDialogTreeItem *> &children, Describe describe)
{
    QList<QString> result;
    for (int i = 0; i < children.size(); ++i) {
        CSuppleDialogTreeItem *child = children.at(i);
        if (child->checkState() == Qt::Checked)
            result.append(describe(child));
    }
    return result;
}

// A child's text as the host knows it: a row of the tree's own texts (a
// category) answers with its Chinese text in any language, the text that
// setItemChecked takes back.
QString keyTextOf(const CSuppleDialogTreeItem *child)
{
    const StockTreeModel *tree = StockTreeModel::of(child->model());
    return tree ? tree->keyText(child) : child->text();
}

} // namespace

QList<QString> CSuppleDialogTreeItem::checkDataList()
{
    return checkedChildren(m_children,
                           [](CSuppleDialogTreeItem *child) { return child->data(Qt::UserRole + 1).toString(); });
}

QList<QString> CSuppleDialogTreeItem::checkTextList()
{
    return checkedChildren(m_children, [](CSuppleDialogTreeItem *child) { return keyTextOf(child); });
}

QList<QString> CSuppleDialogTreeItem::checkdList()
{
    return checkedChildren(m_children, [](CSuppleDialogTreeItem *child) {
        const QString text = keyTextOf(child);
        const int space = text.indexOf(QLatin1Char(' '));
        return space < 0 ? text : text.left(space);
    });
}

namespace {

// Every child, then the item. In the tree's model the rules are applied
// after each change, as a handler of every single change would; elsewhere
// each change is reported as usual.
void setChildrenThenSelf(CSuppleDialogTreeItem *item, Qt::CheckState state)
{
    if (StockTreeModel *tree = StockTreeModel::of(item->model())) {
        tree->setChildrenThenSelf(item, state);
        return;
    }
    const QList<CSuppleDialogTreeItem *> &children = item->children();
    for (int i = 0; i < children.size(); ++i)
        children.at(i)->setCheckState(state);
    item->setCheckState(state);
}

} // namespace

void CSuppleDialogTreeItem::checkedAll()
{
    setChildrenThenSelf(this, Qt::Checked);
}

void CSuppleDialogTreeItem::unCheckedAll()
{
    setChildrenThenSelf(this, Qt::Unchecked);
}

} // namespace TC
