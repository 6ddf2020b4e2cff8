// The node of expired, delisted and index contracts, and the history request built from it.
#include "CStockTreeWidget.h"

#include "HistoryContractCodes.h"
#include "StockTreeModel.h"
#include "TreeNodes.h"

#include <Configuration.h>
#include <RPCHistoryDataParamD.h>
#include <StringConvert.h>

#include <QtGui/QStandardItemModel>

#include <memory>

namespace TC {

namespace {

const char kHistoryContractsFile[] = "../config/HistoryContracts.ini";
const char kStockListKey[] = "stocklist";

} // namespace

void CStockTreeWidget::addItemFutContracts()
{
    m_hasHistoryContracts = true;

    // A node from an earlier call that never reached a model is not shown
    // anywhere and nothing else will free it.
    discardHistoryRoot();
    m_historyRoot = TreeNodes::create(QString::fromUtf8("过期/退市/申万指数合约"));

    const auto reader = std::make_unique<Configuration>(kHistoryContractsFile, true);
    reader->load(std::string());
    const std::vector<std::string> sections = reader->getSections();
    for (const std::string &name : sections) {
        if (!m_showInstruments)
            continue;
        CSuppleDialogTreeItem *section = TreeNodes::create(sToQs(name).toUpper());
        const QStringList codes = HistoryContracts::contractCodes(sToQs(reader->read(name, kStockListKey)));
        for (const QString &code : codes)
            TreeNodes::appendUnder(section, TreeNodes::create(code));
        TreeNodes::appendUnder(m_historyRoot, section);
    }

    if (m_model)
        static_cast<StockTreeModel *>(m_model)->appendTopLevel(m_historyRoot);
}

bool CStockTreeWidget::reqHistoryFutContracts()
{
    if (!m_hasHistoryContracts || !m_historyRoot)
        return false;
    if (!m_showInstruments)
        return m_historyRoot->checkState() == Qt::Checked;
    for (int s = 0; s < m_historyRoot->rowCount(); ++s) {
        const QStandardItem *section = m_historyRoot->child(s);
        for (int c = 0; c < section->rowCount(); ++c) {
            if (section->child(c)->checkState() == Qt::Checked)
                return true;
        }
    }
    return false;
}

void CStockTreeWidget::fillHistroyFutContractsParam(RPCHistoryDataParamD &param)
{
    if (!m_hasHistoryContracts || !m_historyRoot)
        return;
    for (int s = 0; s < m_historyRoot->rowCount(); ++s) {
        const QStandardItem *section = m_historyRoot->child(s);
        std::vector<std::string> codes;
        for (int c = 0; c < section->rowCount(); ++c) {
            const QStandardItem *contract = section->child(c);
            if (contract->checkState() == Qt::Checked)
                codes.push_back(contract->text().toUtf8().toStdString());
        }
        if (codes.empty())
            continue;
        param.markets.push_back(section->text().toUpper().toUtf8().toStdString());
        param.stockLists.push_back(std::move(codes));
    }
}

} // namespace TC
