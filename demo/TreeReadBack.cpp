// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeReadBack.h"

#include <CInstrumentDetail.h>
#include <CStockTreeWidget.h>
#include <CSuppleDialogTreeItem.h>
#include <RPCHistoryDataParamD.h>
#include <StockListQuery.h>
#include <StringConvert.h>

#include <QtGui/QStandardItem>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

namespace {

// Can return null while the tree has no model yet, so callers test the result before they touch
// any row.
QStandardItemModel *modelOf(TC::CStockTreeWidget *tree)
{
    return tree->model();
}

// A missing item and an item of another class both come back as null, so callers need only one
// test.
TC::CSuppleDialogTreeItem *topLevel(QStandardItemModel *model, int row)
{
    return dynamic_cast<TC::CSuppleDialogTreeItem *>(model->item(row));
}

} // namespace

// Keeps the bare pointer and caches nothing: each read-back queries the tree again when it is
// called, so the tree must outlive this object.
TreeReadBack::TreeReadBack(TC::CStockTreeWidget *tree)
    : m_tree(tree)
{}

// The first row that has children settles the answer through its own first child alone, while a
// childless row can only settle it as true. A node without rows, or one whose rows are all empty
// categories, therefore counts as holding no instruments. The node must not be null.
bool TreeReadBack::holdsInstruments(const QStandardItem *node) const
{
    // A market's rows, or its categories' rows, are instruments with keys of
    // the host; the expired-contracts node holds contracts, which have none.
    // Known by that in any language, not by its text.
    for (int r = 0; r < node->rowCount(); ++r) {
        const QStandardItem *child = node->child(r);
        if (child->hasChildren())
            return !m_tree->instrumentKey(child->child(0)).isEmpty();
        if (!m_tree->instrumentKey(child).isEmpty())
            return true;
        // An empty category or section: the next row tells.
    }
    return false;
}

// Not passed through tr(), so the text stays the same in every interface language.
QString TreeReadBack::historyRootText()
{
    return QStringLiteral("过期/退市/申万指数合约");
}

// A flat market gives at most one group; a market with categories gives one for each category that
// has checked children, labelled with both names. Without a model the result is empty.
QVector<TreeReadBack::Group> TreeReadBack::checkedGroups() const
{
    QVector<Group> groups;
    QStandardItemModel *model = modelOf(m_tree);
    if (!model)
        return groups;
    for (int row = 0; row < model->rowCount(); ++row) {
        TC::CSuppleDialogTreeItem *market = topLevel(model, row);
        if (!market || !market->hasChildren() || !holdsInstruments(market))
            continue;
        // SH and SZ carry categories, the other markets their instruments. An
        // instrument's text is "code name", a category's text has no space.
        const QStandardItem *first = market->child(0);
        // The first child speaks for the whole market. A childless "600000 浦发银行" contains a space,
        // so the market is flat; a childless "股票" contains none, so it is an empty category and
        // the loop below still reaches the categories after it.
        const bool hasCategories = first->hasChildren() || !first->text().contains(QLatin1Char(' '));
        if (!hasCategories) {
            const QStringList codes = market->checkdList();
            if (!codes.isEmpty())
                groups.push_back({market->text(), codes, market->rowCount()});
            continue;
        }
        for (int c = 0; c < market->rowCount(); ++c) {
            auto *category = dynamic_cast<TC::CSuppleDialogTreeItem *>(market->child(c));
            if (!category)
                continue;
            const QStringList codes = category->checkdList();
            if (!codes.isEmpty())
                groups.push_back(
                    {market->text() + QStringLiteral(" › ") + category->text(), codes, category->rowCount()});
        }
    }
    return groups;
}

// Rows with children are left to checkedGroups(), so no row is reported by both. A partially
// checked row is not listed.
QStringList TreeReadBack::checkedTopLevelRows() const
{
    QStringList rows;
    QStandardItemModel *model = modelOf(m_tree);
    if (!model)
        return rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row);
        if (item && !item->hasChildren() && item->checkState() == Qt::Checked)
            rows << item->text();
    }
    return rows;
}

QStringList TreeReadBack::addedInstrumentKeys() const
{
    QStringList keys;
    for (const auto &record : m_tree->getAddStockDetailList())
        keys << sToQs(kqStockKey(record->marketCode, record->instrumentCode));
    return keys;
}

QStringList TreeReadBack::addedData() const
{
    return m_tree->getAddDataList();
}

bool TreeReadBack::wantsHistory() const
{
    return m_tree->reqHistoryFutContracts();
}

// With max 2, the codes a, b, c, d, e become "a, b … (+3)"; a list of exactly max codes is shown
// whole, without a count.
QString TreeReadBack::abbreviate(const QStringList &codes, int max)
{
    if (codes.size() <= max)
        return codes.join(QStringLiteral(", "));
    return QStringList(codes.mid(0, max)).join(QStringLiteral(", "))
        + QStringLiteral(" … (+%1)").arg(codes.size() - max);
}

QString TreeReadBack::summary() const
{
    QStringList parts;
    // A node with 3 of its 40 children checked reads "label 3/40: a, b … (+1)".
    for (const Group &g : checkedGroups())
        parts
            << QStringLiteral("%1 %2/%3: %4").arg(g.label).arg(g.codes.size()).arg(g.rows).arg(abbreviate(g.codes, 2));
    const QStringList rows = checkedTopLevelRows();
    if (!rows.isEmpty())
        parts << tr("顶层行: %1").arg(abbreviate(rows, 3));
    const QStringList keys = addedInstrumentKeys();
    if (!keys.isEmpty())
        parts << QStringLiteral("getAddStockDetailList: %1").arg(abbreviate(keys, 3));
    const QStringList data = addedData();
    if (!data.isEmpty())
        parts << QStringLiteral("getAddDataList: %1").arg(abbreviate(data, 3));
    // Added unconditionally, unlike the parts above, so the summary is never empty even when
    // nothing is checked.
    parts << QStringLiteral("reqHistoryFutContracts: %1")
                 .arg(wantsHistory() ? QStringLiteral("true") : QStringLiteral("false"));
    return parts.join(QStringLiteral(" · "));
}

QStringList TreeReadBack::describeRequest(const RPCHistoryDataParamD &param)
{
    QStringList lines;
    for (size_t i = 0; i < param.markets.size(); ++i) {
        QStringList codes;
        // The two vectors are matched by index. A market with no code list at its index still gets
        // its line, with nothing after the colon.
        if (i < param.stockLists.size()) {
            for (const std::string &code : param.stockLists[i])
                codes << sToQs(code);
        }
        // Both strings go into one arg() call, so a "%1" inside a market or code would not be
        // replaced in turn.
        lines << QStringLiteral("%1: %2").arg(sToQs(param.markets[i]), codes.join(QStringLiteral(", ")));
    }
    return lines;
}
