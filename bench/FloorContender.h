#ifndef TC_BENCH_FLOORCONTENDER_H
#define TC_BENCH_FLOORCONTENDER_H

#include "Contender.h"

#include <memory>

class QStandardItem;
class QStandardItemModel;

/**
 * The floor: the same rows as bare QStandardItems in a QStandardItemModel
 * with nothing of the module's (no child lists, no change handler), and
 * every operation done as one setCheckState per row that ends up changed.
 * A click on a market's check box sets its rows one by one.
 */
class FloorContender : public Contender
{
public:
    FloorContender();
    ~FloorContender() override;

    const char *name() const override { return "floor"; }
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
    void marketClicked(QStandardItem *item);
    QStandardItem *topLevel(const QString &text) const;
    QStandardItem *bigCategoryItem() const;

    std::unique_ptr<QTreeView> m_view;
    QStandardItemModel *m_model = nullptr;
    bool m_settingRows = false;
};

#endif // TC_BENCH_FLOORCONTENDER_H
