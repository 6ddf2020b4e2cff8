/*
 * Lets the benchmarks run the module's tree through the same Contender calls as its rivals, with
 * the widget held by an owning pointer.
 */
#ifndef TC_BENCH_MODULECONTENDER_H
#define TC_BENCH_MODULECONTENDER_H

#include "Contender.h"

#include <memory>

namespace TC {
class CStockTreeWidget;
class CSuppleDialogTreeItem;
}

/** The module's CStockTreeWidget. */
class ModuleContender : public Contender
{
public:
    // Constructor and destructor are defined in the .cpp, where CStockTreeWidget is a complete
    // type, as unique_ptr needs to delete it.
    ModuleContender();
    ~ModuleContender() override;

    const char *name() const override { return "module"; }
    void build() override;
    void reload() override;
    QWidget *widget() const override;
    QTreeView *view() const override;
    void checkAll() override;
    void unCheckAll() override;
    QModelIndex largestFlatMarket() const override;
    QModelIndex bigCategory() const override;
    void setBigCategory(bool checked) override;
    void setMiddleSibling(bool checked) override;
    int setItemChecked(const QVector<QString> &keys) override;

private:
    TC::CSuppleDialogTreeItem *bigCategoryNode() const;

    // Null until build() is called.
    std::unique_ptr<TC::CStockTreeWidget> m_widget;
};

#endif // TC_BENCH_MODULECONTENDER_H
