// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_TREEREADBACK_H
#define TCDEMO_TREEREADBACK_H

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class QStandardItem;
struct RPCHistoryDataParamD;

namespace TC {
class CStockTreeWidget;
}

/**
 * What a host reads back from the tree after the user has checked rows,
 * through the tree's public API only: the check lists of each market and
 * category node, the checked added entries and the expired-contracts request.
 */
class TreeReadBack
{
    Q_DECLARE_TR_FUNCTIONS(TreeReadBack)

public:
    /** Checked rows under one node: a category of SH or SZ, or a flat market. */
    struct Group
    {
        QString label; ///< "上海证券交易所 › 股票", or the market's name
        QStringList codes; ///< checkdList() of the node: codes of the checked children
        int rows = 0; ///< how many children the node has
    };

    explicit TreeReadBack(TC::CStockTreeWidget *tree);

    /** Groups with at least one checked child, in row order. */
    QVector<Group> checkedGroups() const;
    /** Checked top-level rows without children (custom markets, rows for unknown keys). */
    QStringList checkedTopLevelRows() const;
    /** getAddStockDetailList() as instrument keys ("600000.SH"). */
    QStringList addedInstrumentKeys() const;
    /** getAddDataList(). */
    QStringList addedData() const;
    /** reqHistoryFutContracts(). */
    bool wantsHistory() const;

    /** One line for the status bar. */
    QString summary() const;

    /** The text of the expired-contracts node, which the read-back leaves to the request. */
    static QString historyRootText();
    /** Whether @p node, a top-level row, holds instruments (a market), not contracts. */
    bool holdsInstruments(const QStandardItem *node) const;
    /** A request record as the lines "MARKET: code, code, ...". */
    static QStringList describeRequest(const RPCHistoryDataParamD &param);
    /** @p codes joined by ", ", cut after @p max entries with a count of the rest. */
    static QString abbreviate(const QStringList &codes, int max);

private:
    TC::CStockTreeWidget *m_tree;
};

#endif // TCDEMO_TREEREADBACK_H
