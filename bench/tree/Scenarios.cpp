// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The rows of tcbench's tables. Each is one Scenario; to add a row, add an
// entry to the list in scenarios() (see Scenario.h for what each part does).
#include "Scenario.h"

#include "BuildParts.h"
#include "StateCheck.h"
#include "SyntheticMarket.h"
#include "TreeSubject.h"
#include "WideShapes.h"

#include <CItemViewHitTest.h>

#include <QtTest/QTest>
#include <QtWidgets/QTreeView>

namespace Bench {

namespace {

// The model is asked for at each use and not kept, because the build row destroys the subject and
// builds it again on every run.
QAbstractItemModel *modelOf(Context &c)
{
    return c.subject->view()->model();
}

// Every row without children in @p state.
QString everyRow(Context &c, Qt::CheckState state, int extraRows = 0)
{
    // Only rows without children get their state from here; checkTree works out what markets and
    // categories must show from the rows below them.
    return checkTree(modelOf(c), c.facts->rows + extraRows,
                     [state](const QModelIndex &, const LeafPlace &) { return state; });
}

// The rows under the market shown as @p top (and, given, its category @p parent) checked, all others not.
QString onlyUnder(Context &c, const QString &top, const QString &parent = QString())
{
    return checkTree(modelOf(c), c.facts->rows, [&](const QModelIndex &, const LeafPlace &place) {
        // Without a parent the market alone decides. With SH and its index category given, SH's
        // stocks and funds must stay unchecked, so checkTree then expects SH itself to be partly
        // checked.
        return place.top == top && (parent.isEmpty() || place.parent == parent) ? Qt::Checked : Qt::Unchecked;
    });
}

// A left click on the check box of @p index's row, as a user makes it.
void clickCheckBox(QTreeView *view, const QModelIndex &index)
{
    // The click needs a position in the viewport, so the row is scrolled into view before its
    // rectangle is taken.
    view->scrollTo(index);
    const QRect box = CItemViewHitTest::checkIndicatorRect(view, index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// Keys drawn from every instrument's text, 5% replaced by texts that name nothing.
QVector<QString> sampleKeys(const QStringList &texts, int count)
{
    QVector<QString> keys;
    keys.reserve(count);
    // The fixed start value gives every subject the same keys. A text can be drawn more than once,
    // which checkKeys allows for.
    quint32 state = 7u;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        // The low eight bits are dropped because they repeat after short periods. The first state
        // is 1025555898, shifted 4006077; modulo 20 that is 17, so a real text is taken: number 77
        // of 1000.
        if ((state >> 8) % 20 == 0)
            keys << QStringLiteral("UNKNOWN%1 x").arg(i);
        else
            keys << texts.at(int((state >> 8) % quint32(texts.size())));
    }
    return keys;
}

QString hongKong()
{
    return marketName("HK");
}

// The SH index category: N/40 rows, 5,000 at 200,000 instruments.
QModelIndex shIndices(Context &c)
{
    // The category number is also the child row under the market, so 2 picks the third category.
    return c.subject->find(marketName("SH"), 2);
}

void expandHongKong(Context &c)
{
    // Done in setUp, so the expansion is not timed; collapseHongKong undoes it in tearDown, so
    // that later rows start with HK collapsed again.
    c.subject->view()->expand(c.subject->find(hongKong()));
}

void collapseHongKong(Context &c)
{
    c.subject->view()->collapse(c.subject->find(hongKong()));
}

// The full key list is made once in setUp and stays unchanged in scratch, while c.keys is a
// working copy: setItemChecked leaves in it the keys that found no row, and check compares these
// with what should be left over.
Scenario byKeys(const QString &name, const std::function<QVector<QString>(const DataFacts &)> &keys)
{
    Scenario s{name};
    s.setUp = [keys](Context &c) { c.scratch = std::make_shared<QVector<QString>>(keys(*c.facts)); };
    s.prepare = [](Context &c) {
        // The reload unchecks everything and removes the top-level rows that unknown keys added in
        // the round before; checkKeys counts from such a fresh tree.
        c.subject->reload();
        // The cast has to name the very type that setUp stored, since scratch is a pointer to
        // void.
        c.keys = *std::static_pointer_cast<QVector<QString>>(c.scratch);
    };
    s.run = [](Context &c) { c.subject->setItemChecked(c.keys); };
    s.check = [](Context &c) {
        return checkKeys(modelOf(c), c.facts->rows, c.facts->topLevelRows,
                         *std::static_pointer_cast<QVector<QString>>(c.scratch), c.facts->rowsByText, c.keys);
    };
    s.tearDown = [](Context &c) { c.scratch.reset(); };
    return s;
}

Scenario keysScenario(int count)
{
    return byKeys(QStringLiteral("setItemChecked, %1 keys").arg(count),
                  [count](const DataFacts &facts) { return sampleKeys(facts.keyTexts, count); });
}

} // namespace

QString memoryRow()
{
    return QStringLiteral("memory per instrument (bytes)");
}

std::vector<Scenario> scenarios()
{
    std::vector<Scenario> list;
    Scenario build{QStringLiteral("build")};
    build.beforeShow = true;
    // Each run needs a subject that is not built yet, so the old one is taken down outside the
    // timed part.
    build.prepare = [](Context &c) { c.subject->destroy(); };
    build.run = [](Context &c) { c.subject->build(); };
    build.check = [](Context &c) { return everyRow(c, Qt::Unchecked); };
    list.push_back(build);

    Scenario reload{QStringLiteral("reload")};
    reload.run = [](Context &c) { c.subject->reload(); };
    // A reload must give the same tree as a fresh build: the same number of rows, all unchecked.
    reload.check = build.check;
    list.push_back(reload);

    for (const bool expanded : {false, true}) {
        const QString suffix = expanded ? QStringLiteral(", HK expanded") : QString();
        Scenario check{QStringLiteral("checkAll") + suffix};
        Scenario uncheck{QStringLiteral("unCheckAll") + suffix};
        check.prepare = [](Context &c) { c.subject->unCheckAll(); };
        check.run = [](Context &c) { c.subject->checkAll(); };
        check.check = [](Context &c) { return everyRow(c, Qt::Checked); };
        // The two rows mirror each other: the operation one of them times is the other's
        // preparation. These are copies, so check's functions must be set before this point.
        uncheck.prepare = check.run;
        uncheck.run = check.prepare;
        uncheck.check = build.check;
        if (expanded) {
            check.setUp = uncheck.setUp = expandHongKong;
            check.tearDown = uncheck.tearDown = collapseHongKong;
        }
        list.push_back(check);
        list.push_back(uncheck);
    }

    for (const bool expanded : {false, true}) {
        Scenario click{expanded ? QStringLiteral("click HK's check box, expanded")
                                : QStringLiteral("click HK's check box, collapsed")};
        // With the default --repeat of 5 this asks for 10 runs.
        click.repeat = 2;
        click.setUp = expanded ? std::function<void(Context &)>(expandHongKong) : nullptr;
        click.prepare = [](Context &c) { c.subject->unCheckAll(); };
        // The search is timed along with the click, but it only goes through the top-level rows.
        click.run = [](Context &c) { clickCheckBox(c.subject->view(), c.subject->find(hongKong())); };
        click.check = [](Context &c) { return onlyUnder(c, hongKong()); };
        click.tearDown = expanded ? std::function<void(Context &)>(collapseHongKong) : nullptr;
        list.push_back(click);
    }

    Scenario toggle{QStringLiteral("toggle one of N/40 checked siblings")};
    toggle.repeat = 4;
    toggle.setUp = [](Context &c) {
        c.subject->unCheckAll();
        const QModelIndex category = shIndices(c);
        // The whole category is checked once here; the rounds then change a single row in its
        // middle, row 2,500 of 5,000 at 200,000 instruments.
        c.subject->setAllChildren(category, true);
        c.row = modelOf(c)->index(modelOf(c)->rowCount(category) / 2, 0, category);
    };
    toggle.prepare = [](Context &c) {
        // In the first round the row is still checked from setUp; later rounds have to restore
        // what the last run unchecked.
        if (c.row.data(Qt::CheckStateRole).toInt() != Qt::Checked)
            modelOf(c)->setData(c.row, Qt::Checked, Qt::CheckStateRole);
    };
    toggle.run = [](Context &c) { modelOf(c)->setData(c.row, Qt::Unchecked, Qt::CheckStateRole); };
    toggle.check = [](Context &c) {
        const QString sh = marketName("SH");
        const QString indices = categoryText(2);
        const int sibling = c.row.row();
        return checkTree(modelOf(c), c.facts->rows, [&](const QModelIndex &, const LeafPlace &place) {
            // One unchecked row among checked siblings must turn the category from checked to
            // partly checked; SH was partly checked already, its other categories being unchecked.
            return place.top == sh && place.parent == indices && place.row != sibling ? Qt::Checked : Qt::Unchecked;
        });
    };
    list.push_back(toggle);

    Scenario checkedAll{QStringLiteral("checkedAll on a category of N/40")};
    // Clearing the whole tree once is enough, as each round then changes this one category only.
    checkedAll.setUp = [](Context &c) { c.subject->unCheckAll(); };
    checkedAll.prepare = [](Context &c) { c.subject->setAllChildren(shIndices(c), false); };
    checkedAll.run = [](Context &c) { c.subject->setAllChildren(shIndices(c), true); };
    checkedAll.check = [](Context &c) { return onlyUnder(c, marketName("SH"), categoryText(2)); };
    list.push_back(checkedAll);

    for (int count : {100, 1000, 10000})
        list.push_back(keysScenario(count));
    // These keys all name existing rows and come in build order, unlike the random samples above:
    // 50,000 of them at 200,000 instruments.
    list.push_back(byKeys(QStringLiteral("setItemChecked, every SH stock in order"),
                          [](const DataFacts &) { return instrumentTexts("SH", 0).toVector(); }));

    for (const Scenario &part : buildParts())
        list.push_back(part);
    for (const Scenario &wide : wideShapes())
        list.push_back(wide);
    return list;
}

} // namespace Bench
