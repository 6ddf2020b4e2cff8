// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_STOCKTREETRANSLATIONS_H
#define TC_STOCKTREETRANSLATIONS_H

// The instrument tree's fixed texts as the catalogs know them. The tree keeps
// its Chinese texts as keys (setItemChecked takes them) and shows
// translate(kStockTreeContext, text) of them; lupdate reads the list below,
// so every catalog carries their translations.

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace TC {
namespace StockTreeTranslations {

/** The context of the tree's fixed texts in the catalogs. */
constexpr char kStockTreeContext[] = "TC::StockTree";

/** The shown text of the tree's fixed text @p sourceText (UTF-8). */
inline QString translated(const char *sourceText)
{
    return QCoreApplication::translate(kStockTreeContext, sourceText);
}

/** The texts of tree/StockTreeTexts.h, marked for lupdate. */
constexpr const char *kFixedTexts[] = {
    QT_TRANSLATE_NOOP("TC::StockTree", "过期/退市/申万指数合约"),
    QT_TRANSLATE_NOOP("TC::StockTree", "股票"),
    QT_TRANSLATE_NOOP("TC::StockTree", "过期股票"),
    QT_TRANSLATE_NOOP("TC::StockTree", "基金，债券，回购，权证，ETF"),
    QT_TRANSLATE_NOOP("TC::StockTree", "指数"),
    QT_TRANSLATE_NOOP("TC::StockTree", "银行间"),
    QT_TRANSLATE_NOOP("TC::StockTree", "WIND指数"),
};

/** The tree widget's accessible name, as CStockTreeWidget's tr() will look it up. */
constexpr const char *kTreeAccessibleName = QT_TRANSLATE_NOOP("TC::CStockTreeWidget", "品种树");

} // namespace StockTreeTranslations
} // namespace TC

#endif // TC_STOCKTREETRANSLATIONS_H
