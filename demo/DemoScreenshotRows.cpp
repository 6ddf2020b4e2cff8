// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// What the screenshot run records beside each picture: where the shown rows
// of every visible tree are, so that a check can measure their contrast on
// the picture itself.
#include "DemoScreenshots.h"

#include "DemoMainWindow.h"

#include <CItemViewHitTest.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtWidgets/QTreeView>

namespace {

// The order is x, y, width, height, so the last two numbers are a size and not the bottom right
// corner.
QJsonArray rectJson(const QRect &r)
{
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

} // namespace

// Starts at the row in the viewport's top left corner and steps down with indexBelow(), so the
// work depends on the rows shown and not on the size of the model. An empty tree gives an invalid
// first index and adds nothing.
QJsonArray DemoScreenshots::shownRows(const QList<QRect> &covered) const
{
    QJsonArray rows;
    const auto views = m_window->findChildren<QTreeView *>();
    for (QTreeView *view : views) {
        if (!view->isVisibleTo(m_window) || !view->model())
            continue;
        QWidget *port = view->viewport();
        const QPoint origin = port->mapTo(m_window, QPoint(0, 0));
        for (QModelIndex index = view->indexAt(QPoint(0, 0)); index.isValid(); index = view->indexBelow(index)) {
            const QRect item = view->visualRect(index);
            if (item.top() >= port->height())
                break;
            // bottom() is the last pixel inside the row: in a viewport 100 high, a row 20 high at
            // 80 ends at 99 and is kept, one at 81 is dropped.
            if (item.bottom() >= port->height())
                continue; // cut by the view's bottom edge
            // The band spans the whole viewport, so a window over any part of the row drops it,
            // even one beside the text.
            const QRect band = QRect(0, item.top(), port->width(), item.height()).translated(origin);
            bool hidden = false;
            for (const QRect &c : covered)
                hidden = hidden || c.intersects(band);
            if (hidden)
                continue;
            // The text rectangle starts 3 pixels right of the box: with box.right() at 40 and
            // item.right() at 200 it begins at 43 and is 157 wide.
            const QRect box = CItemViewHitTest::checkIndicatorRect(view, index);
            QJsonObject row{{QStringLiteral("row"), rectJson(band)},
                            {QStringLiteral("text"),
                             rectJson(QRect(box.right() + 3, item.top(), item.right() - box.right() - 3, item.height())
                                          .translated(origin))},
                            {QStringLiteral("box"), rectJson(box.translated(origin))}};
            if (view->model()->hasChildren(index))
                row.insert(QStringLiteral("branch"),
                           rectJson(
                               QRect(item.left() - view->indentation(), item.top(), view->indentation(), item.height())
                                   .translated(origin)));
            rows.append(row);
        }
    }
    return rows;
}
