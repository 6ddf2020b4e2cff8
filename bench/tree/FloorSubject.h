#ifndef TC_BENCH_FLOORSUBJECT_H
#define TC_BENCH_FLOORSUBJECT_H

#include "TreeSubject.h"

#include <memory>

class QStandardItemModel;

namespace Bench {

/**
 * Bare QStandardItems in a QStandardItemModel shown by a QTreeView: the same
 * rows, no child lists, no check rules. Each operation is the least any
 * implementation on that model has to do: one setCheckState per item that
 * changes.
 */
class FloorSubject : public TreeSubject
{
public:
    FloorSubject();
    ~FloorSubject() override;
    QString name() const override { return QStringLiteral("floor"); }
    void build() override;
    void destroy() override;
    QWidget *widget() const override;
    QTreeView *view() const override;
    void reload() override;
    void checkAll() override;
    void unCheckAll() override;
    void setAllChildren(const QModelIndex &index, bool checked) override;
    void setItemChecked(QVector<QString> &keys) override;

private:
    void fill();
    std::unique_ptr<QTreeView> m_view;
    QStandardItemModel *m_model = nullptr;
};

} // namespace Bench

#endif // TC_BENCH_FLOORSUBJECT_H
