// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "FloorSubject.h"

#include "FloorRules.h"
#include "SyntheticMarket.h"
#include "ViewSettings.h"

#include <QtCore/QHash>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

#include <vector>

namespace Bench {

namespace {

// Builds a tree of bare QStandardItems in a QTreeView and runs the benchmark's operations on it.
// fill() turns the rows that forEachRow reports into items, and the check operations go to a
// FloorRules working on the same model. The batched flag makes createItem() clone a prototype and
// is passed on to the rules. build() has to come before any operation that uses the model or the
// rules, because both are null until then and again after destroy().
constexpr Qt::ItemFlags kFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

} // namespace

FloorSubject::FloorSubject(bool batched)
    : m_batched(batched)
{
    if (m_batched) {
        m_prototype = std::make_unique<QStandardItem>();
        m_prototype->setCheckState(Qt::Unchecked);
        m_prototype->setFlags(kFlags);
    }
}

FloorSubject::~FloorSubject() = default;

QString FloorSubject::name() const
{
    return m_batched ? QStringLiteral("batched floor") : QStringLiteral("floor");
}

// Checkable, unchecked, flags 49: made on its own, or copied from the prototype.
QStandardItem *FloorSubject::createItem(const QString &text) const
{
    if (m_prototype) {
        QStandardItem *item = m_prototype->clone();
        item->setText(text);
        return item;
    }
    auto *item = new QStandardItem(text);
    item->setCheckState(Qt::Unchecked);
    item->setFlags(kFlags);
    return item;
}

void FloorSubject::fill()
{
    QStandardItem *market = nullptr;
    QStandardItem *categories[3] = {};
    // Lists 0 to 2 collect the rows of the three categories; list 3 collects what hangs directly
    // under the market, so a negative category lands there.
    std::vector<QList<QStandardItem *>> rows(4);
    // Attaches bottom up: rows to categories, categories to the market, the market to the model.
    // Items outside a model announce nothing, so the model reports one inserted row per market
    // instead of one insertion per level.
    auto finishMarket = [&]() {
        if (!market)
            return;
        for (int c = 0; c < 3; ++c) {
            if (categories[c])
                categories[c]->appendRows(rows[size_t(c)]);
            rows[size_t(c)].clear();
        }
        // The category nodes went into this list when the market began, so they come before its
        // uncategorised rows.
        market->appendRows(rows[3]);
        rows[3].clear();
        m_model->appendRow(market);
    };
    forEachRow([&](const QString &, int category,
                   const QString &text) { rows[size_t(category < 0 ? 3 : category)] << createItem(text); },
               [&](const QString &name, bool withCategories) {
                   finishMarket();
                   market = createItem(name);
                   for (int c = 0; c < 3; ++c) {
                       categories[c] = withCategories ? createItem(categoryText(c)) : nullptr;
                       if (categories[c])
                           rows[3] << categories[c];
                   }
               });
    // A market is closed by the start of the next one, so the last needs this call. With no market
    // at all it returns at once.
    finishMarket();
}

void FloorSubject::build()
{
    m_view = std::make_unique<QTreeView>();
    applyViewSettings(m_view.get());
    m_model = new QStandardItemModel(m_view.get());
    m_rules = std::make_unique<FloorRules>(m_model, m_batched);
    // The lambda keeps a plain pointer to the rules; the view is the context object, so the
    // connection ends with the view.
    QObject::connect(m_model, &QStandardItemModel::itemChanged, m_view.get(),
                     [rules = m_rules.get()](QStandardItem *item) { rules->itemChanged(item); });
    // Filled before the view gets the model, so the view meets a finished tree and handles no
    // insertions during a build, unlike in reload().
    fill();
    m_view->setModel(m_model);
}

void FloorSubject::destroy()
{
    // The view goes first and takes the model, its child, with it; only then can the rules go, as
    // the connected lambda points to them. m_model would dangle, hence the reset to null.
    m_view.reset();
    m_model = nullptr;
    m_rules.reset();
}

QWidget *FloorSubject::widget() const
{
    return m_view.get();
}

QTreeView *FloorSubject::view() const
{
    return m_view.get();
}

void FloorSubject::reload()
{
    // Only the items go. The model object stays, so the view, the connection and the rules remain
    // attached to it.
    m_model->clear();
    fill();
}

void FloorSubject::checkAll()
{
    m_rules->setEverything(Qt::Checked);
}

void FloorSubject::unCheckAll()
{
    m_rules->setEverything(Qt::Unchecked);
}

void FloorSubject::setAllChildren(const QModelIndex &index, bool checked)
{
    m_rules->setNode(m_model->itemFromIndex(index), checked ? Qt::Checked : Qt::Unchecked);
}

void FloorSubject::setItemChecked(QVector<QString> &keys)
{
    // Each key checks one row that it names, found by a walk of the tree that
    // does not look below a row it checks.
    QHash<QString, QVector<int>> positions;
    // Keys given twice keep each position: A, B, A gives A the positions 0 and 2.
    for (int i = 0; i < keys.size(); ++i)
        positions[keys.at(i)] << i;
    std::vector<bool> used(size_t(keys.size()), false);
    std::vector<QStandardItem *> found;
    std::vector<QStandardItem *> stack{m_model->invisibleRootItem()};
    while (!stack.empty()) {
        QStandardItem *parent = stack.back();
        stack.pop_back();
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *item = parent->child(row);
            const auto key = positions.find(item->text());
            // Each match uses up one position, so a key given twice checks up to two rows with
            // that text. Once its positions are used up, a row with the text counts as unmatched
            // and is searched below.
            if (key != positions.end() && !key->isEmpty()) {
                used[size_t(key->takeFirst())] = true;
                found.push_back(item);
            } else if (item->hasChildren()) {
                stack.push_back(item);
            }
        }
    }
    m_rules->checkRows(found);
    QVector<QString> left;
    QList<QStandardItem *> rows;
    // Keys without a row become new checked rows at the top level, and they alone are handed back.
    // With one row A in the tree, the keys A, A, X check that row, append A and X, and leave A, X
    // in keys.
    for (int i = 0; i < keys.size(); ++i) {
        if (used[size_t(i)])
            continue;
        left << keys.at(i);
        QStandardItem *item = createItem(keys.at(i));
        // Checked before it joins the model, so no itemChanged is raised and the rules do not run
        // for it.
        item->setCheckState(Qt::Checked);
        rows << item;
    }
    m_model->invisibleRootItem()->appendRows(rows);
    keys = left;
}

void FloorSubject::addContractsNode(const Sections &sections)
{
    QStandardItem *root = createItem(contractsRootText());
    QList<QStandardItem *> sectionRows;
    sectionRows.reserve(sections.size());
    for (const auto &section : sections) {
        QStandardItem *node = createItem(section.first);
        QList<QStandardItem *> contracts;
        for (const QString &code : section.second)
            contracts << createItem(code);
        node->appendRows(contracts);
        sectionRows << node;
    }
    root->appendRows(sectionRows);
    // The whole subtree is put together outside the model and enters it as a single inserted row.
    m_model->appendRow(root);
}

} // namespace Bench
