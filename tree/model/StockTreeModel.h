// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREEMODEL_H
#define TC_STOCKTREEMODEL_H

#include "checks/CheckStateHost.h"
#include "checks/CheckStatePropagator.h"
#include "nodes/NodeKind.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QStandardItemModel>

#include <unordered_map>
#include <vector>

namespace TC {

class CSuppleDialogTreeItem;

/**
 * The item model of the tree widget: a QStandardItemModel that knows what
 * each of its nodes stands for and is the only way to change check states
 * by the tree's rules.
 *
 * Kinds. The part that makes a node records its kind here (createNode());
 * only the few group and top-level nodes are recorded, an instrument or a
 * contract is known by its parent's kind, so a build's instruments cost
 * nothing. Removed rows are forgotten with their rows.
 *
 * Check states. Every change of a node's check state goes through this
 * model: a click (the view's setData reaches the node's setData), a host's
 * setCheckState on a node, check-by-key, check-all and the search's results.
 * The rules are applied by the engine this model owns (CheckStatePropagator),
 * which nothing else sees.
 *
 * Telling of changes. itemChanged for a node comes after every receiver of
 * the change's dataChanged is done with its index and after the rules have
 * run, so that a receiver of either signal (a view, the search, a host) may
 * change the model, even empty it, without anyone being left with an index
 * of a freed item: before anything is told of a row, the row is looked up
 * again. QStandardItemModel's own translation of dataChanged into itemChanged
 * is replaced by one that does the same for changes that no node reports
 * itself (items of other kinds, setItemData). Rows that go while a change is
 * being told (a receiver rebuilds, empties or trims the tree) are taken out
 * of the model at once, as the views hear, and freed once the change has
 * been told to every receiver: the receivers after the one that removed them
 * may still hold their indexes or items.
 */
class StockTreeModel : public QStandardItemModel, private CheckStateHost
{
    Q_OBJECT

public:
    explicit StockTreeModel(QObject *parent = nullptr);
    ~StockTreeModel() override;

    /** @p model as the tree's model, or null for a model of another kind. */
    static StockTreeModel *of(QAbstractItemModel *model) { return qobject_cast<StockTreeModel *>(model); }
    static const StockTreeModel *of(const QAbstractItemModel *model)
    {
        return qobject_cast<const StockTreeModel *>(model);
    }

    // --- nodes ---------------------------------------------------------------

    /** A new node of @p kind showing @p text in @p state (TreeNodes::create), its kind recorded. */
    CSuppleDialogTreeItem *createNode(NodeKind kind, const QString &text, Qt::CheckState state = Qt::Unchecked);
    /** What @p item stands for; NodeKind::Other for an item the tree did not make. */
    NodeKind kindOf(const QStandardItem *item) const;
    /** Whether @p item is a market, a category, the contracts node or a section. */
    bool isGroup(const QStandardItem *item) const { return isGroupKind(kindOf(item)); }

    // --- fixed texts -----------------------------------------------------------

    /**
     * A node of @p kind showing the tree's fixed text @p fixedText (UTF-8, one
     * of the texts of i18n/StockTreeTranslations.h), after @p prefix and one
     * space if there is a prefix. It shows the text in the language of the
     * installed catalog and is keyed by its Chinese text (keyText()), which
     * is what check-by-key and the read-backs use.
     */
    CSuppleDialogTreeItem *createFixedTextNode(NodeKind kind, const char *fixedText, const QString &prefix = QString());
    /**
     * The text @p item is known by to the host: for a node that shows its
     * fixed text the Chinese text, whatever language it shows it in; for any
     * other (also for a node whose text the host has replaced) its text.
     */
    QString keyText(const QStandardItem *item) const;
    /** Every node with a fixed text shows it in the language of the catalog installed now. */
    void retranslateFixedTexts();

    // --- rows ----------------------------------------------------------------

    /**
     * Appends top-level rows without children in one insertion. A model
     * emptied by clear() has no column: it gets its column first, so that
     * views never see the column inserted in the middle of the rows'
     * insertion.
     */
    void appendTopLevelRows(const QList<QStandardItem *> &leaves);
    /** Removes @p rows, top-level rows of this model, at a cost linear in their number. */
    void removeTopLevelRows(const QList<CSuppleDialogTreeItem *> &rows);
    /** Removes the top-level row @p row. */
    void removeTopLevelRow(int row);
    /** QStandardItemModel::clear(), at a cost linear in the rows whatever their depth. */
    void clearRows();
    /** How many times the model was reset (emptied) so far. */
    unsigned resetCount() const override { return m_resets; }

    // --- check states ----------------------------------------------------------

    /** @p node's check state becomes @p state, and the rules follow. */
    void setCheckState(CSuppleDialogTreeItem *node, Qt::CheckState state);
    /** What checkedAll()/unCheckedAll() do: each child of @p node, then the node, set to @p state. */
    void setChildrenThenSelf(CSuppleDialogTreeItem *node, Qt::CheckState state);
    /** Runs @p work as one change: the views hear of all its state changes once, at its end. */
    template<typename Work> void changeTogether(Work work)
    {
        m_checks.begin();
        work();
        m_checks.end();
    }
    /**
     * Checks the nodes that @p keys name under each of @p tops, as
     * setItemChecked does, and leaves in @p keys the keys that named none.
     * @p shName and @p szName are the display names of the "SH" and "SZ"
     * markets, which qualify the keys after them. Nodes of this model change
     * by the rules as one change; others (a host may hand in a node of a
     * model of its own, or of none) change as any item does.
     */
    static void checkByKey(const QList<CSuppleDialogTreeItem *> &tops, QVector<QString> &keys, const QString &shName,
                           const QString &szName);
    /** The build has given @p parent its rows, all unchecked: the rules know their states. */
    void childrenAreNewAndUnchecked(const CSuppleDialogTreeItem *parent);
    /** What the tree's slotItemChanged does: @p item's change handled as the rules say. */
    void handleItemChanged(QStandardItem *item);

    /**
     * What a node's setData does in this model: the rules' counts hear of a
     * new check state first, then the value is written; if that was a
     * change, the rules run and itemChanged follows.
     */
    void writeNodeData(CSuppleDialogTreeItem *node, const QVariant &value, int role);

    // --- for the view ----------------------------------------------------------

    /** Zero, or while the engine's dataChanged for check states is being delivered, its number of runs. */
    std::size_t announcedRuns() const { return m_announcedRuns; }

private:
    // CheckStateHost
    QStandardItemModel &checkedModel() override { return *this; }
    void announceCheckStates(const QModelIndex &first, const QModelIndex &last, std::size_t runs) override;
    bool hasItemChangedReceivers() const override;
    void emitHandledItemChanged(QStandardItem *item) override;

    class Telling;
    void takeApartDeepRows();
    void keepUntilTold(const QList<QStandardItem *> &cells);
    void relayItemChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void forgetKindsOfRows(const QModelIndex &parent, int first, int last);

    // A node's write in progress, and whether its dataChanged came.
    struct NodeWrite
    {
        bool reported = false;
    };

    // A node's fixed text: the prefix shown as it is, then the text
    // translated; and the text the node was last given, for as long as it
    // shows that (a host may give it a text of its own).
    struct FixedText
    {
        QString prefix;
        const char *text;
        QString given;
        QString key() const;
        QString translated() const;
    };

    CheckStatePropagator m_checks;
    std::unordered_map<const QStandardItem *, NodeKind> m_kinds;
    // The few nodes with a fixed text (categories, the contracts node, two
    // custom markets' names); forgotten with their rows, as the kinds are.
    std::unordered_map<const QStandardItem *, FixedText> m_fixedTexts;
    // The write of a node being done by writeNodeData: the relay of
    // dataChanged takes that change's signal as the node's, which
    // writeNodeData tells of itself.
    NodeWrite *m_nodeWrite = nullptr;
    // Set by announceCheckStates for the relay, the first receiver of its
    // dataChanged, which clears it: the engine tells of those rows itself.
    bool m_announcementToSkip = false;
    std::size_t m_announcedRuns = 0;
    unsigned m_resets = 0;
    // Rows inserted, removed or moved, resets and layout changes so far.
    unsigned m_rowChanges = 0;
    // How many changes are being told (their dataChanged and itemChanged
    // delivered), one inside another; rows that go meanwhile are taken out
    // and kept here until the outermost one has been told to every receiver.
    int m_telling = 0;
    std::vector<QStandardItem *> m_goneWhileTelling;
};

} // namespace TC

#endif // TC_STOCKTREEMODEL_H
