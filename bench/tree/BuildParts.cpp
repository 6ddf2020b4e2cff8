// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "BuildParts.h"

#include "SyntheticMarket.h"

#include <QtGui/QStandardItem>

namespace Bench {

namespace {

// Makes three scenarios that each do one share of a tree build, with a check that compares the
// number made with the facts in the Context. The first two leave only a count behind. The third
// keeps a BareRows in the Context's scratch: setUp makes it, prepare drops the former tree, run
// builds a new one and tearDown lets everything go. bare() casts without a test, so it may be used
// only between setUp and tearDown.
struct BareRows
{
    QVector<QStringList> groups;
    std::unique_ptr<QStandardItem> prototype;
    std::unique_ptr<QStandardItem> root;
    int count = 0;
};

BareRows &bare(Context &c)
{
    return *std::static_pointer_cast<BareRows>(c.scratch);
}

// An empty string means the count is right; otherwise the text tells both numbers.
QString counted(int found, int wanted)
{
    return found == wanted ? QString() : QStringLiteral("%1 made, not %2").arg(found).arg(wanted);
}

} // namespace

std::vector<Scenario> buildParts()
{
    std::vector<Scenario> list;
    Scenario host{QStringLiteral("the build's host queries, alone")};
    host.alone = true;
    // The size of keys only carries the count over to check; the entries themselves stay empty.
    host.run = [](Context &c) { c.keys.resize(classifyRecords()); };
    host.check = [](Context &c) { return counted(int(c.keys.size()), c.facts->categorised); };
    list.push_back(host);

    Scenario texts{QStringLiteral("the build's row texts, alone")};
    texts.alone = true;
    texts.run = [](Context &c) { c.keys.resize(makeRowTexts()); };
    texts.check = [](Context &c) { return counted(int(c.keys.size()), c.facts->instruments); };
    list.push_back(texts);

    Scenario rows{QStringLiteral("the build's rows allocated bare")};
    rows.alone = true;
    rows.setUp = [](Context &c) {
        auto b = std::make_shared<BareRows>();
        b->groups = rowTextsByParent();
        b->prototype = std::make_unique<QStandardItem>();
        b->prototype->setCheckState(Qt::Unchecked);
        b->prototype->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        c.scratch = b;
    };
    // Freed here because the assignment in run would otherwise destroy the old tree within its own
    // work.
    rows.prepare = [](Context &c) { bare(c).root.reset(); };
    rows.run = [](Context &c) {
        BareRows &b = bare(c);
        b.root = std::make_unique<QStandardItem>();
        QList<QStandardItem *> parents;
        for (const QStringList &group : qAsConst(b.groups)) {
            QList<QStandardItem *> children;
            children.reserve(group.size());
            for (const QString &text : group) {
                QStandardItem *item = b.prototype->clone();
                item->setText(text);
                children.append(item);
            }
            QStandardItem *parent = b.prototype->clone();
            parent->appendRows(children);
            parents.append(parent);
        }
        // The markets that hold categories, as rows of their own.
        while (parents.size() < c.facts->rows - c.facts->instruments)
            parents.append(b.prototype->clone());
        b.root->appendRows(parents);
    };
    rows.check = [](Context &c) {
        // Two levels are enough, as run builds nothing deeper.
        int count = 0;
        QStandardItem *root = bare(c).root.get();
        for (int row = 0; row < root->rowCount(); ++row)
            count += 1 + root->child(row)->rowCount();
        return counted(count, c.facts->rows);
    };
    rows.tearDown = [](Context &c) { c.scratch.reset(); };
    list.push_back(rows);
    return list;
}

} // namespace Bench
