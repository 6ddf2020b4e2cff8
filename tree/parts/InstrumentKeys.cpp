// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "InstrumentKeys.h"

#include "CSuppleDialogTreeItem.h"
#include "StockTreeAddedRows.h"
#include "StockTreeMarkets.h"
#include "model/StockTreeModel.h"
#include "nodes/TreeNodes.h"

#include <StockKey.h>
#include <StringConvert.h>

#include <QtCore/QSet>

namespace TC {

namespace {

// An instrument's code: its text before the first space.
QString codeOf(const QStandardItem *row)
{
    const QString text = row->text();
    const int space = text.indexOf(QLatin1Char(' '));
    // The text of an instrument is its code, one space and its name, so "600000 ABC" gives
    // "600000". A text without a space is taken whole as the code.
    return space < 0 ? text : text.left(space);
}

QString hostKey(const QString &market, const QString &code)
{
    return sToQs(kqStockKey(market.toUtf8().toStdString(), code.toUtf8().toStdString()));
}

} // namespace

// Only references are kept, so the model and both parts must outlive this object.
InstrumentKeys::InstrumentKeys(const StockTreeModel &model, const StockTreeMarkets &markets,
                               const StockTreeAddedRows &added)
    : m_model(model)
    , m_markets(markets)
    , m_added(added)
{}

QString InstrumentKeys::keyOf(const QStandardItem *row) const
{
    const CSuppleDialogTreeItem *node = TreeNodes::asNode(row);
    // A null row, an item of another kind and a node of another model, or of none, end here with
    // an empty key.
    if (!node || node->model() != &m_model)
        return QString();
    switch (m_model.kindOf(node)) {
    case NodeKind::Instrument: {
        // Under its market, or under a category of its market.
        const QStandardItem *market = node->parent();
        // parent() is null for a top-level item, so a market stays as it is, while a category,
        // which has a parent, is replaced by the market above it.
        if (market && market->parent())
            market = market->parent();
        const QString key = m_markets.keyOf(TreeNodes::asNode(market));
        return key.isEmpty() ? QString() : hostKey(key, codeOf(node));
    }
    case NodeKind::AddedInstrument: return m_added.instrumentKeyOf(node);
    default: return QString();
    }
}

void InstrumentKeys::forEachInstrument(const std::function<void(CSuppleDialogTreeItem *, const QString &)> &visit) const
{
    const QStandardItem *root = m_model.invisibleRootItem();
    for (int r = 0; r < root->rowCount(); ++r) {
        CSuppleDialogTreeItem *top = TreeNodes::asNode(root->child(r));
        if (!top)
            continue;
        switch (m_model.kindOf(top)) {
        case NodeKind::AddedInstrument: visit(top, m_added.instrumentMarketOf(top)); break;
        case NodeKind::Market: {
            const QString market = m_markets.keyOf(top);
            // Without a key for the market its whole subtree is left out; an added instrument is
            // visited even if its market is empty.
            if (market.isEmpty())
                break;
            for (int c = 0; c < top->rowCount(); ++c) {
                CSuppleDialogTreeItem *child = TreeNodes::asNode(top->child(c));
                if (!child)
                    continue;
                // Anything directly under a market that is not a category counts as an instrument;
                // the rows of a category are taken one level further down.
                if (m_model.kindOf(child) != NodeKind::Category) {
                    visit(child, market);
                    continue;
                }
                for (int i = 0; i < child->rowCount(); ++i) {
                    if (CSuppleDialogTreeItem *instrument = TreeNodes::asNode(child->child(i)))
                        visit(instrument, market);
                }
            }
            break;
        }
        default: break;
        }
    }
}

QStringList InstrumentKeys::checkedKeys() const
{
    QStringList keys;
    QSet<QString> seen;
    forEachInstrument([&](CSuppleDialogTreeItem *row, const QString &market) {
        // Partially checked rows are left out as well.
        if (row->checkState() != Qt::Checked)
            return;
        // Added instruments are the top-level ones.
        const QString key = row->parent() ? hostKey(market, codeOf(row)) : m_added.instrumentKeyOf(row);
        // Two rows can give the same key, for example one code listed under two markets recorded
        // with the same key. The first in tree order sets its place in the list; the set spares a
        // search of the list for each row.
        if (!key.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            keys.append(key);
        }
    });
    return keys;
}

} // namespace TC
