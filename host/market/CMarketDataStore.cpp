/*
 * Holds market data in memory: instrument lists per market, an optional market-name table, and
 * type numbers and index flags per instrument. The setters change one part at a time, while
 * loadFile passes a file's bytes to loadData, which replaces all parts together or none. Type and
 * index questions share one attribute table keyed by market and code. findByKey uses a separate
 * index built from the lists on demand, so code that changes the lists must also mark that index
 * outdated.
 */
#include "CMarketDataStore.h"

#include "StockListQuery.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QtDebug>

#include <algorithm>

template <> CMarketDataStore *CSingletonT<CMarketDataStore>::instance()
{
    // Created on first use and never deleted, so the pointer stays usable while other static
    // objects are being destroyed.
    static CMarketDataStore *store = new CMarketDataStore;
    return store;
}

CMarketDataStore::CMarketDataStore() = default;
CMarketDataStore::~CMarketDataStore() = default;

void CMarketDataStore::reset()
{
    m_lists.clear();
    m_names.reset();
    m_attributes.clear();
    m_byKey.clear();
    m_byKeyValid = false;
}

void CMarketDataStore::setInstruments(const std::string &market, InstrumentList instruments)
{
    m_lists[market] = std::move(instruments);
    // The old index entries stay, and keep replaced records alive, until the next findByKey
    // rebuilds the index.
    m_byKeyValid = false;
}

void CMarketDataStore::clearInstruments()
{
    m_lists.clear();
    m_byKey.clear();
    m_byKeyValid = false;
}

void CMarketDataStore::setMarketNames(const QMap<QString, QString> &names)
{
    m_names.emplace(names);
}

void CMarketDataStore::removeMarketNames()
{
    m_names.reset();
}

CMarketNameConfig *CMarketDataStore::marketNameConfig()
{
    // The pointer refers to the store's own table, so it must not be kept across setMarketNames,
    // removeMarketNames, reset or a successful loadData.
    return m_names ? &*m_names : nullptr;
}

// Without the separator, market "a" with code "bc" and market "ab" with code "c" would both give
// "abc".
std::string CMarketDataStore::attributeKey(const std::string &market, const std::string &code)
{
    // A unit separator cannot occur in market codes, so the pair stays unique.
    std::string key;
    key.reserve(market.size() + 1 + code.size());
    key.append(market).append(1, '\x1f').append(code);
    return key;
}

// Null means nothing was recorded for the pair, which hasType and isIndex both answer with false.
const CMarketDataStore::Attributes *CMarketDataStore::attributes(const std::string &market,
                                                                 const std::string &code) const
{
    const auto it = m_attributes.find(attributeKey(market, code));
    return it == m_attributes.end() ? nullptr : &it->second;
}

void CMarketDataStore::setTypes(const std::string &market, const std::string &code, std::vector<int> types)
{
    // Creates the entry if needed and leaves the index flag of an existing one alone, so setTypes
    // and setIndex can be called in either order.
    m_attributes[attributeKey(market, code)].types = std::move(types);
}

bool CMarketDataStore::hasType(int type, const std::string &market, const std::string &code) const
{
    const Attributes *a = attributes(market, code);
    return a && std::find(a->types.begin(), a->types.end(), type) != a->types.end();
}

void CMarketDataStore::setIndex(const std::string &market, const std::string &code, bool index)
{
    m_attributes[attributeKey(market, code)].index = index;
}

bool CMarketDataStore::isIndex(const std::string &market, const std::string &code) const
{
    const Attributes *a = attributes(market, code);
    return a && a->index;
}

std::shared_ptr<CInstrumentDetail> CMarketDataStore::findByKey(const std::string &key) const
{
    if (!m_byKeyValid) {
        m_byKey.clear();
        for (const auto &entry : m_lists) {
            for (const auto &record : entry.second) {
                // Null records have no key to file under. If two records share a key, emplace
                // keeps the one met first.
                if (record)
                    m_byKey.emplace(kqStockKey(record->marketCode, record->instrumentCode), record);
            }
        }
        m_byKeyValid = true;
    }
    const auto it = m_byKey.find(key);
    return it == m_byKey.end() ? nullptr : it->second;
}

bool CMarketDataStore::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString why = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        qWarning("CMarketDataStore: %s", qUtf8Printable(why));
        if (error)
            *error = why;
        return false;
    }
    return loadData(file.readAll(), error);
}

namespace {

// Returns false so that a caller can report the error and leave in one return statement.
bool fail(QString *error, const QString &why)
{
    qWarning("CMarketDataStore: %s", qUtf8Printable(why));
    if (error)
        *error = why;
    return false;
}

} // namespace

// Everything is parsed into local variables first; the members are assigned only after the last
// check, so a bad record near the end still leaves the old content intact.
bool CMarketDataStore::loadData(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull())
        return fail(error, QStringLiteral("not valid JSON at offset %1: %2")
                               .arg(parseError.offset).arg(parseError.errorString()));
    if (!doc.isObject())
        return fail(error, QStringLiteral("the top level is not an object"));
    const QJsonObject root = doc.object();

    // Stays empty when "marketNames" is absent or null, and the final assignment then removes any
    // table set earlier. An empty object instead installs an empty table.
    std::optional<CMarketNameConfig> names;
    const QJsonValue namesValue = root.value(QLatin1String("marketNames"));
    if (namesValue.isObject()) {
        QMap<QString, QString> map;
        const QJsonObject o = namesValue.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            map.insert(it.key(), it.value().toString());
        names.emplace(map);
    } else if (!namesValue.isUndefined() && !namesValue.isNull()) {
        return fail(error, QStringLiteral("\"marketNames\" is neither an object nor null"));
    }

    const QJsonValue marketsValue = root.value(QLatin1String("markets"));
    // A missing "markets" gives no lists, but an explicit null is an error here, unlike for
    // "marketNames".
    if (!marketsValue.isObject() && !marketsValue.isUndefined())
        return fail(error, QStringLiteral("\"markets\" is not an object"));

    InstrumentLists lists;
    std::unordered_map<std::string, Attributes> attributes;
    const QJsonObject markets = marketsValue.toObject();
    for (auto it = markets.begin(); it != markets.end(); ++it) {
        if (!it.value().isArray())
            return fail(error, QStringLiteral("market \"%1\" is not an array").arg(it.key()));
        const std::string market = it.key().toStdString();
        // Creates the entry even for an empty array, so that market is still listed, with no
        // instruments.
        InstrumentList &list = lists[market];
        const QJsonArray records = it.value().toArray();
        list.reserve(size_t(records.size()));
        for (const QJsonValue &value : records) {
            if (value.isNull()) {
                list.push_back(nullptr);  // kept: hosts do hand out null records
                continue;
            }
            if (!value.isObject())
                return fail(error, QStringLiteral("a record of market \"%1\" is not an object").arg(it.key()));
            const QJsonObject r = value.toObject();
            auto record = std::make_shared<CInstrumentDetail>();
            // A record may name its own market. With "market": "sz" inside the array "sh", it
            // stays in the "sh" list, but its attributes and its findByKey key use "sz".
            record->marketCode = r.contains(QLatin1String("market"))
                ? r.value(QLatin1String("market")).toString().toStdString()
                : market;
            record->instrumentCode = r.value(QLatin1String("code")).toString().toStdString();
            record->instrumentName = r.value(QLatin1String("name")).toString().toStdString();
            record->pinyin = r.value(QLatin1String("pinyin")).toString().toStdString();
            Attributes a;
            // A missing or non-array "types" gives an empty array, so the loop adds nothing; an
            // element that is not a number becomes 0.
            for (const QJsonValue &t : r.value(QLatin1String("types")).toArray())
                a.types.push_back(t.toInt());
            a.index = r.value(QLatin1String("index")).toBool(false);
            // An entry without types or index flag would answer just as a missing one does, so
            // none is stored.
            if (!a.types.empty() || a.index)
                attributes[attributeKey(record->marketCode, record->instrumentCode)] = std::move(a);
            list.push_back(std::move(record));
        }
    }

    // Nothing below can report failure. The index is dropped as well, since it still refers to the
    // previous lists.
    m_lists = std::move(lists);
    m_names = std::move(names);
    m_attributes = std::move(attributes);
    m_byKey.clear();
    m_byKeyValid = false;
    return true;
}
