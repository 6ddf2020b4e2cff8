// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The node of expired, delisted and index contracts, and the history request built from it.
#include "CStockTreeWidget.h"

#include "CStockTreeWidgetPrivate.h"
#include "HistoryContractCodes.h"
#include "StockTreeTexts.h"
#include "TreeNodes.h"

#include <Configuration.h>
#include <RPCHistoryDataParamD.h>
#include <StringConvert.h>

#include <QtGui/QStandardItemModel>

#include <memory>

namespace TC {

StockTreeHistoryNode::~StockTreeHistoryNode()
{
    discardHistoryRoot();
}

void StockTreeHistoryNode::discardHistoryRoot()
{
    // A node in a model dies with it, any other is ours.
    if (m_historyRoot && !m_historyRoot->model())
        delete m_historyRoot;
    m_historyRoot = nullptr;
}

void StockTreeHistoryNode::showHistoryContracts(QStandardItemModel *model, bool showInstruments)
{
    m_hasHistoryContracts = true;

    // One node at a time: a node that the model shows is rebuilt in its own
    // row, so the request and the bulk checks always follow the node the user
    // sees. A node from an earlier call that never reached a model is not
    // shown anywhere and nothing else will free it.
    const int shownRow = model && m_historyRoot && m_historyRoot->model() == model ? m_historyRoot->row() : -1;
    if (shownRow < 0)
        discardHistoryRoot();
    m_historyRoot = TreeNodes::create(QString::fromUtf8(StockTreeTexts::kHistoryRoot));

    const auto reader = std::make_unique<Configuration>(StockTreeTexts::kHistoryContractsFile, true);
    reader->load(std::string());
    const std::vector<std::string> sections = reader->getSections();
    for (const std::string &name : sections) {
        if (!showInstruments)
            continue;
        CSuppleDialogTreeItem *section = TreeNodes::create(sToQs(name).toUpper());
        const QStringList codes =
            HistoryContracts::contractCodes(sToQs(reader->read(name, StockTreeTexts::kStockListKey)));
        for (const QString &code : codes)
            TreeNodes::appendUnder(section, TreeNodes::create(code));
        TreeNodes::appendUnder(m_historyRoot, section);
    }

    if (shownRow >= 0) {
        model->removeRow(shownRow);
        model->insertRow(shownRow, m_historyRoot);
    } else if (model) {
        model->appendRow(m_historyRoot);
    }
}

bool StockTreeHistoryNode::anyContractChecked(bool showInstruments) const
{
    if (!m_hasHistoryContracts || !m_historyRoot)
        return false;
    if (!showInstruments)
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

void StockTreeHistoryNode::fillParam(RPCHistoryDataParamD &param) const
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

void CStockTreeWidget::addItemFutContracts()
{
    d->showHistoryContracts(d->m_model, d->m_showInstruments);
}

bool CStockTreeWidget::reqHistoryFutContracts()
{
    return d->anyContractChecked(d->m_showInstruments);
}

void CStockTreeWidget::fillHistroyFutContractsParam(RPCHistoryDataParamD &param)
{
    d->fillParam(param);
}

} // namespace TC
