#ifndef TC_CHECKSTATEENGINE_H
#define TC_CHECKSTATEENGINE_H

#include <QtCore/QObject>

#include <unordered_map>
#include <vector>

class QStandardItem;
class QStandardItemModel;

namespace TC {

class CSuppleDialogTreeItem;

/**
 * Keeps the check boxes of the tree's model consistent at linear cost.
 *
 * It applies the tree's check rules exactly as the change handler states
 * them (a checked or unchecked node spreads its state to its subtree, a
 * parent differing from a changed child becomes that state if all its
 * children have it and partially checked otherwise, and so on up), but:
 *
 * - every parent keeps counts of its checked and partially checked children,
 *   with one byte per child recording the state last seen, so "do all
 *   children have this state" is answered without walking the siblings;
 * - the changes it makes itself are made with the model's signals held and
 *   are announced afterwards with one dataChanged per run of rows, so a shown
 *   view does its per-change work once per run instead of once per item.
 *
 * Lives as a child of the model it serves (find it with of()); the tree
 * creates one with its model. Counts are built lazily from the items and are
 * dropped whenever the model's structure changes.
 */
class CheckStateEngine : public QObject
{
    Q_OBJECT

public:
    explicit CheckStateEngine(QStandardItemModel *model);
    ~CheckStateEngine() override;

    /** The engine serving @p model, or null for a model that has none. */
    static CheckStateEngine *of(const QStandardItemModel *model);
    /** The engine serving the model that @p item is in, or null. */
    static CheckStateEngine *of(const QStandardItem *item);

    /**
     * Holds the model's signals while alive; the outermost batch announces
     * every change made in it when it ends. Batches nest. A null engine
     * makes a batch that does nothing.
     */
    class Batch
    {
    public:
        explicit Batch(CheckStateEngine *engine);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        CheckStateEngine *m_engine;
    };

    /**
     * The model reported a change of @p item's data (its check state or
     * anything else): runs the change handler's rules for it. Call inside a
     * batch.
     */
    void itemChanged(CSuppleDialogTreeItem *item);

    /**
     * The model answers each announcement of a run of rows with an itemChanged
     * for every item of the run, in row order (for anyone listening); those
     * changes have been handled already. True if @p item is the next of them,
     * which it then counts off; false for any other item, whose change is
     * news. Looks at no item, only at the parent's rows.
     */
    bool takeAnnounced(const QStandardItem *item);
    /** The engine announcing changes right now, or null (GUI thread only, like the tree). */
    static CheckStateEngine *announcing() { return s_announcing; }

    /**
     * What setCheckState(@p state) on @p item followed by the change handler
     * does: if the state really changes and the item is in this engine's
     * model, the rules run for it. Call inside a batch.
     */
    void setState(CSuppleDialogTreeItem *item, Qt::CheckState state);

private:
    // States of one parent's children, in child-list order, with counts.
    struct ChildStates
    {
        std::vector<quint8> states;
        int checked = 0;
        int partial = 0;
        int other = 0;  // states outside the three Qt ones
    };

    void handle(CSuppleDialogTreeItem *item);
    void spreadDown(CSuppleDialogTreeItem *item, Qt::CheckState state);
    void spreadUp(CSuppleDialogTreeItem *item, Qt::CheckState state);
    bool allChildrenAre(CSuppleDialogTreeItem *parent, ChildStates *counts, Qt::CheckState state) const;

    ChildStates *childStates(CSuppleDialogTreeItem *parent);
    ChildStates *noteChildState(ChildStates *counts, CSuppleDialogTreeItem *parent, QStandardItem *child);
    void forget();
    void forgetSubtree(QStandardItem *item);

    void setHeld(QStandardItem *item, Qt::CheckState state);
    void setHeldChild(CSuppleDialogTreeItem *parent, int row, QStandardItem *child, Qt::CheckState state);
    void markChanged(QStandardItem *parent, int row, int column);
    void begin();
    void end();
    void announce();

    // A run of changed rows under one parent (null: the top level) in one column.
    struct ChangedRows
    {
        QStandardItem *parent;
        int column;
        int first;
        int last;
    };

    QStandardItemModel *m_model;
    std::unordered_map<const QStandardItem *, ChildStates> m_childStates;
    std::vector<ChangedRows> m_changed;
    int m_depth = 0;
    bool m_wasBlocked = false;
    // The run being announced and the row whose itemChanged comes next.
    const QStandardItem *m_announcedParent = nullptr;
    int m_announcedColumn = 0;
    int m_announcedRow = 0;
    int m_announcedLast = -1;
    static CheckStateEngine *s_announcing;
};

} // namespace TC

#endif // TC_CHECKSTATEENGINE_H
