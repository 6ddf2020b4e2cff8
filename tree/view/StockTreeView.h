// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEVIEW_H
#define TC_STOCKTREEVIEW_H

#include <QtCore/QVector>
#include <QtWidgets/QTreeView>

namespace TC {

/**
 * The tree widget's view: a QTreeView that follows the check engine's
 * announcements of many runs of rows with one repaint instead of one
 * look-up per run.
 *
 * QTreeView finds every changed range among the rows it shows by a search
 * that, for rows under a collapsed parent, runs over all shown rows: a bulk
 * change that touches many parents cost shown rows times parents. A check
 * state changes no row's height and no row's children, so for the engine's
 * announcements repainting what is shown is all there is to do.
 */
class StockTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit StockTreeView(QWidget *parent = nullptr);

    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_repaintAsked = false;
};

} // namespace TC

#endif // TC_STOCKTREEVIEW_H
