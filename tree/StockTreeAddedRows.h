#ifndef TC_STOCKTREEADDEDROWS_H
#define TC_STOCKTREEADDEDROWS_H

#include <QtCore/QMap>
#include <QtCore/QString>

class QStandardItemModel;

namespace TC {

class CSuppleDialogTreeItem;

/**
 * The top-level rows the host adds (StockTreeAddedEntries.cpp): instruments,
 * keyed by instrument key, and plain entries, keyed by their text. Part of
 * the widget's private state.
 */
class StockTreeAddedRows
{
public:
    /** Removes the rows of @p rows from @p model and forgets them. */
    static void removeRows(QStandardItemModel *model, QMap<QString, CSuppleDialogTreeItem *> &rows);

    /** Rows added by addItem() and by setItemChecked() for unknown keys, by key. */
    QMap<QString, CSuppleDialogTreeItem *> m_addedItems;
    /** Rows added by addData(), by text. */
    QMap<QString, CSuppleDialogTreeItem *> m_addedData;
};

} // namespace TC

#endif // TC_STOCKTREEADDEDROWS_H
