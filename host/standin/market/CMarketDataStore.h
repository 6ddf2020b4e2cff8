// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CMARKETDATASTORE_H
#define CMARKETDATASTORE_H

#include "CInstrumentDetail.h"
#include "CMarketNameConfig.h"
#include "CSingletonT.h"
#include "tchost_global.h"

#include <QtCore/QString>

class QJsonArray;

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

/**
 * @brief What the stand-in market-data services answer with, reached through
 * CSingletonT<CMarketDataStore>::instance().
 *
 * A real terminal gets these answers from its data servers. Here tests and
 * the demo set them from code or load them from a data file (see
 * docs/host-data.md): the instrument lists per market (queryStockList), the
 * market-name table or none at all (getMarketNameConfig), the type numbers of
 * each instrument (StockTypeCenter::isTypedStock), the index flags (isIndexEx)
 * and, derived from the lists, the records that DataCenter::getInstrument
 * resolves by kqStockKey().
 */
class TCHOST_EXPORT CMarketDataStore
{
public:
    using InstrumentList = std::vector<std::shared_ptr<CInstrumentDetail>>;
    using InstrumentLists = std::map<std::string, InstrumentList>;

    CMarketDataStore();
    ~CMarketDataStore();
    CMarketDataStore(const CMarketDataStore &) = delete;
    CMarketDataStore &operator=(const CMarketDataStore &) = delete;

    /** Forgets everything: no lists, no name table, no types, no index flags. */
    void reset();

    /** Replaces the list of @p market (null records are kept as given). */
    void setInstruments(const std::string &market, InstrumentList instruments);
    /** Removes every instrument list; types and index flags stay. */
    void clearInstruments();
    const InstrumentLists &instrumentLists() const { return m_lists; }

    /** Installs a market-name table; getMarketNameConfig() then returns it. */
    void setMarketNames(const QMap<QString, QString> &names);
    /** Removes the table; getMarketNameConfig() then returns null. */
    void removeMarketNames();
    CMarketNameConfig *marketNameConfig();

    /** Sets the type numbers of one instrument (replacing earlier ones). */
    void setTypes(const std::string &market, const std::string &code, std::vector<int> types);
    bool hasType(int type, const std::string &market, const std::string &code) const;

    void setIndex(const std::string &market, const std::string &code, bool index);
    bool isIndex(const std::string &market, const std::string &code) const;

    /** The record whose kqStockKey() is @p key, from the current lists; null if none. */
    std::shared_ptr<CInstrumentDetail> findByKey(const std::string &key) const;

    /** The largest data file loadFile() reads: 1 GiB, far above any instrument list. */
    static constexpr qint64 kMaximumFileSize = qint64(1) << 30;

    /**
     * Replaces the whole content with a data file's (JSON, see
     * docs/host-data.md). On failure the store is left as it was, a warning is
     * printed, @p error (if given) says why, and false is returned. Only a
     * regular file of at most kMaximumFileSize bytes is read: a FIFO, a
     * device or a directory fails at once, as a missing file does.
     */
    bool loadFile(const QString &path, QString *error = nullptr);
    /** The same for the file's content in memory. */
    bool loadData(const QByteArray &json, QString *error = nullptr);

private:
    struct Attributes
    {
        std::vector<int> types;
        bool index = false;
    };
    static std::string attributeKey(const std::string &market, const std::string &code);
    const Attributes *attributes(const std::string &market, const std::string &code) const;

    void forgetLastLookUp();
    /** Reads the records of one market of a data file into @p lists; false (with the error) if one is bad. */
    static bool readList(const QString &marketKey, const QJsonArray &records, InstrumentLists &lists,
                         std::unordered_map<std::string, Attributes> &attributes, QString *error);

    InstrumentLists m_lists;
    std::optional<CMarketNameConfig> m_names;
    std::unordered_map<std::string, Attributes> m_attributes;
    // The last instrument looked up and its entry (null: none): a caller
    // asks up to eight questions about one record in a row, and this answers
    // all but the first without building a key or hashing it.
    mutable std::string m_lastMarket;
    mutable std::string m_lastCode;
    mutable const Attributes *m_lastAttributes = nullptr;
    mutable bool m_lastValid = false;
    // Built on the first look-up after the lists change.
    mutable std::unordered_map<std::string, std::shared_ptr<CInstrumentDetail>> m_byKey;
    mutable bool m_byKeyValid = false;
};

template<> TCHOST_EXPORT CMarketDataStore *CSingletonT<CMarketDataStore>::instance();

#endif // CMARKETDATASTORE_H
