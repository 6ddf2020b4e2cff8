#ifndef TC_STOCKTREEMARKETS_H
#define TC_STOCKTREEMARKETS_H

#include <QtCore/QMap>
#include <QtCore/QString>

namespace TC {

class CSuppleDialogTreeItem;

/**
 * The market nodes of the tree and the names they are shown with: what the
 * build from the host's lists (StockTreeBuild.cpp) and the custom markets
 * (StockTreeCustomMarkets.cpp) make. Part of the widget's private state.
 */
class StockTreeMarkets
{
public:
    /** Reads the host's market-name table; later changes of it are not seen. */
    StockTreeMarkets();

    /** The display name of market @p code, or an empty string; a look-up only. */
    QString marketName(const QString &code) const { return m_marketNames.value(code); }

    /** Market key (or custom market code) to its top-level node. */
    QMap<QString, CSuppleDialogTreeItem *> m_marketItems;
    /** Market key to display name, copied from the host once. */
    QMap<QString, QString> m_marketNames;
};

} // namespace TC

#endif // TC_STOCKTREEMARKETS_H
