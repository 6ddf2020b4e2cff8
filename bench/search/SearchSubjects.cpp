// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "SearchSubjects.h"

#include "model/StockTreeModel.h"
#include "search/SearchQuery.h"

#include <CStyleSheetCenter.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <string>
#include <utility>

namespace BenchSearch {

namespace {

// Walks the whole subtree and counts each row by its own text. A parent that recursive filtering
// keeps for the sake of a child adds 0 itself, so the filtered model and its source give the same
// number when the filter holds what it should.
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

// The watched widget becomes the parent and so owns the counter; the subjects create it with new
// and do not delete it.
PaintCounter::PaintCounter(QWidget *widget)
    : QObject(widget)
{
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject *watched, QEvent *event)
{
    // The count goes up before the widget handles the paint; passing the event on lets that paint
    // go ahead.
    if (event->type() == QEvent::Paint)
        ++m_paints;
    return QObject::eventFilter(watched, event);
}

// The second pass handles what the first one caused, such as a paint that follows a layout.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void waitForPaint(const PaintCounter &counter, int before)
{
    // Compares with the count taken before the change, so a paint that came during the call itself
    // ends the wait at once. Eight turns are the limit, for a step that changes nothing on screen
    // and brings no paint.
    for (int spin = 0; spin < 8 && counter.paints() == before; ++spin) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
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

ModuleSubject::ModuleSubject(QMap<QString, QString> marketKeys)
    : m_marketKeys(std::move(marketKeys))
{
    view = widget.view();
    model = widget.model();
    // A scroll area paints its contents on the viewport, so the events are counted there and not
    // on the view.
    m_paints = new PaintCounter(view->viewport());
    showLikeTheTree(&widget, view);
}

void ModuleSubject::type(const QString &text)
{
    const int before = m_paints->paints();
    QElapsedTimer timer;
    timer.start();
    widget.setSearchText(text);
    lastCallMs = double(timer.nsecsElapsed()) / 1e6;
    waitForPaint(*m_paints, before);
    // One timer covers both parts: 3 ms at the call's return and 10 ms at the end give 3 for the
    // call and 7 for the paint.
    lastPaintMs = double(timer.nsecsElapsed()) / 1e6 - lastCallMs;
}

bool ModuleSubject::check(const QString &text) const
{
    const TC::SearchQuery query(text);
    // Without a query the view must be back on the source model itself, with no matches counted.
    if (query.isEmpty())
        return view->model() == model && widget.searchMatchCount() == 0;
    const TC::StockTreeModel *tree = TC::StockTreeModel::of(model);
    int count = 0;
    const QStandardItem *best = nullptr;
    quint32 bestKey = 0xFFFFFFFFu;
    // Pre-order, top-level rows in order: the tree's order.
    std::vector<std::pair<const QStandardItem *, QString>> pending;
    // Pushed last to first because the stack pops from its end; the children below go the same
    // way. Each entry carries its market's key down from the top-level row.
    for (int r = model->rowCount() - 1; r >= 0; --r) {
        const QStandardItem *top = model->item(r);
        pending.push_back({top, m_marketKeys.value(top->text())});
    }
    while (!pending.empty()) {
        const auto [item, market] = pending.back();
        pending.pop_back();
        const bool group = tree->isGroup(item);
        if (!group) {
            std::u16string folded;
            TC::appendFolded(item->text(), folded);
            const std::u16string key = market.toStdU16String();
            const TC::SearchMatch match = query.match({folded, TC::SearchQuery::nameStart(item->text()), key, false});
            if (match) {
                ++count;
                // The strict comparison keeps the earlier row on equal keys: with 7, 4, 4 the
                // second row stays the best.
                if (match.sortKey() < bestKey) {
                    bestKey = match.sortKey();
                    best = item;
                }
            }
        }
        for (int r = item->rowCount() - 1; r >= 0; --r)
            pending.push_back({item->child(r), market});
    }
    const bool ok = widget.searchMatchCount() == count && (count == 0 || widget.currentItem() == best);
    if (!ok)
        std::fprintf(stderr, "count %d, expected %d; current %s, expected %s\n", widget.searchMatchCount(), count,
                     widget.currentItem() ? widget.currentItem()->text().toUtf8().constData() : "none",
                     best ? best->text().toUtf8().constData() : "none");
    return ok;
}

StockSubject::StockSubject(QStandardItemModel *model)
{
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(model);
    view.setModel(&proxy);
    m_paints = new PaintCounter(view.viewport());
    showLikeTheTree(&view, &view);
}

void StockSubject::type(const QString &text)
{
    const int before = m_paints->paints();
    proxy.setFilterFixedString(text);
    // An empty fixed string lets every row through. For other text the expansion belongs to the
    // step, since matches under collapsed parents would not be visible.
    if (text.isEmpty())
        view.collapseAll();
    else
        view.expandAll();
    waitForPaint(*m_paints, before);
}

bool StockSubject::check(const QString &text) const
{
    if (text.isEmpty())
        return proxy.rowCount() == proxy.sourceModel()->rowCount();
    // Every row whose own text holds the query, and no more.
    return containing(&proxy, QModelIndex(), text) == containing(proxy.sourceModel(), QModelIndex(), text);
}

} // namespace BenchSearch
