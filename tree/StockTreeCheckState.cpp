// Check states: keeping a subtree consistent, check/uncheck all, check by key.
//
// The rules are those of the change handler: a checked or unchecked node
// spreads its state through its subtree, and a parent that differs from a
// changed child takes the child's state if all its children have it and
// becomes partially checked otherwise, level by level up. CheckStateEngine
// applies them with per-parent counts, and every operation here runs as one
// batch: the model's signals are held and the view hears of each run of
// changed rows once, at the end.
#include "CStockTreeWidget.h"

#include "CheckKeys.h"
#include "CheckStateEngine.h"
#include "TreeNodes.h"

#include <QtGui/QStandardItemModel>

namespace TC {

namespace {

// Pre-order walk of the check by key; see CStockTreeWidget::recursiveCheck.
void checkByKeys(CSuppleDialogTreeItem *item, CheckKeys &keys, CheckStateEngine *engine)
{
    if (!item)
        return;
    const QString text = item->text();
    if (!keys.contains(text)) {
        const QList<CSuppleDialogTreeItem *> &children = item->children();
        for (int i = 0; i < children.size(); ++i)
            checkByKeys(children.at(i), keys, engine);
        return;
    }
    // A node named by a key is checked, not searched below: its subtree
    // follows it. A node whose text only matches keys meant for another
    // market is neither.
    if (!keys.take(text, item->parent()))
        return;
    if (engine)
        engine->setState(item, Qt::Checked);
    else
        item->setCheckState(Qt::Checked);
}

// The change handler's rules followed step by step, for an item that the
// engine does not serve (not in the widget's model).
void followRules(CSuppleDialogTreeItem *item)
{
    const Qt::CheckState state = item->checkState();
    if (state != Qt::PartiallyChecked) {
        const QList<CSuppleDialogTreeItem *> &children = item->children();
        for (int i = 0; i < children.size(); ++i)
            children.at(i)->setCheckState(state);
    }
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

} // namespace

void CStockTreeWidget::slotItemChanged(QStandardItem *changed)
{
    // Only tree nodes take part; an item of another kind put into the model
    // by someone else is left alone.
    // The model repeats the engine's announcement of a run of changed rows
    // item by item; those changes were handled when they were made.
    CheckStateEngine *announcing = CheckStateEngine::announcing();
    if (announcing && announcing->takeAnnounced(changed))
        return;
    CSuppleDialogTreeItem *item = TreeNodes::asNode(changed);
    if (!item)
        return;
    CheckStateEngine *engine = CheckStateEngine::of(m_model);
    if (!engine || item->model() != m_model) {
        followRules(item);
        return;
    }
    CheckStateEngine::Batch batch(engine);
    engine->itemChanged(item);
}

void CStockTreeWidget::checkAll()
{
    CheckStateEngine::Batch batch(CheckStateEngine::of(m_model));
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
    CheckStateEngine::Batch batch(CheckStateEngine::of(m_model));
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
    CheckKeys index(keys, m_marketNames);
    {
        CheckStateEngine *engine = CheckStateEngine::of(m_model);
        CheckStateEngine::Batch batch(engine);
        const int rows = m_model->rowCount();
        const int columns = m_model->columnCount();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                checkByKeys(TreeNodes::asNode(m_model->item(row, column)), index, engine);
        }
    }
    index.writeBack(keys);
    if (keys.isEmpty())
        return;

    // Keys that named no row become rows of their own, checked before they
    // enter the model so that no change is reported for them; they go in
    // together, as one insertion.
    QList<QStandardItem *> rows;
    rows.reserve(keys.size());
    for (const QString &key : qAsConst(keys)) {
        const int space = key.indexOf(QLatin1Char(' '));
        auto *item = new CSuppleDialogTreeItem(key);
        item->setCheckable(true);
        item->setCheckState(Qt::Checked);
        item->setFlags(TreeNodes::kNodeFlags);
        rows.append(item);
        m_addedItems.insert(space < 0 ? key : key.left(space), item);
    }
    m_model->invisibleRootItem()->appendRows(rows);
}

void CStockTreeWidget::recursiveCheck(CSuppleDialogTreeItem *item, QVector<QString> &keys)
{
    if (!item)
        return;
    CheckKeys index(keys, m_marketNames);
    {
        CheckStateEngine *engine = CheckStateEngine::of(item);
        CheckStateEngine::Batch batch(engine);
        checkByKeys(item, index, engine);
    }
    index.writeBack(keys);
}

} // namespace TC
