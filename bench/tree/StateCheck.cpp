// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StateCheck.h"

#include <QtCore/QAbstractItemModel>

#include <vector>

namespace Bench {

namespace {

Qt::CheckState stateOf(const QModelIndex &index)
{
    // A row that gives no check state reads as 0, which is Qt::Unchecked.
    return Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
}

QString describe(const QModelIndex &index, Qt::CheckState found, Qt::CheckState wanted)
{
    // The states are printed as numbers: 0 unchecked, 1 partly checked, 2 checked. A top-level row
    // has no valid parent and is reported as under an empty text.
    return QStringLiteral("row \"%1\" (under \"%2\") is %3, not %4")
        .arg(index.data().toString(), index.parent().data().toString())
        .arg(int(found))
        .arg(int(wanted));
}

} // namespace

QString checkTree(const QAbstractItemModel *model, int expectedRows,
                  const std::function<Qt::CheckState(const QModelIndex &, const LeafPlace &)> &leaf)
{
    int rows = 0;
    QString problem;
    // Returns the state that the rows under @p parent give it (its own state for a row without children).
    std::function<Qt::CheckState(const QModelIndex &, const QString &)> walk =
        [&](const QModelIndex &parent, const QString &top) -> Qt::CheckState {
        const int count = model->rowCount(parent);
        LeafPlace place;
        place.top = top;
        place.parent = parent.isValid() ? parent.data().toString() : QString();
        bool anyChecked = false;
        bool anyUnchecked = false;
        // The first problem ends the loops on every level; the states returned from then on are
        // incomplete and must not be used.
        for (int row = 0; row < count && problem.isEmpty(); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            ++rows;
            const Qt::CheckState state = stateOf(index);
            Qt::CheckState wanted;
            if (model->hasChildren(index)) {
                // A top-level row passes its own text down as top; deeper rows hand on the one
                // they were given.
                wanted = walk(index, parent.isValid() ? top : index.data().toString());
            } else {
                place.row = row;
                if (!parent.isValid())
                    place.top = index.data().toString();
                wanted = leaf(index, place);
            }
            // The walk below may have found a problem already, which must not be replaced by one
            // about its parent.
            if (problem.isEmpty() && state != wanted)
                problem = describe(index, state, wanted);
            // A partly checked child sets both flags, so its parent must be partly checked too:
            // children in states 0, 0 and 1 give 1.
            anyChecked = anyChecked || state != Qt::Unchecked;
            anyUnchecked = anyUnchecked || state != Qt::Checked;
        }
        return anyChecked && anyUnchecked ? Qt::PartiallyChecked : (anyChecked ? Qt::Checked : Qt::Unchecked);
    };
    walk(QModelIndex(), QString());
    // The count is compared only after a complete walk, since a problem cuts the counting short.
    if (problem.isEmpty() && rows != expectedRows)
        problem = QStringLiteral("%1 rows, not %2").arg(rows).arg(expectedRows);
    return problem;
}

QString checkKeys(const QAbstractItemModel *model, int baseRows, int topLevelRows, const QVector<QString> &keys,
                  const QHash<QString, int> &rowsByText, const QVector<QString> &keysLeft)
{
    QHash<QString, int> wanted;
    QVector<QString> left;
    for (const QString &key : keys) {
        // Each key takes one row showing its text until none is free. With two such rows and three
        // equal keys, two are taken and the third is left over; an unknown key has no rows and is
        // left over at once.
        const int available = rowsByText.value(key);
        int &taken = wanted[key];
        if (taken < available)
            ++taken;
        else
            left << key;
    }
    // The order counts as well: leftover keys must come back in the order they were given.
    if (left != keysLeft)
        return QStringLiteral("%1 keys left over, not %2").arg(keysLeft.size()).arg(left.size());
    QHash<QString, int> checked;
    QString problem =
        checkTree(model, baseRows + int(left.size()), [&](const QModelIndex &index, const LeafPlace &place) {
            const QString text = index.data().toString();
            // Rows added for leftover keys stand after the markets, so their row numbers start at
            // topLevelRows.
            if (place.parent.isEmpty() && index.row() >= topLevelRows)
                return Qt::Checked; // a key that named no row
            const bool isChecked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            if (isChecked)
                ++checked[text];
            // Which of the rows showing the same text a key checks is the tree's choice.
            return isChecked && checked.value(text) <= wanted.value(text) ? Qt::Checked : Qt::Unchecked;
        });
    if (!problem.isEmpty())
        return problem;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        // Unknown keys have an entry of 0 in wanted and none in checked, which also reads as 0, so
        // they pass.
        if (checked.value(it.key()) != it.value())
            return QStringLiteral("%1 rows \"%2\" checked, not %3")
                .arg(checked.value(it.key()))
                .arg(it.key())
                .arg(it.value());
    }
    return QString();
}

} // namespace Bench
