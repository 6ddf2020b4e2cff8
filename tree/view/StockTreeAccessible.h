// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEACCESSIBLE_H
#define TC_STOCKTREEACCESSIBLE_H

// What assistive tools (screen readers) learn about the tree's view. Qt's own
// interface of a tree view reports a row as checked or not, never as
// partially checked, and knows nothing of what a row stands for; the view's
// interface made here is laid out as Qt's (a Tree whose children are the
// column headers, then one TreeItem per shown row and column, numbered as
// Qt's views number them in their events), and its rows report all three
// check states, their kind (market, category, instrument, ...) as their
// description, and a check action that acts as Space does. The factory is
// installed by the first view; the calls below tell assistive tools of
// changes and do nothing while none listens.

class QModelIndex;

namespace TC {

class StockTreeView;

namespace StockTreeAccessibility {

/** Installs the factory of the view's interface, once. */
void installFactory();
/** Rows from @p topLeft to @p bottomRight may have new check states: the tool hears of those it knows. */
void rowsChanged(StockTreeView *view, const QModelIndex &topLeft, const QModelIndex &bottomRight);
/** @p index was expanded or collapsed. */
void expansionChanged(StockTreeView *view, const QModelIndex &index);

} // namespace StockTreeAccessibility
} // namespace TC

#endif // TC_STOCKTREEACCESSIBLE_H
