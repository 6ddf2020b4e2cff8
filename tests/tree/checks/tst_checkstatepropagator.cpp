// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The check engine on its own, over a plain QStandardItemModel: the rules,
// what the views hear of a change, and what it leaves alone when the model's
// signals are held. Trees are written as outlines, "a(b c)", states as
// digits after a name ("b2" is b checked).
#include "CSuppleDialogTreeItem.h"
#include "Outline.h"
#include "checks/CheckStateHost.h"
#include "checks/CheckStatePropagator.h"
#include "nodes/TreeNodes.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <memory>

using namespace TC;

class CheckStatePropagatorTest : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void viewsHearOfEachRunOnce_data();
    void viewsHearOfEachRunOnce();
    void heldSignalsSetExactlyWhatIsAsked();
};

namespace {

// The smallest owner of an engine: a model and the engine's announcements.
class PlainHost : public CheckStateHost
{
public:
    PlainHost()
        : engine(*this)
    {}

    QStandardItemModel &checkedModel() override { return model; }
    void announceCheckStates(const QModelIndex &first, const QModelIndex &last, std::size_t) override
    {
        Q_EMIT model.dataChanged(first, last, {Qt::CheckStateRole});
    }
    bool hasItemChangedReceivers() const override { return true; }
    void emitHandledItemChanged(QStandardItem *item) override { told << item->text(); }
    unsigned resetCount() const override { return 0; }

    CSuppleDialogTreeItem *node(const QString &name) const
    {
        const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, name, 1,
                                                  Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
        return found.isEmpty() ? nullptr : static_cast<CSuppleDialogTreeItem *>(model.itemFromIndex(found.first()));
    }

    QStandardItemModel model;
    CheckStatePropagator engine;
    QStringList told;
};

// Fills @p host's model from an outline: "a(b2 c)" is a with children b (checked) and c.
void parse(PlainHost &host, const QString &outline)
{
    TestSupport::readOutline<CSuppleDialogTreeItem>(outline, nullptr,
                                                    [&host](CSuppleDialogTreeItem *parent, QString word) {
                                                        int state = 0;
                                                        if (word.back().isDigit()) {
                                                            state = word.back().digitValue();
                                                            word.chop(1);
                                                        }
                                                        auto *node = TreeNodes::create(word, Qt::CheckState(state));
                                                        if (parent)
                                                            TreeNodes::appendUnder(parent, node);
                                                        else
                                                            host.model.appendRow(node);
                                                        return node;
                                                    });
}

// The model as an outline with every state.
QString outline(const QStandardItem *parent)
{
    QStringList rows;
    for (int r = 0; r < parent->rowCount(); ++r) {
        const QStandardItem *child = parent->child(r);
        QString text = child->text() + QString::number(int(child->checkState()));
        if (child->hasChildren())
            text += QLatin1Char('(') + outline(child) + QLatin1Char(')');
        rows << text;
    }
    return rows.join(QLatin1Char(' '));
}

} // namespace

void CheckStatePropagatorTest::rules_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("after");

    const QString tree = QStringLiteral("a(b(c d) e)");
    QTest::newRow("a leaf: its parents partly")
        << tree << QStringLiteral("c") << 2 << QStringLiteral("a1(b1(c2 d0) e0)");
    QTest::newRow("a group: all below it") << tree << QStringLiteral("b") << 2 << QStringLiteral("a1(b2(c2 d2) e0)");
    QTest::newRow("the last sibling completes its parents")
        << QStringLiteral("a1(b2(c2 d2) e0)") << QStringLiteral("e") << 2 << QStringLiteral("a2(b2(c2 d2) e2)");
    QTest::newRow("unchecking a leaf of a checked tree")
        << QStringLiteral("a2(b2(c2 d2) e2)") << QStringLiteral("d") << 0 << QStringLiteral("a1(b1(c2 d0) e2)");
    QTest::newRow("the root down to every leaf")
        << QStringLiteral("a1(b1(c2 d0) e0)") << QStringLiteral("a") << 0 << QStringLiteral("a0(b0(c0 d0) e0)");
    QTest::newRow("a partial state spreads no further")
        << tree << QStringLiteral("b") << 1 << QStringLiteral("a1(b1(c0 d0) e0)");
}

void CheckStatePropagatorTest::rules()
{
    QFETCH(QString, tree);
    QFETCH(QString, node);
    QFETCH(int, state);
    QFETCH(QString, after);

    PlainHost host;
    QAbstractItemModelTester tester(&host.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    parse(host, tree);
    host.engine.setCheckState(host.node(node), Qt::CheckState(state));
    QCOMPARE(outline(host.model.invisibleRootItem()), after);
}

void CheckStatePropagatorTest::viewsHearOfEachRunOnce_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("runs"); // dataChanged signals
    QTest::addColumn<int>("rows"); // rows told of one by one

    // Checking m: its five children are one run, m and its parent one more each.
    QTest::newRow("siblings in one run") << QStringLiteral("t(m(a b c d e) n)") << QStringLiteral("m") << 3 << 7;
    // Two children already hold the state: the others make two runs.
    QTest::newRow("runs broken by rows that hold the state")
        << QStringLiteral("t(m(a b2 c d2 e) n)") << QStringLiteral("m") << 5 << 5;
    QTest::newRow("nothing to change") << QStringLiteral("t2(m2(a2))") << QStringLiteral("m") << 0 << 0;
}

void CheckStatePropagatorTest::viewsHearOfEachRunOnce()
{
    QFETCH(QString, tree);
    QFETCH(QString, node);
    QFETCH(int, runs);
    QFETCH(int, rows);

    PlainHost host;
    parse(host, tree);
    QSignalSpy dataChanged(&host.model, &QAbstractItemModel::dataChanged);
    host.engine.setCheckState(host.node(node), Qt::Checked);
    QCOMPARE(dataChanged.count(), runs);
    QCOMPARE(host.told.size(), rows);
    // One change: the views hear of it after the last write, never in between.
    host.told.clear();
    host.engine.begin();
    host.engine.setCheckState(host.node(node), Qt::Unchecked);
    QCOMPARE(host.told.size(), 0);
    host.engine.end();
    QVERIFY(!host.told.isEmpty());
}

void CheckStatePropagatorTest::heldSignalsSetExactlyWhatIsAsked()
{
    // With the model's signals held by the host no handler would run, so the
    // engine sets what it is asked and nothing else; the counts still follow,
    // so a later change is handled from the states as they are.
    PlainHost host;
    parse(host, QStringLiteral("a(b c)"));
    QSignalSpy dataChanged(&host.model, &QAbstractItemModel::dataChanged);
    {
        const QSignalBlocker held(&host.model);
        host.engine.setCheckState(host.node(QStringLiteral("b")), Qt::Checked);
        host.engine.setChildrenThenSelf(host.node(QStringLiteral("a")), Qt::Checked);
    }
    QCOMPARE(dataChanged.count(), 0);
    QCOMPARE(outline(host.model.invisibleRootItem()), QStringLiteral("a2(b2 c2)"));

    host.engine.setCheckState(host.node(QStringLiteral("c")), Qt::Unchecked);
    QCOMPARE(outline(host.model.invisibleRootItem()), QStringLiteral("a1(b2 c0)"));
}

QTEST_MAIN(CheckStatePropagatorTest)
#include "tst_checkstatepropagator.moc"
