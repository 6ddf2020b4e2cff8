// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_SEARCHSUBJECTS_H
#define TC_BENCH_SEARCHSUBJECTS_H

#include <CStockTreeWidget.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QString>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

#include <memory>

namespace BenchSearch {

/** The tree widget with its search, shown. */
class ModuleSubject
{
public:
    ModuleSubject();
    /** Types @p text: the call and the events it causes, the view painted. */
    void type(const QString &text);
    /** Whether the view shows what the query should: an independent count over the whole tree. */
    bool check(const QString &text) const;

    TC::CStockTreeWidget widget;
    QTreeView *view = nullptr;
    QStandardItemModel *model = nullptr;
};

/**
 * Stock Qt over the same model: a QSortFilterProxyModel with recursive
 * filtering (case-insensitive fixed string) in a QTreeView with the same
 * settings, its matches' ancestors expanded (expandAll), collapsed again when
 * the text is empty.
 */
class StockSubject
{
public:
    explicit StockSubject(QStandardItemModel *model);
    void type(const QString &text);
    bool check(const QString &text) const;

    QTreeView view;
    QSortFilterProxyModel proxy;
};

/** Gives the view the same size and settings in both subjects, shows it, and waits for it. */
void showLikeTheTree(QWidget *window, QTreeView *view);
/** Everything posted so far handled, paints included. */
void settle();

} // namespace BenchSearch

#endif // TC_BENCH_SEARCHSUBJECTS_H
