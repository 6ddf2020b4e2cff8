// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEVIEW_H
#define TC_STOCKTREEVIEW_H

#include <QtCore/QHash>
#include <QtCore/QModelIndexList>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtWidgets/QTreeView>

#include <vector>

class QMenu;
class QStandardItem;

namespace TC {

/**
 * What the view's commands need of the widget that shows it: the tree's
 * item behind a shown row (the view may show a search's model), the
 * instruments' keys, and checking by pasted codes. The widget gives one to
 * the view (setHost()); a view without one maps rows of a QStandardItemModel
 * to their items and copies and pastes nothing.
 */
class StockTreeViewHost
{
public:
    /** The item of the tree's model that @p shown, an index of the view's model, stands for; null if none. */
    virtual QStandardItem *itemOf(const QModelIndex &shown) const = 0;
    /** The host's key of instrument row @p row ("600000.SH"); empty for a row that is no instrument. */
    virtual QString instrumentKey(const QStandardItem *row) const = 0;
    /** The keys of every checked instrument of the tree, in the tree's order. */
    virtual QStringList checkedInstrumentKeys() const = 0;
    /** Checks the instruments that the codes in @p text name; returns the codes that named none. */
    virtual QStringList checkPastedCodes(const QString &text) = 0;

protected:
    ~StockTreeViewHost() = default;
};

/**
 * The tree widget's view: a QTreeView with the item-view keyboard model of
 * a checkable list, and what assistive tools need of it.
 *
 * Selection is extended: a click selects one row, Shift and Ctrl with a
 * click or the arrow keys select ranges and single rows, Ctrl+A the rows
 * shown. Space (and the rows' check action for assistive tools) checks or
 * unchecks the rows it acts on (rowsToActOn()) all at once, one state for
 * all: checked if any of them is not, unchecked otherwise. Ctrl+Space
 * selects or deselects the current row. Ctrl+C copies the instrument keys
 * of the selection (or, with nothing selected, of the checked instruments),
 * one per line; Ctrl+V checks the instruments that pasted codes name. The
 * context menu offers the same and expands or collapses a whole subtree.
 *
 * It follows the check engine's announcements of many runs of rows with one
 * repaint instead of one look-up per run: QTreeView finds every changed
 * range among the rows it shows by a search that, for rows under a collapsed
 * parent, runs over all shown rows, so a bulk change that touches many
 * parents cost shown rows times parents. A check state changes no row's
 * height and no row's children, so for those announcements repainting what
 * is shown is all there is to do, unless an assistive tool listens: then
 * every range is told as QTreeView tells it, and each row the tool knows of
 * whose state changed is announced.
 *
 * It also keeps the list of the rows it shows, in the order it shows them
 * (shownRow()): what its accessible interface (StockTreeAccessible.h) counts
 * its children by, as Qt's own tree interface counts them.
 */
class StockTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit StockTreeView(QWidget *parent = nullptr);
    ~StockTreeView() override;

    void setModel(QAbstractItemModel *model) override;
    void setRootIndex(const QModelIndex &index) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;
    void reset() override;
    void doItemsLayout() override;

    /** @p host answers for the widget; it outlives the view, or is unset first. */
    void setHost(StockTreeViewHost *host) { m_host = host; }
    /** The item of the tree behind shown row @p index (see StockTreeViewHost::itemOf). */
    QStandardItem *itemOf(const QModelIndex &index) const;

    // --- the rows shown, in the order shown ------------------------------------

    /** How many rows the view shows (expanded parents' rows included, scrolled out of sight or not). */
    int shownRowCount() const;
    /** The index of shown row @p row (first column), or an invalid one. */
    QModelIndex shownRow(int row) const;
    /** Where @p index's row is shown, or -1 if it is not (under a collapsed parent, hidden, gone). */
    int shownRowOf(const QModelIndex &index) const;
    /** Changes each time the shown rows may have changed; the accessible interface compares it. */
    unsigned shownRowsGeneration() const { return m_shownGeneration; }
    /** The shown rows are taken again when next asked for. */
    void shownRowsMayHaveChanged();

    // --- the commands ------------------------------------------------------------

    /** The rows a command on @p index acts on: the selected rows if @p index is one of them, else @p index. */
    QModelIndexList rowsToActOn(const QModelIndex &index) const;
    /** What Space does on @p rows: each user-checkable row checked if any is not, else unchecked; one change. */
    void toggleChecks(const QModelIndexList &rows);
    /** @p rows (indexes of the view's model) set to @p state, as one change of the tree's model. */
    void setRowsChecked(const QModelIndexList &rows, Qt::CheckState state);
    /** The keys Ctrl+C copies: of the selected instruments (those below selected groups too), or of the checked ones. */
    QStringList keysToCopy() const;
    /** Ctrl+C: keysToCopy() to the clipboard, one per line; false (and the clipboard left) if there are none. */
    bool copyKeys();
    /** Ctrl+V: checks the instruments the clipboard's codes name; codesNotFound() tells of the rest. */
    void pasteCodes();

Q_SIGNALS:
    /** A paste named codes (@p codes, as pasted) that matched no instrument. */
    void codesNotFound(const QStringList &codes);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void updateGeometries() override;

private:
    QMenu *createContextMenu(const QModelIndex &index);
    void collapseAllBelow(const QModelIndex &index);
    void takeShownRows() const;

    StockTreeViewHost *m_host = nullptr;
    bool m_repaintAsked = false;
    QMetaObject::Connection m_modelConnections[7];

    // The shown rows, taken when asked after a change of them.
    mutable std::vector<QModelIndex> m_shown;
    mutable QHash<QModelIndex, int> m_shownRowOf;
    mutable bool m_shownKnown = false;
    unsigned m_shownGeneration = 0;
};

} // namespace TC

#endif // TC_STOCKTREEVIEW_H
