// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_STATECHECK_H
#define TC_BENCH_STATECHECK_H

#include <QtCore/QHash>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

class QAbstractItemModel;

namespace Bench {

/** Where a row without children is: the texts of its top-level row and of its parent, its row. */
struct LeafPlace
{
    QString top;
    QString parent; // empty for a top-level row
    int row = 0;
};

/**
 * What the tree must hold after an operation, checked outside the timed
 * region by walking every row of the model: the number of rows, each parent's
 * state following its children (checked when all are, unchecked when none
 * is, partly checked otherwise) and each row without children in the state
 * @p leaf gives. An empty result means the tree is right; otherwise it says
 * what is wrong.
 */
QString checkTree(const QAbstractItemModel *model, int expectedRows,
                  const std::function<Qt::CheckState(const QModelIndex &, const LeafPlace &)> &leaf);

/**
 * The check after setItemChecked from an unchecked tree of @p baseRows rows
 * with @p topLevelRows markets, given the keys and the rows' texts (each text
 * with the number of rows showing it): of the rows showing a text, as many
 * are checked as there are keys for it; every key left over is returned in
 * @p keysLeft and is a checked top-level row of its own.
 */
QString checkKeys(const QAbstractItemModel *model, int baseRows, int topLevelRows, const QVector<QString> &keys,
                  const QHash<QString, int> &rowsByText, const QVector<QString> &keysLeft);

} // namespace Bench

#endif // TC_BENCH_STATECHECK_H
