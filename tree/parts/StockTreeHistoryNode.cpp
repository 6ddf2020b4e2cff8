// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeHistoryNode.h"

#include "CSuppleDialogTreeItem.h"
#include "HistoryContractCodes.h"
#include "model/StockTreeModel.h"
#include "nodes/StockTreeTexts.h"
#include "nodes/TreeNodes.h"

#include <Configuration.h>
#include <RPCHistoryDataParamD.h>
#include <StringConvert.h>

#include <memory>

namespace TC {

StockTreeHistoryNode::~StockTreeHistoryNode()
{
    discard();
}

void StockTreeHistoryNode::discard()
{
    // A node in a model dies with it, any other is ours.
    if (m_root && !m_root->model())
        delete m_root;
    m_root = nullptr;
}

void StockTreeHistoryNode::show(StockTreeModel *model, bool showInstruments)
{
    m_requested = true;

    // One node at a time: a node that the model shows is rebuilt in its own
    // row, so the request and the bulk checks always follow the node the user
    // sees. A node from an earlier call that never reached a model is not
    // shown anywhere and nothing else will free it.
    const int shownRow = model && m_root && m_root->model() == model ? m_root->row() : -1;
    if (shownRow < 0)
        discard();
    // Made before it reaches a model when there is none yet: such a node is
    // never shown, and the next build makes it again.
    const auto node = [model](NodeKind kind, const QString &text) {
        return model ? model->createNode(kind, text) : TreeNodes::create(text);
    };
    m_root = model ? model->createFixedTextNode(NodeKind::ExpiredContracts, StockTreeTexts::kHistoryRoot)
                   : TreeNodes::create(QString::fromUtf8(StockTreeTexts::kHistoryRoot));

    const auto reader = std::make_unique<Configuration>(StockTreeTexts::kHistoryContractsFile, true);
    reader->load(std::string());
    const std::vector<std::string> sections = reader->getSections();
    for (const std::string &name : sections) {
        if (!showInstruments)
            continue;
        CSuppleDialogTreeItem *section = node(NodeKind::Section, sToQs(name).toUpper());
        const QStringList codes =
            HistoryContracts::contractCodes(sToQs(reader->read(name, StockTreeTexts::kStockListKey)));
        for (const QString &code : codes)
            TreeNodes::appendUnder(section, TreeNodes::create(code));
        TreeNodes::appendUnder(m_root, section);
    }

    if (shownRow >= 0) {
        model->removeRow(shownRow);
        model->insertRow(shownRow, m_root);
    } else if (model) {
        model->appendRow(m_root);
    }
}

bool StockTreeHistoryNode::anyContractChecked(bool showInstruments) const
{
    if (!m_requested || !m_root)
        return false;
    if (!showInstruments)
        return m_root->checkState() == Qt::Checked;
    for (int s = 0; s < m_root->rowCount(); ++s) {
        const QStandardItem *section = m_root->child(s);
        for (int c = 0; c < section->rowCount(); ++c) {
            if (section->child(c)->checkState() == Qt::Checked)
                return true;
        }
    }
    return false;
}

void StockTreeHistoryNode::fillParam(RPCHistoryDataParamD &param) const
{
    if (!m_requested || !m_root)
        return;
    for (int s = 0; s < m_root->rowCount(); ++s) {
        const QStandardItem *section = m_root->child(s);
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
