/*
 * Builds and drives the same tree with plain QTreeWidget items. InstrumentRows::visit() feeds a
 * TreeWidgetSink, which gathers the markets' items, and the tree takes them in one call;
 * afterwards the check calls set single items and leave the spreading of the state to Qt. build()
 * has to run first, since it makes m_tree, and reload() refills that same widget.
 */
#include "TreeWidgetContender.h"

#include "BenchView.h"
#include "InstrumentRows.h"
#include "SyntheticMarkets.h"

#include <QtCore/QHash>
#include <QtWidgets/QTreeWidget>

namespace {

constexpr Qt::ItemFlags kFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
    | Qt::ItemIsAutoTristate;

QTreeWidgetItem *newItem(const QString &text)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setFlags(kFlags);
    // Setting a state is what gives the row a check box; Qt also passes a parent's state only to
    // children that have one.
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

// Collects one market at a time: beginMarket(), then instrument() per row, then endMarket(), which
// hangs the rows in bulk and clears them for the next market. The market items have no owner until
// the list is given to a tree.
struct TreeWidgetSink
{
    QList<QTreeWidgetItem *> markets;
    QTreeWidgetItem *market = nullptr;
    QTreeWidgetItem *categories[3] = {};
    QList<QTreeWidgetItem *> rows[4];  // per category, and [3] for a market without categories

    void beginMarket(const QString &name, bool hasCategories)
    {
        market = newItem(name);
        for (int c = 0; c < 3; ++c)
            categories[c] = hasCategories ? newItem(InstrumentRows::categoryText(c)) : nullptr;
    }
    void instrument(int category, const QString &text) { rows[category < 0 ? 3 : category].append(newItem(text)); }
    void endMarket()
    {
        // beginMarket() sets all three categories or none, so the first one tells which kind of
        // market this is.
        if (categories[0]) {
            for (int c = 0; c < 3; ++c) {
                categories[c]->addChildren(rows[c]);
                market->addChild(categories[c]);
                rows[c].clear();
            }
        } else {
            market->addChildren(rows[3]);
            rows[3].clear();
        }
        markets.append(market);
    }
};

// The first unused key naming @p text takes it, as the module's walk does for unqualified keys.
void checkByText(QTreeWidgetItem *item, QHash<QString, int> &left, int &used)
{
    // A hit ends the descent, because Qt checks the children along with the item; keys that name
    // rows below it are not used up by those rows.
    const auto it = left.find(item->text(0));
    if (it != left.end() && it.value() > 0) {
        --it.value();
        ++used;
        item->setCheckState(0, Qt::Checked);
        return;
    }
    for (int i = 0; i < item->childCount(); ++i)
        checkByText(item->child(i), left, used);
}

} // namespace

TreeWidgetContender::TreeWidgetContender() = default;
TreeWidgetContender::~TreeWidgetContender() = default;

void TreeWidgetContender::populate()
{
    TreeWidgetSink sink;
    InstrumentRows::visit(sink);
    m_tree->addTopLevelItems(sink.markets);
}

void TreeWidgetContender::build()
{
    // Frees the old tree first, so that two never exist at once.
    m_tree.reset();
    m_tree = std::make_unique<QTreeWidget>();
    BenchView::configure(m_tree.get());
    populate();
}

void TreeWidgetContender::reload()
{
    // Deletes the items but keeps the widget and the settings from build().
    m_tree->clear();
    populate();
}

QWidget *TreeWidgetContender::widget() const
{
    return m_tree.get();
}

QTreeView *TreeWidgetContender::view() const
{
    return m_tree.get();
}

void TreeWidgetContender::checkAll()
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        m_tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void TreeWidgetContender::unCheckAll()
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        m_tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

QTreeWidgetItem *TreeWidgetContender::topLevel(const QString &text) const
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        if (m_tree->topLevelItem(i)->text(0) == text)
            return m_tree->topLevelItem(i);
    }
    return nullptr;
}

QModelIndex TreeWidgetContender::largestFlatMarket() const
{
    return m_tree->model()->index(m_tree->indexOfTopLevelItem(topLevel(SyntheticMarkets::marketName("HK"))), 0);
}

QTreeWidgetItem *TreeWidgetContender::bigCategoryItem() const
{
    return topLevel(SyntheticMarkets::marketName("SH"))->child(2);
}

QModelIndex TreeWidgetContender::bigCategory() const
{
    const QModelIndex sh = m_tree->model()->index(
        m_tree->indexOfTopLevelItem(topLevel(SyntheticMarkets::marketName("SH"))), 0);
    // Row 2 has to name the same category as child(2) in bigCategoryItem().
    return m_tree->model()->index(2, 0, sh);
}

void TreeWidgetContender::setBigCategory(bool checked)
{
    bigCategoryItem()->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void TreeWidgetContender::setMiddleSibling(bool checked)
{
    QTreeWidgetItem *category = bigCategoryItem();
    category->child(category->childCount() / 2)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

int TreeWidgetContender::setItemChecked(const QVector<QString> &keys)
{
    // Counts duplicates: a key given twice can check two rows with that text, and a third such row
    // is left alone.
    QHash<QString, int> left;
    for (const QString &key : keys)
        ++left[key];
    int used = 0;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        checkByText(m_tree->topLevelItem(i), left, used);
    QList<QTreeWidgetItem *> added;
    // Each unused key becomes a checked top-level item of its own, in the hash's unspecified
    // order. Their number equals the result: 20 keys with 18 used add two items and return 2.
    for (auto it = left.constBegin(); it != left.constEnd(); ++it) {
        for (int n = 0; n < it.value(); ++n) {
            QTreeWidgetItem *item = newItem(it.key());
            item->setCheckState(0, Qt::Checked);
            added.append(item);
        }
    }
    m_tree->addTopLevelItems(added);
    return keys.size() - used;
}
