// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_BENCH_TREESUBJECT_H
#define TC_BENCH_TREESUBJECT_H

#include <QtCore/QModelIndex>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class QTreeView;
class QWidget;

namespace Bench {

/**
 * One way of showing the synthetic tree: the module's widget, a QTreeWidget
 * with automatic tristate, or bare QStandardItems (the floor). Every subject
 * builds the same rows from the same host lists, classified by the same host
 * queries, into a view with the same style sheet.
 */
class TreeSubject
{
public:
    virtual ~TreeSubject() = default;
    virtual QString name() const = 0;

    /** Creates the widget and fills it (hidden). */
    virtual void build() = 0;
    /** Destroys the widget and everything in it. */
    virtual void destroy() = 0;
    virtual QWidget *widget() const = 0;
    virtual QTreeView *view() const = 0;

    /** Empties the tree and fills it again from the host's lists. */
    virtual void reload() = 0;
    virtual void checkAll() = 0;
    virtual void unCheckAll() = 0;
    /** Checks (or unchecks) every child of the node at @p index, then the node. */
    virtual void setAllChildren(const QModelIndex &index, bool checked) = 0;
    /** Checks the rows whose texts are keys; unknown keys become checked top-level rows. */
    virtual void setItemChecked(QVector<QString> &keys) = 0;

    /** Sections of the expired-contracts node: each a name and its contract codes. */
    using Sections = QVector<QPair<QString, QStringList>>;
    /**
     * Appends the expired-contracts node with @p sections as the last
     * top-level row. The module reads them from the contracts file, which
     * holds exactly these sections; the others make the same rows.
     */
    virtual void addContractsNode(const Sections &sections) = 0;

    /** The row of the market shown as @p name, or of one of its categories (0 to 2). */
    QModelIndex find(const QString &market, int category = -1) const;
};

} // namespace Bench

#endif // TC_BENCH_TREESUBJECT_H
