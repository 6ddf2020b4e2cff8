// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_TREEWIDGETSUBJECT_H
#define TC_BENCH_TREEWIDGETSUBJECT_H

#include "TreeSubject.h"

#include <memory>

namespace Bench {

class ExposedTreeWidget;

/** A QTreeWidget whose items are Qt::ItemIsAutoTristate | Qt::ItemIsUserCheckable: Qt's own tristate tree. */
class TreeWidgetSubject : public TreeSubject
{
public:
    TreeWidgetSubject();
    ~TreeWidgetSubject() override;
    QString name() const override { return QStringLiteral("QTreeWidget"); }
    void build() override;
    void destroy() override;
    QWidget *widget() const override;
    QTreeView *view() const override;
    void reload() override;
    void checkAll() override;
    void unCheckAll() override;
    void setAllChildren(const QModelIndex &index, bool checked) override;
    void setItemChecked(QVector<QString> &keys) override;
    void addContractsNode(const Sections &sections) override;

private:
    void fill();
    std::unique_ptr<ExposedTreeWidget> m_tree;
};

} // namespace Bench

#endif // TC_BENCH_TREEWIDGETSUBJECT_H
