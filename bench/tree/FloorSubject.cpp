#include "FloorSubject.h"

#include "SyntheticMarket.h"

#include <CStyleSheetCenter.h>

#include <QtCore/QHash>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

#include <vector>

namespace Bench {

namespace {

constexpr Qt::ItemFlags kFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// Checkable, unchecked, flags 49: the cheapest way to that data.
QStandardItem *createItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setCheckState(Qt::Unchecked);
    item->setFlags(kFlags);
    return item;
}

void setEvery(QStandardItem *parent, Qt::CheckState state)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row);
        child->setCheckState(state);
        setEvery(child, state);
    }
}

} // namespace

FloorSubject::FloorSubject() = default;
FloorSubject::~FloorSubject() = default;

void FloorSubject::fill()
{
    QStandardItem *market = nullptr;
    QStandardItem *categories[3] = {};
    std::vector<QList<QStandardItem *>> rows(4);
    auto finishMarket = [&]() {
        if (!market)
            return;
        for (int c = 0; c < 3; ++c) {
            if (categories[c])
                categories[c]->appendRows(rows[size_t(c)]);
            rows[size_t(c)].clear();
        }
        market->appendRows(rows[3]);
        rows[3].clear();
        m_model->appendRow(market);
    };
    forEachRow(
        [&](const QString &, int category, const QString &text) {
            rows[size_t(category < 0 ? 3 : category)] << createItem(text);
        },
        [&](const QString &name, bool withCategories) {
            finishMarket();
            market = createItem(name);
            for (int c = 0; c < 3; ++c) {
                categories[c] = withCategories ? createItem(categoryText(c)) : nullptr;
                if (categories[c])
                    rows[3] << categories[c];
            }
        });
    finishMarket();
}

void FloorSubject::build()
{
    m_view = std::make_unique<QTreeView>();
    m_view->setHeaderHidden(true);
    m_view->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
    m_model = new QStandardItemModel(m_view.get());
    fill();
    m_view->setModel(m_model);
}

void FloorSubject::destroy()
{
    m_view.reset();
    m_model = nullptr;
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
    m_model->clear();
    fill();
}

void FloorSubject::checkAll()
{
    QStandardItem *root = m_model->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        root->child(row)->setCheckState(Qt::Checked);
        setEvery(root->child(row), Qt::Checked);
    }
}

void FloorSubject::unCheckAll()
{
    QStandardItem *root = m_model->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        root->child(row)->setCheckState(Qt::Unchecked);
        setEvery(root->child(row), Qt::Unchecked);
    }
}

void FloorSubject::setAllChildren(const QModelIndex &index, bool checked)
{
    QStandardItem *item = m_model->itemFromIndex(index);
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < item->rowCount(); ++row)
        item->child(row)->setCheckState(state);
    item->setCheckState(state);
}

void FloorSubject::setItemChecked(QVector<QString> &keys)
{
    QHash<QString, QVector<int>> positions;
    for (int i = 0; i < keys.size(); ++i)
        positions[keys.at(i)] << i;
    std::vector<bool> used(size_t(keys.size()), false);
    std::vector<QStandardItem *> stack{m_model->invisibleRootItem()};
    while (!stack.empty()) {
        QStandardItem *parent = stack.back();
        stack.pop_back();
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *item = parent->child(row);
            const auto found = positions.find(item->text());
            if (found != positions.end() && !found->isEmpty()) {
                used[size_t(found->takeFirst())] = true;
                item->setCheckState(Qt::Checked);
            } else if (item->hasChildren()) {
                stack.push_back(item);
            }
        }
    }
    QVector<QString> left;
    QList<QStandardItem *> rows;
    for (int i = 0; i < keys.size(); ++i) {
        if (used[size_t(i)])
            continue;
        left << keys.at(i);
        QStandardItem *item = createItem(keys.at(i));
        item->setCheckState(Qt::Checked);
        rows << item;
    }
    m_model->invisibleRootItem()->appendRows(rows);
    keys = left;
}

} // namespace Bench
