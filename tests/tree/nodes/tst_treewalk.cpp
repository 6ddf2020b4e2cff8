// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The one walk over a subtree that every part of the tree uses.
#include "Outline.h"
#include "nodes/TreeWalk.h"

#include <QtTest/QtTest>

#include <memory>

using namespace TC;
using TreeWalk::Next;

class TreeWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void visitsInPreOrder_data();
    void visitsInPreOrder();
    void leavesAfterTheChildren();
    void childListsMayDifferFromRows();
    void everyColumnIsACell();
    void seesRowsAddedOnTheWay();
    void walksAChainOfAnyDepth();
};

namespace {

// A tree written as "a(b(c) d) e": a row, then its children in brackets.
std::unique_ptr<QStandardItem> parse(const QString &outline)
{
    auto root = std::make_unique<QStandardItem>(QStringLiteral("root"));
    TestSupport::readOutline<QStandardItem>(outline, root.get(), [](QStandardItem *parent, const QString &name) {
        auto *row = new QStandardItem(name);
        parent->appendRow(row);
        return row;
    });
    return root;
}

} // namespace

void TreeWalkTest::visitsInPreOrder_data()
{
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("skipBelow"); // a row whose subtree the visitor leaves out
    QTest::addColumn<QString>("stopAt"); // a row at which the visitor ends the walk
    QTest::addColumn<QString>("visited"); // "name:position:depth", in order

    const QString tree = QStringLiteral("a(b(c) d) e(f)");
    QTest::newRow("everything") << tree << QString() << QString()
                                << QStringLiteral("a:0:1 b:0:2 c:0:3 d:1:2 e:1:1 f:0:2");
    QTest::newRow("a subtree left out") << tree << QStringLiteral("a") << QString()
                                        << QStringLiteral("a:0:1 e:1:1 f:0:2");
    QTest::newRow("stopped in the middle")
        << tree << QString() << QStringLiteral("d") << QStringLiteral("a:0:1 b:0:2 c:0:3 d:1:2");
    QTest::newRow("no rows") << QString() << QString() << QString() << QString();
}

void TreeWalkTest::visitsInPreOrder()
{
    QFETCH(QString, outline);
    QFETCH(QString, skipBelow);
    QFETCH(QString, stopAt);
    QFETCH(QString, visited);

    const std::unique_ptr<QStandardItem> root = parse(outline);
    QStringList seen;
    TreeWalk::forEachDescendant<TreeWalk::Rows>(root.get(), [&](QStandardItem *row, int position, int depth) {
        seen << QStringLiteral("%1:%2:%3").arg(row->text()).arg(position).arg(depth);
        if (row->text() == stopAt)
            return Next::Stop;
        return row->text() == skipBelow ? Next::Over : Next::Below;
    });
    QCOMPARE(seen.join(QLatin1Char(' ')), visited);
}

void TreeWalkTest::leavesAfterTheChildren()
{
    const std::unique_ptr<QStandardItem> root = parse(QStringLiteral("a(b(c) d) e"));
    QStringList events;
    TreeWalk::forEachDescendant<TreeWalk::Rows>(
        root.get(),
        [&](QStandardItem *row, int, int) {
            events << row->text();
            return Next::Below;
        },
        [&](QStandardItem *row) { events << QLatin1Char('/') + row->text(); });
    // Every row the walk went below is left once its children are done; the top is not visited.
    QCOMPARE(events.join(QLatin1Char(' ')), QStringLiteral("a b c /c /b d /d /a e /e"));
}

void TreeWalkTest::childListsMayDifferFromRows()
{
    // The child list is the tree's own record of a node's children, which a
    // host may extend without adding rows: the walk follows the list.
    CSuppleDialogTreeItem top(QStringLiteral("top"));
    auto *row = new CSuppleDialogTreeItem(QStringLiteral("row"));
    top.appendRow(row);
    top.appendChild(row);
    CSuppleDialogTreeItem listOnly(QStringLiteral("list only"));
    top.appendChild(&listOnly);

    QStringList byList;
    TreeWalk::forEachDescendant<TreeWalk::ChildList>(&top, [&](CSuppleDialogTreeItem *node, int, int) {
        byList << node->text();
        return Next::Below;
    });
    QCOMPARE(byList, (QStringList{QStringLiteral("row"), QStringLiteral("list only")}));

    QStringList byRows;
    TreeWalk::forEachRowBelow(&top, [&](QStandardItem *node) {
        byRows << node->text();
        return Next::Below;
    });
    QCOMPARE(byRows, QStringList{QStringLiteral("row")});
}

void TreeWalkTest::everyColumnIsACell()
{
    QStandardItem root;
    auto *first = new QStandardItem(QStringLiteral("a"));
    root.appendRow({first, new QStandardItem(QStringLiteral("a2"))});
    first->appendRow(new QStandardItem(QStringLiteral("b")));
    root.appendRow(new QStandardItem(QStringLiteral("c")));

    QStringList cells;
    TreeWalk::forEachDescendant<TreeWalk::Cells>(&root, [&](QStandardItem *cell, int row, int) {
        cells << QStringLiteral("%1@%2").arg(cell->text()).arg(row);
        return Next::Below;
    });
    // The second column's cell of row 0, and row 1's missing cell passed over.
    QCOMPARE(cells.join(QLatin1Char(' ')), QStringLiteral("a@0 b@0 a2@0 c@1"));
}

void TreeWalkTest::seesRowsAddedOnTheWay()
{
    // Each level's number of children is read at every step: a row the
    // visitor appends behind the walk's position is walked too.
    const std::unique_ptr<QStandardItem> root = parse(QStringLiteral("a b"));
    QStringList seen;
    TreeWalk::forEachRowBelow(root.get(), [&](QStandardItem *row) {
        seen << row->text();
        if (row->text() == QLatin1String("a"))
            root->appendRow(new QStandardItem(QStringLiteral("late")));
        return Next::Below;
    });
    QCOMPARE(seen.join(QLatin1Char(' ')), QStringLiteral("a b late"));
}

void TreeWalkTest::walksAChainOfAnyDepth()
{
    // Far deeper than a walk that calls itself could go on the default stack.
    constexpr int kDepth = 300000;
    std::vector<std::unique_ptr<CSuppleDialogTreeItem>> chain;
    chain.reserve(kDepth + 1);
    chain.push_back(std::make_unique<CSuppleDialogTreeItem>(QStringLiteral("top")));
    for (int i = 0; i < kDepth; ++i) {
        chain.push_back(std::make_unique<CSuppleDialogTreeItem>(QString::number(i)));
        chain[size_t(i)]->appendChild(chain.back().get()); // child lists only: no rows to free
    }
    int deepest = 0;
    int visits = 0;
    TreeWalk::forEachDescendant<TreeWalk::ChildList>(chain.front().get(), [&](CSuppleDialogTreeItem *, int, int depth) {
        ++visits;
        deepest = std::max(deepest, depth);
        return Next::Below;
    });
    QCOMPARE(visits, kDepth);
    QCOMPARE(deepest, kDepth);
}

QTEST_APPLESS_MAIN(TreeWalkTest)
#include "tst_treewalk.moc"
