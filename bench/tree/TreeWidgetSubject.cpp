// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeWidgetSubject.h"

#include "SyntheticMarket.h"
#include "ViewSettings.h"

#include <QtCore/QHash>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <vector>

namespace Bench {

// Shows the synthetic tree in a QTreeWidget and leaves the spreading of check states to Qt's
// automatic tristate. fill() turns the callbacks of forEachRow() into finished market subtrees and
// inserts them with one call; build() and reload() both go through it. m_tree is null before
// build() and after destroy(), and the methods that fill, check or add rows dereference it, so
// build() must come first. The subclass here makes itemFromIndex() public whatever its access in
// the base, because setAllChildren() gets a model index and needs the item.
class ExposedTreeWidget : public QTreeWidget
{
public:
    using QTreeWidget::itemFromIndex;
};

namespace {

// Qt::ItemIsAutoTristate makes setCheckState() on a parent reach its children, and a parent's own
// state follow from theirs. Without it checkAll() would change the top-level rows only.
constexpr Qt::ItemFlags kFlags =
    Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsAutoTristate;

QTreeWidgetItem *createItem(const QString &text)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setFlags(kFlags);
    // An item shows a check box only once a check state is set, so even the unchecked state is set
    // explicitly.
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

} // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// ExposedTreeWidget to delete it, and the header only declares that class.
TreeWidgetSubject::TreeWidgetSubject() = default;
TreeWidgetSubject::~TreeWidgetSubject() = default;

void TreeWidgetSubject::fill()
{
    // Subtrees are completed before they enter the widget, as the module does.
    QList<QTreeWidgetItem *> markets;
    QTreeWidgetItem *market = nullptr;
    QTreeWidgetItem *categories[3] = {};
    // Lists 0 to 2 collect the instruments of the three categories. List 3 collects the market's
    // direct children: its category items, or instruments that come with a negative category.
    std::vector<QList<QTreeWidgetItem *>> rows(4);
    auto finishMarket = [&]() {
        if (!market)
            return;
        for (int c = 0; c < 3; ++c) {
            if (categories[c])
                categories[c]->addChildren(rows[size_t(c)]);
            rows[size_t(c)].clear();
        }
        market->addChildren(rows[3]);
        rows[3].clear();
        markets << market;
    };
    // The row callback only appends to the lists of the open market; the market callback closes
    // the previous market before it opens the next.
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
    // No further market follows to close the last one. With no markets at all this returns at
    // once.
    finishMarket();
    m_tree->addTopLevelItems(markets);
}

void TreeWidgetSubject::build()
{
    m_tree = std::make_unique<ExposedTreeWidget>();
    applyViewSettings(m_tree.get());
    fill();
}

void TreeWidgetSubject::destroy()
{
    m_tree.reset();
}

QWidget *TreeWidgetSubject::widget() const
{
    return m_tree.get();
}

QTreeView *TreeWidgetSubject::view() const
{
    return m_tree.get();
}

void TreeWidgetSubject::reload()
{
    // clear() deletes the items but keeps the widget, so the settings applied in build() stay in
    // force.
    m_tree->clear();
    fill();
}

void TreeWidgetSubject::checkAll()
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        m_tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void TreeWidgetSubject::unCheckAll()
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        m_tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void TreeWidgetSubject::setAllChildren(const QModelIndex &index, bool checked)
{
    // Automatic tristate spreads the node's state to its children itself.
    m_tree->itemFromIndex(index)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// Each key stands for one row, duplicates included. With keys A, A, B and a tree holding a single
// A and no B, that row uses up the first A; the second A and B become new top-level rows, and keys
// returns as A, B.
void TreeWidgetSubject::setItemChecked(QVector<QString> &keys)
{
    QHash<QString, QVector<int>> positions;
    for (int i = 0; i < keys.size(); ++i)
        positions[keys.at(i)] << i;
    std::vector<bool> used(size_t(keys.size()), false);
    for (QTreeWidgetItemIterator it(m_tree.get()); *it; ++it) {
        const auto found = positions.find((*it)->text(0));
        if (found == positions.end() || found->isEmpty())
            continue;
        // takeFirst() uses up one position of the key. The hash entry stays when its list runs
        // empty, hence the isEmpty() test above.
        used[size_t(found->takeFirst())] = true;
        (*it)->setCheckState(0, Qt::Checked);
    }
    QVector<QString> left;
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < keys.size(); ++i) {
        if (used[size_t(i)])
            continue;
        left << keys.at(i);
        QTreeWidgetItem *item = createItem(keys.at(i));
        item->setCheckState(0, Qt::Checked);
        rows << item;
    }
    m_tree->addTopLevelItems(rows);
    keys = left;
}

// The subtree is built from the leaves up while still outside the widget, so the view sees one row
// inserted rather than one for each section and contract.
void TreeWidgetSubject::addContractsNode(const Sections &sections)
{
    QTreeWidgetItem *root = createItem(contractsRootText());
    QList<QTreeWidgetItem *> sectionRows;
    sectionRows.reserve(sections.size());
    for (const auto &section : sections) {
        QTreeWidgetItem *node = createItem(section.first);
        QList<QTreeWidgetItem *> contracts;
        for (const QString &code : section.second)
            contracts << createItem(code);
        node->addChildren(contracts);
        sectionRows << node;
    }
    root->addChildren(sectionRows);
    m_tree->addTopLevelItem(root);
}

} // namespace Bench
