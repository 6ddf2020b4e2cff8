// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_SEARCHSUBJECTS_H
#define TC_BENCH_SEARCHSUBJECTS_H

#include <CStockTreeWidget.h>

#include <QtCore/QMap>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QString>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

namespace BenchSearch {

/** Counts the paint events a widget receives. */
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget);
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_paints = 0;
};

/** The tree widget with its search, shown. */
class ModuleSubject
{
public:
    /** @p marketKeys: a market's display name to its key, for the check. */
    explicit ModuleSubject(QMap<QString, QString> marketKeys);
    /** Types @p text: the call, then the events it causes until the view has painted. */
    void type(const QString &text);
    /**
     * Whether the search shows what it should: its count and its current row
     * against a walk of the whole tree with the matcher (rows that match by
     * themselves, the best first in rank, name length and tree order).
     */
    bool check(const QString &text) const;

    TC::CStockTreeWidget widget;
    QTreeView *view = nullptr;
    QStandardItemModel *model = nullptr;
    // The last type(): the call, and the events after it until the view had painted.
    double lastCallMs = 0;
    double lastPaintMs = 0;

private:
    QMap<QString, QString> m_marketKeys;
    PaintCounter *m_paints = nullptr;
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

private:
    PaintCounter *m_paints = nullptr;
};

/** Gives the view the same size and settings in both subjects, shows it, and waits for it. */
void showLikeTheTree(QWidget *window, QTreeView *view);
/** Everything posted so far handled, paints included. */
void settle();
/** Posted events handled until @p counter has seen a paint more than @p before (or nothing is left to do). */
void waitForPaint(const PaintCounter &counter, int before);

} // namespace BenchSearch

#endif // TC_BENCH_SEARCHSUBJECTS_H
