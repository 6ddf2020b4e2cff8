// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TESTS_TREEDIFFERENTIAL_H
#define TC_TESTS_TREEDIFFERENTIAL_H

// Drives a CStockTreeWidget and the plain reference model of its rules
// (TreeReference.h) through the same random host data and the same random
// operations, and compares the whole outcome after every step: every row's
// text, state and data, the child lists, the key vector that setItemChecked
// leaves, the rows it adds, the read-backs, the widget's signals, and the
// consistency rule of the check states where it must hold. Used by the
// differential test (choices from a seeded generator) and by the fuzzer
// (choices from the fuzzer's input).

#include "TreeReference.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class QAbstractItemModelTester;
class QSignalSpy;
class QStandardItem;
class QStandardItemModel;

namespace TC {
class CStockTreeWidget;
class CSuppleDialogTreeItem;
} // namespace TC

namespace TreeDifferential {

class Run;

/** Where the random choices come from. */
class Choices
{
public:
    virtual ~Choices() = default;
    /** A number from 0 to @p bound - 1 (@p bound > 0). */
    virtual unsigned below(unsigned bound) = 0;
    /** True once the source has nothing more to give. */
    virtual bool exhausted() const { return false; }
    bool chance(unsigned percent) { return below(100) < percent; }
};

/** One of @p values, chosen. */
template<typename T, size_t N> const T &pick(Choices &choices, const T (&values)[N])
{
    return values[choices.below(unsigned(N))];
}

/** The node a step works on: the same node in the reference and in the widget. */
struct Target
{
    TreeReference::Node *node = nullptr;
    TC::CSuppleDialogTreeItem *item = nullptr;
    QString where; // " on node 3 \"text\"", for the history
};

/**
 * One kind of step: its name, how often it is picked beside the others,
 * whether it needs a node, and what it does to the widget and to the
 * reference (noting itself in the run's history); it returns the first
 * mismatch it sees itself, or empty. The table lives in
 * TreeDifferentialOperations.cpp; add rows there.
 */
struct Operation
{
    const char *name;
    unsigned weight;
    bool needsNode;
    QString (*apply)(Run &run, const Target &target);
};

/** The operations that a step picks from. */
const std::vector<Operation> &operations();

class Run
{
public:
    /**
     * @p contractsBase: a directory whose "../config/HistoryContracts.ini"
     * exists (Configuration's base directory is set to it while the run lives).
     */
    Run(Choices &choices, const QString &contractsBase);
    ~Run();
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    /** Random host data, then the widget and the reference; the first mismatch, or empty. */
    QString start();
    /** One random operation on both; the first mismatch, or empty. */
    QString step();
    /** The operations so far, one per line, for a failure message. */
    QString history() const { return m_history.join(QLatin1Char('\n')); }

    // What the operations use.
    Choices &choices() { return m_choices; }
    TC::CStockTreeWidget &tree() { return *m_tree; }
    TreeReference::Tree &reference() { return *m_reference; }
    /** The widget's model, or null before it has one. */
    QStandardItemModel *model() const;
    void note(const QString &operation);
    void randomHostData();
    std::shared_ptr<CInstrumentDetail> randomRecord();
    QString randomText();
    QVector<QString> randomKeys();
    /** Sets the search text of the widget, and remembers it for the reference. */
    void setSearch(const QString &text);
    const QString &search() const { return m_search; }
    /** A query as a user types one. */
    QString randomQuery();
    /** A user's click on @p item's check box (a search on ends first); a mismatch if there is none to click. */
    QString clickCheckBox(QStandardItem *item);
    /** Whether the consistency rule must hold from now on (until false, or a build makes it hold again). */
    void setConsistent(bool consistent) { m_consistent = consistent; }
    /** A node of the tree, the same in the reference and in the widget (none in an empty tree). */
    Target pickNode();
    /** A new unchecked, checkable node that is no row of any model; the run owns it. */
    TC::CSuppleDialogTreeItem *outsideNode(const QString &text);

private:
    QString compare();
    QString compareTrees() const;
    QString checkConsistency() const;
    QString compareSearch() const;
    void watchModel();
    std::vector<QStandardItem *> widgetNodes() const;

    Choices &m_choices;
    std::vector<std::unique_ptr<TC::CSuppleDialogTreeItem>> m_outside; // outlives the widget
    std::unique_ptr<TC::CStockTreeWidget> m_tree;
    std::unique_ptr<TreeReference::Tree> m_reference;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<QSignalSpy> m_finished;
    std::unique_ptr<QSignalSpy> m_clicked;
    int m_clicks = 0;
    QString m_search; // the search text set on the widget
    bool m_consistent = true; // false once code has set a parent partially checked
    int m_openChanges = 0; // model changes begun and not yet ended
    QString m_nested; // the first change that began inside another
    QStringList m_history;
};

} // namespace TreeDifferential

#endif // TC_TESTS_TREEDIFFERENTIAL_H
