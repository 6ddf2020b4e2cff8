// Check states: keeping a subtree consistent, check/uncheck all, check by key.
#include "CStockTreeWidget.h"

#include "TreeNodes.h"

#include <QtGui/QStandardItemModel>

namespace TC {

void CStockTreeWidget::slotItemChanged(QStandardItem *changed)
{
    // Only tree nodes take part; an item of another kind put into the model
    // by someone else is left alone.
    CSuppleDialogTreeItem *item = TreeNodes::asNode(changed);
    if (!item)
        return;
    const Qt::CheckState state = item->checkState();

    // Downward: the whole subtree follows a checked or unchecked node. Each
    // child that changes comes back here, nested, before the next one is set.
    if (state != Qt::PartiallyChecked) {
        const QList<CSuppleDialogTreeItem *> &children = item->children();
        for (int i = 0; i < children.size(); ++i)
            children.at(i)->setCheckState(state);
    }

    // Upward: the parent is checked or unchecked when all its children agree,
    // partially checked otherwise. A change of the parent recurses upward.
    CSuppleDialogTreeItem *parent = TreeNodes::asNode(item->parent());
    if (!parent || parent->checkState() == state)
        return;
    Qt::CheckState parentState = state;
    const QList<CSuppleDialogTreeItem *> &siblings = parent->children();
    for (int i = 0; i < siblings.size(); ++i) {
        if (siblings.at(i)->checkState() != state) {
            parentState = Qt::PartiallyChecked;
            break;
        }
    }
    parent->setCheckState(parentState);
}

void CStockTreeWidget::checkAll()
{
    for (CSuppleDialogTreeItem *market : qAsConst(m_marketItems))
        market->checkedAll();
    for (CSuppleDialogTreeItem *item : qAsConst(m_addedItems))
        item->checkedAll();
    for (CSuppleDialogTreeItem *item : qAsConst(m_addedData))
        item->checkedAll();
    if (m_hasHistoryContracts && m_historyRoot)
        m_historyRoot->checkedAll();
}

void CStockTreeWidget::unCheckAll()
{
    for (CSuppleDialogTreeItem *market : qAsConst(m_marketItems))
        market->unCheckedAll();
    for (CSuppleDialogTreeItem *item : qAsConst(m_addedItems))
        item->unCheckedAll();
    for (CSuppleDialogTreeItem *item : qAsConst(m_addedData))
        item->unCheckedAll();
    if (m_hasHistoryContracts && m_historyRoot)
        m_historyRoot->unCheckedAll();
}

void CStockTreeWidget::setItemChecked(QVector<QString> &keys)
{
    if (!m_model)
        return;
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            recursiveCheck(TreeNodes::asNode(m_model->item(row, column)), keys);
    }
    if (keys.isEmpty())
        return;

    // Keys that named no row become rows of their own, checked before they
    // enter the model so that no change is reported for them.
    for (const QString &key : qAsConst(keys)) {
        const QString mapKey = key.section(QLatin1Char(' '), 0, 0);
        auto *item = new CSuppleDialogTreeItem(key);
        item->setCheckable(true);
        item->setCheckState(Qt::Checked);
        item->setFlags(TreeNodes::kNodeFlags);
        m_model->appendRow(item);
        m_addedItems.insert(mapKey, item);
    }
}

void CStockTreeWidget::recursiveCheck(CSuppleDialogTreeItem *item, QVector<QString> &keys)
{
    if (!item)
        return;
    const QString text = item->text();
    if (!keys.contains(text)) {
        const QList<CSuppleDialogTreeItem *> &children = item->children();
        for (int i = 0; i < children.size(); ++i)
            recursiveCheck(children.at(i), keys);
        return;
    }

    const QString sh = QStringLiteral("SH");
    const QString sz = QStringLiteral("SZ");
    QString market;  // display name of the qualifier just before the current key
    for (int i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        if (key == sh || key == sz) {
            // A look-up only: an unnamed market must not gain an empty name.
            market = m_marketNames.value(key);
            continue;
        }
        if (key == text) {
            if (!market.isEmpty()) {
                const QStandardItem *parent = item->parent();
                if (parent && parent->text() == market) {
                    keys.remove(i);
                    keys.remove(i - 1);
                    item->setCheckState(Qt::Checked);
                    return;
                }
            } else {
                keys.remove(i);
                item->setCheckState(Qt::Checked);
                return;
            }
        }
        market.clear();
    }
}

} // namespace TC
