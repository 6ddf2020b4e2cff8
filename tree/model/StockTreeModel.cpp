// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "StockTreeModel.h"

#include "CSuppleDialogTreeItem.h"
#include "StockTreeTranslations.h"
#include "checks/CheckByKey.h"
#include "checks/CheckKeyIndex.h"
#include "nodes/TreeNodes.h"
#include "nodes/TreeWalk.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QSignalBlocker>

#include <algorithm>
#include <functional>
#include <vector>

namespace TC {

StockTreeModel::StockTreeModel(QObject *parent)
    : QStandardItemModel(parent)
    , m_checks(*this)
{
    // The base turns every dataChanged into itemChanged while the other
    // receivers of dataChanged still wait for their turn; this model does it
    // after them (writeNodeData) or, for what no node reports, in its place.
    disconnect(this, &QAbstractItemModel::dataChanged, this, nullptr);
    connect(this, &QAbstractItemModel::dataChanged, this, &StockTreeModel::relayItemChanged);

    // Every change of the rows, for removeTopLevelRows() to see one it did not make.
    const auto countRowChange = [this] { ++m_rowChanges; };
    connect(this, &QAbstractItemModel::rowsInserted, this, countRowChange);
    connect(this, &QAbstractItemModel::rowsRemoved, this, countRowChange);
    connect(this, &QAbstractItemModel::rowsMoved, this, countRowChange);
    connect(this, &QAbstractItemModel::modelReset, this, countRowChange);
    connect(this, &QAbstractItemModel::layoutChanged, this, countRowChange);

    // The engine's counts and the recorded kinds follow the rows.
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent) { m_checks.forgetRowsOf(itemFromIndex(parent)); });
    const auto forgetCounts = [this] { m_checks.forgetAll(); };
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                m_checks.forgetAll();
                forgetKindsOfRows(parent, first, last);
            });
    connect(this, &QAbstractItemModel::rowsAboutToBeMoved, this, forgetCounts);
    connect(this, &QAbstractItemModel::columnsInserted, this, forgetCounts);
    connect(this, &QAbstractItemModel::columnsAboutToBeRemoved, this, forgetCounts);
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, forgetCounts);
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        ++m_resets;
        m_checks.forgetAll();
        m_kinds.clear();
        m_fixedTexts.clear();
    });
}

// A change being told: rows that go meanwhile are freed at the end of the
// outermost one.
class StockTreeModel::Telling
{
public:
    explicit Telling(StockTreeModel &model)
        : m_model(model)
    {
        ++m_model.m_telling;
    }
    ~Telling()
    {
        if (--m_model.m_telling > 0 || m_model.m_goneWhileTelling.empty())
            return;
        std::vector<QStandardItem *> gone;
        gone.swap(m_model.m_goneWhileTelling);
        qDeleteAll(gone);
    }
    Telling(const Telling &) = delete;
    Telling &operator=(const Telling &) = delete;

private:
    StockTreeModel &m_model;
};

StockTreeModel::~StockTreeModel()
{
    // The base frees the items after this; the engine must hold no pointer to them then.
    m_checks.forgetAll();
    m_kinds.clear();
    m_fixedTexts.clear();
    takeApartDeepRows();
    qDeleteAll(m_goneWhileTelling);
}

void StockTreeModel::keepUntilTold(const QList<QStandardItem *> &cells)
{
    m_goneWhileTelling.insert(m_goneWhileTelling.end(), cells.begin(), cells.end());
}

// --- nodes -------------------------------------------------------------------

CSuppleDialogTreeItem *StockTreeModel::createNode(NodeKind kind, const QString &text, Qt::CheckState state)
{
    CSuppleDialogTreeItem *node = TreeNodes::create(text, state);
    // Instruments and contracts are known by their parents.
    if (kind != NodeKind::Instrument && kind != NodeKind::Contract && kind != NodeKind::Other)
        m_kinds[node] = kind;
    return node;
}

NodeKind StockTreeModel::kindOf(const QStandardItem *item) const
{
    if (!item || item->model() != this)
        return NodeKind::Other;
    const auto recorded = m_kinds.find(item);
    if (recorded != m_kinds.end())
        return recorded->second;
    const QStandardItem *parent = item->parent();
    if (!parent)
        return NodeKind::Other;
    const auto parentKind = m_kinds.find(parent);
    if (parentKind == m_kinds.end())
        return NodeKind::Other;
    switch (parentKind->second) {
    case NodeKind::Market:
    case NodeKind::Category: return NodeKind::Instrument;
    case NodeKind::Section: return NodeKind::Contract;
    default: return NodeKind::Other;
    }
}

// --- fixed texts -----------------------------------------------------------------

QString StockTreeModel::FixedText::key() const
{
    const QString fixed = QString::fromUtf8(text);
    return prefix.isEmpty() ? fixed : prefix + QLatin1Char(' ') + fixed;
}

QString StockTreeModel::FixedText::translated() const
{
    const QString fixed = StockTreeTranslations::translated(text);
    return prefix.isEmpty() ? fixed : prefix + QLatin1Char(' ') + fixed;
}

CSuppleDialogTreeItem *StockTreeModel::createFixedTextNode(NodeKind kind, const char *fixedText, const QString &prefix)
{
    FixedText fixed{prefix, fixedText, QString()};
    fixed.given = fixed.translated();
    CSuppleDialogTreeItem *node = createNode(kind, fixed.given);
    m_fixedTexts.emplace(node, std::move(fixed));
    return node;
}

QString StockTreeModel::keyText(const QStandardItem *item) const
{
    if (!m_fixedTexts.empty()) {
        const auto fixed = m_fixedTexts.find(item);
        if (fixed != m_fixedTexts.end()) {
            const QString text = item->text();
            return text == fixed->second.given ? fixed->second.key() : text;
        }
    }
    return item->text();
}

void StockTreeModel::retranslateFixedTexts()
{
    // The new texts first: a receiver of a text's change may change the rows.
    std::vector<std::pair<QPersistentModelIndex, QString>> changes;
    changes.reserve(m_fixedTexts.size());
    for (auto &fixed : m_fixedTexts) {
        const QStandardItem *item = fixed.first;
        // A node that shows a text of the host's keeps it.
        if (item->model() != this || item->text() != fixed.second.given)
            continue;
        fixed.second.given = fixed.second.translated();
        changes.emplace_back(QPersistentModelIndex(item->index()), fixed.second.given);
    }
    for (const auto &change : changes) {
        if (QStandardItem *item = itemFromIndex(change.first))
            item->setText(change.second);
    }
}

void StockTreeModel::forgetKindsOfRows(const QModelIndex &parent, int first, int last)
{
    if (m_kinds.empty() && m_fixedTexts.empty())
        return;
    QStandardItem *above = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
    if (!above)
        return;
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < above->columnCount(); ++column) {
            QStandardItem *going = above->child(row, column);
            if (!going)
                continue;
            m_kinds.erase(going);
            m_fixedTexts.erase(going);
            TreeWalk::forEachDescendant<TreeWalk::Cells>(going, [this](QStandardItem *below, int, int) {
                m_kinds.erase(below);
                m_fixedTexts.erase(below);
                return TreeWalk::Next::Below;
            });
        }
    }
}

// --- rows --------------------------------------------------------------------

void StockTreeModel::clearRows()
{
    takeApartDeepRows();
    if (m_telling == 0) {
        clear();
        return;
    }
    // The views hear of a reset, as from clear(); the rows are only taken out.
    beginResetModel();
    {
        const QSignalBlocker quiet(this);
        for (int row = rowCount() - 1; row >= 0; --row)
            keepUntilTold(takeRow(row));
        setColumnCount(0);
    }
    endResetModel();
}

void StockTreeModel::takeApartDeepRows()
{
    // A QStandardItem frees its rows one level per call, and first walks the
    // whole subtree of each row it frees, so a long chain of rows costs the
    // square of its length and as many nested calls. Rows below a modest
    // depth are freed here from the deepest up instead, each with no rows of
    // its own left; the views hear nothing of it, as the reset that follows
    // tells them everything.
    constexpr int kDeep = 32;
    std::vector<QStandardItem *> deep; // items with rows below kDeep, in pre-order
    TreeWalk::forEachDescendant<TreeWalk::Cells>(invisibleRootItem(), [&deep](QStandardItem *row, int, int depth) {
        if (!row->hasChildren())
            return TreeWalk::Next::Over;
        if (depth >= kDeep)
            deep.push_back(row);
        return TreeWalk::Next::Below;
    });
    if (deep.empty())
        return;
    const QSignalBlocker quiet(this);
    for (auto item = deep.rbegin(); item != deep.rend(); ++item)
        (*item)->removeRows(0, (*item)->rowCount());
}

void StockTreeModel::appendTopLevelRows(const QList<QStandardItem *> &leaves)
{
    if (leaves.isEmpty())
        return;
    if (columnCount() == 0)
        setColumnCount(1);
    // Qt 5's appendRows gives the model to the rows only, not to rows below them.
    invisibleRootItem()->appendRows(leaves);
}

void StockTreeModel::removeTopLevelRows(const QList<CSuppleDialogTreeItem *> &rows)
{
    // One row at a time, from the last up: removing a row moves every row
    // behind it, so in any other order clearing n rows costs n * n moves.
    // From the bottom up, no row that is still to go has moved, and the row
    // numbers taken before the first removal stay right, unless a receiver
    // of a removal changed the rows meanwhile: then the rows still to go are
    // looked up again. They are still alive then (the caller has forgotten
    // them, so only emptying the model frees them, and then nothing is left
    // to do), so no new row can stand at an address of theirs.
    std::vector<std::pair<int, const QStandardItem *>> going;
    going.reserve(size_t(rows.size()));
    for (CSuppleDialogTreeItem *item : rows) {
        if (item->model() == this && !item->parent())
            going.emplace_back(item->row(), item);
    }
    const auto lastFirst = [](const auto &a, const auto &b) { return a.first > b.first; };
    std::sort(going.begin(), going.end(), lastFirst);
    const unsigned resets = m_resets;
    for (size_t next = 0; next < going.size(); ++next) {
        const unsigned before = m_rowChanges;
        if (item(going[next].first) == going[next].second)
            removeTopLevelRow(going[next].first);
        if (m_resets != resets)
            return;
        if (m_rowChanges == before + 1 || next + 1 == going.size())
            continue;
        std::unordered_map<const QStandardItem *, int> rowOf;
        for (int row = 0; row < rowCount(); ++row)
            rowOf.emplace(item(row), row);
        std::vector<std::pair<int, const QStandardItem *>> left;
        for (size_t later = next + 1; later < going.size(); ++later) {
            const auto found = rowOf.find(going[later].second);
            if (found != rowOf.end())
                left.emplace_back(found->second, found->first);
        }
        std::sort(left.begin(), left.end(), lastFirst);
        going.erase(going.begin() + std::ptrdiff_t(next) + 1, going.end());
        going.insert(going.end(), left.begin(), left.end());
    }
}

void StockTreeModel::removeTopLevelRow(int row)
{
    if (m_telling > 0)
        keepUntilTold(takeRow(row));
    else
        removeRow(row, QModelIndex());
}

// --- check states ----------------------------------------------------------------

void StockTreeModel::setCheckState(CSuppleDialogTreeItem *node, Qt::CheckState state)
{
    m_checks.setCheckState(node, state);
}

void StockTreeModel::setChildrenThenSelf(CSuppleDialogTreeItem *node, Qt::CheckState state)
{
    m_checks.setChildrenThenSelf(node, state);
}

void StockTreeModel::childrenAreNewAndUnchecked(const CSuppleDialogTreeItem *parent)
{
    m_checks.childrenAreNewAndUnchecked(parent);
}

void StockTreeModel::checkByKey(const QList<CSuppleDialogTreeItem *> &tops, QVector<QString> &keys,
                                const QString &shName, const QString &szName)
{
    CheckKeyIndex index(keys, shName, szName);
    StockTreeModel *tree = nullptr;
    for (CSuppleDialogTreeItem *top : tops) {
        if (top && (tree = of(top->model())))
            break;
    }
    const auto walkAll = [&] {
        for (CSuppleDialogTreeItem *top : tops) {
            if (top && tree && top->model() == tree) {
                CheckByKey::walk(
                    top, index, [tree](const CSuppleDialogTreeItem *node) { return tree->keyText(node); },
                    [tree](CSuppleDialogTreeItem *node) { tree->m_checks.setCheckState(node, Qt::Checked); });
            } else {
                CheckByKey::walk(
                    top, index, [](const CSuppleDialogTreeItem *node) { return node->text(); },
                    [](CSuppleDialogTreeItem *node) { node->setCheckState(Qt::Checked); });
            }
        }
    };
    if (tree)
        tree->changeTogether(walkAll);
    else
        walkAll();
    index.writeBack(keys);
}

void StockTreeModel::handleItemChanged(QStandardItem *item)
{
    // Only tree nodes take part; an item of another kind put into the model
    // by someone else is left alone.
    CSuppleDialogTreeItem *node = TreeNodes::asNode(item);
    if (node && node->model() == this)
        m_checks.itemChanged(node);
}

void StockTreeModel::writeNodeData(CSuppleDialogTreeItem *node, const QVariant &value, int role)
{
    if (role == Qt::CheckStateRole)
        m_checks.stateWritten(node, value.toInt());
    if (signalsBlocked()) {
        // The host holds the signals: no one hears of it, so no rule runs.
        node->QStandardItem::setData(value, role);
        return;
    }
    const Telling telling(*this);
    const QPersistentModelIndex where(node->index());
    NodeWrite write;
    NodeWrite *outer = m_nodeWrite;
    m_nodeWrite = &write;
    node->QStandardItem::setData(value, role);
    m_nodeWrite = outer;
    // Every receiver of dataChanged has had its turn; one may have removed
    // the row or emptied the model, and then nothing is left to tell of.
    const auto stillThere = [&] { return where.isValid() && itemFromIndex(where) == node; };
    if (!write.reported || !stillThere())
        return;
    m_checks.itemChanged(node);
    if (stillThere())
        Q_EMIT itemChanged(node);
}

// --- telling of changes --------------------------------------------------------------

void StockTreeModel::announceCheckStates(const QModelIndex &first, const QModelIndex &last, std::size_t runs)
{
    const Telling telling(*this);
    const std::size_t outerRuns = m_announcedRuns;
    m_announcedRuns = runs;
    m_announcementToSkip = true;
    Q_EMIT dataChanged(first, last, {Qt::CheckStateRole});
    m_announcementToSkip = false;
    m_announcedRuns = outerRuns;
}

void StockTreeModel::emitHandledItemChanged(QStandardItem *item)
{
    const Telling telling(*this);
    Q_EMIT itemChanged(item);
}

bool StockTreeModel::hasItemChangedReceivers() const
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&QStandardItemModel::itemChanged);
    return isSignalConnected(signal);
}

void StockTreeModel::relayItemChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // This slot is the first receiver of every dataChanged, so what it is
    // told of is always the change that began this delivery: a node's own
    // write, which writeNodeData tells of once all receivers are done, or
    // the engine's announcement, whose rows the engine tells of itself.
    if (m_nodeWrite && !m_nodeWrite->reported) {
        m_nodeWrite->reported = true;
        return;
    }
    if (m_announcementToSkip) {
        m_announcementToSkip = false;
        return;
    }
    if (!topLeft.isValid())
        return;
    const Telling telling(*this);
    const bool topLevel = !topLeft.parent().isValid();
    const QPersistentModelIndex parent(topLeft.parent());
    const unsigned resets = m_resets;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            // A receiver may have changed the model meanwhile.
            const auto there = [&] { return topLevel ? resets == m_resets : parent.isValid(); };
            if (!there())
                return;
            QStandardItem *item = itemFromIndex(index(row, column, parent));
            if (!item)
                continue;
            handleItemChanged(item);
            if (there() && itemFromIndex(index(row, column, parent)) == item)
                Q_EMIT itemChanged(item);
        }
    }
}

} // namespace TC
