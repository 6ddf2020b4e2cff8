// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Rows that the host adds: instruments (keyed by instrument key) and plain entries (keyed by text).
#include "CStockTreeWidget.h"

#include "CStockTreeWidgetPrivate.h"
#include "TreeNodes.h"

#include <CInstrumentDetail.h>
#include <DataCenter.h>
#include <StockListQuery.h>
#include <StringConvert.h>

#include <QtGui/QStandardItemModel>

#include <algorithm>
#include <functional>
#include <vector>

namespace TC {

void StockTreeAddedRows::removeRows(QStandardItemModel *model, const QList<CSuppleDialogTreeItem *> &rows)
{
    // One row at a time, from the last up. Removing a row moves every row
    // behind it, so walking the map in key order (which mostly is row order)
    // made clearing n entries cost n * n moves: a million rows took hours.
    // From the bottom up, no row that is still to go has moved, and the row
    // numbers taken before the first removal stay right.
    std::vector<int> positions;
    positions.reserve(size_t(rows.size()));
    for (CSuppleDialogTreeItem *item : rows)
        positions.push_back(item->row());
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    for (int row : positions)
        model->removeRow(row, QModelIndex());
}

bool StockTreeAddedRows::earlierRowsChecked(const QString &key) const
{
    for (auto it = m_addedItemsSharingKey.constFind(key); it != m_addedItemsSharingKey.constEnd() && it.key() == key;
         ++it) {
        if (it.value()->checkState() != Qt::Checked)
            return false;
    }
    return true;
}

// Added rows get their state before they enter the model, so adding one
// reports no change.
void CStockTreeWidget::addItem(QVector<std::shared_ptr<CInstrumentDetail>> &details)
{
    if (!d->m_model)
        return;
    for (int i = 0; i < details.size(); ++i) {
        const std::shared_ptr<CInstrumentDetail> &record = details.at(i);
        if (!record)
            continue;
        const QString key = sToQs(kqStockKey(record->marketCode, record->instrumentCode));
        if (d->m_addedItems.contains(key))
            continue;
        CSuppleDialogTreeItem *item =
            TreeNodes::create(TreeNodes::instrumentText(record->instrumentCode, record->instrumentName), Qt::Checked);
        d->m_model->appendRow(item);
        d->m_addedItems.insert(key, item);
    }
}

void CStockTreeWidget::addData(QString text, bool checked)
{
    if (!d->m_model)
        return;
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    const auto existing = d->m_addedData.constFind(text);
    if (existing != d->m_addedData.constEnd()) {
        existing.value()->setCheckable(true);
        existing.value()->setCheckState(state);
        return;
    }
    CSuppleDialogTreeItem *item = TreeNodes::create(text, state);
    d->m_model->appendRow(item);
    d->m_addedData.insert(text, item);
}

QList<QString> CStockTreeWidget::getAddDataList()
{
    QList<QString> texts;
    for (auto it = d->m_addedData.constBegin(); it != d->m_addedData.constEnd(); ++it) {
        if (it.value()->checkState() == Qt::Checked)
            texts.append(it.key());
    }
    return texts;
}

QVector<std::shared_ptr<CInstrumentDetail>> CStockTreeWidget::getAddStockDetailList()
{
    QVector<std::shared_ptr<CInstrumentDetail>> records;
    const DataCenter *center = CManualSingletonT<DataCenter>::instance();
    // An instrument is asked for while every row that stands for it is checked.
    for (auto it = d->m_addedItems.constBegin(); it != d->m_addedItems.constEnd(); ++it) {
        if (it.value()->checkState() != Qt::Checked || !d->earlierRowsChecked(it.key()))
            continue;
        if (std::shared_ptr<CInstrumentDetail> record = center->getInstrument(it.key().toUtf8().toStdString()))
            records.append(std::move(record));
    }
    return records;
}

void CStockTreeWidget::clearAddItem()
{
    if (d->m_model) {
        QList<CSuppleDialogTreeItem *> rows;
        d->forEachAddedItem([&rows](CSuppleDialogTreeItem *item) { rows.append(item); });
        StockTreeAddedRows::removeRows(d->m_model, rows);
    }
    d->forgetAddedItems();
}

void CStockTreeWidget::clearAddData()
{
    if (d->m_model)
        StockTreeAddedRows::removeRows(d->m_model, d->m_addedData.values());
    d->m_addedData.clear();
}

} // namespace TC
