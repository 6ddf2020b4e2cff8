// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CSTOCKTREEWIDGET_H
#define TC_CSTOCKTREEWIDGET_H

#include "EStockListFilterType.h"
#include "tcwidgets_global.h"

#include <CBaseWidget.h>

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <memory>

class QStandardItem;
class QStandardItemModel;
class QTreeView;
struct CInstrumentDetail;
struct RPCHistoryDataParamD;

namespace TC {

class CStockTreeWidgetPrivate;
class CSuppleDialogTreeItem;
class TreeSearch;

/**
 * @brief A checkable tree of markets, instrument categories and instruments,
 * built from the host's instrument lists.
 *
 * The tree is built in the constructor and again by reload(). Checking a row
 * checks its whole subtree and updates its ancestors (all children checked:
 * checked; some: partially checked). The host can check rows by key, add rows
 * of its own, replace the tree by a flat list of markets, show a node of
 * expired contracts read from "../config/HistoryContracts.ini", and read back
 * what the user checked.
 *
 * GUI thread only.
 *
 * Calling the tree back from its signals. A slot of the host may call any
 * operation of this widget, also one that rebuilds or empties the tree
 * (reload(), clear(), setCustomMarkets(), setShowInstruments()), and may
 * check rows through model() or the view's model (setCheckState(),
 * setData() of the check state, as a click does) and expand rows or move
 * the current row of view(), from inside any of these signals and from a
 * timer they start:
 *
 * - this widget's sigCreateTreeFinsh(), sigItemClicked(),
 *   sigSearchMatchCountChanged(), sigSearchTextChanged() and
 *   sigCodesNotFound();
 * - model()'s itemChanged(), dataChanged() and rowsRemoved();
 * - dataChanged() of the model the view shows (during a search, the
 *   search's own).
 *
 * The change being told goes on with the rows that are still there and
 * stops at rows that are gone; every parent is the aggregate of its rows
 * again when the call that began the change returns, also after a check
 * written from inside itemChanged(). The other receivers of a check's
 * dataChanged() and itemChanged() (the view's, the search's, the host's)
 * are handed indexes and items that are still valid to read: rows that went
 * meanwhile are freed once every receiver has had its turn. The shown
 * model's dataChanged() during a search comes while model() still tells of
 * the same check (the search passes it on as it hears of it): a slot there
 * that adds or removes rows leaves the receivers of model()'s dataChanged()
 * after the search's (a host's) a range that may reach past the rows that
 * went; their items are still valid to read.
 *
 * What a slot may not do: delete the widget inside any of these signals (they
 * are delivered from inside the widget's, its view's and its models' own
 * functions, which go on using them when the slot returns; deleteLater() is
 * the way); change the tree from model()'s other signals (the rows' and the
 * reset's "about to" signals, where Qt lets no receiver change a model, and
 * rowsInserted(), modelReset() and layoutChanged(), which a build or an
 * added row sends while it is still at work); or insert or remove rows of
 * model() itself rather than through this widget.
 */
class TCWIDGETS_EXPORT CStockTreeWidget : public CBaseWidget
{
    Q_OBJECT
    /** The search text, as setSearchText() sets it; a form or a binding may set it. */
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY sigSearchTextChanged)
    /** Instrument rows that match the search by themselves. */
    Q_PROPERTY(int searchMatchCount READ searchMatchCount NOTIFY sigSearchMatchCountChanged)
    /** Whether builds make instrument rows (the constructor's second argument). */
    Q_PROPERTY(bool showInstruments READ showInstruments WRITE setShowInstruments)

public:
    /**
     * Builds the first tree at once (filter eFilterAll). With
     * @p showInstruments false the tree has market and category rows only.
     */
    explicit CStockTreeWidget(QWidget *parent = nullptr, bool showInstruments = true);
    ~CStockTreeWidget() override;

    /**
     * The view that shows the tree, for a host that styles it, reads its
     * selection or current row, or drives it; a child of this widget. While
     * a search is on, the view shows the search's own model of the matching
     * rows, not model(): currentItem() gives its current row as an item of
     * model(). From the first model on, the view keeps one selection model
     * for the widget's life, through searches and builds, so a pointer to
     * view()->selectionModel() and connections to it stay good.
     *
     * Its keys are those of a checkable list: a click selects a row, Shift
     * and Ctrl with a click or an arrow key select ranges and single rows,
     * Ctrl+A the rows shown; Space checks the selected rows at once (all of
     * them checked if any was not, else all unchecked), Ctrl+Space selects or
     * deselects the current row; Ctrl+C copies the instrument keys of the
     * selected rows (a selected market or category: of its instruments), or
     * with nothing selected of the checked instruments, one per line; Ctrl+V
     * checks the instruments pasted codes name (setCodesChecked()) and tells
     * of the rest by sigCodesNotFound(). Its context menu checks and
     * unchecks the same rows, expands or collapses a whole subtree, copies
     * and pastes; a host that wants its own menu sets the view's
     * contextMenuPolicy. Screen readers read every row with its check state
     * (checked, unchecked, partially checked), its kind and its place.
     */
    QTreeView *view() const;
    /**
     * The tree's model: every row of the tree, also while a search shows
     * only some of them. Null until the first build that finds instrument
     * lists, or setCustomMarkets(); the same model afterwards (builds empty
     * and refill it).
     */
    QStandardItemModel *model() const;

    /** Sets the filter of the next reload() and returns the previous one. */
    EStockListFilterType setFilterID(EStockListFilterType filter);

    /**
     * Checks the rows whose texts are in @p keys ("SH" or "SZ" before a key
     * restricts it to that market's children). Keys that name no row become
     * new checked top-level rows and are what @p keys holds on return.
     */
    void setItemChecked(QVector<QString> &keys);
    /** One step of setItemChecked() for the subtree of @p item; uses up the keys it matches. */
    void recursiveCheck(CSuppleDialogTreeItem *item, QVector<QString> &keys);

    /**
     * The host's key of instrument row @p row of model(), as the data
     * center resolves it ("600000.SH", "00700.HK", "cu2505.SHFE"): for an
     * instrument of a build the key of its market and code, for a row added
     * with addItem() the key it was added under (for a row setItemChecked()
     * made for an unknown key, the key's first word). Empty for a row that
     * is no instrument: markets, categories, data entries, custom markets,
     * expired contracts.
     */
    QString instrumentKey(const QStandardItem *row) const;
    /**
     * Checks (or, with @p checked false, unchecks) every instrument row, of
     * the builds and added with addItem(), whose code one of @p codes names,
     * as one change; their parents follow as for any change. A code may
     * carry its market as traders write it ("600000.SH", "SH600000",
     * "sh600000", "0700.HK"); a bare code ("600000") names the code in every
     * market. Unknown codes do not become rows (unlike setItemChecked()):
     * the codes that named no row are returned, as given, in their order.
     */
    QStringList setCodesChecked(const QStringList &codes, bool checked = true);

    /** Adds the instruments as checked top-level rows (once per instrument key). */
    void addItem(QVector<std::shared_ptr<CInstrumentDetail>> &details);
    /** Adds a top-level row for @p text, or sets the check state of the one that exists. */
    void addData(QString text, bool checked);
    /** The texts of the checked rows added by addData(), in ascending text order. */
    QList<QString> getAddDataList();
    /** The data center's records of the checked rows added by addItem(), in ascending key order. */
    QVector<std::shared_ptr<CInstrumentDetail>> getAddStockDetailList();
    /** Removes the rows added by addItem() (and the rows made for unknown keys by setItemChecked()). */
    void clearAddItem();
    /** Removes the rows added by addData(). */
    void clearAddData();

    /** Replaces the tree by one checkable row per market code. Emits nothing. */
    void setCustomMarkets(const QStringList &markets);

    /**
     * Shows the expired-contracts node, read from the file now and at every
     * later build: its sections and their contracts in the file's order, at
     * most 200,000 rows below the node (sections and contracts together);
     * what the file lists beyond them is left out.
     */
    void addItemFutContracts();
    /** Whether an expired contract is checked. */
    bool reqHistoryFutContracts();
    /** Appends the checked expired contracts, per section, to @p param. */
    void fillHistroyFutContractsParam(RPCHistoryDataParamD &param);

    /** The text given to setSearchText(). */
    QString searchText() const;
    /** Instrument rows (not markets, categories or sections) that match the search by themselves; 0 with none on. */
    int searchMatchCount() const;
    /**
     * The instrument keys (as the host's kqStockKey() makes them, e.g.
     * "600000.SH") of the rows that match the search by themselves, best
     * match first; at most @p maximum of them (-1: all). Empty while no
     * search is on.
     */
    QStringList searchResultKeys(int maximum = -1) const;
    /**
     * The view's current row as an item of model(), also while a search
     * shows its own model in the view; null if there is none.
     */
    QStandardItem *currentItem() const;
    /** Whether builds make instrument rows. */
    bool showInstruments() const;

Q_SIGNALS:
    /** A build from the host's lists has finished; the tree may be read and set. */
    void sigCreateTreeFinsh();
    /**
     * The user clicked a row. A receiver that wants the widget gone calls
     * deleteLater(); deleting it inside the signal is an error.
     */
    void sigItemClicked();
    /**
     * searchMatchCount() changed to @p count. Emitted once the tree is
     * consistent again: when the call that changed the count returns, or,
     * for a change made to model() directly, from the event loop.
     */
    void sigSearchMatchCountChanged(int count);
    /** searchText() changed to @p text (by setSearchText(), from code or a connected line edit). */
    void sigSearchTextChanged(const QString &text);
    /** Codes pasted into the tree (Ctrl+V, or its context menu) named no instrument: @p codes, as pasted. */
    void sigCodesNotFound(const QStringList &codes);

protected:
    /** Creates the view and the first tree and lays the view out; called once by the constructor. */
    void createUi();
    /** Builds the tree from the host's lists under the current filter; reload() calls it. */
    void createTree();

protected Q_SLOTS:
    /** Turns a click on a row of the view into sigItemClicked(). */
    void slotItemClicked(QModelIndex);
    /** Spreads a check-state change of the item down its subtree and up to its ancestors. */
    void slotItemChanged(QStandardItem *);

    // Declared after the protected slots so that the meta-object keeps its
    // earlier methods in their order; a form or a string-based connect()
    // reaches these by name.
public Q_SLOTS:
    /** Empties the tree; reload() builds it again. Emits nothing. */
    void clear();
    /** Builds the tree anew from the host's lists (nothing happens if the lists are empty). */
    void reload();
    /** Clears the view's selection; check states stay. */
    void clearSelection();
    /** Enables or disables the view (clicks and check boxes). */
    void setEnable(bool enable);
    /** Checks every market, every added row and the expired-contracts node. */
    void checkAll();
    /** Unchecks every market, every added row and the expired-contracts node. */
    void unCheckAll();
    /**
     * Finds rows as the user types: while @p text is not empty (white space
     * at its ends aside) the view shows every row that matches it by itself,
     * under its ancestors, expanded. A market, category or section whose own
     * name matches is shown as itself: with only the rows under it that
     * match by themselves, if there are any, else collapsed with all its
     * rows a click away. A row matches when its text contains the text
     * (letters in any case, full-width forms as their ASCII ones), or when
     * the text spells its name in pinyin, with full syllables, initials or a
     * mix ("pfyh", "pufa" for 浦发银行), any reading of a character
     * counting; one or two letters of pinyin find no market or category.
     * Below the markets, rows that match are shown best first (the code is
     * the text, then starts with it, then the name does, then the text holds
     * it, then spellings; the shorter name first), and the best match of all
     * is the view's current row, scrolled to. A group's check box shows, and
     * a click on it sets, the rows the search shows under it.
     * An empty text ends the search: a row the user made current or
     * selected in it stays so, shown in the tree; otherwise the view is given
     * back as it was (expansion, scroll position, current row). Check states
     * never change by searching; builds keep the text and apply it to the
     * new tree. Emits sigSearchTextChanged() when the text differs from the
     * one before.
     */
    void setSearchText(const QString &text);
    /**
     * Checks (or unchecks) every instrument row that matches the search by
     * itself, at once; their parents follow as for any change. Does nothing
     * while no search is on.
     */
    void setSearchResultsChecked(bool checked);
    /**
     * Sets whether builds make instrument rows and, when that changes,
     * rebuilds the tree with reload().
     */
    void setShowInstruments(bool show);

protected:
    /** Restyles the view with the toolkit's tree style sheet of the new theme. */
    void themeChanged() override;

private:
    void createModel();
    void createSearch();
    void showModel();

    // Everything else the widget holds; the layout of this class stays the
    // same whatever the implementation keeps.
    const std::unique_ptr<CStockTreeWidgetPrivate> d;
};

} // namespace TC

#endif // TC_CSTOCKTREEWIDGET_H
