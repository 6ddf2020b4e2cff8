#ifndef TC_STOCKTREEMODEL_H
#define TC_STOCKTREEMODEL_H

#include "CheckStatePropagator.h"

#include <QtCore/QList>
#include <QtGui/QStandardItemModel>

namespace TC {

/**
 * The item model of the tree widget: a QStandardItemModel that owns the
 * engine of the check rules. A node finds the engine through its model() by
 * a cast; a node in a model of another kind has none and changes states as
 * any QStandardItem does.
 */
class StockTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit StockTreeModel(QObject *parent = nullptr);
    ~StockTreeModel() override;

    /** @p model as the tree's model, or null for a model of another kind. */
    static StockTreeModel *of(QAbstractItemModel *model) { return qobject_cast<StockTreeModel *>(model); }

    /** The engine of the check rules for this model's nodes. */
    CheckStatePropagator &checkStates() { return m_checkStates; }

    /**
     * Appends top-level rows without children in one insertion. A model
     * emptied by clear() has no column: it gets its column first, so that
     * views never see the column inserted in the middle of the rows'
     * insertion.
     */
    void appendTopLevelRows(const QList<QStandardItem *> &leaves);

private:
    CheckStatePropagator m_checkStates;
};

} // namespace TC

#endif // TC_STOCKTREEMODEL_H
