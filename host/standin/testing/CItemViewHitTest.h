// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CITEMVIEWHITTEST_H
#define CITEMVIEWHITTEST_H

#include "tchost_global.h"

#include <QtCore/QRect>

class QAbstractItemView;
class QModelIndex;

/**
 * @brief Where an item view draws the parts of a row, for hosts and tests that
 * drive a view as a user would (a click on a row's check box).
 */
class TCHOST_EXPORT CItemViewHitTest
{
public:
    /**
     * The check box of @p index's row in @p view's viewport coordinates, as
     * the view's style draws it with the default delegate; empty if the row
     * has no check box or is not laid out (collapsed parent, hidden view).
     */
    static QRect checkIndicatorRect(const QAbstractItemView *view, const QModelIndex &index);
};

#endif // CITEMVIEWHITTEST_H
