// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeSubject.h"

#include <QtWidgets/QTreeView>

namespace Bench {

// Compares the texts of top-level rows only and takes the category as the child's row number. A
// market that is not found gives an invalid index.
QModelIndex TreeSubject::find(const QString &market, int category) const
{
    const QAbstractItemModel *model = view()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() == market)
            return category < 0 ? index : model->index(category, 0, index);
    }
    return QModelIndex();
}

} // namespace Bench
