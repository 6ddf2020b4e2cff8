// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "ModuleSubject.h"

#include <CStockTreeWidget.h>
#include <CSuppleDialogTreeItem.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

namespace Bench {

// Passes the benchmark's tree operations on to a TC::CStockTreeWidget that exists from build()
// until destroy(). Outside that span widget() returns null, and the other operations must not be
// called.
ModuleSubject::ModuleSubject() = default;
ModuleSubject::~ModuleSubject() = default;

void ModuleSubject::build()
{
    // Building again without destroy() constructs the new tree before the old one is deleted.
    m_tree = std::make_unique<TC::CStockTreeWidget>();
}

void ModuleSubject::destroy()
{
    m_tree.reset();
}

QWidget *ModuleSubject::widget() const
{
    return m_tree.get();
}

QTreeView *ModuleSubject::view() const
{
    return m_tree->view();
}

void ModuleSubject::reload()
{
    m_tree->reload();
}

void ModuleSubject::checkAll()
{
    m_tree->checkAll();
}

void ModuleSubject::unCheckAll()
{
    m_tree->unCheckAll();
}

void ModuleSubject::setAllChildren(const QModelIndex &index, bool checked)
{
    auto *model = static_cast<QStandardItemModel *>(view()->model());
    // The index must belong to this tree's model and lead to a CSuppleDialogTreeItem; for other
    // items the cast gives null, which is dereferenced below.
    auto *node = dynamic_cast<TC::CSuppleDialogTreeItem *>(model->itemFromIndex(index));
    if (checked)
        node->checkedAll();
    else
        node->unCheckedAll();
}

void ModuleSubject::setItemChecked(QVector<QString> &keys)
{
    m_tree->setItemChecked(keys);
}

void ModuleSubject::addContractsNode(const Sections &)
{
    m_tree->addItemFutContracts();
}

} // namespace Bench
