// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "SearchSubjects.h"

#include "search/SearchQuery.h"

#include <CStyleSheetCenter.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace BenchSearch {

namespace {

// Rows without children that the search must show: those that match and those under a matching row.
int expectedMatches(const QStandardItem *parent, const TC::SearchQuery &query, bool underMatch)
{
    int count = 0;
    for (int r = 0; r < parent->rowCount(); ++r) {
        const QStandardItem *child = parent->child(r);
        const bool match = underMatch || query.matchesText(child->text());
        count += child->hasChildren() ? expectedMatches(child, query, match) : (match ? 1 : 0);
    }
    return count;
}

int shownLeaves(const QAbstractItemModel *model, const QModelIndex &parent)
{
    int count = 0;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex child = model->index(r, 0, parent);
        count += model->hasChildren(child) ? shownLeaves(model, child) : 1;
    }
    return count;
}

int containing(const QAbstractItemModel *model, const QModelIndex &parent, const QString &text)
{
    int count = 0;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex child = model->index(r, 0, parent);
        count += child.data().toString().contains(text, Qt::CaseInsensitive) ? 1 : 0;
        count += containing(model, child, text);
    }
    return count;
}

} // namespace

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void showLikeTheTree(QWidget *window, QTreeView *view)
{
    view->setHeaderHidden(true);
    view->setUniformRowHeights(true);
    view->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
    window->resize(420, 800);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "the window was not shown\n");
    settle();
}

ModuleSubject::ModuleSubject()
{
    view = widget.view();
    model = widget.model();
    showLikeTheTree(&widget, view);
}

void ModuleSubject::type(const QString &text)
{
    widget.setSearchText(text);
    settle();
}

bool ModuleSubject::check(const QString &text) const
{
    const TC::SearchQuery query(text);
    if (query.isEmpty())
        return view->model() == model && widget.searchMatchCount() == 0;
    const int expected = expectedMatches(model->invisibleRootItem(), query, false);
    return widget.searchMatchCount() == expected && shownLeaves(view->model(), QModelIndex()) == expected;
}

StockSubject::StockSubject(QStandardItemModel *model)
{
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(model);
    view.setModel(&proxy);
    showLikeTheTree(&view, &view);
}

void StockSubject::type(const QString &text)
{
    proxy.setFilterFixedString(text);
    if (text.isEmpty())
        view.collapseAll();
    else
        view.expandAll();
    settle();
}

bool StockSubject::check(const QString &text) const
{
    if (text.isEmpty())
        return proxy.rowCount() == proxy.sourceModel()->rowCount();
    // Every row whose own text holds the query, and no more.
    return containing(&proxy, QModelIndex(), text) == containing(proxy.sourceModel(), QModelIndex(), text);
}

} // namespace BenchSearch
