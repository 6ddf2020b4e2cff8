// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_PICKEDINSTRUMENTS_H
#define TCDEMO_PICKEDINSTRUMENTS_H

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

class CDragableList;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;

namespace TC {
class CStockTreeWidget;
}

/**
 * Keeps a drag list showing the instruments checked in a tree, in the order
 * the user arranges them: an instrument checked later goes to the end, an
 * unchecked one leaves the list, and entries the user drags elsewhere keep
 * their place. Works from the tree's model notifications as a host sees
 * them; a rebuilt tree keeps the order of the instruments still checked.
 *
 * Delete (or Backspace) on the list unchecks the current entry's instrument
 * in the tree, which takes it off the list; the list's context menu removes
 * the entry so, or moves it to the top or the bottom.
 */
class PickedInstruments : public QObject
{
    Q_OBJECT

public:
    PickedInstruments(TC::CStockTreeWidget *tree, CDragableList *list, QObject *parent = nullptr);

    /** The picked instruments' texts ("600000 浦发银行"), in the list's order. */
    QStringList texts() const;
    int count() const { return m_keys.size(); }

    /** Unchecks the instrument of the entry at @p row in the tree; false for an invalid row. */
    bool removeEntry(int row);
    /** Moves the entry at @p row to @p to (0: the top, count() - 1: the bottom). */
    void moveEntry(int row, int to);

public slots:
    /** Reads the whole tree again (soon); for changes the model does not announce per row. */
    void rescanSoon();

signals:
    /** The picked instruments changed: added, removed or moved. */
    void changed(int count);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showContextMenu(int row, const QPoint &globalPos);
    void watchModel();
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void rescan();
    void add(QStandardItem *item);
    void remove(const QSet<QStandardItem *> &items);
    void fillList(const QList<QStandardItem *> &items);
    void onMoved(int from, int to);
    QString keyOf(const QStandardItem *item) const;

    TC::CStockTreeWidget *m_tree;
    CDragableList *m_list;
    QPointer<QStandardItemModel> m_model;
    QStringList m_keys; ///< the list's entries, top to bottom, as keyOf()
    QHash<QStandardItem *, QString> m_picked; ///< the listed rows of the current model, with their keys
    QTimer m_rescanTimer;
};

#endif // TCDEMO_PICKEDINSTRUMENTS_H
