#include "InstrumentPicker.h"

#include <CInstrumentDetail.h>
#include <StockListQuery.h>
#include <StringConvert.h>

#include <QtCore/QStringListModel>
#include <QtWidgets/QCompleter>

InstrumentPicker::InstrumentPicker(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    reloadFromHost();
}

void InstrumentPicker::reloadFromHost()
{
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    m_records.clear();
    QStringList entries;
    for (const auto &market : lists) {
        for (const auto &record : market.second) {
            if (!record)
                continue;
            m_records.push_back(record);
            entries << QStringLiteral("%1 %2 · %3")
                           .arg(sToQs(record->instrumentCode), sToQs(record->instrumentName),
                                sToQs(record->marketCode));
        }
    }
    // One model for all entries: adding them one by one is slow on large data
    // sets. The combo box deletes the model it replaces, since it is its child.
    setModel(new QStringListModel(entries, this));
}

std::shared_ptr<CInstrumentDetail> InstrumentPicker::currentRecord() const
{
    const QString typed = currentText().trimmed();
    int row = findText(typed, Qt::MatchExactly);
    if (row < 0 && !typed.isEmpty()) {
        const QModelIndexList byCode = model()->match(model()->index(0, 0), Qt::DisplayRole,
                                                      typed + QLatin1Char(' '), 2, Qt::MatchStartsWith);
        if (byCode.size() == 1)
            row = byCode.first().row();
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
