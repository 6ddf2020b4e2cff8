#ifndef TC_TESTS_TREEDIFFERENTIAL_H
#define TC_TESTS_TREEDIFFERENTIAL_H

#include "ChoiceSource.h"
#include "ReferenceStockTree.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtTest/QAbstractItemModelTester>

#include <memory>

namespace TC {
class CStockTreeWidget;
}
class QSignalSpy;
class QStandardItem;
class QStandardItemModel;

namespace TreeReference {

/**
 * Drives a CStockTreeWidget and the reference model through the same random
 * operations and compares the full outcome after each one: every row's text
 * and check state, the child lists, the key vector that setItemChecked hands
 * back and the rows it adds, every read-back (check lists of every node, added
 * entries, expired contracts) and the widget's own signals.
 *
 * The host data must be loaded (TreeScenario::load) before construction.
 */
class TreeDifferential
{
public:
    struct Options
    {
        /** Clicks are real mouse clicks on a shown widget; otherwise the model's setData, as the delegate calls it. */
        bool mouseClicks = false;
        /** Whether setCheckState may set Qt::PartiallyChecked from code, which the consistency rule does not survive. */
        bool partialFromCode = true;
        QAbstractItemModelTester::FailureReportingMode testerMode =
            QAbstractItemModelTester::FailureReportingMode::Fatal;
    };

    TreeDifferential(ChoiceSource &choices, const Options &options);
    ~TreeDifferential();

    /** One random operation on both; false at the first difference (see failure()). */
    bool step();

    /** What differed, with the operations that led there. */
    QString failure() const { return m_failure; }
    /** The operations so far, one a line. */
    QString log() const { return m_log.join(QLatin1Char('\n')); }

    /**
     * Empty if every node with children is checked when all its children are,
     * unchecked when none is checked or partially checked, and partially
     * checked otherwise; else the first node that is not.
     */
    static QString consistencyViolation(QStandardItemModel *model);

private:
    QString compare(const QString &operation);
    QStandardItemModel *model() const;
    QStandardItem *widgetItem(const RowPath &path) const;
    RowPath randomPath();
    QString randomText();
    QVector<QString> randomKeys();
    void randomOperation();
    void click(const RowPath &path);
    void watchModel();

    ChoiceSource &m_choices;
    Options m_options;
    std::unique_ptr<TC::CStockTreeWidget> m_widget;
    std::unique_ptr<ReferenceStockTree> m_reference;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<QSignalSpy> m_finished;
    std::unique_ptr<QSignalSpy> m_clicked;
    QStandardItemModel *m_watchedModel = nullptr;
    int m_expectedClicks = 0;
    int m_finishedBase = 0;
    bool m_partialSet = false;
    QVector<QString> m_widgetKeys;
    QVector<QString> m_referenceKeys;
    QStringList m_log;
    QString m_failure;
};

} // namespace TreeReference

#endif // TC_TESTS_TREEDIFFERENTIAL_H
