// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_FLOORSUBJECT_H
#define TC_BENCH_FLOORSUBJECT_H

#include "TreeSubject.h"

#include <memory>

class QStandardItem;
class QStandardItemModel;

namespace Bench {

class FloorRules;

/**
 * Bare QStandardItems in a QStandardItemModel shown by a QTreeView: the same
 * rows, the check rules done the plain way (FloorRules), nothing else.
 *
 * The plain floor makes each row on its own and lets the model report every
 * change as it happens. The batched floor uses what the module uses: rows
 * copied from one prototype, the model's signals held during an operation and
 * one dataChanged per run of changed rows afterwards. Both views, like the
 * module's, have uniform row heights.
 */
class FloorSubject : public TreeSubject
{
public:
    explicit FloorSubject(bool batched);
    ~FloorSubject() override;
    QString name() const override;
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
    QStandardItem *createItem(const QString &text) const;

    bool m_batched;
    std::unique_ptr<QStandardItem> m_prototype;
    std::unique_ptr<QTreeView> m_view;
    QStandardItemModel *m_model = nullptr;
    std::unique_ptr<FloorRules> m_rules;
};

} // namespace Bench

#endif // TC_BENCH_FLOORSUBJECT_H
