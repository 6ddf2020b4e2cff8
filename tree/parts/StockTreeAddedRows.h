// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEADDEDROWS_H
#define TC_STOCKTREEADDEDROWS_H

#include "KeyedRows.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

struct CInstrumentDetail;

namespace TC {

class CSuppleDialogTreeItem;
class StockTreeModel;

/**
 * The top-level rows the host adds: instruments (addItem, and the rows
 * setItemChecked makes for keys that name no row), keyed by instrument key,
 * and plain entries (addData), keyed by their text. Added rows get their
 * state before they enter the model, so adding one reports no change.
 */
class StockTreeAddedRows
{
public:
    /** A checked row per record whose instrument key has none yet. */
    void addInstruments(StockTreeModel &model, const QVector<std::shared_ptr<CInstrumentDetail>> &records);
    /**
     * A checked row per key (keys of setItemChecked that named no row),
     * appended in one insertion, each recorded under the key's first word.
     */
    void addRowsForKeys(StockTreeModel &model, const QVector<QString> &keys);
    /** A row for @p text, or the state of the one there is. */
    void addData(StockTreeModel &model, const QString &text, bool checked);

    /** The texts of the checked data rows, in ascending text order. */
    QList<QString> checkedDataTexts() const;
    /**
     * The data center's records of the checked instruments, in ascending key
     * order: an instrument counts while every row that stands for it is checked.
     */
    QVector<std::shared_ptr<CInstrumentDetail>> checkedInstrumentRecords() const;

    /**
     * The key instrument row @p row was added under (its instrument key, or
     * for a row of setItemChecked the key's first word), or an empty string.
     */
    QString instrumentKeyOf(const CSuppleDialogTreeItem *row) const { return m_instrumentOf.value(row).key; }
    /** The market code of the record instrument row @p row was added for; empty for a row of setItemChecked. */
    QString instrumentMarketOf(const CSuppleDialogTreeItem *row) const { return m_instrumentOf.value(row).market; }

    /** Every added row, instruments (the latest of each key first), then data rows. */
    template<typename Visit> void forEach(Visit visit) const
    {
        m_instruments.forEach(visit);
        for (CSuppleDialogTreeItem *row : m_data)
            visit(row);
    }

    /** Removes the instrument rows from @p model (if any) and forgets them. */
    void removeInstruments(StockTreeModel *model);
    /** Removes the data rows from @p model (if any) and forgets them. */
    void removeData(StockTreeModel *model);
    /** Forgets every row (the model is being emptied). */
    void forget();

private:
    KeyedRows<QString> m_instruments;
    // What each instrument row was added for: its key, and the market code
    // of its record (none for the rows of setItemChecked).
    struct Instrument
    {
        QString key;
        QString market;
    };
    QHash<const CSuppleDialogTreeItem *, Instrument> m_instrumentOf;
    QMap<QString, CSuppleDialogTreeItem *> m_data;
};

} // namespace TC

#endif // TC_STOCKTREEADDEDROWS_H
