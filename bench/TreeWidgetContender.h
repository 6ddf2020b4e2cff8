#ifndef TC_BENCH_TREEWIDGETCONTENDER_H
#define TC_BENCH_TREEWIDGETCONTENDER_H

#include "Contender.h"

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

/**
 * Qt's own tristate tree: a QTreeWidget whose items carry
 * Qt::ItemIsAutoTristate | Qt::ItemIsUserCheckable, so that Qt passes a
 * state down to the children and works out the parents' states itself.
 */
class TreeWidgetContender : public Contender
{
public:
    TreeWidgetContender();
    ~TreeWidgetContender() override;

    const char *name() const override { return "QTreeWidget"; }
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
    void populate();
    QTreeWidgetItem *topLevel(const QString &text) const;
    QTreeWidgetItem *bigCategoryItem() const;

    std::unique_ptr<QTreeWidget> m_tree;
};

#endif // TC_BENCH_TREEWIDGETCONTENDER_H
