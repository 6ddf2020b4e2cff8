// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CTOOLKITACCESSIBLE_P_H
#define CTOOLKITACCESSIBLE_P_H

// What assistive tools (screen readers, magnifiers) learn about the toolkit's
// custom-painted widgets. Qt describes its own widgets; the drag list and the
// label paint themselves, so the toolkit describes them: the interfaces are
// made by a factory that the library installs when the application starts,
// and the widgets tell assistive tools about their changes through the calls
// below, which do nothing while no assistive tool listens.

class CDragableList;

namespace ToolkitAccessibility {

/** An entry was inserted at @p row. */
void entryInserted(CDragableList *list, int row);
/** The entry at @p row was removed. */
void entryRemoved(CDragableList *list, int row);
/** Every entry was removed. */
void entriesCleared(CDragableList *list);
/** The entry at @p from now stands at @p to: the rows in between changed their entries. */
void entryMoved(CDragableList *list, int from, int to);
/** The current entry is now @p row (-1: none). */
void currentChanged(CDragableList *list, int row);

} // namespace ToolkitAccessibility

#endif // CTOOLKITACCESSIBLE_P_H
