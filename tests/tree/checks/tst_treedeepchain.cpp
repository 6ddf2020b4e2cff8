// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// A host that hangs a very deep chain of tree nodes into the tree: checking
// by key, the walk from a given node and a click on the chain's top work at
// any depth (no walk may take a stack frame per level).
#include "TreeFixture.h"

#include <QtTest/QAbstractItemModelTester>

#include <functional>

using namespace TreeFixture;
using TC::CStockTreeWidget;
using TC::CSuppleDialogTreeItem;

namespace {

constexpr int kDepth = 200000;

QString chainText(int level)
{
    return QStringLiteral("chain %1").arg(level);
}

// "chain 0" at the top level, each "chain k" the first child of "chain k-1";
// the top also has an unchecked leaf "leaf" as its second child.
class Chain
{
public:
    explicit Chain(QStandardItemModel *model)
        : m_model(model)
    {
        m_nodes.reserve(kDepth);
        for (int level = 0; level < kDepth; ++level) {
            auto *node = new CSuppleDialogTreeItem(chainText(level));
            node->setCheckable(true);
            node->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            if (level > 0) {
                m_nodes.back()->appendRow(node);
                m_nodes.back()->appendChild(node);
            }
            m_nodes.push_back(node);
        }
        auto *leaf = new CSuppleDialogTreeItem(QStringLiteral("leaf"));
        leaf->setCheckable(true);
        m_nodes.front()->appendRow(leaf);
        m_nodes.front()->appendChild(leaf);
        m_model->appendRow(m_nodes.front());
    }

    // Qt frees an item's rows by recursion: the host takes the chain apart,
    // from the bottom, before the model goes.
    ~Chain()
    {
        const QList<QStandardItem *> top = m_model->takeRow(m_nodes.front()->row());
        for (int level = kDepth - 1; level > 0; --level)
            delete m_nodes[size_t(level) - 1]->takeRow(0).value(0);
        qDeleteAll(top);
    }

    CSuppleDialogTreeItem *top() const { return m_nodes.front(); }
    CSuppleDialogTreeItem *leaf() const { return m_nodes.front()->children().at(1); }

    // The states of the chain from the top down, run-length: "[~]1 [x]199999".
    QString states() const
    {
        QStringList runs;
        Qt::CheckState current = m_nodes.front()->checkState();
        int length = 0;
        for (const CSuppleDialogTreeItem *node : m_nodes) {
            if (node->checkState() != current) {
                runs << stateMark(current) + QString::number(length);
                current = node->checkState();
                length = 0;
            }
            ++length;
        }
        runs << stateMark(current) + QString::number(length);
        return runs.join(QLatin1Char(' ')) + QStringLiteral(", leaf ") + stateMark(leaf()->checkState());
    }

private:
    QStandardItemModel *m_model;
    std::vector<CSuppleDialogTreeItem *> m_nodes;
};

using Operation = std::function<void(CStockTreeWidget &, const Chain &)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

class TreeDeepChainTest : public QObject
{
    Q_OBJECT

private slots:
    void anyDepthWorks_data();
    void anyDepthWorks();
};

void TreeDeepChainTest::anyDepthWorks_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QStringList>("keysLeft");

    const QString deepest = chainText(kDepth - 1);
    QTest::newRow("setItemChecked: the deepest node") << Operation([deepest](CStockTreeWidget &tree, const Chain &) {
        QVector<QString> keys{deepest};
        tree.setItemChecked(keys);
        QCOMPARE(keys.size(), 0);
    }) << QStringLiteral("[~]1 [x]199999, leaf [ ]") << QStringList{};
    QTest::newRow("recursiveCheck from the top: a node half-way down")
        << Operation([](CStockTreeWidget &tree, const Chain &chain) {
               QVector<QString> keys{chainText(kDepth / 2), QStringLiteral("no such node")};
               tree.recursiveCheck(chain.top(), keys);
               QCOMPARE(keys, QVector<QString>{QStringLiteral("no such node")});
           })
        << QStringLiteral("[~]1 [x]199999, leaf [ ]") << QStringList{};
    QTest::newRow("setItemChecked: a key no node has walks the whole chain")
        << Operation([](CStockTreeWidget &tree, const Chain &) {
               QVector<QString> keys{QStringLiteral("chain -1")};
               tree.setItemChecked(keys);
               QCOMPARE(keys, QVector<QString>{QStringLiteral("chain -1")});
           })
        << QStringLiteral("[ ]200000, leaf [ ]") << QStringList{QStringLiteral("chain -1")};
    QTest::newRow("a click on the top, then on the leaf") << Operation([](CStockTreeWidget &tree, const Chain &chain) {
        showForClicks(tree);
        clickCheckBox(view(tree), chain.top());
        QCOMPARE(chain.states(), QStringLiteral("[x]200000, leaf [x]"));
        clickCheckBox(view(tree), chain.leaf());
    }) << QStringLiteral("[~]1 [x]199999, leaf [ ]") << QStringList{};
}

void TreeDeepChainTest::anyDepthWorks()
{
    QFETCH(Operation, operation);
    loadStandardData();
    CStockTreeWidget tree;
    QStandardItemModel *treeModel = model(tree);
    // Fatal: a fault ends the run at once. (The QtTest mode formats a message
    // for every check passed, which for 200,000 announced rows is most of the run.)
    QAbstractItemModelTester tester(treeModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int markets = treeModel->rowCount();
    {
        Chain chain(treeModel);
        operation(tree, chain);
        QTEST(chain.states(), "states");
        QTEST(topLevelTexts(treeModel, markets + 1), "keysLeft");
        tree.clearAddItem();
        tree.unCheckAll(); // the host's chain is in no list of the tree's: it stays as it is
        QTEST(chain.states(), "states");
    }
    QCOMPARE(treeModel->rowCount(), markets);
}

QTEST_MAIN(TreeDeepChainTest)
#include "tst_treedeepchain.moc"
