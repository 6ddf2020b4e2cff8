// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_SEARCHROLES_H
#define TC_SEARCHROLES_H

#include <QtCore/Qt>

namespace TC {
namespace SearchRoles {

/**
 * What the model the view shows during a search answers for a row that
 * matches by itself: a QVector<QPoint> of the parts of the row's display
 * text that the query matched, x the first UTF-16 unit, y the length, in
 * text order. Rows that do not match by themselves, and every row outside a
 * search, answer nothing.
 */
constexpr int MatchedRanges = Qt::UserRole + 0x5E1;

} // namespace SearchRoles
} // namespace TC

#endif // TC_SEARCHROLES_H
