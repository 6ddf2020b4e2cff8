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
 */
class PickedInstruments : public QObject
{
    Q_OBJECT

public:
    PickedInstruments(TC::CStockTreeWidget *tree, CDragableList *list, QObject *parent = nullptr);

    /** The picked instruments' texts ("600000 浦发银行"), in the list's order. */
    QStringList texts() const;
    int count() const { return m_keys.size(); }

public slots:
    /** Reads the whole tree again (soon); for changes the model does not announce per row. */
    void rescanSoon();

signals:
    /** The picked instruments changed: added, removed or moved. */
    void changed(int count);

private:
    void watchModel();
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void rescan();
    void add(QStandardItem *item);
    void remove(const QSet<QStandardItem *> &items);
    void fillList(const QList<QStandardItem *> &items);
    void onMoved(int from, int to);
    static QString keyOf(const QStandardItem *item);

    TC::CStockTreeWidget *m_tree;
    CDragableList *m_list;
    QPointer<QStandardItemModel> m_model;
    QStringList m_keys; ///< the list's entries, top to bottom, as keyOf()
    QHash<QStandardItem *, QString> m_picked; ///< the listed rows of the current model, with their keys
    QTimer m_rescanTimer;
};

#endif // TCDEMO_PICKEDINSTRUMENTS_H
