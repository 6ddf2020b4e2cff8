/*
 * Keeps instrument lists by market, market names and the types and index flag of instruments in
 * memory, and answers queries on them. The data comes from the setters or from a JSON document:
 * loadFile() reads the bytes, and loadData() parses them into local containers before it replaces
 * the members. Two caches sit over the data, a key table that findByKey() rebuilds on demand and
 * the last attribute look-up. A method that changes the lists must therefore clear m_byKeyValid,
 * and one that changes m_attributes must call forgetLastLookUp().
 */
#include "CMarketDataStore.h"

#include "CRegularFile_p.h"
#include "StockKey.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QtDebug>

#include <algorithm>

// The store is created by the first call and never deleted, so it can still be used while static
// objects are destroyed at exit.
template <> CMarketDataStore *CSingletonT<CMarketDataStore>::instance()
{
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
    // The remembered pointer may aim into the map just cleared.
    forgetLastLookUp();
    m_byKey.clear();
    m_byKeyValid = false;
}

void CMarketDataStore::setInstruments(const std::string &market, InstrumentList instruments)
{
    m_lists[market] = std::move(instruments);
    // Only the flag drops here: m_byKey keeps its old entries until the next findByKey() clears
    // and refills it.
    m_byKeyValid = false;
}

// Names and attributes stay, so hasType() and isIndex() go on answering for instruments that are
// no longer listed.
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

// The pointer aims into m_names and is null while no names are set. Callers must not keep it
// across removeMarketNames(), reset() or a successful load.
CMarketNameConfig *CMarketDataStore::marketNameConfig()
{
    return m_names ? &*m_names : nullptr;
}

std::string CMarketDataStore::attributeKey(const std::string &market, const std::string &code)
{
    // A unit separator cannot occur in market codes, so the pair stays unique.
    std::string key;
    key.reserve(market.size() + 1 + code.size());
    // Without the separator, "ab" with "c" and "a" with "bc" would both give "abc".
    key.append(market).append(1, '\x1f').append(code);
    return key;
}

// Remembers the last pair asked for, so that hasType() followed by isIndex() on one instrument
// builds and hashes the key once. A miss is remembered too, as a null pointer with m_lastValid
// set. Though const, the method writes these members, so threads sharing the store must take
// turns.
const CMarketDataStore::Attributes *CMarketDataStore::attributes(const std::string &market,
                                                                 const std::string &code) const
{
    if (m_lastValid && code == m_lastCode && market == m_lastMarket)
        return m_lastAttributes;
    const auto it = m_attributes.find(attributeKey(market, code));
    m_lastAttributes = it == m_attributes.end() ? nullptr : &it->second;
    m_lastMarket = market;
    m_lastCode = code;
    m_lastValid = true;
    return m_lastAttributes;
}

void CMarketDataStore::forgetLastLookUp()
{
    // Entries are added, replaced or dropped: a remembered answer may be stale.
    m_lastValid = false;
    m_lastAttributes = nullptr;
}

void CMarketDataStore::setTypes(const std::string &market, const std::string &code, std::vector<int> types)
{
    // A remembered miss for this very pair would otherwise hide the entry that the next line may
    // create.
    forgetLastLookUp();
    // Creates the entry if there is none; an existing one keeps its index flag.
    m_attributes[attributeKey(market, code)].types = std::move(types);
}

bool CMarketDataStore::hasType(int type, const std::string &market, const std::string &code) const
{
    const Attributes *a = attributes(market, code);
    return a && std::find(a->types.begin(), a->types.end(), type) != a->types.end();
}

void CMarketDataStore::setIndex(const std::string &market, const std::string &code, bool index)
{
    forgetLastLookUp();
    m_attributes[attributeKey(market, code)].index = index;
}

bool CMarketDataStore::isIndex(const std::string &market, const std::string &code) const
{
    const Attributes *a = attributes(market, code);
    return a && a->index;
}

// Looks in a table built from all lists on the first call after they change, so a run of
// setInstruments() calls costs one rebuild. Gives null for an unknown key.
std::shared_ptr<CInstrumentDetail> CMarketDataStore::findByKey(const std::string &key) const
{
    if (!m_byKeyValid) {
        m_byKey.clear();
        for (const auto &entry : m_lists) {
            for (const auto &record : entry.second) {
                // Lists may hold null records, which have no codes to build a key from. Where two
                // records share a key, emplace() keeps the one reached first.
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
    QByteArray content;
    QString why;
    if (CRegularFile::read(path, kMaximumFileSize, content, &why) != CRegularFile::eRead) {
        // Both arguments go in with one arg() call, so a "%2" inside the path is not taken for a
        // placeholder.
        why = QStringLiteral("cannot open %1: %2").arg(path, why);
        qWarning("CMarketDataStore: %s", qUtf8Printable(why));
        if (error)
            *error = why;
        return false;
    }
    return loadData(content, error);
}

namespace {

// Returns false whatever the reason, so a caller can report and leave in one statement.
bool fail(QString *error, const QString &why)
{
    qWarning("CMarketDataStore: %s", qUtf8Printable(why));
    if (error)
        *error = why;
    return false;
}

// A string field of a record: absent reads as @p fallback; a value of another
// type (a code written as a number, a null name) is refused rather than read
// as an empty string.
bool readString(const QJsonObject &record, const char *field, const std::string &fallback, std::string &out)
{
    const QJsonValue value = record.value(QLatin1String(field));
    if (value.isUndefined()) {
        out = fallback;
        return true;
    }
    if (!value.isString())
        return false;
    out = value.toString().toStdString();
    return true;
}

// An absent field leaves the list as it was. On failure the numbers before the bad one have
// already been added, so the caller must drop the list.
bool readTypes(const QJsonObject &record, std::vector<int> &types)
{
    const QJsonValue value = record.value(QLatin1String("types"));
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue &t : value.toArray()) {
        // toInt() gives 0 for a number that is no int, so the comparison refuses fractions and
        // overflow alike: 2.5 and 3000000000 both compare with 0 and fail, while 3.0 passes as 3.
        if (!t.isDouble() || t.toDouble() != double(t.toInt()))
            return false;
        types.push_back(t.toInt());
    }
    return true;
}

bool readIndex(const QJsonObject &record, bool &index)
{
    const QJsonValue value = record.value(QLatin1String("index"));
    if (value.isUndefined())
        return true;
    if (!value.isBool())
        return false;
    index = value.toBool();
    return true;
}

} // namespace

// Replaces the whole contents or, on failure, nothing: each check returns before a member is
// touched. Instruments, names and attributes set earlier do not survive a successful load.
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

    // Stays empty if "marketNames" is absent or null, and marketNameConfig() then returns null. An
    // empty object gives a configuration without names instead.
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
    if (!marketsValue.isObject() && !marketsValue.isUndefined())
        return fail(error, QStringLiteral("\"markets\" is not an object"));

    InstrumentLists lists;
    std::unordered_map<std::string, Attributes> attributes;
    // An absent "markets" reads as an empty object, so such a document loads with no instruments.
    const QJsonObject markets = marketsValue.toObject();
    for (auto it = markets.begin(); it != markets.end(); ++it) {
        if (!it.value().isArray())
            return fail(error, QStringLiteral("market \"%1\" is not an array").arg(it.key()));
        const std::string market = it.key().toStdString();
        // Made before the records are read, so a market with an empty array still has its list.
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
            const auto badField = [&](const char *field, const char *what) {
                return fail(error, QStringLiteral("\"%1\" of a record of market \"%2\" is not %3")
                                       .arg(QLatin1String(field), it.key(), QLatin1String(what)));
            };
            // The list's market is only the default. A record under "sh" with "market": "sz" stays
            // in the "sh" list, but its key and attributes go under "sz".
            if (!readString(r, "market", market, record->marketCode))
                return badField("market", "a string");
            if (!readString(r, "code", std::string(), record->instrumentCode))
                return badField("code", "a string");
            if (!readString(r, "name", std::string(), record->instrumentName))
                return badField("name", "a string");
            if (!readString(r, "pinyin", std::string(), record->pinyin))
                return badField("pinyin", "a string");
            Attributes a;
            if (!readTypes(r, a.types))
                return badField("types", "an array of integers");
            if (!readIndex(r, a.index))
                return badField("index", "a boolean");
            // For records with the same market and code the last one with attributes wins; a later
            // one without any does not erase them.
            if (!a.types.empty() || a.index)
                attributes[attributeKey(record->marketCode, record->instrumentCode)] = std::move(a);
            list.push_back(std::move(record));
        }
    }

    // All checks have passed. The caches must go together with the data, since they describe the
    // old lists and the old map.
    m_lists = std::move(lists);
    m_names = std::move(names);
    m_attributes = std::move(attributes);
    forgetLastLookUp();
    m_byKey.clear();
    m_byKeyValid = false;
    return true;
}
