// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// CMarketDataStore's data file: reading and checking the JSON document.
#include "CMarketDataStore.h"

#include "CRegularFile_p.h"
#include "StoreLoaded_p.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QtDebug>

namespace {

// Turns a JSON document into the store's content, all or nothing. loadFile() reads the bytes and
// hands them to loadData(), which checks the name table and then passes each market's array to
// readList(). Everything is gathered in local containers, and the members are replaced only after
// the last check, which is why a failed load changes nothing. The first error goes through fail(),
// whose false result each caller passes up.
bool fail(QString *error, const QString &why)
{
    qWarning("CMarketDataStore: %s", qUtf8Printable(why));
    if (error)
        *error = why;
    return false;
}

// A text for a message: a NUL would end it early, so it shows as "\0".
QString printable(const QString &text)
{
    QString shown = text;
    return shown.replace(QChar(0), QLatin1String("\\0"));
}

bool hasNul(const QString &text)
{
    return text.contains(QChar(0));
}

// Keeps the two reasons for refusing a field apart, so that readList() can word the message for
// each.
enum class EField { Ok, WrongType, Nul };

// A string field of a record: absent reads as @p fallback; a value of another
// type (a code written as a number, a null name) is refused rather than read
// as an empty string. A NUL inside a code would end it early wherever it is
// used as a C string, and the key made from it would name another
// instrument: @p noNul refuses it.
EField readString(const QJsonObject &record, const char *field, const std::string &fallback, bool noNul,
                  std::string &out)
{
    const QJsonValue value = record.value(QLatin1String(field));
    if (value.isUndefined()) {
        out = fallback;
        return EField::Ok;
    }
    if (!value.isString())
        return EField::WrongType;
    const QString text = value.toString();
    if (noNul && hasNul(text))
        return EField::Nul;
    out = text.toStdString();
    return EField::Ok;
}

// An absent field leaves the list empty and counts as success. On failure some numbers may already
// have been added, so the caller must drop the list.
bool readTypes(const QJsonObject &record, std::vector<int> &types)
{
    const QJsonValue value = record.value(QLatin1String("types"));
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue &t : value.toArray()) {
        // toInt() gives 0 for a number that is not whole or does not fit an int, so the comparison
        // refuses it: 2.5 becomes 0 and differs, while 7.0 becomes 7 and passes.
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
    // Only a JSON true or false is accepted; 1 or "true" is refused.
    if (!value.isBool())
        return false;
    index = value.toBool();
    return true;
}

// "marketNames": market keys without NUL to names that are strings.
bool readNames(const QJsonValue &value, std::optional<CMarketNameConfig> &names, QString *error)
{
    // Absent or null leaves the optional empty, so the store ends up without a table. An empty
    // object goes on to emplace() and gives a table with no entries.
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isObject())
        return fail(error, QStringLiteral("\"marketNames\" is neither an object nor null"));
    QMap<QString, QString> map;
    const QJsonObject o = value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (hasNul(it.key()))
            return fail(
                error,
                QStringLiteral("a key of \"marketNames\", \"%1\", contains a NUL character").arg(printable(it.key())));
        if (!it.value().isString())
            return fail(error, QStringLiteral("\"%1\" of \"marketNames\" is not a string").arg(it.key()));
        map.insert(it.key(), it.value().toString());
    }
    names.emplace(map);
    return true;
}

} // namespace

bool CMarketDataStore::loadFile(const QString &path, QString *error)
{
    QByteArray content;
    QString why;
    // On any other result the content is empty and must not reach the parser; why already holds
    // the reason for the message.
    if (CRegularFile::read(path, kMaximumFileSize, content, &why) != CRegularFile::eRead)
        return fail(error, QStringLiteral("cannot open %1: %2").arg(path, why));
    return loadData(content, error);
}

bool CMarketDataStore::loadData(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // A failed parse gives a null document. A valid document with an array at the top gets past
    // this and is refused by the next check.
    if (doc.isNull())
        return fail(
            error,
            QStringLiteral("not valid JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString()));
    if (!doc.isObject())
        return fail(error, QStringLiteral("the top level is not an object"));
    const QJsonObject root = doc.object();

    std::optional<CMarketNameConfig> names;
    if (!readNames(root.value(QLatin1String("marketNames")), names, error))
        return false;

    const QJsonValue marketsValue = root.value(QLatin1String("markets"));
    // Absent is allowed, but null is not, unlike for "marketNames".
    if (!marketsValue.isObject() && !marketsValue.isUndefined())
        return fail(error, QStringLiteral("\"markets\" is not an object"));

    InstrumentLists lists;
    std::unordered_map<std::string, Attributes> attributes;
    // An absent value becomes an empty object here, so the loop does not run and the load replaces
    // the old lists with none.
    const QJsonObject markets = marketsValue.toObject();
    for (auto it = markets.begin(); it != markets.end(); ++it) {
        if (hasNul(it.key()))
            return fail(error, QStringLiteral("market \"%1\" contains a NUL character").arg(printable(it.key())));
        if (!it.value().isArray())
            return fail(error, QStringLiteral("market \"%1\" is not an array").arg(it.key()));
        if (!readList(it.key(), it.value().toArray(), lists, attributes, error))
            return false;
    }

    // Nothing below can refuse the document any more. Both caches are dropped with the old
    // content, as the remembered entry pointed into the replaced attribute map and the key index
    // held the old records.
    m_lists = std::move(lists);
    m_names = std::move(names);
    m_attributes = std::move(attributes);
    forgetLastLookUp();
    m_byKey.clear();
    m_byKeyValid = false;
    // A document without any market counts as given data too.
    StandIn::noteInstrumentDataGiven();
    return true;
}

bool CMarketDataStore::readList(const QString &marketKey, const QJsonArray &records, InstrumentLists &lists,
                                std::unordered_map<std::string, Attributes> &attributes, QString *error)
{
    const std::string market = marketKey.toStdString();
    // Creates the entry even for an empty array, so such a market is still listed, with no
    // instruments.
    InstrumentList &list = lists[market];
    list.reserve(size_t(records.size()));
    for (const QJsonValue &value : records) {
        if (value.isNull()) {
            list.push_back(nullptr); // kept: hosts do hand out null records
            continue;
        }
        if (!value.isObject())
            return fail(error, QStringLiteral("a record of market \"%1\" is not an object").arg(marketKey));
        const QJsonObject r = value.toObject();
        auto record = std::make_shared<CInstrumentDetail>();
        // Returns fail()'s false, so a check can report and leave in one statement.
        const auto badField = [&](const char *field, const char *what) {
            return fail(error,
                        QStringLiteral("\"%1\" of a record of market \"%2\" %3")
                            .arg(QLatin1String(field), marketKey, QLatin1String(what)));
        };
        const auto readText = [&](const char *field, const std::string &fallback, bool noNul, std::string &out) {
            switch (readString(r, field, fallback, noNul, out)) {
            case EField::Ok: return true;
            case EField::WrongType: return badField(field, "is not a string");
            case EField::Nul: return badField(field, "contains a NUL character");
            }
            return false;
        };
        // The chain stops at the first bad field, so one error is reported. A record without
        // "market" takes the key it is listed under; one that names another market stays in this
        // list, but its attributes and stock key use its own. Only the two codes refuse a NUL.
        if (!readText("market", market, true, record->marketCode) || !readText("code", {}, true, record->instrumentCode)
            || !readText("name", {}, false, record->instrumentName) || !readText("pinyin", {}, false, record->pinyin))
            return false;
        Attributes a;
        if (!readTypes(r, a.types))
            return badField("types", "is not an array of integers");
        if (!readIndex(r, a.index))
            return badField("index", "is not a boolean");
        // Default values are not stored, since look-ups read a missing entry as no types and no
        // index flag. If an instrument occurs twice, the later record's attributes win, but a
        // later record with neither leaves the earlier ones in place.
        if (!a.types.empty() || a.index)
            attributes[attributeKey(record->marketCode, record->instrumentCode)] = std::move(a);
        // Must come after the attribute key is made, as the move leaves record null.
        list.push_back(std::move(record));
    }
    return true;
}
