#include "StockTreeModel.h"

namespace TC {

StockTreeModel::StockTreeModel(QObject *parent)
    : QStandardItemModel(parent)
    , m_checkStates(this)
{
    // The engine's counts follow the rows: any change of rows makes them be taken anew.
    CheckStatePropagator *engine = &m_checkStates;
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [engine](const QModelIndex &parent) { engine->forgetRowsOf(parent); });
    const auto forgetAll = [engine] { engine->forgetAll(); };
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, forgetAll);
    connect(this, &QAbstractItemModel::rowsAboutToBeMoved, this, forgetAll);
    connect(this, &QAbstractItemModel::columnsInserted, this, forgetAll);
    connect(this, &QAbstractItemModel::columnsAboutToBeRemoved, this, forgetAll);
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, forgetAll);
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, forgetAll);
}

StockTreeModel::~StockTreeModel()
{
    // The base frees the items after this; the engine must hold no pointer to them then.
    m_checkStates.forgetAll();
}

void StockTreeModel::appendTopLevelRows(const QList<QStandardItem *> &leaves)
{
    if (leaves.isEmpty())
        return;
    if (columnCount() == 0)
        setColumnCount(1);
    // Qt 5's appendRows gives the model to the rows only, not to rows below them.
    invisibleRootItem()->appendRows(leaves);
}

} // namespace TC
