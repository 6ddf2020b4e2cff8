// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Replacing the tree by a flat list of markets chosen by the host.
#include "CStockTreeWidget.h"

#include "CStockTreeWidgetPrivate.h"
#include "StockTreeTexts.h"
#include "TreeNodes.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

namespace TC {

void CStockTreeWidget::setCustomMarkets(const QStringList &markets)
{
    if (!d->m_model)
        createModel();
    d->emptyModel();

    for (const QString &code : markets) {
        QString text = code;
        // A look-up only, under the code exactly as given: an unnamed code
        // must not gain an empty name for later builds.
        const auto name = d->m_marketNames.constFind(code);
        if (name != d->m_marketNames.constEnd())
            text += QLatin1Char(' ') + name.value();
        else if (code == StockTreeTexts::kInterbank)
            text += QLatin1Char(' ') + QString::fromUtf8(StockTreeTexts::kInterbankName);
        if (code == StockTreeTexts::kWind)
            text += QLatin1Char(' ') + QString::fromUtf8(StockTreeTexts::kWindName);

        CSuppleDialogTreeItem *node = TreeNodes::create(text);
        d->insertMarket(code, node);
        d->m_model->appendRow(node);
    }
    showModel();
}

} // namespace TC
