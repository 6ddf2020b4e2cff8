// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "SyntheticMarket.h"

#include <CMarketDataStore.h>
#include <CMarketNameConfig.h>
#include <StockListQuery.h>
#include <StockTypeCenter.h>
#include <StringConvert.h>

#include <map>

namespace Bench {

namespace {

// A small linear congruential generator: the same sequence on every machine.
class Sequence
{
public:
    explicit Sequence(quint32 seed)
        : m_state(seed)
    {}
    // Gives a number from 0 to bound - 1; bound must not be 0. The state wraps at 32 bits, and its
    // low eight bits are dropped because they repeat after short periods.
    quint32 next(quint32 bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) % bound;
    }

private:
    quint32 m_state;
};

// One string per character, because each takes several bytes in UTF-8 and picking single bytes
// would cut them apart.
const char *const kSyllables[] = {"浦", "发", "银", "行", "招", "商", "平", "安", "中", "国", "石", "油", "华",
                                  "夏", "科", "技", "能", "源", "电", "力", "医", "药", "传", "媒", "汽", "车",
                                  "证", "券", "保", "险", "地", "产", "建", "设", "通", "信", "有", "色", "金"};

std::string nameFor(Sequence &sequence)
{
    std::string name;
    // Two to four characters. Every draw moves the shared sequence on, so one draw more or less
    // here changes all names that follow.
    const quint32 length = 2 + sequence.next(3);
    for (quint32 i = 0; i < length; ++i)
        name += kSyllables[sequence.next(sizeof(kSyllables) / sizeof(kSyllables[0]))];
    return name;
}

std::string codeFor(char prefix, int number, int digits)
{
    std::string code = std::to_string(number);
    // Pads with zeros on the left: prefix '6', number 12 and 5 digits give "600012". A longer
    // number is not cut, so codes stay distinct.
    while (int(code.size()) < digits)
        code.insert(code.begin(), '0');
    return std::string(1, prefix) + code;
}

// Used in both directions: loadSyntheticMarkets hands these types out by n % 6, and categoryOf
// tries each of them to recognise a fund. The 6 there has to follow the length of this list.
const int kFundTypes[] = {StockTypeCenter::eTypeFund,    StockTypeCenter::eTypeBond, StockTypeCenter::eTypeRepo,
                          StockTypeCenter::eTypeWarrant, StockTypeCenter::eTypeEtf,  StockTypeCenter::eTypeLof};

// A market goes by two codes, which differ for the futures markets: the instrument lists use
// listCode ("SF"), the name table uses key ("SHFE").
struct Market
{
    const char *listCode;
    const char *key;
    const char *name;
};

const Market kMarkets[] = {{"SH", "SH", "上海"},     {"SZ", "SZ", "深圳"},    {"HK", "HK", "香港"},
                           {"SF", "SHFE", "上期所"}, {"DF", "DCE", "大商所"}, {"ZF", "CZCE", "郑商所"},
                           {"IF", "CFFEX", "中金所"}};

} // namespace

QString categoryText(int category)
{
    static const QString texts[] = {QString::fromUtf8("股票"), QString::fromUtf8("基金，债券，回购，权证，ETF"),
                                    QString::fromUtf8("指数")};
    // The category must be 0, 1 or 2; the -1 of flat markets has no text.
    return texts[category];
}

QString marketName(const char *key)
{
    // Looks up the key, not the list code, so a code taken from the lists has to go through
    // toMarketKey first.
    for (const Market &m : kMarkets) {
        if (qstrcmp(m.key, key) == 0)
            return QString::fromUtf8(m.name);
    }
    // Markets of another data set (bench/tree/WideShapes.cpp): the host's table.
    const CMarketNameConfig *names = getMarketNameConfig();
    return names ? names->getDataMap().value(QString::fromLatin1(key)) : QString();
}

QString contractsRootText()
{
    return QString::fromUtf8("过期/退市/申万指数合约");
}

void loadSyntheticMarkets(int instruments)
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    // Emptying the store first keeps an earlier size's instruments out of this one.
    store->reset();
    QMap<QString, QString> names;
    for (const Market &m : kMarkets)
        names.insert(QString::fromLatin1(m.key), QString::fromUtf8(m.name));
    store->setMarketNames(names);

    // One sequence serves all markets, so the names depend on the order in which the records are
    // added below.
    Sequence sequence(20240601u);
    auto add = [&](CMarketDataStore::InstrumentList &list, const char *market, const std::string &code) {
        auto record = std::make_shared<CInstrumentDetail>();
        record->marketCode = market;
        record->instrumentCode = code;
        record->instrumentName = nameFor(sequence);
        list.push_back(std::move(record));
    };
    for (const char *market : {"SH", "SZ"}) {
        CMarketDataStore::InstrumentList list;
        // The conversions round down, so small sizes hold fewer instruments than asked for: 100
        // gives 25 stocks, 7 funds and 2 indices in each of SH and SZ.
        const int stocks = int(instruments * Shape::kStocks);
        const int funds = int(instruments * Shape::kFunds);
        const int indices = int(instruments * Shape::kIndices);
        // Interleaved as a real list is, not grouped by category.
        const int limits[3] = {stocks, funds, indices};
        int counters[3] = {0, 0, 0};
        for (int i = 0; i < stocks + funds + indices; ++i) {
            // Ten stocks, three funds and one index in every 14 records, the same ratio as 25% to
            // 7.5% to 2.5%.
            int k = i % 14 < 10 ? 0 : (i % 14 < 13 ? 1 : 2);
            // Moves on to the next kind when one is used up; this ends because i stays below the
            // sum of the limits. With limits of 25, 7 and 2, record 33 finds no stock left and
            // becomes the seventh fund.
            while (counters[k] >= limits[k])
                k = (k + 1) % 3;
            const int n = counters[k]++;
            // Each kind counts from 0, so the differing first digit is what keeps the codes unique
            // within the market.
            const std::string code = codeFor(k == 0 ? '6' : (k == 1 ? '5' : '0'), n, 5);
            add(list, market, code);
            if (k == 0)
                store->setTypes(market, code, {StockTypeCenter::eTypeStock});
            else if (k == 1)
                store->setTypes(market, code, {kFundTypes[n % 6]});
            else
                store->setIndex(market, code, true);
        }
        store->setInstruments(market, std::move(list));
    }
    CMarketDataStore::InstrumentList hk;
    // No types are set for HK and the futures markets, as forEachRow puts their rows directly
    // under the market without classifying them.
    for (int i = 0; i < int(instruments * Shape::kHongKong); ++i)
        add(hk, "HK", codeFor('0', i, 5));
    store->setInstruments("HK", std::move(hk));
    for (const char *market : {"SF", "DF", "ZF", "IF"}) {
        CMarketDataStore::InstrumentList list;
        for (int i = 0; i < int(instruments * Shape::kFutures); ++i)
            add(list, market, std::string(market) + codeFor('0', i, 5));
        store->setInstruments(market, std::move(list));
    }
}

namespace {

std::string toMarketKey(const std::string &code)
{
    for (const Market &m : kMarkets) {
        if (code == m.listCode)
            return m.key;
    }
    // Codes outside the table are returned as they are, for marketName to look up in the host's
    // table.
    return code;
}

int categoryOf(const CInstrumentDetail &record)
{
    const StockTypeCenter *types = CSingletonT<StockTypeCenter>::instance();
    if (types->isTypedStock(StockTypeCenter::eTypeStock, record.marketCode, record.instrumentCode))
        return 0;
    // The queries run one after another until one matches, so an index is the dearest record: all
    // seven type queries fail before isIndexEx is asked.
    for (int type : kFundTypes) {
        if (types->isTypedStock(type, record.marketCode, record.instrumentCode))
            return 1;
    }
    if (isIndexEx(record.marketCode, record.instrumentCode))
        return 2;
    // Not the -1 that stands for a flat market: forEachRow leaves such a record out altogether.
    return -2;
}

bool isAscii(const std::string &text)
{
    for (const char c : text) {
        // The cast matters where char is signed, as bytes from 0x80 up would compare as negative
        // there.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The row text built as cheaply as the module builds it: one buffer, ASCII
// parts copied, the rest decoded.
QString rowText(const CInstrumentDetail &record)
{
    const std::string &code = record.instrumentCode;
    const std::string &name = record.instrumentName;
    QString text;
    // Reserves by bytes, which is enough for UTF-8: a 6-byte code and a four-character name of 12
    // bytes reserve 19 for a text of 11.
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

} // namespace

void forEachRow(const std::function<void(const QString &, int, const QString &)> &row,
                const std::function<void(const QString &, bool)> &market)
{
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    // The map sorts by list code, so the markets come as DF, HK, IF, SF, SH, SZ, ZF, and each is
    // announced before its rows, even if it has none.
    for (const auto &entry : lists) {
        const QString name = marketName(toMarketKey(entry.first).c_str());
        const bool withCategories = entry.first == "SH" || entry.first == "SZ";
        market(name, withCategories);
        for (const auto &record : entry.second) {
            const int category = withCategories ? categoryOf(*record) : -1;
            if (category == -2)
                continue;
            row(name, category, rowText(*record));
        }
    }
}

QStringList instrumentTexts(const char *market, int category)
{
    QStringList texts;
    const QString name = marketName(market);
    // Walks and classifies every market to pick out one, so the cost is that of the whole data
    // set.
    forEachRow(
        [&](const QString &marketName, int c, const QString &text) {
            if (marketName == name && c == category)
                texts << text;
        },
        [](const QString &, bool) {});
    return texts;
}

} // namespace Bench

namespace Bench {

int classifyRecords()
{
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    int placed = 0;
    for (const auto &entry : lists) {
        // The lists of the flat markets are fetched but not classified, as in forEachRow.
        if (entry.first != "SH" && entry.first != "SZ")
            continue;
        for (const auto &record : entry.second)
            placed += categoryOf(*record) >= 0 ? 1 : 0;
    }
    return placed;
}

int makeRowTexts()
{
    int made = 0;
    // Reads the store directly, which keeps the list query and the classification out of this
    // measurement.
    for (const auto &entry : CSingletonT<CMarketDataStore>::instance()->instrumentLists()) {
        for (const auto &record : entry.second)
            made += rowText(*record).isEmpty() ? 0 : 1;
    }
    return made;
}

QVector<QStringList> rowTextsByParent()
{
    QVector<QStringList> groups;
    QStringList categories[3];
    QStringList flat;
    // Closes the groups of one market, leaving out empty ones. The rows of a market arrive with
    // its categories mixed, so all three lists stay open until the next market starts.
    auto finish = [&] {
        for (QStringList &c : categories) {
            if (!c.isEmpty())
                groups << c;
            c.clear();
        }
        if (!flat.isEmpty())
            groups << flat;
        flat.clear();
    };
    forEachRow([&](const QString &, int category,
                   const QString &text) { (category < 0 ? flat : categories[category]) << text; },
               [&](const QString &, bool) { finish(); });
    // No further market follows the last one to close its groups. With every group filled, the
    // synthetic data gives 11: three each for SH and SZ, and one for each of the five flat
    // markets.
    finish();
    return groups;
}

} // namespace Bench
