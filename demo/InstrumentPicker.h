#ifndef TCDEMO_INSTRUMENTPICKER_H
#define TCDEMO_INSTRUMENTPICKER_H

#include <QtWidgets/QComboBox>

#include <memory>
#include <vector>

struct CInstrumentDetail;

/**
 * A searchable list of every instrument of the host's lists ("600000 浦发银行
 * · SH"); typing filters it by any part of the entry.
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

private:
    std::vector<std::shared_ptr<CInstrumentDetail>> m_records;
};

#endif // TCDEMO_INSTRUMENTPICKER_H
