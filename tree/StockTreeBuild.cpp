// Building the tree from the host's instrument lists.
#include "CStockTreeWidget.h"

#include "TreeNodes.h"

#include <CInstrumentDetail.h>
#include <StockListQuery.h>
#include <StockTypeCenter.h>
#include <StringConvert.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

#include <map>
#include <string>
#include <vector>

namespace TC {

namespace {

// Five list codes name a market differently from the name table.
std::string toMarketKey(const std::string &code)
{
    // Codes match whole and case-sensitively, so "SF" becomes "SHFE" while "sf" would pass through
    // unchanged.
    if (code == "SF")
        return "SHFE";
    if (code == "DF")
        return "DCE";
    if (code == "ZF")
        return "CZCE";
    if (code == "IF")
        return "CFFEX";
    if (code == "HKEX")
        return "HKIF";
    // Any other code, an empty one included, comes back as it is; createTree() then drops it if it
    // is empty or has no entry in the name table.
    return code;
}

// Types of the funds, bonds, repos, warrants and ETFs category, tested in this order.
constexpr int kFundTypes[] = {StockTypeCenter::eTypeFund, StockTypeCenter::eTypeBond,
                              StockTypeCenter::eTypeRepo, StockTypeCenter::eTypeWarrant,
                              StockTypeCenter::eTypeEtf, StockTypeCenter::eTypeLof};

const QString &stockCategoryText()
{
    // Decoded once, on the first call, and handed out by reference afterwards. The literal is read
    // as UTF-8, so this file has to stay saved in that encoding.
    static const QString text = QString::fromUtf8("股票");
    return text;
}

const QString &expiredCategoryText()
{
    static const QString text = QString::fromUtf8("过期股票");
    return text;
}

const QString &fundCategoryText()
{
    static const QString text = QString::fromUtf8("基金，债券，回购，权证，ETF");
    return text;
}

const QString &indexCategoryText()
{
    static const QString text = QString::fromUtf8("指数");
    return text;
}

// The categories of one SH or SZ market node (null where the filter leaves one out).
struct Categories
{
    CSuppleDialogTreeItem *stock = nullptr;
    // Stays null under the stock filters, as does index; categoryOf() may therefore return null
    // for a record whose type it did recognise.
    CSuppleDialogTreeItem *fund = nullptr;
    CSuppleDialogTreeItem *index = nullptr;
};

bool isAscii(const std::string &text)
{
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would never compare as large
        // without the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// sToQs(code) + " " + sToQs(name), built in one buffer: ASCII parts (codes
// usually are) are copied as they are, which is what decoding them gives.
QString instrumentText(const CInstrumentDetail &record)
{
    const std::string &code = record.instrumentCode;
    const std::string &name = record.instrumentName;
    QString text;
    // Exact for ASCII parts: a code of 6 bytes and a name of 4 reserve 6 + 1 + 4 = 11 characters.
    text.reserve(int(code.size() + 1 + name.size()));
    if (isAscii(code))
        text.append(QLatin1String(code.data(), int(code.size())));
    else
        text.append(sToQs(code));
    text.append(QLatin1Char(' '));
    if (isAscii(name))
        text.append(QLatin1String(name.data(), int(name.size())));
    else
        text.append(sToQs(name));
    return text;
}

// The first match wins: stock, then the fund types, then index. Null means that no test matched or
// that the filter left the category out, and the caller skips the record.
CSuppleDialogTreeItem *categoryOf(const CInstrumentDetail &record, const Categories &categories)
{
    const StockTypeCenter *types = CSingletonT<StockTypeCenter>::instance();
    const std::string &market = record.marketCode;
    const std::string &code = record.instrumentCode;
    if (types->isTypedStock(StockTypeCenter::eTypeStock, market, code))
        return categories.stock;
    for (int type : kFundTypes) {
        if (types->isTypedStock(type, market, code))
            return categories.fund;
    }
    if (isIndexEx(market, code))
        return categories.index;
    return nullptr;
}

} // namespace

void CStockTreeWidget::createTree()
{
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    // Returning before emptyModel() leaves a tree built earlier in place, and the finishing signal
    // is not sent.
    if (lists.empty())
        return;

    if (!m_model)
        createModel();
    emptyModel();

    const QString sh = QStringLiteral("SH");
    const QString sz = QStringLiteral("SZ");
    const QString hk = QStringLiteral("HK");
    const int filter = int(m_filterType);
    const bool stockFilter = filter == eFilterStock || filter == eFilterStockWithExpired
        || filter == eFilterStockWithHK;

    // The map is ordered by list code, not by the translated key, and that order becomes the row
    // order: "ZF" comes after "SZ" although its key is "CZCE".
    for (const auto &entry : lists) {
        const QString key = sToQs(toMarketKey(entry.first));
        if (key.isEmpty())
            continue;
        const auto name = m_marketNames.constFind(key);
        if (name == m_marketNames.constEnd())
            continue;

        const bool isStockMarket = key == sh || key == sz;
        // The stock filters let SH and SZ through, and eFilterStockWithHK adds HK, whose
        // instruments hang directly under the market node because only SH and SZ have categories.
        if (stockFilter && !isStockMarket && !(key == hk && filter == eFilterStockWithHK))
            continue;

        CSuppleDialogTreeItem *market = TreeNodes::create(name.value());
        Categories categories;
        if (isStockMarket) {
            categories.stock = TreeNodes::create(stockCategoryText());
            TreeNodes::appendUnder(market, categories.stock);
            if (filter == eFilterStockWithExpired)
                TreeNodes::appendUnder(market, TreeNodes::create(expiredCategoryText()));
            if (!stockFilter) {
                categories.fund = TreeNodes::create(fundCategoryText());
                TreeNodes::appendUnder(market, categories.fund);
                categories.index = TreeNodes::create(indexCategoryText());
                TreeNodes::appendUnder(market, categories.index);
            }
        }

        if (m_showInstruments) {
            // Rows are gathered per parent and go in with one insertion each;
            // the subtree is not in the model yet, so nobody sees the order.
            QList<QStandardItem *> flat;
            QList<QStandardItem *> stocks;
            QList<QStandardItem *> funds;
            QList<QStandardItem *> indices;
            // Outside SH and SZ each record goes into this one list, so its final size is known,
            // less any null records.
            if (!isStockMarket)
                flat.reserve(int(entry.second.size()));
            for (const auto &record : entry.second) {
                if (!record)
                    continue;
                CSuppleDialogTreeItem *parent = isStockMarket ? categoryOf(*record, categories) : market;
                if (!parent)
                    continue;
                // The parent is not null here, so a category that was left out cannot match by
                // accident, and what remains after three comparisons is the index category.
                QList<QStandardItem *> &rows = parent == market ? flat
                    : parent == categories.stock                 ? stocks
                    : parent == categories.fund                  ? funds
                                                                 : indices;
                rows.append(TreeNodes::create(instrumentText(*record)));
            }
            TreeNodes::appendAllUnder(market, flat);
            if (isStockMarket) {
                TreeNodes::appendAllUnder(categories.stock, stocks);
                if (categories.fund)
                    TreeNodes::appendAllUnder(categories.fund, funds);
                if (categories.index)
                    TreeNodes::appendAllUnder(categories.index, indices);
            }
        }

        // Stored under the translated key, so the list "SF" is found as "SHFE".
        m_marketItems.insert(key, market);
        // The market enters the model with its subtree complete, so the model reports one
        // top-level insertion instead of one for each instrument.
        m_model->appendRow(market);
    }

    if (m_hasHistoryContracts)
        addItemFutContracts();

    // QTreeView returns at once if it already shows this model, so the call has an effect only for
    // a model that is new to the view.
    m_treeView->setModel(m_model);
    emit sigCreateTreeFinsh();
}

} // namespace TC
