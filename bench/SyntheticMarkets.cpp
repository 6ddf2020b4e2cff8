/*
 * Fills the CMarketDataStore singleton with made-up instruments and draws test keys back out of
 * it. load() splits the total over the markets, gives each record a code, a name and, for SH and
 * SZ, a type or index mark, and hands the lists to the store; shStockTexts() and keys() read that
 * store, so load() has to come first. The generators have fixed seeding, so the order of the draws
 * is part of the result: one more draw changes what follows.
 */
#include "SyntheticMarkets.h"

#include <CMarketDataStore.h>
#include <StockTypeCenter.h>

#include <QtCore/QMap>

#include <cstdint>

namespace {

// A small linear congruential generator: the same numbers everywhere.
class Lcg
{
public:
    explicit Lcg(uint32_t seed) : m_state(seed) {}
    uint32_t next()
    {
        // The product wraps modulo 2^32, which unsigned arithmetic defines. The low bits of such a
        // generator repeat after short cycles, so the lowest eight are dropped and 24 bits are
        // returned.
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }

private:
    uint32_t m_state;
};

const char *const kSyllables[] = {"浦", "发", "银", "行", "招", "商", "平", "安", "中", "国", "石", "化",
                                  "科", "技", "能", "源", "电", "力", "汽", "车", "医", "药", "证", "券"};

std::string chineseName(Lcg &random)
{
    std::string name;
    const uint32_t length = 2 + random.next() % 3;
    for (uint32_t i = 0; i < length; ++i)
        name += kSyllables[random.next() % (sizeof kSyllables / sizeof *kSyllables)];
    return name;
}

// Pads with zeros on the left and never shortens: digits(7, 5) gives 00007, digits(10000, 4) gives
// 10000.
std::string digits(uint32_t value, int width)
{
    std::string text = std::to_string(value);
    while (int(text.size()) < width)
        text.insert(text.begin(), '0');
    return text;
}

struct Shares
{
    int sh;
    int sz;
    int hk;
    int futures[4];
};

// Divides in whole numbers and gives what is left over to the futures, so the shares add up to the
// total. For 2001: 700, 700 and 300, then 301 split into 76, 75, 75 and 75.
Shares sharesOf(int instruments)
{
    Shares s;
    s.sh = instruments * 35 / 100;
    s.sz = instruments * 35 / 100;
    s.hk = instruments * 15 / 100;
    const int rest = instruments - s.sh - s.sz - s.hk;
    for (int i = 0; i < 4; ++i)
        s.futures[i] = rest / 4 + (i < rest % 4 ? 1 : 0);
    return s;
}

const char *const kFutureLists[] = {"SF", "DF", "ZF", "IF"};
const char *const kFuturePrefixes[] = {"cu", "m", "SR", "IC"};

// SH and SZ: 60% stocks, then one fourteenth indices, the rest funds.
enum class Kind { Stock, Fund, Index };

// The kinds form blocks in list order, which shStockTexts() relies on: for a count of 700, rows 0
// to 419 are stocks, 420 to 469 indices and 470 to 699 funds.
Kind kindOf(int i, int count)
{
    const int stocks = count * 60 / 100;
    const int indices = count / 14;
    if (i < stocks)
        return Kind::Stock;
    if (i < stocks + indices)
        return Kind::Index;
    return Kind::Fund;
}

std::string stockCode(const std::string &market, int i)
{
    return market == "SH" ? digits(600000u + uint32_t(i), 6) : digits(uint32_t(i + 1), 6);
}

std::string instrumentText(const std::string &code, const std::string &name)
{
    return code + ' ' + name;
}

} // namespace

void SyntheticMarkets::load(int instruments)
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    QMap<QString, QString> names;
    // Names are keyed by exchange here, while the futures lists below are stored under the codes
    // in kFutureLists.
    for (const char *key : {"SH", "SZ", "HK", "SHFE", "DCE", "CZCE", "CFFEX"})
        names.insert(QString::fromLatin1(key), marketName(key));
    store->setMarketNames(names);

    const Shares shares = sharesOf(instruments);
    Lcg random(20240601u);
    const int fundTypes[] = {StockTypeCenter::eTypeFund, StockTypeCenter::eTypeBond, StockTypeCenter::eTypeRepo,
                             StockTypeCenter::eTypeWarrant, StockTypeCenter::eTypeEtf, StockTypeCenter::eTypeLof};
    for (const std::string market : {"SH", "SZ"}) {
        const int count = market == "SH" ? shares.sh : shares.sz;
        CMarketDataStore::InstrumentList list;
        list.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            auto record = std::make_shared<CInstrumentDetail>();
            record->marketCode = market;
            record->instrumentCode = stockCode(market, i);
            record->instrumentName = chineseName(random);
            switch (kindOf(i, count)) {
            case Kind::Stock: store->setTypes(market, record->instrumentCode, {StockTypeCenter::eTypeStock}); break;
            // This draw comes after the name's and only for funds, so changing the kinds shifts
            // the names of later records.
            case Kind::Fund: store->setTypes(market, record->instrumentCode, {fundTypes[random.next() % 6]}); break;
            case Kind::Index: store->setIndex(market, record->instrumentCode, true); break;
            }
            list.push_back(std::move(record));
        }
        store->setInstruments(market, std::move(list));
    }

    CMarketDataStore::InstrumentList hk;
    for (int i = 0; i < shares.hk; ++i) {
        auto record = std::make_shared<CInstrumentDetail>();
        record->marketCode = "HK";
        record->instrumentCode = digits(uint32_t(i + 1), 5);
        record->instrumentName = chineseName(random);
        hk.push_back(std::move(record));
    }
    store->setInstruments("HK", std::move(hk));

    for (int f = 0; f < 4; ++f) {
        CMarketDataStore::InstrumentList list;
        for (int i = 0; i < shares.futures[f]; ++i) {
            auto record = std::make_shared<CInstrumentDetail>();
            record->marketCode = kFutureLists[f];
            // Codes start at 2501 and outgrow four digits after 7,499 rows: with 7,500 rows, as at
            // 200,000 instruments, the last number is 10000.
            record->instrumentCode = kFuturePrefixes[f] + digits(uint32_t(2501 + i), 4);
            record->instrumentName = chineseName(random);
            list.push_back(std::move(record));
        }
        store->setInstruments(kFutureLists[f], std::move(list));
    }
}

QString SyntheticMarkets::marketName(const std::string &key)
{
    static const QMap<QString, QString> names{
        {QStringLiteral("SH"), QStringLiteral("上海")},     {QStringLiteral("SZ"), QStringLiteral("深圳")},
        {QStringLiteral("HK"), QStringLiteral("香港")},     {QStringLiteral("SHFE"), QStringLiteral("上期所")},
        {QStringLiteral("DCE"), QStringLiteral("大商所")},  {QStringLiteral("CZCE"), QStringLiteral("郑商所")},
        {QStringLiteral("CFFEX"), QStringLiteral("中金所")}};
    // An unknown key gives a null string.
    return names.value(QString::fromStdString(key));
}

QVector<QString> SyntheticMarkets::shStockTexts(int instruments)
{
    QVector<QString> texts;
    const auto &lists = CSingletonT<CMarketDataStore>::instance()->instrumentLists();
    const auto sh = lists.find("SH");
    if (sh == lists.end())
        return texts;
    const int count = int(sh->second.size());
    Q_UNUSED(instruments);
    // The count has to be the number load() gave kindOf(), so that the limits agree; the loop then
    // stops at the first row that is no stock.
    for (int i = 0; i < count && kindOf(i, count) == Kind::Stock; ++i) {
        const CInstrumentDetail &r = *sh->second[size_t(i)];
        texts.append(QString::fromStdString(instrumentText(r.instrumentCode, r.instrumentName)));
    }
    return texts;
}

QVector<QString> SyntheticMarkets::keys(int instruments, int count)
{
    std::vector<const CInstrumentDetail *> all;
    all.reserve(size_t(instruments));
    for (const auto &entry : CSingletonT<CMarketDataStore>::instance()->instrumentLists()) {
        for (const auto &record : entry.second)
            all.push_back(record.get());
    }
    QVector<QString> keys;
    keys.reserve(count);
    // Seeded from the count, so the same count over the same lists draws the same keys. An
    // instrument may be drawn twice.
    Lcg random(uint32_t(count) * 7919u + 17u);
    for (int i = 0; i < count; ++i) {
        // Every twentieth key (i = 19, 39, ...) is a miss such as "99919 不存在", five in a hundred.
        if (i % 20 == 19) {
            keys.append(QStringLiteral("999%1 不存在").arg(i));
            continue;
        }
        // The modulus needs at least one loaded instrument.
        const CInstrumentDetail &r = *all[random.next() % all.size()];
        keys.append(QString::fromStdString(instrumentText(r.instrumentCode, r.instrumentName)));
    }
    return keys;
}
