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

namespace TC {
class CStockTreeWidget;
}

namespace TreeDifferential {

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

private:
    void randomHostData();
    std::shared_ptr<CInstrumentDetail> randomRecord();
    QString randomText();
    QVector<QString> randomKeys();
    QString compare();
    QString compareTrees() const;
    QString checkConsistency() const;
    void note(const QString &operation);
    void watchModel();
    QString clickCheckBox(QStandardItem *item);
    QString randomQuery();
    void endSearchForClicks();
    QString compareSearch() const;
    std::vector<QStandardItem *> widgetNodes() const;

    Choices &m_choices;
    std::unique_ptr<TC::CStockTreeWidget> m_tree;
    std::unique_ptr<TreeReference::Tree> m_reference;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<QSignalSpy> m_finished;
    std::unique_ptr<QSignalSpy> m_clicked;
    int m_clicks = 0;
    QString m_search;  // the search text set on both
    bool m_consistent = true;  // false once code has set a parent partially checked
    QStringList m_history;
};

} // namespace TreeDifferential

#endif // TC_TESTS_TREEDIFFERENTIAL_H
