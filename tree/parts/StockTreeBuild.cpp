// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeBuild.h"

#include "CSuppleDialogTreeItem.h"
#include "StockTreeMarkets.h"
#include "model/StockTreeModel.h"
#include "nodes/StockTreeTexts.h"
#include "nodes/TreeNodes.h"

#include <CInstrumentDetail.h>
#include <StockListQuery.h>
#include <StockTypeCenter.h>
#include <StringConvert.h>

#include <QtCore/QList>

namespace TC {
namespace {

// Five list codes name a market differently from the name table.
std::string toMarketKey(const std::string &code)
{
    for (const StockTreeTexts::MarketKeyAlias &alias : StockTreeTexts::kMarketKeyAliases) {
        if (code == alias.listCode)
            return alias.marketKey;
    }
    return code;
}

// Types of the funds, bonds, repos, warrants and ETFs category, tested in this order.
constexpr int kFundTypes[] = {StockTypeCenter::eTypeFund,    StockTypeCenter::eTypeBond, StockTypeCenter::eTypeRepo,
                              StockTypeCenter::eTypeWarrant, StockTypeCenter::eTypeEtf,  StockTypeCenter::eTypeLof};

// The host's predicates see the record's strings as the tree does: decoded
// to a QString and encoded back. That round trip changes only strings that
// are not plain ASCII (a byte-order mark is dropped, bytes that are not UTF-8
// become U+FFFD), so the usual ASCII record is passed on as it is.
std::string asTreeSeesIt(const std::string &text)
{
    return sToQs(text).toUtf8().toStdString();
}

// The category of an SH or SZ instrument whose strings are as the tree sees them.
int categoryOf(const std::string &market, const std::string &code)
{
    const StockTypeCenter *types = CSingletonT<StockTypeCenter>::instance();
    if (types->isTypedStock(StockTypeCenter::eTypeStock, market, code))
        return 0;
    for (int type : kFundTypes) {
        if (types->isTypedStock(type, market, code))
            return 1;
    }
    if (isIndexEx(market, code))
        return 2;
    return -1;
}

// The category of an SH or SZ instrument: 0 stocks, 1 funds, 2 indices, -1 none.
int categoryOf(const CInstrumentDetail &record)
{
    if (TreeNodes::isAscii(record.marketCode) && TreeNodes::isAscii(record.instrumentCode))
        return categoryOf(record.marketCode, record.instrumentCode);
    return categoryOf(asTreeSeesIt(record.marketCode), asTreeSeesIt(record.instrumentCode));
}

// A category node of the "SH" and "SZ" markets, showing @p utf8 in the
// catalog's language and keyed by it.
CSuppleDialogTreeItem *categoryNode(StockTreeModel &model, const char *utf8)
{
    return model.createFixedTextNode(NodeKind::Category, utf8);
}

// Makes the build's instrument rows: each a copy of one unchecked, checkable
// node with the tree's flags, given its text. The copy shares the prototype's
// role values until the text is set, so a row costs one allocation for its
// values instead of the three of a value list that grows role by role; the
// roles and their values are those of TreeNodes::create. The prototype has
// no text at all, so that setting a row's text adds it in that one
// allocation instead of comparing it with an empty one and replacing that.
class InstrumentRowMaker
{
public:
    InstrumentRowMaker()
        : m_prototype(TreeNodes::create(QString()))
    {
        m_prototype->setData(QVariant(), Qt::DisplayRole);
    }
    ~InstrumentRowMaker() { delete m_prototype; }
    InstrumentRowMaker(const InstrumentRowMaker &) = delete;
    InstrumentRowMaker &operator=(const InstrumentRowMaker &) = delete;

    CSuppleDialogTreeItem *make(const QString &text) const
    {
        auto *row = new CSuppleDialogTreeItem(*m_prototype);
        // The row is in no model yet: nothing but the value to set.
        row->QStandardItem::setData(text, Qt::DisplayRole);
        return row;
    }

private:
    CSuppleDialogTreeItem *m_prototype;
};

// Rows waiting to be appended under one node, in one insertion.
class PendingChildren
{
public:
    explicit PendingChildren(CSuppleDialogTreeItem *parent = nullptr)
        : m_parent(parent)
    {}
    CSuppleDialogTreeItem *parent() const { return m_parent; }

    void add(CSuppleDialogTreeItem *child) { m_rows.append(child); }

    // The rows and the child list, in the same order.
    void append()
    {
        if (!m_parent || m_rows.isEmpty())
            return;
        m_parent->appendRows(m_rows);
        for (QStandardItem *row : qAsConst(m_rows))
            m_parent->appendChild(static_cast<CSuppleDialogTreeItem *>(row));
    }

private:
    CSuppleDialogTreeItem *m_parent;
    QList<QStandardItem *> m_rows;
};

} // namespace

bool StockTreeBuild::readHostLists()
{
    m_lists.clear();
    queryStockList(m_lists);
    return !m_lists.empty();
}

void StockTreeBuild::fill(StockTreeModel &model, StockTreeMarkets &markets, EStockListFilterType filterType,
                          bool showInstruments) const
{
    const InstrumentRowMaker rows;
    const int filter = int(filterType);
    const bool stockFilter =
        filter == eFilterStock || filter == eFilterStockWithExpired || filter == eFilterStockWithHK;

    for (const auto &entry : m_lists) {
        const QString key = sToQs(toMarketKey(entry.first));
        if (key.isEmpty())
            continue;
        const QString *name = markets.findName(key);
        if (!name)
            continue;

        const bool isStockMarket = key == StockTreeTexts::kShanghai || key == StockTreeTexts::kShenzhen;
        if (stockFilter && !isStockMarket && !(key == StockTreeTexts::kHongKong && filter == eFilterStockWithHK))
            continue;

        CSuppleDialogTreeItem *market = model.createNode(NodeKind::Market, *name);
        // Where the instruments go: the market itself, or its categories
        // (stocks, funds, indices; null where the filter leaves one out).
        PendingChildren flat(market);
        PendingChildren categories[3];
        if (isStockMarket) {
            categories[0] = PendingChildren(categoryNode(model, StockTreeTexts::kStockCategory));
            TreeNodes::appendUnder(market, categories[0].parent());
            if (filter == eFilterStockWithExpired)
                TreeNodes::appendUnder(market, categoryNode(model, StockTreeTexts::kExpiredCategory));
            if (!stockFilter) {
                categories[1] = PendingChildren(categoryNode(model, StockTreeTexts::kFundCategory));
                TreeNodes::appendUnder(market, categories[1].parent());
                categories[2] = PendingChildren(categoryNode(model, StockTreeTexts::kIndexCategory));
                TreeNodes::appendUnder(market, categories[2].parent());
            }
        }

        if (showInstruments) {
            for (const auto &record : entry.second) {
                if (!record)
                    continue;
                PendingChildren *parent = &flat;
                if (isStockMarket) {
                    const int category = categoryOf(*record);
                    parent = category < 0 ? nullptr : &categories[category];
                }
                if (!parent || !parent->parent())
                    continue;
                parent->add(rows.make(TreeNodes::instrumentText(record->instrumentCode, record->instrumentName)));
            }
        }
        flat.append();
        for (PendingChildren &category : categories)
            category.append();
        // Every node starts unchecked: the rules know their states now, with
        // no pass over the rows when the first check comes.
        model.childrenAreNewAndUnchecked(market);
        for (const PendingChildren &category : categories) {
            if (category.parent())
                model.childrenAreNewAndUnchecked(category.parent());
        }

        markets.insert(key, market);
        model.appendRow(market);
    }
}

} // namespace TC
