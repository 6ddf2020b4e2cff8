// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "InstrumentPicker.h"

#include "search/SearchQuery.h"

#include <CInstrumentDetail.h>
#include <StockListQuery.h>
#include <StringConvert.h>

#include <QtCore/QStringListModel>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QListView>
#include <QtWidgets/QLineEdit>

InstrumentPicker::InstrumentPicker(QWidget *parent)
    : QComboBox(parent)
    , m_suggestions(new QStringListModel(this))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    // The suggestions are chosen here; the completer only lists them.
    auto *completer = new QCompleter(m_suggestions, this);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(16);
    setCompleter(completer);
    // Every entry is one line: the lists need not measure each of what may
    // be hundreds of thousands of entries whenever they are restyled.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    if (auto *popup = qobject_cast<QListView *>(completer->popup()))
        popup->setUniformItemSizes(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, &InstrumentPicker::suggest);
    reloadFromHost();
}

void InstrumentPicker::reloadFromHost()
{
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    m_records.clear();
    m_entries.clear();
    m_folded.clear();
    m_nameStart.clear();
    m_lastQuery.clear();
    m_lastMatches.clear();
    for (const auto &market : lists) {
        for (const auto &record : market.second) {
            if (!record)
                continue;
            m_records.push_back(record);
            const QString code = sToQs(record->instrumentCode);
            const QString name = sToQs(record->instrumentName);
            m_entries << QStringLiteral("%1 %2 · %3").arg(code, name, sToQs(record->marketCode));
            std::u16string folded;
            TC::appendFolded(code + QLatin1Char(' ') + name, folded);
            m_folded.push_back(std::move(folded));
            m_nameStart.push_back(code.size() + 1);
        }
    }
    // One model for all entries: adding them one by one is slow on large data
    // sets. The combo box deletes the model it replaces, since it is its child.
    setModel(new QStringListModel(m_entries, this));
    m_suggestions->setStringList(QStringList());
}

void InstrumentPicker::suggest(const QString &typed)
{
    const TC::SearchQuery query(typed);
    if (query.isEmpty()) {
        m_lastQuery.clear();
        m_lastMatches.clear();
        m_suggestions->setStringList(QStringList());
        return;
    }
    // Narrowing: every entry that the longer query finds, the shorter found.
    const bool narrows = !m_lastQuery.isEmpty() && query.narrows(TC::SearchQuery(m_lastQuery));
    std::vector<int> matches;
    auto test = [&](int i) {
        if (query.matches(m_folded[size_t(i)], m_nameStart[size_t(i)]))
            matches.push_back(i);
    };
    if (narrows) {
        for (int i : m_lastMatches)
            test(i);
    } else {
        for (int i = 0; i < int(m_folded.size()); ++i)
            test(i);
    }
    m_lastQuery = typed;
    m_lastMatches = std::move(matches);

    QStringList shown;
    for (size_t k = 0; k < m_lastMatches.size() && k < size_t(kShown); ++k)
        shown << m_entries.at(m_lastMatches[k]);
    m_suggestions->setStringList(shown);
    if (!shown.isEmpty())
        completer()->complete();
}

QStringList InstrumentPicker::suggestions() const
{
    return m_suggestions->stringList();
}

std::shared_ptr<CInstrumentDetail> InstrumentPicker::currentRecord() const
{
    const QString typed = currentText().trimmed();
    int row = m_entries.indexOf(typed);
    if (row < 0 && !typed.isEmpty()) {
        const QString prefix = typed + QLatin1Char(' ');
        for (int i = 0; i < m_entries.size(); ++i) {
            if (!m_entries.at(i).startsWith(prefix))
                continue;
            if (row >= 0)
                return nullptr; // the code is ambiguous
            row = i;
        }
    }
    if (row < 0 || size_t(row) >= m_records.size())
        return nullptr;
    return m_records[size_t(row)];
}

bool InstrumentPicker::selectByPrefix(const QString &prefix)
{
    const int row = findText(prefix, Qt::MatchStartsWith);
    if (row < 0)
        return false;
    setCurrentIndex(row);
    return true;
}
