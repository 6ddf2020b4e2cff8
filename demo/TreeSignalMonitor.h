// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_TREESIGNALMONITOR_H
#define TCDEMO_TREESIGNALMONITOR_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

class QAbstractItemModel;

namespace TC {
class CStockTreeWidget;
}

/**
 * Watches an instrument tree the way a host does: counts its two signals and
 * reports each as it arrives, and recomputes the checked read-backs whenever
 * the tree's content changes (coalesced, at most once per event-loop turn).
 */
class TreeSignalMonitor : public QObject
{
    Q_OBJECT

public:
    explicit TreeSignalMonitor(TC::CStockTreeWidget *tree, QObject *parent = nullptr);

    int createFinishedCount() const { return m_createFinished; }
    int itemClickedCount() const { return m_itemClicked; }

    /** The status line: signal counts, the latest signal, the read-backs. */
    QString statusText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    /** Recompute the read-backs soon; call after changing the tree from code. */
    void refreshSoon();
    /** Recompute the read-backs now. */
    void refreshNow();

signals:
    /** A signal of the tree arrived, as a log line. */
    void signalArrived(const QString &line);
    /** statusText() changed. */
    void statusChanged(const QString &text);

private:
    void onCreateFinished();
    void onItemClicked();
    void watchModel();

    TC::CStockTreeWidget *m_tree;
    QPointer<QAbstractItemModel> m_model;
    QTimer m_refreshTimer;
    int m_createFinished = 0;
    int m_itemClicked = 0;
    QString m_lastSignal;
    QString m_releasedRow;
    QString m_readBack;
};

#endif // TCDEMO_TREESIGNALMONITOR_H
