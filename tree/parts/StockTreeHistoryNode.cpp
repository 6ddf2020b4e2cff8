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

#include <algorithm>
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
    int row = -1;
    if (model && m_root && m_root->model() == model) {
        row = m_root->row();
        const unsigned resets = model->resetCount();
        m_root = nullptr;
        model->removeTopLevelRow(row);
        // A receiver of the removal may have rebuilt, emptied or replaced the
        // tree meanwhile, which then holds the node it made, or none.
        if (m_root || model->resetCount() != resets)
            return;
        row = std::min(row, model->rowCount());
    } else {
        discard();
    }
    m_root = make(model, showInstruments);
    if (row >= 0)
        model->insertRow(row, m_root);
    else if (model)
        model->appendRow(m_root);
}

CSuppleDialogTreeItem *StockTreeHistoryNode::make(StockTreeModel *model, bool showInstruments)
{
    // Made before it reaches a model when there is none yet: such a node is
    // never shown, and the next build makes it again.
    const auto node = [model](NodeKind kind, const QString &text) {
        return model ? model->createNode(kind, text) : TreeNodes::create(text);
    };
    CSuppleDialogTreeItem *root = model
        ? model->createFixedTextNode(NodeKind::ExpiredContracts, StockTreeTexts::kHistoryRoot)
        : TreeNodes::create(QString::fromUtf8(StockTreeTexts::kHistoryRoot));

    const auto reader = std::make_unique<Configuration>(StockTreeTexts::kHistoryContractsFile, true);
    reader->load(std::string());
    const std::vector<std::string> sections = reader->getSections();
    // Sections and contracts in the file's order, until the node is full;
    // the rest of the file is not looked at.
    int rowsLeft = showInstruments ? kMaximumRows : 0;
    for (const std::string &name : sections) {
        if (rowsLeft == 0)
            break;
        CSuppleDialogTreeItem *section = node(NodeKind::Section, sToQs(name).toUpper());
        --rowsLeft;
        const QStringList codes =
            HistoryContracts::contractCodes(reader->read(name, StockTreeTexts::kStockListKey), rowsLeft);
        rowsLeft -= codes.size();
        // The contracts in one insertion, the child list in the same order.
        QList<QStandardItem *> rows;
        rows.reserve(codes.size());
        for (const QString &code : codes)
            rows.append(TreeNodes::create(code));
        section->appendRows(rows);
        for (QStandardItem *contract : qAsConst(rows))
            section->appendChild(static_cast<CSuppleDialogTreeItem *>(contract));
        TreeNodes::appendUnder(root, section);
    }
    return root;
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
