// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TESTS_TREEINVARIANTS_H
#define TC_TESTS_TREEINVARIANTS_H

// What must hold of the tree widget between any two things a user or a host
// does, however they were nested: the checks of tst_treehostreactions and of
// the soak (bench/soak). Reaches the module's internal classes (the model's
// groups, the search's matcher): for programs linked with tcwidgets_core.

#include <CMarketNameConfig.h>
#include <CStockTreeWidget.h>

#include "model/StockTreeModel.h"
#include "search/SearchQuery.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

#include <string>

namespace TreeInvariants {

inline QString pathOf(const QString &parentPath, const QString &text)
{
    return parentPath.isEmpty() ? text : parentPath + QLatin1Char('/') + text;
}

/** Every parent is the aggregate of its rows: all checked, checked; none checked or partly, unchecked; else partly. */
inline void checkAggregates(const QStandardItem *parent, const QString &path, QStringList &found)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        const QStandardItem *item = parent->child(r);
        if (!item || !item->hasChildren())
            continue;
        const QString here = pathOf(path, item->text());
        int checked = 0;
        int unchecked = 0;
        for (int c = 0; c < item->rowCount(); ++c) {
            const Qt::CheckState s = item->child(c)->checkState();
            checked += s == Qt::Checked ? 1 : 0;
            unchecked += s == Qt::Unchecked ? 1 : 0;
        }
        const Qt::CheckState expected = checked == item->rowCount() ? Qt::Checked
            : unchecked == item->rowCount()                         ? Qt::Unchecked
                                                                    : Qt::PartiallyChecked;
        if (item->checkState() != expected)
            found << QStringLiteral("%1 is %2, its rows make it %3")
                         .arg(here)
                         .arg(int(item->checkState()))
                         .arg(int(expected));
        checkAggregates(item, here, found);
    }
}

/** Every row below @p item, as paths. */
inline void collectRows(const QStandardItem *item, const QString &path, QSet<QString> &paths)
{
    for (int r = 0; r < item->rowCount(); ++r) {
        const QString below = pathOf(path, item->child(r)->text());
        paths.insert(below);
        collectRows(item->child(r), below, paths);
    }
}

/** The tree's key of a market row showing @p name: the key the host's name table gives that name. */
inline QString marketKeyOfName(const QString &name)
{
    if (const CMarketNameConfig *names = getMarketNameConfig()) {
        const QMap<QString, QString> &table = names->getDataMap();
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            if (it.value() == name)
                return it.key();
        }
    }
    return QString();
}

/**
 * The market a row gives the rows below it, or an empty string: a market's
 * key, an added instrument's market (the end of its instrument key), a
 * section's name (its contracts' market).
 */
inline QString marketKeyOf(TC::CStockTreeWidget &tree, const TC::StockTreeModel &model, const QStandardItem *item)
{
    switch (model.kindOf(item)) {
    case TC::NodeKind::Market: return marketKeyOfName(item->text());
    case TC::NodeKind::AddedInstrument: {
        const QString key = tree.instrumentKey(item);
        const int dot = key.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? QString() : key.mid(dot + 1);
    }
    case TC::NodeKind::Section: return item->text();
    default: return QString();
    }
}

/**
 * The search's rules, row by row: which rows of @p model a search for
 * @p query may show, as paths, and how many it counts. A row matches by
 * itself as the matcher says of its text, its name and the market it is
 * under; the count is the instrument rows (no market, category or section)
 * that do. Shown may be every row that matches, its ancestors, and, below a
 * match with no match under it, its own rows as the tree has them.
 * Returns whether anything at or below @p item matches.
 */
inline bool expectShown(TC::CStockTreeWidget &tree, const TC::SearchQuery &query, const TC::StockTreeModel &model,
                        const QStandardItem *item, const QString &parentPath, const QString &parentMarket,
                        QSet<QString> &allowed, int &count)
{
    const QString path = pathOf(parentPath, item->text());
    const bool group = model.isGroup(item);
    QString market = parentMarket;
    if (!item->parent() || group) {
        const QString key = marketKeyOf(tree, model, item);
        if (!key.isEmpty())
            market = key;
    }
    std::u16string folded;
    TC::appendFolded(item->text(), folded);
    const TC::SearchRow row{folded, TC::SearchQuery::nameStart(item->text()),
                            std::u16string_view(reinterpret_cast<const char16_t *>(market.utf16()),
                                                size_t(market.size())),
                            group};
    const bool itself = bool(query.match(row));
    if (itself && !group)
        ++count;
    QSet<QString> below;
    bool matchBelow = false;
    for (int r = 0; r < item->rowCount(); ++r)
        matchBelow = expectShown(tree, query, model, item->child(r), path, market, below, count) || matchBelow;
    if (!itself && !matchBelow)
        return false;
    allowed.insert(path);
    if (matchBelow)
        allowed.unite(below);
    else
        collectRows(item, path, allowed); // its own rows, a click away
    return true;
}

inline void collectShown(const QAbstractItemModel *model, const QModelIndex &parent, const QString &parentPath,
                         QSet<QString> &paths)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        const QString path = pathOf(parentPath, index.data().toString());
        paths.insert(path);
        collectShown(model, index, path, paths);
    }
}

inline QString sample(QSet<QString> paths)
{
    QStringList list = paths.values();
    list.sort();
    if (list.size() > 5)
        list = list.mid(0, 5) << QStringLiteral("...");
    return list.join(QStringLiteral(", "));
}

/**
 * What is wrong with @p tree now; empty if nothing. @p announced is the last
 * count the tree announced (sigSearchMatchCountChanged; 0 before any).
 */
inline QStringList violations(TC::CStockTreeWidget &tree, int announced)
{
    QStringList found;
    const TC::StockTreeModel *model = TC::StockTreeModel::of(tree.model());
    QTreeView *view = tree.view();
    if (model)
        checkAggregates(model->invisibleRootItem(), QString(), found);

    const TC::SearchQuery query(tree.searchText());
    if (query.isEmpty() || !model) {
        // No search: the view shows the tree's model, every row of it (no row
        // lost once a search ends).
        if (model && view->model() != model)
            found << QStringLiteral("no search, but the view does not show model()");
        if (model) {
            for (int r = 0; r < model->rowCount(); ++r) {
                if (view->isRowHidden(r, QModelIndex()))
                    found << QStringLiteral("row %1 (%2) hidden").arg(r).arg(model->item(r)->text());
            }
        }
        if (query.isEmpty() && tree.searchMatchCount() != 0)
            found << QStringLiteral("no search, but searchMatchCount() is %1").arg(tree.searchMatchCount());
    } else {
        QSet<QString> expected;
        int count = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            expectShown(tree, query, *model, model->item(r), QString(), QString(), expected, count);
        QSet<QString> shown;
        if (view->model() != model)
            collectShown(view->model(), QModelIndex(), QString(), shown);
        else
            found << QStringLiteral("a search is on, but the view shows model()");
        // The view may be handed the matches a part at a time: every row it
        // has must be one the search gives, not every one yet.
        const QSet<QString> extra = QSet<QString>(shown).subtract(expected);
        if (!extra.isEmpty())
            found << QStringLiteral("rows shown that the search does not give: %1").arg(sample(extra));
        if (tree.searchMatchCount() != count)
            found << QStringLiteral("searchMatchCount() is %1, the rules count %2")
                         .arg(tree.searchMatchCount())
                         .arg(count);
    }
    if (announced != tree.searchMatchCount())
        found << QStringLiteral("the count announced last is %1, searchMatchCount() is %2")
                     .arg(announced)
                     .arg(tree.searchMatchCount());
    return found;
}

} // namespace TreeInvariants

#endif // TC_TESTS_TREEINVARIANTS_H
