// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_INSTRUMENTPICKER_H
#define TCDEMO_INSTRUMENTPICKER_H

#include <QtWidgets/QComboBox>

#include <memory>
#include <string>
#include <vector>

class QStringListModel;
struct CInstrumentDetail;

/**
 * A searchable list of every instrument of the host's lists ("600000 浦发银行
 * · SH"). Typing suggests the entries that the instrument tree's search would
 * find: a part of the entry, a code, or the pinyin of the name ("pfyh").
 * Only the first suggestions are listed, and a query that extends the one
 * before is tested against that one's matches only, so typing stays quick
 * with hundreds of thousands of instruments.
 */
class InstrumentPicker : public QComboBox
{
    Q_OBJECT

public:
    explicit InstrumentPicker(QWidget *parent = nullptr);

    /** Fills the list again from the host's instrument lists. */
    void reloadFromHost();
    /**
     * The record of the current entry: the entry whose text is typed in full,
     * or the only entry whose code is typed ("600000"); null if there is none
     * or the code is ambiguous (000001 is an SH index and an SZ stock).
     */
    std::shared_ptr<CInstrumentDetail> currentRecord() const;
    /** Makes the first entry whose text starts with @p prefix current; false if there is none. */
    bool selectByPrefix(const QString &prefix);
    /** Entries suggested for what is typed now, in list order (at most kShown). */
    QStringList suggestions() const;

    static constexpr int kShown = 100;

private:
    void suggest(const QString &typed);

    std::vector<std::shared_ptr<CInstrumentDetail>> m_records;
    QStringList m_entries;
    // Each entry's "code name", folded for matching, and where its name starts.
    std::vector<std::u16string> m_folded;
    std::vector<int> m_nameStart;
    QString m_lastQuery;
    std::vector<int> m_lastMatches;
    QStringListModel *m_suggestions;
};

#endif // TCDEMO_INSTRUMENTPICKER_H
