// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeAddedRows.h"

#include "CSuppleDialogTreeItem.h"
#include "model/StockTreeModel.h"
#include "nodes/TreeNodes.h"

#include <CInstrumentDetail.h>
#include <DataCenter.h>
#include <StockKey.h>
#include <StringConvert.h>

namespace TC {

// Keeps the rows added at the top level of the tree in step with look-up tables, so that they can
// be found, read back and removed later. Instrument rows are entered both by key and by row
// pointer, and data rows by their text. These tables hold plain pointers, so each adding method
// fills them before the model receives the row, and each removing method empties them before the
// model drops it. Reading back goes through the tables and takes the check state from the rows
// themselves.
void StockTreeAddedRows::addInstruments(StockTreeModel &model,
                                        const QVector<std::shared_ptr<CInstrumentDetail>> &records)
{
    for (int i = 0; i < records.size(); ++i) {
        const std::shared_ptr<CInstrumentDetail> &record = records.at(i);
        if (!record)
            continue;
        const QString key = sToQs(kqStockKey(record->marketCode, record->instrumentCode));
        // This also skips a record repeated within one call, and one whose key addRowsForKeys has
        // already recorded.
        if (m_instruments.contains(key))
            continue;
        CSuppleDialogTreeItem *row =
            model.createNode(NodeKind::AddedInstrument,
                             TreeNodes::instrumentText(record->instrumentCode, record->instrumentName), Qt::Checked);
        // Known before the model tells of it: a host that hears of the new
        // row (rowsInserted, the search's count) may read back or clear.
        m_instruments.insert(key, row);
        m_instrumentOf.insert(row, {key, sToQs(record->marketCode)});
        model.appendRow(row);
    }
}

void StockTreeAddedRows::addRowsForKeys(StockTreeModel &model, const QVector<QString> &keys)
{
    QList<QStandardItem *> rows;
    rows.reserve(keys.size());
    for (const QString &key : keys) {
        CSuppleDialogTreeItem *row = model.createNode(NodeKind::AddedInstrument, key, Qt::Checked);
        rows.append(row);
        // The text up to the first space: "A1 Name" is recorded under "A1", and a key without a
        // space under its whole text. Two keys with the same first word get a row each, and
        // checkedInstrumentRecords then weighs both.
        const QString firstWord = key.section(QLatin1Char(' '), 0, 0);
        m_instruments.insert(firstWord, row);
        m_instrumentOf.insert(row, {firstWord, QString()});
    }
    model.appendTopLevelRows(rows);
}

void StockTreeAddedRows::addData(StockTreeModel &model, const QString &text, bool checked)
{
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    const auto existing = m_data.constFind(text);
    if (existing != m_data.constEnd()) {
        // The text has a row already, so only its state changes and no second row appears.
        existing.value()->setCheckable(true);
        existing.value()->setCheckState(state);
        return;
    }
    CSuppleDialogTreeItem *row = model.createNode(NodeKind::AddedData, text, state);
    m_data.insert(text, row);
    model.appendRow(row);
}

QList<QString> StockTreeAddedRows::checkedDataTexts() const
{
    QList<QString> texts;
    for (auto it = m_data.constBegin(); it != m_data.constEnd(); ++it) {
        if (it.value()->checkState() == Qt::Checked)
            texts.append(it.key());
    }
    return texts;
}

QVector<std::shared_ptr<CInstrumentDetail>> StockTreeAddedRows::checkedInstrumentRecords() const
{
    const auto checked = [](const CSuppleDialogTreeItem *row) { return row->checkState() == Qt::Checked; };
    QVector<std::shared_ptr<CInstrumentDetail>> records;
    const DataCenter *center = CManualSingletonT<DataCenter>::instance();
    const QMap<QString, CSuppleDialogTreeItem *> &latest = m_instruments.latest();
    for (auto it = latest.constBegin(); it != latest.constEnd(); ++it) {
        // With two rows under one key, unchecking either one leaves the instrument out.
        if (!checked(it.value()) || !m_instruments.allEarlier(it.key(), checked))
            continue;
        // The record is looked up by key because rows from addRowsForKeys never had one; a key
        // that yields no record is skipped.
        if (std::shared_ptr<CInstrumentDetail> record = center->getInstrument(it.key().toUtf8().toStdString()))
            records.append(std::move(record));
    }
    return records;
}

// The rows are forgotten before they go: a host that hears of their removal
// (rowsRemoved) may read the added rows back or add new ones meanwhile.

void StockTreeAddedRows::removeInstruments(StockTreeModel *model)
{
    QList<CSuppleDialogTreeItem *> rows;
    // The pointers are copied out first, since the clearing below empties the only tables that
    // hold them.
    m_instruments.forEach([&rows](CSuppleDialogTreeItem *row) { rows.append(row); });
    m_instruments.clear();
    m_instrumentOf.clear();
    if (model)
        model->removeTopLevelRows(rows);
}

void StockTreeAddedRows::removeData(StockTreeModel *model)
{
    const QList<CSuppleDialogTreeItem *> rows = m_data.values();
    m_data.clear();
    if (model)
        model->removeTopLevelRows(rows);
}

void StockTreeAddedRows::forget()
{
    // Only the tables are emptied here; no row is touched or deleted.
    m_instruments.clear();
    m_instrumentOf.clear();
    m_data.clear();
}

} // namespace TC
