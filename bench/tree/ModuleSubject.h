// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_MODULESUBJECT_H
#define TC_BENCH_MODULESUBJECT_H

#include "TreeSubject.h"

#include <memory>

namespace TC {
// Adapts the stock tree widget to the TreeSubject interface, so that it can be measured like the
// other subjects. A forward declaration is enough for the unique_ptr member, as the constructor
// and destructor are defined where the type is complete.
class CStockTreeWidget;
}

namespace Bench {

/** The module's CStockTreeWidget, driven through its public operations. */
class ModuleSubject : public TreeSubject
{
public:
    ModuleSubject();
    ~ModuleSubject() override;
    // Results are stored under this text and the report looks them up by it, so both spellings
    // must agree.
    QString name() const override { return QStringLiteral("module"); }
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
    // Null before build() and after destroy().
    std::unique_ptr<TC::CStockTreeWidget> m_tree;
};

} // namespace Bench

#endif // TC_BENCH_MODULESUBJECT_H
