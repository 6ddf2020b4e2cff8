// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeCustomMarkets.h"

#include "CSuppleDialogTreeItem.h"
#include "StockTreeMarkets.h"
#include "model/StockTreeModel.h"
#include "nodes/StockTreeTexts.h"

namespace TC {

void StockTreeCustomMarkets::fill(StockTreeModel &model, StockTreeMarkets &markets, const QStringList &codes)
{
    for (const QString &code : codes) {
        QString text = code;
        // The fixed name that ends the text, if any: shown translated.
        const char *fixedName = nullptr;
        // A look-up only, under the code exactly as given: an unnamed code
        // must not gain an empty name for later builds.
        if (const QString *name = markets.findName(code))
            text += QLatin1Char(' ') + *name;
        else if (code == StockTreeTexts::kInterbank)
            fixedName = StockTreeTexts::kInterbankName;
        if (code == StockTreeTexts::kWind)
            fixedName = StockTreeTexts::kWindName;

        CSuppleDialogTreeItem *node = fixedName ? model.createFixedTextNode(NodeKind::CustomMarket, fixedName, text)
                                                : model.createNode(NodeKind::CustomMarket, text);
        markets.insert(code, node);
        model.appendRow(node);
    }
}

} // namespace TC
