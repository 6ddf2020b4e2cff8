// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Fuzzes the data store's loader (CMarketDataStore::loadData, what tcdemo
// --data and the tests use) with arbitrary bytes as the data file. The rules
// of docs/host-data.md are stated again below on the parsed document: a file
// is taken exactly when they hold, and then the store holds exactly what the
// file says; a refused file leaves the store as it was; the same bytes load
// the same way twice.
#include <CMarketDataStore.h>
#include <StockKey.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_data_loader: violated: %s\n", what);
        std::abort();
    }
}

CMarketDataStore *store()
{
    return CSingletonT<CMarketDataStore>::instance();
}

bool isText(const QJsonValue &value, bool noNul)
{
    return value.isString() && !(noNul && value.toString().contains(QChar(0)));
}

bool optionalText(const QJsonObject &record, const char *field, bool noNul)
{
    const QJsonValue value = record.value(QLatin1String(field));
    return value.isUndefined() || isText(value, noNul);
}

bool isInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    return d == std::floor(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}

bool validRecord(const QJsonValue &value)
{
    if (value.isNull())
        return true;
    if (!value.isObject())
        return false;
    const QJsonObject r = value.toObject();
    if (!optionalText(r, "market", true) || !optionalText(r, "code", true) || !optionalText(r, "name", false)
        || !optionalText(r, "pinyin", false))
        return false;
    const QJsonValue types = r.value(QLatin1String("types"));
    if (!types.isUndefined()) {
        if (!types.isArray())
            return false;
        for (const QJsonValue &t : types.toArray()) {
            if (!isInteger(t))
                return false;
        }
    }
    const QJsonValue index = r.value(QLatin1String("index"));
    return index.isUndefined() || index.isBool();
}

// Whether the rules of the data file hold for @p doc.
bool validDocument(const QJsonDocument &doc)
{
    if (!doc.isObject())
        return false;
    const QJsonValue names = doc.object().value(QLatin1String("marketNames"));
    if (names.isObject()) {
        const QJsonObject o = names.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key().contains(QChar(0)) || !isText(it.value(), false))
                return false;
        }
    } else if (!names.isUndefined() && !names.isNull()) {
        return false;
    }
    const QJsonValue markets = doc.object().value(QLatin1String("markets"));
    if (markets.isUndefined())
        return true;
    if (!markets.isObject())
        return false;
    const QJsonObject o = markets.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key().contains(QChar(0)) || !it.value().isArray())
            return false;
        for (const QJsonValue &record : it.value().toArray()) {
            if (!validRecord(record))
                return false;
        }
    }
    return true;
}

std::string field(const QJsonObject &record, const char *name, const std::string &fallback)
{
    const QJsonValue value = record.value(QLatin1String(name));
    return value.isUndefined() ? fallback : value.toString().toStdString();
}

// The store holds what @p doc says, record by record.
void checkContent(const QJsonDocument &doc)
{
    const QJsonObject root = doc.object();
    const QJsonValue names = root.value(QLatin1String("marketNames"));
    CMarketNameConfig *config = store()->marketNameConfig();
    require(names.isObject() == (config != nullptr), "a name table exactly when the file has one");
    if (config) {
        const QJsonObject o = names.toObject();
        require(config->getDataMap().size() == o.size(), "every market name is kept");
        for (auto it = o.begin(); it != o.end(); ++it)
            require(config->getDataMap().value(it.key()) == it.value().toString(), "market names as in the file");
    }

    const QJsonObject markets = root.value(QLatin1String("markets")).toObject();
    const CMarketDataStore::InstrumentLists &lists = store()->instrumentLists();
    require(lists.size() == size_t(markets.size()), "one list per market of the file");
    for (auto it = markets.begin(); it != markets.end(); ++it) {
        const std::string market = it.key().toStdString();
        const auto list = lists.find(market);
        require(list != lists.end(), "every market of the file has its list");
        const QJsonArray records = it.value().toArray();
        require(list->second.size() == size_t(records.size()), "every record is kept, null records too");
        for (int i = 0; i < records.size(); ++i) {
            const auto &record = list->second[size_t(i)];
            require(records[i].isNull() == !record, "null records stay null, others are records");
            if (!record)
                continue;
            const QJsonObject r = records[i].toObject();
            require(record->marketCode == field(r, "market", market), "the record's market");
            require(record->instrumentCode == field(r, "code", {}), "the record's code");
            require(record->instrumentName == field(r, "name", {}), "the record's name");
            require(record->pinyin == field(r, "pinyin", {}), "the record's pinyin");
            // The first record with the key answers: with codes and markets
            // that contain '.', that may be another pair of the same key.
            const std::string key = kqStockKey(record->marketCode, record->instrumentCode);
            const auto found = store()->findByKey(key);
            require(found && kqStockKey(found->marketCode, found->instrumentCode) == key,
                    "every record is found by its key");
        }
    }
}

// What the store held before the input, which a refused input must leave.
void installSentinel(const std::shared_ptr<CInstrumentDetail> &sentinel)
{
    store()->reset();
    store()->setInstruments("SENTINEL", {sentinel});
    store()->setMarketNames({{QStringLiteral("SENTINEL"), QStringLiteral("kept")}});
}

void checkSentinel(const std::shared_ptr<CInstrumentDetail> &sentinel)
{
    const CMarketDataStore::InstrumentLists &lists = store()->instrumentLists();
    require(lists.size() == 1 && lists.begin()->first == "SENTINEL" && lists.begin()->second.size() == 1
                && lists.begin()->second.front() == sentinel,
            "a refused file leaves the lists as they were");
    require(store()->marketNameConfig()
                && store()->marketNameConfig()->getDataMap().value(QStringLiteral("SENTINEL")) == QLatin1String("kept"),
            "a refused file leaves the name table as it was");
}

} // namespace

// Stacks recorded in full: Qt is built without frame pointers, and the fast
// unwinder stops at the first frame inside Qt, which in the JSON parser has
// no name. The leak suppression for Qt's parser (tests/lsan.supp) needs the
// named frame of QJsonDocument::fromJson above it.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

// The count of suppressed leaks would be printed at every leak check, after
// each input that leaks in Qt's parser.
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every refused file is reported with qWarning; at a million inputs that is noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), int(size));
    static const auto sentinel = std::make_shared<CInstrumentDetail>();

    installSentinel(sentinel);
    QString error;
    const bool loaded = store()->loadData(json, &error);
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    require(loaded == (!doc.isNull() && validDocument(doc)), "a file is taken exactly when its rules hold");
    if (loaded) {
        require(error.isEmpty(), "no error for a file that is taken");
        checkContent(doc);
    } else {
        require(!error.isEmpty(), "a refused file says why");
        checkSentinel(sentinel);
    }

    installSentinel(sentinel);
    QString again;
    require(store()->loadData(json, &again) == loaded && again == error, "the same bytes load the same way twice");
    store()->reset();
    return 0;
}
