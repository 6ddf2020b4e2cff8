// Replacing the tree by a flat list of markets chosen by the host.
#include "CStockTreeWidget.h"

#include "StockTreeModel.h"
#include "TreeNodes.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

namespace TC {

void CStockTreeWidget::setCustomMarkets(const QStringList &markets)
{
    if (!m_model)
        createModel();
    emptyModel();

    const QString interbank = QStringLiteral("IB");
    const QString wind = QStringLiteral("WI");
    for (const QString &code : markets) {
        QString text = code;
        // A look-up only, under the code exactly as given: an unnamed code
        // must not gain an empty name for later builds.
        const auto name = m_marketNames.constFind(code);
        if (name != m_marketNames.constEnd())
            text += QLatin1Char(' ') + name.value();
        else if (code == interbank)
            text += QLatin1Char(' ') + QString::fromUtf8("银行间");
        if (code == wind)
            text += QLatin1Char(' ') + QString::fromUtf8("WIND指数");

        CSuppleDialogTreeItem *node = TreeNodes::create(text);
        m_marketItems.insert(code, node);
        static_cast<StockTreeModel *>(m_model)->appendTopLevel(node);
    }
    m_treeView->setModel(m_model);
}

} // namespace TC
