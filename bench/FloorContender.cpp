/*
 * Builds the instrument tree from plain standard items and changes check states row by row.
 * build() and reload() both fill the model through populate(), where a sink turns the visited
 * instruments into items. The view owns the model, and changes reported by the model reach
 * marketClicked(), which passes a market's state to its rows. Bulk operations raise m_settingRows
 * to keep that handler out while they set every row themselves.
 */
#include "FloorContender.h"

#include "BenchView.h"
#include "InstrumentRows.h"
#include "SyntheticMarkets.h"

#include <QtCore/QHash>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

namespace {

constexpr Qt::ItemFlags kFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

QStandardItem *newItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setCheckable(true);
    item->setFlags(kFlags);
    return item;
}

// Collects a market's items outside the model and attaches the finished market last, so the model
// sees one insertion per market. Appending hands ownership to the parent item, and the row lists
// are then cleared for the next market.
struct StandardItemSink
{
    explicit StandardItemSink(QStandardItemModel *target) : model(target) {}

    QStandardItemModel *model;
    QStandardItem *market = nullptr;
    QStandardItem *categories[3] = {};
    QList<QStandardItem *> rows[4];  // per category, and [3] for a market without categories

    void beginMarket(const QString &name, bool hasCategories)
    {
        market = newItem(name);
        for (int c = 0; c < 3; ++c)
            categories[c] = hasCategories ? newItem(InstrumentRows::categoryText(c)) : nullptr;
    }
    // Category -1 means a market without categories and goes to slot 3.
    void instrument(int category, const QString &text) { rows[category < 0 ? 3 : category].append(newItem(text)); }
    void endMarket()
    {
        // A null first category marks a flat market, whose rows hang directly below it.
        if (categories[0]) {
            for (int c = 0; c < 3; ++c) {
                categories[c]->appendRows(rows[c]);
                market->appendRow(categories[c]);
                rows[c].clear();
            }
        } else {
            market->appendRows(rows[3]);
            rows[3].clear();
        }
        model->appendRow(market);
    }
};

void setAll(QStandardItem *item, Qt::CheckState state)
{
    item->setCheckState(state);
    for (int r = 0; r < item->rowCount(); ++r)
        setAll(item->child(r), state);
}

// Walks the tree depth first and uses up one count per matching row, so a key given twice can
// check two rows with that text. A matched row ends the descent; its children are not searched.
void checkByText(QStandardItem *item, QHash<QString, int> &left, int &used)
{
    const auto it = left.find(item->text());
    if (it != left.end() && it.value() > 0) {
        --it.value();
        ++used;
        item->setCheckState(Qt::Checked);
        return;
    }
    for (int r = 0; r < item->rowCount(); ++r)
        checkByText(item->child(r), left, used);
}

} // namespace

FloorContender::FloorContender() = default;
// Defined here, where QTreeView is complete, as the unique_ptr needs for deleting it.
FloorContender::~FloorContender() = default;

void FloorContender::populate()
{
    StandardItemSink sink(m_model);
    InstrumentRows::visit(sink);
}

void FloorContender::build()
{
    m_view.reset();
    m_view = std::make_unique<QTreeView>();
    BenchView::configure(m_view.get());
    // Being a child of the view, the model is deleted with it when m_view is reset.
    m_model = new QStandardItemModel(m_view.get());
    QObject::connect(m_model, &QStandardItemModel::itemChanged, m_view.get(),
                     [this](QStandardItem *item) { marketClicked(item); });
    populate();
    // Attached only after filling, so the view does no work for single insertions during a build.
    m_view->setModel(m_model);
}

void FloorContender::reload()
{
    // Keeps the model connected to the view, so unlike in build() the view follows the clearing
    // and each new market.
    m_model->clear();
    populate();
}

void FloorContender::marketClicked(QStandardItem *item)
{
    // Only a market's own change, and only once: its rows are set here.
    if (m_settingRows || item->parent())
        return;
    // Setting a child emits itemChanged again and re-enters this handler; the flag makes those
    // calls return at once.
    m_settingRows = true;
    const Qt::CheckState state = item->checkState();
    for (int r = 0; r < item->rowCount(); ++r)
        item->child(r)->setCheckState(state);
    m_settingRows = false;
}

QWidget *FloorContender::widget() const
{
    return m_view.get();
}

QTreeView *FloorContender::view() const
{
    return m_view.get();
}

void FloorContender::checkAll()
{
    // Without the flag, each market's own change would make marketClicked() set its rows before
    // setAll() reaches them.
    m_settingRows = true;
    for (int r = 0; r < m_model->rowCount(); ++r)
        setAll(m_model->item(r), Qt::Checked);
    m_settingRows = false;
}

void FloorContender::unCheckAll()
{
    m_settingRows = true;
    for (int r = 0; r < m_model->rowCount(); ++r)
        setAll(m_model->item(r), Qt::Unchecked);
    m_settingRows = false;
}

// Returns null when no market has this text. The callers use the result directly, so the HK and SH
// markets must be in the loaded lists.
QStandardItem *FloorContender::topLevel(const QString &text) const
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->item(r)->text() == text)
            return m_model->item(r);
    }
    return nullptr;
}

QModelIndex FloorContender::largestFlatMarket() const
{
    return topLevel(SyntheticMarkets::marketName("HK"))->index();
}

QStandardItem *FloorContender::bigCategoryItem() const
{
    // Child 2 holds the indices, because endMarket() appends the categories in order 0, 1, 2.
    return topLevel(SyntheticMarkets::marketName("SH"))->child(2);
}

QModelIndex FloorContender::bigCategory() const
{
    return bigCategoryItem()->index();
}

void FloorContender::setBigCategory(bool checked)
{
    // The 5,001 rows that change: every child, then the category.
    QStandardItem *category = bigCategoryItem();
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    for (int r = 0; r < category->rowCount(); ++r)
        category->child(r)->setCheckState(state);
    category->setCheckState(state);
}

void FloorContender::setMiddleSibling(bool checked)
{
    // The rows that change: the row, its category and its market.
    QStandardItem *category = bigCategoryItem();
    // With 5,000 rows this is row 2,500.
    category->child(category->rowCount() / 2)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // Correct only while all the other rows of the category are checked, as the runner arranges
    // beforehand.
    category->setCheckState(checked ? Qt::Checked : Qt::PartiallyChecked);
    category->parent()->setCheckState(Qt::PartiallyChecked);
}

// Counts the keys, checks matching rows, then adds a checked top-level row for each key left over.
// With keys A, A, B and a single row A, one is used, two rows are added and 2 is returned.
int FloorContender::setItemChecked(const QVector<QString> &keys)
{
    QHash<QString, int> left;
    for (const QString &key : keys)
        ++left[key];
    int used = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        checkByText(m_model->item(r), left, used);
    QList<QStandardItem *> added;
    for (auto it = left.constBegin(); it != left.constEnd(); ++it) {
        for (int n = 0; n < it.value(); ++n) {
            QStandardItem *item = newItem(it.key());
            item->setCheckState(Qt::Checked);
            added.append(item);
        }
    }
    m_model->invisibleRootItem()->appendRows(added);
    return keys.size() - used;
}
