// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "PickedInstruments.h"

#include <CDragableList.h>
#include <CStockTreeWidget.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeView>

#include <vector>

namespace {

// Mirrors the checked leaves of a tree's model in a flat list that the user can reorder. Check
// changes are applied at once by onDataChanged(), while structural changes start a timer for
// rescan(), which reads the whole model. m_keys holds one key per list row in the same order, and
// m_picked maps each listed item to its key, so a change to the list must reach both. Removal by
// the user takes the other direction: it unchecks the item and lets the model's signal update the
// list.
bool isPickedLeaf(const QStandardItem *item)
{
    return item && !item->hasChildren() && item->isCheckable() && item->checkState() == Qt::Checked;
}

} // namespace

PickedInstruments::PickedInstruments(TC::CStockTreeWidget *tree, CDragableList *list, QObject *parent)
    : QObject(parent)
    , m_tree(tree)
    , m_list(list)
{
    // One build of the tree can send many row signals; each restarts the timer, so they end in a
    // single rescan.
    m_rescanTimer.setSingleShot(true);
    m_rescanTimer.setInterval(0);
    connect(&m_rescanTimer, &QTimer::timeout, this, &PickedInstruments::rescan);
    connect(tree, &TC::CStockTreeWidget::sigCreateTreeFinsh, this, &PickedInstruments::rescanSoon);
    connect(list, &CDragableList::sigItemMoved, this, &PickedInstruments::onMoved);
    list->installEventFilter(this);
    // The tree may have been built before the connections above existed, so its present state is
    // read here; this also attaches to the model if there is one.
    rescan();
}

QStringList PickedInstruments::texts() const
{
    return m_list->items();
}

void PickedInstruments::rescanSoon()
{
    m_rescanTimer.start();
}

QString PickedInstruments::keyOf(const QStandardItem *item) const
{
    // The host's key of an instrument stays the same in any language.
    const QString key = m_tree->instrumentKey(item);
    if (!key.isEmpty())
        return key;
    // Else the path of texts, which tells apart equal texts under different
    // markets (000001 is an SH index and an SZ stock).
    QString path = item->text();
    // Each ancestor's text goes in front, up to the top level, where parent() is null: a leaf "A"
    // under "SH" gives "SH/A".
    for (const QStandardItem *p = item->parent(); p; p = p->parent())
        path = p->text() + QLatin1Char('/') + path;
    return path;
}

bool PickedInstruments::removeEntry(int row)
{
    if (row < 0 || row >= m_keys.size())
        return false;
    const QString key = m_keys.at(row);
    for (auto it = m_picked.constBegin(); it != m_picked.constEnd(); ++it) {
        if (it.value() == key) {
            // As a click on its check box: the tree's rules follow, and the
            // model's change takes the entry off the list.
            it.key()->setCheckState(Qt::Unchecked);
            // Leaving at once matters: the uncheck can reach remove() before setCheckState()
            // returns, which changes m_picked and makes the iterator invalid.
            return true;
        }
    }
    return false;
}

// Only the list is moved here; m_keys follows in onMoved() when the list reports the move.
void PickedInstruments::moveEntry(int row, int to)
{
    m_list->moveItem(row, qBound(0, to, m_list->count() - 1));
}

bool PickedInstruments::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && key->modifiers() == Qt::NoModifier) {
            const int row = m_list->currentRow();
            removeEntry(row);
            // The entry that took the removed one's place is the one to act on next.
            m_list->setCurrentRow(qMin(row, m_list->count() - 1));
            return true;
        }
    }
    if (watched == m_list && event->type() == QEvent::ContextMenu) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        const bool byMouse = menu->reason() == QContextMenuEvent::Mouse;
        // A menu opened from the keyboard has no meaningful pointer position, so it acts on the
        // current row.
        const int row = byMouse ? m_list->rowAt(menu->pos().y()) : m_list->currentRow();
        showContextMenu(row, menu->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PickedInstruments::showContextMenu(int row, const QPoint &globalPos)
{
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
    const bool onEntry = row >= 0 && row < m_list->count();
    auto *menu = new QMenu(m_list);
    menu->setObjectName(QStringLiteral("pickedListMenu"));
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [menu](const QString &text, const char *name, bool enabled) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        return action;
    };
    QAction *remove = add(tr("移除"), "pickedRemoveAction", onEntry);
    remove->setShortcut(QKeySequence(Qt::Key_Delete));
    connect(remove, &QAction::triggered, this, [this, row] { removeEntry(row); });
    connect(add(tr("移到最前"), "pickedMoveTopAction", onEntry && row > 0), &QAction::triggered, this,
            [this, row] { moveEntry(row, 0); });
    connect(add(tr("移到最后"), "pickedMoveBottomAction", onEntry && row < m_list->count() - 1), &QAction::triggered,
            this, [this, row] { moveEntry(row, m_list->count() - 1); });
    // The key is shown; the list's filter handles it.
    remove->setShortcutContext(Qt::WidgetShortcut);
    menu->popup(globalPos);
}

void PickedInstruments::watchModel()
{
    // The tree makes its model on its first build with instruments and keeps it.
    QStandardItemModel *model = m_tree->model();
    // rescan() calls this each time; leaving early for a known model keeps its signals from being
    // connected twice.
    if (!model || model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    connect(model, &QAbstractItemModel::dataChanged, this, &PickedInstruments::onDataChanged);
    // These signals can mean that items were created, destroyed or moved, so the whole model is
    // read again instead of patching single rows.
    connect(model, &QAbstractItemModel::rowsInserted, this, &PickedInstruments::rescanSoon);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &PickedInstruments::rescanSoon);
    connect(model, &QAbstractItemModel::modelReset, this, &PickedInstruments::rescanSoon);
    connect(model, &QAbstractItemModel::layoutChanged, this, &PickedInstruments::rescanSoon);
}

void PickedInstruments::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (m_rescanTimer.isActive() || !m_model)
        return; // a full read is due anyway
    QSet<QStandardItem *> gone;
    const QModelIndex parent = topLeft.parent();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        QStandardItem *item = m_model->itemFromIndex(m_model->index(row, 0, parent));
        if (!item || item->hasChildren())
            continue;
        const bool listed = m_picked.contains(item);
        if (isPickedLeaf(item) && !listed)
            add(item);
        else if (!isPickedLeaf(item) && listed)
            gone.insert(item);
    }
    // Unchecked items are collected first, so that a whole range costs one update of the list and
    // one changed() signal.
    if (!gone.isEmpty())
        remove(gone);
}

void PickedInstruments::add(QStandardItem *item)
{
    const QString key = keyOf(item);
    m_keys << key;
    m_picked.insert(item, key);
    m_list->addItem(item->text());
    emit changed(count());
}

void PickedInstruments::remove(const QSet<QStandardItem *> &items)
{
    QSet<QString> keys;
    for (QStandardItem *item : items)
        keys.insert(m_picked.take(item));
    // Few entries go one by one; many (a market unchecked) in one refill.
    if (keys.size() <= 16) {
        // Going backwards keeps the rows still to be visited in place: with rows 2 and 4 to
        // remove, 4 goes first and 2 is still row 2.
        for (int row = m_keys.size() - 1; row >= 0; --row) {
            if (keys.contains(m_keys.at(row))) {
                m_keys.removeAt(row);
                m_list->removeItem(row);
            }
        }
    } else {
        QStringList kept;
        QStringList texts;
        for (int row = 0; row < m_keys.size(); ++row) {
            if (!keys.contains(m_keys.at(row))) {
                kept << m_keys.at(row);
                // The kept texts must be read before clear(), since they are stored nowhere else
                // here.
                texts << m_list->item(row);
            }
        }
        m_keys = kept;
        m_list->clear();
        for (const QString &text : texts)
            m_list->addItem(text);
    }
    emit changed(count());
}

void PickedInstruments::rescan()
{
    // A direct call does the work of a pending one, so the timer need not fire as well.
    m_rescanTimer.stop();
    watchModel();
    QHash<QString, QStandardItem *> checked;
    QList<QStandardItem *> inRowOrder;
    if (m_model) {
        std::vector<QStandardItem *> stack{m_model->invisibleRootItem()};
        while (!stack.empty()) {
            QStandardItem *item = stack.back();
            stack.pop_back();
            // Children are pushed last to first, so the stack hands them out first to last and the
            // leaves arrive in the tree's row order.
            for (int row = item->rowCount() - 1; row >= 0; --row) {
                if (QStandardItem *child = item->child(row))
                    stack.push_back(child);
            }
            if (isPickedLeaf(item)) {
                checked.insert(keyOf(item), item);
                inRowOrder << item;
            }
        }
    }
    // Entries already listed keep their order; newly checked ones follow in row order.
    QList<QStandardItem *> order;
    for (const QString &key : qAsConst(m_keys)) {
        // take() also removes the key, which leaves only newly checked items for the second loop,
        // and gives null for a key no longer checked. With B, A listed and A, B, C checked, the
        // order becomes B, A, C.
        if (QStandardItem *item = checked.take(key))
            order << item;
    }
    for (QStandardItem *item : qAsConst(inRowOrder)) {
        if (checked.contains(keyOf(item)))
            order << item;
    }
    fillList(order);
}

void PickedInstruments::fillList(const QList<QStandardItem *> &items)
{
    QStringList keys;
    QStringList texts;
    // The map is rebuilt even if the list turns out unchanged, because a rebuilt tree can have new
    // item objects under the same keys.
    m_picked.clear();
    for (QStandardItem *item : items) {
        keys << keyOf(item);
        texts << item->text();
        m_picked.insert(item, keys.last());
    }
    // Texts are compared as well as keys, since a text can change under a key that stays the same.
    // If both match, the list is left untouched and changed() is not sent.
    if (keys == m_keys && texts == m_list->items())
        return;
    m_keys = keys;
    m_list->clear();
    for (const QString &text : qAsConst(texts))
        m_list->addItem(text);
    emit changed(count());
}

void PickedInstruments::onMoved(int from, int to)
{
    if (from < 0 || from >= m_keys.size() || to < 0 || to >= m_keys.size())
        return;
    // The same move on the keys keeps them level with the rows: A, B, C moved from 0 to 2 becomes
    // B, C, A. m_picked holds no order and needs no change.
    m_keys.move(from, to);
    // The count is the same as before; the signal tells receivers that the order is new.
    emit changed(count());
}
