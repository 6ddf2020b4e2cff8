// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TESTS_TREESUITE_H
#define TC_TESTS_TREESUITE_H

#include "TreeFixture.h"

#include <QtTest/QAbstractItemModelTester>

#include <memory>

namespace TreeFixture {

/**
 * The tree that a suite's test functions work on: a widget of the host's
 * current data, its model, and a QAbstractItemModelTester that checks every
 * change of that model. A suite derives from it beside QObject and calls
 * buildStandardTree() in init() and dropTree() in cleanup().
 */
class TreeSuite
{
protected:
    /** Loads the standard data set and builds a tree of it. */
    void buildStandardTree(bool showInstruments = true)
    {
        loadStandardData();
        makeTree(showInstruments);
    }

    /** Replaces the tree by a new one of the host's current data. */
    void makeTree(bool showInstruments = true)
    {
        m_tester.reset();
        m_tree.reset(new TC::CStockTreeWidget(nullptr, showInstruments));
        m_model = model(*m_tree);
        if (m_model)
            m_tester.reset(
                new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    /** The tester goes first: it watches the tree's model. */
    void dropTree()
    {
        m_tester.reset();
        m_tree.reset();
        m_model = nullptr;
    }

    std::unique_ptr<TC::CStockTreeWidget> m_tree;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    QStandardItemModel *m_model = nullptr;
};

} // namespace TreeFixture

#endif // TC_TESTS_TREESUITE_H
