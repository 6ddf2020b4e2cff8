// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TESTS_TREEFIXTURE_H
#define TC_TESTS_TREEFIXTURE_H

// Shared helpers of the tree tests: host data sets, a text outline of the
// model (so a failing comparison shows the whole tree), and clicks on rows and
// check boxes as a user makes them.

#include "InstrumentRecord.h"

#include <CConfigurationPaths.h>
#include <CItemViewHitTest.h>
#include <CMarketDataStore.h>
#include <CSuppleDialogTreeItem.h>
#include <CStockTreeWidget.h>
#include <Configuration.h>
#include <StockTypeCenter.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QTreeView>

#include <memory>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(QStandardItem *)

namespace TreeFixture {

inline QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct Instrument
{
    const char *code;
    const char *name;
    std::vector<int> types;
    bool index = false;
};

using TestRecords::record;

inline void setMarket(const std::string &market, const std::vector<Instrument> &instruments)
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    CMarketDataStore::InstrumentList list;
    for (const Instrument &i : instruments) {
        list.push_back(record(market, i.code, i.name));
        store->setTypes(market, i.code, i.types);
        store->setIndex(market, i.code, i.index);
    }
    store->setInstruments(market, std::move(list));
}

constexpr int kStock = StockTypeCenter::eTypeStock;
constexpr int kEtf = StockTypeCenter::eTypeEtf;
constexpr int kBond = StockTypeCenter::eTypeBond;

/** Display names of the standard data set. */
inline QMap<QString, QString> standardNames()
{
    return {{QStringLiteral("SH"), u("上海")},
            {QStringLiteral("SZ"), u("深圳")},
            {QStringLiteral("HK"), u("香港")},
            {QStringLiteral("SHFE"), u("上期所")},
            {QStringLiteral("HKIF"), u("港期所")}};
}

/**
 * SH, SZ, HK, SF (shown as SHFE) and HKEX (shown as HKIF) with a few
 * instruments of every kind, an unclassified SH instrument and a DF list
 * that the name table does not name.
 */
inline void loadStandardData()
{
    qRegisterMetaType<QStandardItem *>();
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    store->setMarketNames(standardNames());
    setMarket("SH",
              {{"600000", "浦发银行", {kStock}},
               {"510050", "50ETF", {kEtf}},
               {"000001", "上证指数", {}, true},
               {"600036", "招商银行", {kStock, kEtf}, true},
               {"999999", "未分类", {}},
               {"019547", "国债2405", {kBond}}});
    setMarket("SZ",
              {{"000001", "平安银行", {kStock}}, {"159915", "创业板ETF", {kEtf}}, {"399001", "深证成指", {}, true}});
    setMarket("HK", {{"00700", "腾讯控股", {}}, {"09988", "阿里巴巴", {}}});
    setMarket("SF", {{"cu2501", "沪铜2501", {}}});
    setMarket("HKEX", {{"HSI2501", "恒指2501", {}}});
    setMarket("DF", {{"m2505", "豆粕2505", {}}});
}

/** "market:code" of each record, in order: what the host reads back. */
inline QStringList namesOf(const QVector<std::shared_ptr<CInstrumentDetail>> &details)
{
    QStringList names;
    for (const auto &d : details)
        names << QString::fromStdString(d->marketCode + ":" + d->instrumentCode);
    return names;
}

inline QString stateMark(Qt::CheckState s)
{
    switch (s) {
    case Qt::Checked: return QStringLiteral("[x]");
    case Qt::PartiallyChecked: return QStringLiteral("[~]");
    case Qt::Unchecked: break;
    }
    return QStringLiteral("[ ]");
}

inline void describeRows(const QStandardItem *parent, int depth, QStringList &lines)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        const QStandardItem *child = parent->child(r);
        lines << QString(depth * 2, QLatin1Char(' ')) + stateMark(child->checkState()) + QLatin1Char(' ')
                + child->text();
        describeRows(child, depth + 1, lines);
    }
}

/** The whole model as an indented outline: "[x] text", "[~] text", "[ ] text". */
inline QString outline(const QStandardItemModel *model)
{
    if (!model)
        return QStringLiteral("<no model>");
    QStringList lines;
    describeRows(model->invisibleRootItem(), 0, lines);
    return lines.join(QLatin1Char('\n'));
}

/** The subtree of @p item (the item itself first) as an outline. */
inline QString outlineOf(const QStandardItem *item)
{
    QStringList lines{stateMark(item->checkState()) + QLatin1Char(' ') + item->text()};
    describeRows(item, 1, lines);
    return lines.join(QLatin1Char('\n'));
}

inline void collectChecked(const QStandardItem *parent, const QString *prefix, QStringList &paths)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        const QStandardItem *child = parent->child(r);
        const QString path = prefix ? *prefix + QLatin1Char('/') + child->text() : child->text();
        if (child->checkState() == Qt::Checked)
            paths << path;
        collectChecked(child, &path, paths);
    }
}

/** Paths ("market/category/instrument") of every checked row, in row order. */
inline QStringList checkedPaths(const QStandardItemModel *model)
{
    QStringList paths;
    collectChecked(model->invisibleRootItem(), nullptr, paths);
    return paths;
}

/** Texts of the top-level rows from @p first on. */
inline QStringList topLevelTexts(const QStandardItemModel *model, int first = 0)
{
    QStringList texts;
    for (int r = first; r < model->rowCount(); ++r)
        texts << model->item(r)->text();
    return texts;
}

/** Only the rows down to @p maxDepth (0 = top level). */
inline QString outline(const QStandardItemModel *model, int maxDepth)
{
    QStringList lines;
    const QStringList all = outline(model).split(QLatin1Char('\n'));
    for (const QString &line : all) {
        int indent = 0;
        while (indent < line.size() && line.at(indent) == QLatin1Char(' '))
            ++indent;
        if (indent / 2 <= maxDepth)
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

inline QTreeView *view(TC::CStockTreeWidget &w)
{
    return w.view();
}

inline QStandardItemModel *model(TC::CStockTreeWidget &w)
{
    return w.model();
}

/** The item at a path of texts from the top level, or null. */
inline QStandardItem *find(QStandardItemModel *model, const QStringList &path)
{
    if (!model)
        return nullptr;
    QStandardItem *item = model->invisibleRootItem();
    for (const QString &text : path) {
        QStandardItem *next = nullptr;
        for (int r = 0; r < item->rowCount() && !next; ++r) {
            if (item->child(r)->text() == text)
                next = item->child(r);
        }
        if (!next)
            return nullptr;
        item = next;
    }
    return item;
}

inline TC::CSuppleDialogTreeItem *node(QStandardItemModel *model, const QStringList &path)
{
    return dynamic_cast<TC::CSuppleDialogTreeItem *>(find(model, path));
}

/** Makes @p index visible: its ancestors expanded and the row scrolled into view. */
inline QRect rowRect(QTreeView *view, const QModelIndex &index)
{
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        view->expand(p);
    view->scrollTo(index);
    return view->visualRect(index);
}

/** The check box of @p index's row, in viewport coordinates. */
inline QRect checkBoxRect(QTreeView *view, const QModelIndex &index)
{
    rowRect(view, index);
    return CItemViewHitTest::checkIndicatorRect(view, index);
}

/** A left click on the check box of @p item's row, as a user makes it. */
inline void clickCheckBox(QTreeView *view, QStandardItem *item)
{
    QVERIFY(item);
    const QRect box = checkBoxRect(view, item->index());
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

/** A left click on the text of @p item's row. */
inline void clickRow(QTreeView *view, QStandardItem *item)
{
    QVERIFY(item);
    const QRect row = rowRect(view, item->index());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.right() - 4, row.center().y()));
}

/** A shown widget of a size where every row used by the tests fits. */
inline void showForClicks(QWidget &w)
{
    w.resize(420, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

} // namespace TreeFixture

#endif // TC_TESTS_TREEFIXTURE_H
