// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_SEARCHROLES_H
#define TC_SEARCHROLES_H

#include <QtCore/Qt>

namespace TC {
namespace SearchRoles {

/**
 * The parts of a row's display text that the search matched: a
 * QVector<QPoint>, x the start and y the length in UTF-16 units. Only the
 * model the view shows during a search answers it.
 */
constexpr int MatchedRanges = Qt::UserRole + 0x5E1;

} // namespace SearchRoles
} // namespace TC

#endif // TC_SEARCHROLES_H
