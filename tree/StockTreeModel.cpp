// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeModel.h"

#include "CSuppleDialogTreeItem.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QSignalBlocker>

#include <utility>
#include <vector>

namespace TC {

StockTreeModel::StockTreeModel(QObject *parent)
    : QStandardItemModel(parent)
    , m_checkStates(this)
{
    // The base turns every dataChanged into itemChanged while the other
    // receivers of dataChanged still wait for their turn; this model does it
    // after them (writeNodeData) or, for what no node reports, in its place.
    disconnect(this, &QAbstractItemModel::dataChanged, this, nullptr);
    connect(this, &QAbstractItemModel::dataChanged, this, &StockTreeModel::relayItemChanged);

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
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this, engine] {
        ++m_resets;
        engine->forgetAll();
    });
}

StockTreeModel::~StockTreeModel()
{
    // The base frees the items after this; the engine must hold no pointer to them then.
    m_checkStates.forgetAll();
    takeApartDeepRows();
}

void StockTreeModel::clearRows()
{
    takeApartDeepRows();
    clear();
}

void StockTreeModel::takeApartDeepRows()
{
    // A QStandardItem frees its rows one level per call, and first walks the
    // whole subtree of each row it frees: a chain of n rows that a host built
    // costs n * n steps and n nested calls (50,000 took seconds, 200,000
    // overflowed the stack). Rows below a modest depth are freed here from
    // the deepest up instead, each with no rows of its own left; the views
    // hear nothing of it, as the reset that follows tells them everything.
    constexpr int kDeep = 32;
    std::vector<QStandardItem *> deep; // items with rows below kDeep, in pre-order
    std::vector<std::pair<QStandardItem *, int>> walk{{invisibleRootItem(), 0}};
    while (!walk.empty()) {
        const std::pair<QStandardItem *, int> next = walk.back();
        walk.pop_back();
        QStandardItem *item = next.first;
        if (next.second >= kDeep)
            deep.push_back(item);
        for (int row = item->rowCount() - 1; row >= 0; --row) {
            for (int column = item->columnCount() - 1; column >= 0; --column) {
                QStandardItem *child = item->child(row, column);
                if (child && child->hasChildren())
                    walk.emplace_back(child, next.second + 1);
            }
        }
    }
    if (deep.empty())
        return;
    const QSignalBlocker quiet(this);
    for (auto item = deep.rbegin(); item != deep.rend(); ++item)
        (*item)->removeRows(0, (*item)->rowCount());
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

void StockTreeModel::writeNodeData(CSuppleDialogTreeItem *node, const QVariant &value, int role)
{
    if (role == Qt::CheckStateRole)
        m_checkStates.stateWritten(node, value.toInt());
    if (signalsBlocked()) {
        node->QStandardItem::setData(value, role);
        return;
    }
    NodeWrite write;
    NodeWrite *outer = m_nodeWrite;
    m_nodeWrite = &write;
    node->QStandardItem::setData(value, role);
    m_nodeWrite = outer;
    if (write.reported)
        Q_EMIT itemChanged(node);
}

void StockTreeModel::announceChange(const QModelIndex &first, const QModelIndex &last, size_t runs)
{
    const bool outer = m_announcing;
    const size_t outerRuns = m_announcedRuns;
    m_announcing = true;
    m_announcedRuns = runs;
    Q_EMIT dataChanged(first, last, {Qt::CheckStateRole});
    m_announcing = outer;
    m_announcedRuns = outerRuns;
}

void StockTreeModel::tellOwnChange(QStandardItem *item)
{
    const bool outer = m_tellingOwn;
    m_tellingOwn = true;
    Q_EMIT itemChanged(item);
    m_tellingOwn = outer;
}

void StockTreeModel::relayItemChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // This slot is the first receiver of every dataChanged: a node's own
    // write is told of by writeNodeData once all receivers are done, and the
    // engine tells of its rows itself.
    if (m_nodeWrite && !m_nodeWrite->reported) {
        m_nodeWrite->reported = true;
        return;
    }
    if (m_announcing || !topLeft.isValid())
        return;
    const bool topLevel = !topLeft.parent().isValid();
    const QPersistentModelIndex parent(topLeft.parent());
    const unsigned resets = m_resets;
    const bool outer = m_tellingOwn;
    m_tellingOwn = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            // A receiver may have changed the model meanwhile.
            if (topLevel ? resets != m_resets : !parent.isValid())
                break;
            if (QStandardItem *item = itemFromIndex(index(row, column, parent)))
                Q_EMIT itemChanged(item);
        }
    }
    m_tellingOwn = outer;
}

} // namespace TC
