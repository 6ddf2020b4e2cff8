// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The tree's item: child list, check-list getters, bulk checks and copies.
#include "TreeFixture.h"

#include <QtTest/QAbstractItemModelTester>

using TC::CSuppleDialogTreeItem;
using TreeFixture::u;

namespace {

// Checks an item that records its children twice: as rows, which it owns, and in a separate list
// of plain pointers. The helper enters each new child in both records, so a test that wants them
// to differ calls appendChild on its own. The getters, the bulk checks and the copies are then
// compared with what the list holds, while rowCount shows the rows. Tests that depend on change
// signals put the parent into a model first.
CSuppleDialogTreeItem *child(CSuppleDialogTreeItem *parent, const QString &text, Qt::CheckState state)
{
    auto *item = new CSuppleDialogTreeItem(text);
    item->setCheckable(true);
    // Set while the item is still outside any model, so this change sends no itemChanged signal.
    item->setCheckState(state);
    // The row hands ownership to the parent: a test must not delete a child made here.
    parent->appendRow(item);
    parent->appendChild(item);
    return item;
}

} // namespace

class TreeItemTest : public QObject
{
    Q_OBJECT

private slots:
    void constructorSetsTextOnly();
    void gettersListCheckedChildrenOnly_data();
    void gettersListCheckedChildrenOnly();
    void childAppendedTwiceIsListedTwice();
    void checkedAllSetsChildrenThenItself();
    void copiesShareChildPointersButNotLists();
    void destroyingItemLeavesListedNonRowsAlive();
};

void TreeItemTest::constructorSetsTextOnly()
{
    CSuppleDialogTreeItem item(u("股票"));
    QCOMPARE(item.text(), u("股票"));
    QVERIFY(!item.isCheckable());
    // An invalid value differs from Unchecked: with no data on this role a view draws no check
    // box.
    QVERIFY(!item.data(Qt::CheckStateRole).isValid());
    // type() cannot tell this class from a plain QStandardItem.
    QCOMPARE(item.type(), int(QStandardItem::Type));
    QVERIFY(item.children().isEmpty());
    QVERIFY(item.checkTextList().isEmpty());
    QVERIFY(item.checkdList().isEmpty());
    QVERIFY(item.checkDataList().isEmpty());
}

// Each checked child gives one entry in each of the three result lists, so equal indexes mean the
// same child. The word is the text before the first space, and the data is the value on role 257
// as a string, empty if there is none.
void TreeItemTest::gettersListCheckedChildrenOnly_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVariantList>("data"); // per child, invalid = none
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QStringList>("texts_out");
    QTest::addColumn<QStringList>("words_out");
    QTest::addColumn<QStringList>("data_out");

    // Three children but two entries: the partially checked 600036 is left out.
    QTest::newRow("instruments") << QStringList{u("600000 浦发银行"), u("600036 招商银行"), u("600519 贵州茅台")}
                                 << QVariantList{QVariant(), QVariant(), QVariant()}
                                 << QList<int>{Qt::Checked, Qt::PartiallyChecked, Qt::Checked}
                                 << QStringList{u("600000 浦发银行"), u("600519 贵州茅台")}
                                 << QStringList{QStringLiteral("600000"), QStringLiteral("600519")}
                                 << QStringList{QString(), QString()};
    // Empty results keep their place instead of being skipped. " lead" has nothing before its
    // first space and gives an empty word, while "a  b" gives "a".
    QTest::newRow("texts without, with leading and only spaces")
        << QStringList{u("指数"), QStringLiteral(" lead"), QString(), QStringLiteral("a  b")}
        << QVariantList{QVariant(), QVariant(), QVariant(), QVariant()}
        << QList<int>{Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked}
        << QStringList{u("指数"), QStringLiteral(" lead"), QString(), QStringLiteral("a  b")}
        << QStringList{u("指数"), QString(), QString(), QStringLiteral("a")}
        << QStringList{QString(), QString(), QString(), QString()};
    // 257 is Qt::UserRole + 1, the role setData() uses when none is named. The number 42 comes
    // back as "42".
    QTest::newRow("host data on role 257")
        << QStringList{QStringLiteral("x 1"), QStringLiteral("y 2")}
        << QVariantList{QVariant(QStringLiteral("payload")), QVariant(42)} << QList<int>{Qt::Checked, Qt::Checked}
        << QStringList{QStringLiteral("x 1"), QStringLiteral("y 2")}
        << QStringList{QStringLiteral("x"), QStringLiteral("y")}
        << QStringList{QStringLiteral("payload"), QStringLiteral("42")};
    // A partial check counts as not checked, and the lists are then empty, not filled with empty
    // strings.
    QTest::newRow("none checked") << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                  << QVariantList{QVariant(), QVariant()}
                                  << QList<int>{Qt::Unchecked, Qt::PartiallyChecked} << QStringList{} << QStringList{}
                                  << QStringList{};
}

void TreeItemTest::gettersListCheckedChildrenOnly()
{
    QFETCH(QStringList, texts);
    QFETCH(QVariantList, data);
    QFETCH(QList<int>, states);
    QStandardItemModel model;
    // Fails the running test if the model breaks the item model rules while rows are added below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto *parent = new CSuppleDialogTreeItem(QStringLiteral("parent"));
    parent->setCheckState(Qt::Checked); // the item's own state plays no part
    model.appendRow(parent);
    for (int i = 0; i < texts.size(); ++i) {
        CSuppleDialogTreeItem *c = child(parent, texts.at(i), Qt::CheckState(states.at(i)));
        // Children without data are skipped so that their role stays unset.
        if (data.at(i).isValid())
            c->setData(data.at(i)); // Qt::UserRole + 1
        // A grandchild never appears in the parent's lists.
        child(c, QStringLiteral("grandchild 0"), Qt::Checked);
    }
    QFETCH(QStringList, texts_out);
    QFETCH(QStringList, words_out);
    QFETCH(QStringList, data_out);
    QCOMPARE(QStringList(parent->checkTextList()), texts_out);
    QCOMPARE(QStringList(parent->checkdList()), words_out);
    QCOMPARE(QStringList(parent->checkDataList()), data_out);
}

// The list does not remove duplicates: each appendChild adds an entry, even for a pointer it
// already holds.
void TreeItemTest::childAppendedTwiceIsListedTwice()
{
    CSuppleDialogTreeItem parent(QStringLiteral("p"));
    CSuppleDialogTreeItem *c = child(&parent, QStringLiteral("600000 x"), Qt::Checked);
    parent.appendChild(c);
    QCOMPARE(parent.checkTextList(), QStringList({QStringLiteral("600000 x"), QStringLiteral("600000 x")}));
    QCOMPARE(parent.checkdList(), QStringList({QStringLiteral("600000"), QStringLiteral("600000")}));
    // Visits the same child twice; the second visit sets the state it already has.
    parent.unCheckedAll();
    QCOMPARE(c->checkState(), Qt::Unchecked);
    // The second appendChild added no row, so the child still has one owner and is freed once.
    QCOMPARE(parent.rowCount(), 1);
}

// A bulk check goes through the list in order and sets the item itself last. It reaches one level
// down only.
void TreeItemTest::checkedAllSetsChildrenThenItself()
{
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto *parent = new CSuppleDialogTreeItem(QStringLiteral("p"));
    parent->setCheckable(true);
    model.appendRow(parent);
    CSuppleDialogTreeItem *a = child(parent, QStringLiteral("a"), Qt::Unchecked);
    CSuppleDialogTreeItem *b = child(parent, QStringLiteral("b"), Qt::PartiallyChecked);
    CSuppleDialogTreeItem *grandchild = child(a, QStringLiteral("g"), Qt::Unchecked);

    // Without the tree's handler nothing below the children changes.
    QList<QStandardItem *> order;
    // Connected after the children are built, so the list holds only the changes of the bulk
    // calls.
    connect(&model, &QStandardItemModel::itemChanged, this, [&](QStandardItem *i) { order << i; });
    parent->checkedAll();
    // One signal for each item, as every one of the three changes state. When the parent's signal
    // arrives, its children are already set.
    QCOMPARE(order, (QList<QStandardItem *>{a, b, parent}));
    QCOMPARE(grandchild->checkState(), Qt::Unchecked);
    QCOMPARE(parent->checkState(), Qt::Checked);

    // Emptied so that the second call is compared by itself.
    order.clear();
    parent->unCheckedAll();
    QCOMPARE(order, (QList<QStandardItem *>{a, b, parent}));
    QCOMPARE(b->checkState(), Qt::Unchecked);

    // No list, no model and never made checkable: the item still takes the state.
    CSuppleDialogTreeItem leaf(QStringLiteral("leaf"));
    leaf.checkedAll();
    QCOMPARE(leaf.checkState(), Qt::Checked);
}

// Copying and assigning take over the text, the data on all tested roles and the list of pointers,
// but no rows. The copies therefore do not own the children they list.
void TreeItemTest::copiesShareChildPointersButNotLists()
{
    // Declared first and so destroyed last: its row stays alive as long as the copies that point
    // to it.
    CSuppleDialogTreeItem source(u("股票"));
    source.setCheckable(true);
    source.setCheckState(Qt::PartiallyChecked);
    source.setData(QStringLiteral("payload"), Qt::UserRole + 7);
    CSuppleDialogTreeItem *a = child(&source, QStringLiteral("a 1"), Qt::Checked);

    CSuppleDialogTreeItem copy(source);
    QCOMPARE(copy.text(), u("股票"));
    QCOMPARE(copy.checkState(), Qt::PartiallyChecked);
    QCOMPARE(copy.data(Qt::UserRole + 7).toString(), QStringLiteral("payload"));
    QCOMPARE(copy.rowCount(), 0); // rows are not copied ...
    QCOMPARE(copy.children(), source.children()); // ... but the list is, pointer for pointer
    QCOMPARE(copy.checkTextList(), QStringList{QStringLiteral("a 1")});

    CSuppleDialogTreeItem other(QStringLiteral("other"));
    // Each item has its own list, so an entry added to the copy leaves the source with 1 and the
    // copy with 2.
    copy.appendChild(&other);
    QCOMPARE(source.children().size(), 1);
    QCOMPARE(copy.children().size(), 2);

    CSuppleDialogTreeItem assigned(QStringLiteral("x"));
    // Replaces the old text "x", and the list becomes the source's, with its single entry.
    assigned = source;
    QCOMPARE(assigned.text(), u("股票"));
    QCOMPARE(assigned.children(), (QList<CSuppleDialogTreeItem *>{a}));
    QCOMPARE(assigned.rowCount(), 0);
}

// The destructor frees rows but not items that are merely listed.
void TreeItemTest::destroyingItemLeavesListedNonRowsAlive()
{
    // Never added as a row, so no parent takes ownership and the test deletes it at the end.
    auto *listedOnly = new CSuppleDialogTreeItem(QStringLiteral("listed only"));
    {
        CSuppleDialogTreeItem parent(QStringLiteral("p"));
        parent.appendChild(listedOnly);
    }
    // Still a valid object: the list never owned it.
    QCOMPARE(listedOnly->text(), QStringLiteral("listed only"));
    delete listedOnly;
}

QTEST_MAIN(TreeItemTest)
#include "tst_treeitem.moc"
