/*
 * Turns numbers drawn from a ChoiceSource into host state: instruments, their types, index flags
 * and market names in the shared CMarketDataStore, and a contracts file on disk. load() drives the
 * helpers in a fixed order, clearing the store first and writing the file last. Draws are taken in
 * code order, and how many follow often depends on an earlier one, so adding, removing or moving a
 * draw changes what the same choices produce from there on. The pools of constants hold ordinary
 * values beside awkward ones, and their order and size also decide what a given number selects.
 */
#include "TreeScenario.h"

#include <CMarketDataStore.h>
#include <StockTypeCenter.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <string>
#include <vector>

namespace TreeReference {

namespace {

// N is deduced from the array, so a pool can grow without a count to maintain. The index relies on
// below(N) staying under N; the result refers into the pool itself, not to a copy.
template <typename T, size_t N>
const T &pick(ChoiceSource &choices, const T (&pool)[N])
{
    return pool[choices.below(quint32(N))];
}

// List codes: the five that are translated, the stock markets, one that the
// name table never names, and an empty one.
const char *const kListCodes[] = {"SH", "SZ", "HK", "SF", "DF", "ZF", "IF", "HKEX", "HKIF", "XX", ""};

// Codes repeat across and within markets; a few are not plain ASCII (a
// byte-order mark, a byte that is not UTF-8, Chinese) or hold a space.
const char *const kCodes[] = {"600000", "600036", "000001", "510050", "159915", "399001", "00700",
                              "cu2501", "IF2501", "SH",     "a b",    "\xEF\xBB\xBF" "600519",
                              "\xFF" "01", "股票"};
const char *const kNames[] = {"浦发银行", "招商银行", "平安银行", "", "股票", "x y", "ETF", "上海"};

const int kFundTypes[] = {StockTypeCenter::eTypeFund, StockTypeCenter::eTypeBond, StockTypeCenter::eTypeRepo,
                          StockTypeCenter::eTypeWarrant, StockTypeCenter::eTypeEtf, StockTypeCenter::eTypeLof};

// Each of the six shapes is equally likely. The two-type lists draw inside one braced list, which
// is evaluated left to right, so the order of the draws is fixed; case 4 may name the same type
// twice.
std::vector<int> randomTypes(ChoiceSource &choices)
{
    switch (choices.below(6)) {
    case 0: return {StockTypeCenter::eTypeStock};
    case 1: return {pick(choices, kFundTypes)};
    case 2: return {pick(choices, kFundTypes), StockTypeCenter::eTypeStock};
    case 3: return {};
    case 4: return {pick(choices, kFundTypes), pick(choices, kFundTypes)};
    default: return {12345};  // a type the tree does not know
    }
}

struct NameChoice
{
    const char *key;
    const char *name;
};

const NameChoice kNamesTable[] = {{"SH", "上海"},      {"SZ", "深圳"},     {"HK", "香港"},
                                  {"SHFE", "上期所"},  {"DCE", "大商所"},  {"CZCE", "郑商所"},
                                  {"CFFEX", "中金所"}, {"HKIF", "港期所"}, {"", "无代码"}};

// Each table entry draws once from 20: sixteen values keep the ordinary name and four give one
// special case each. Case 1 stores the key with a null name, which a lookup with contains() can
// tell from the absent key of case 0.
QMap<QString, QString> randomNames(ChoiceSource &choices)
{
    QMap<QString, QString> names;
    for (const NameChoice &entry : kNamesTable) {
        const QString key = QString::fromUtf8(entry.key);
        switch (choices.below(20)) {
        case 0: break;  // no entry
        case 1: names.insert(key, QString()); break;
        case 2: names.insert(key, QStringLiteral("上海")); break;  // two markets with one name
        case 3: names.insert(key, QStringLiteral("SH")); break;
        default: names.insert(key, QString::fromUtf8(entry.name)); break;
        }
    }
    return names;
}

const char *const kSections[] = {"sf", "SHFE", "dce", "sw", "Sw"};
// Covers stray spaces, empty parts, a list of commas only, and repeats that are equal or differ
// only in case.
const char *const kStockLists[] = {"cu2501,al2501", " cu2501 , ,al 2501,", "", ",,", "IF2501,if2501,IF2501",
                                   "801010,801020,801030"};

void writeHistoryFile(ChoiceSource &choices, const QString &baseDirectory)
{
    const QString path = QDir(baseDirectory).absoluteFilePath(QStringLiteral("../config/HistoryContracts.ini"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // One scenario in six has no file at all. That differs from zero sections below, which leaves
    // an empty file.
    if (choices.below(6) == 0) {
        QFile::remove(path);
        return;
    }
    QByteArray text;
    const quint32 sections = choices.below(4);
    for (quint32 s = 0; s < sections; ++s) {
        text += '[';
        text += pick(choices, kSections);
        text += "]\n";
        // One section in five is a bare header without a stocklist key. Sections are picked
        // independently, so one file can hold the same header twice.
        if (choices.below(5) != 0) {
            text += "stocklist=";
            text += pick(choices, kStockLists);
            text += '\n';
        }
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

} // namespace

// The store is a singleton that outlives a scenario, hence the reset before anything is set.
// maxInstruments must not be negative.
void TreeScenario::load(ChoiceSource &choices, int maxInstruments, const QString &baseDirectory)
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    if (choices.below(30) != 0)
        store->setMarketNames(randomNames(choices));

    for (const char *code : kListCodes) {
        if (choices.below(3) == 0)
            continue;
        const std::string market = code;
        CMarketDataStore::InstrumentList list;
        // The added one makes the limit inclusive: with maxInstruments 3 the count is 0 to 3. A
        // count of 0 still stores an empty list, unlike a skipped code, which stores none.
        const quint32 count = choices.below(quint32(maxInstruments) + 1);
        for (quint32 i = 0; i < count; ++i) {
            if (choices.below(25) == 0) {
                list.push_back(nullptr);
                continue;
            }
            auto record = std::make_shared<CInstrumentDetail>();
            // One record in fifteen says SZ whatever list holds it. Types and index flag below are
            // stored under the record's own market code, not under the list's.
            record->marketCode = choices.below(15) == 0 ? std::string("SZ") : market;
            record->instrumentCode = pick(choices, kCodes);
            record->instrumentName = pick(choices, kNames);
            store->setTypes(record->marketCode, record->instrumentCode, randomTypes(choices));
            store->setIndex(record->marketCode, record->instrumentCode, choices.below(4) == 0);
            list.push_back(std::move(record));
        }
        store->setInstruments(market, std::move(list));
    }
    writeHistoryFile(choices, baseDirectory);
}

const QStringList &TreeScenario::extraTexts()
{
    static const QStringList texts{QStringLiteral("999999 未知"), QStringLiteral("nospace"), QString(),
                                   QStringLiteral(" lead"),       QStringLiteral("600000"),  QStringLiteral("SH"),
                                   QStringLiteral("SZ"),          QStringLiteral("股票"),    QStringLiteral("指数"),
                                   QStringLiteral("上海"),        QStringLiteral("entry A"), QStringLiteral("entry B")};
    return texts;
}

const QStringList &TreeScenario::customMarketCodes()
{
    static const QStringList codes{QStringLiteral("SH"), QStringLiteral("IB"),   QStringLiteral("WI"),
                                   QStringLiteral("ib"), QStringLiteral("HK"),   QStringLiteral("SHFE"),
                                   QStringLiteral("XX"), QStringLiteral("HKIF")};
    return codes;
}

} // namespace TreeReference
