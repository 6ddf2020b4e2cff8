// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The operations of the differential test: each does one thing to the widget
// and the same to the reference, as a host or a user would.
#include "TreeDifferential.h"

#include <CInstrumentDetail.h>
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>
#include <CSuppleDialogTreeItem.h>

#include <QtCore/QSignalBlocker>
#include <QtGui/QStandardItemModel>

namespace TreeDifferential {

namespace {

using TreeReference::Node;

QString joined(const QVector<QString> &keys)
{
    return QStringList(keys.toList()).join(QLatin1String(" | "));
}

QString listDifference(const QString &what, const QVector<QString> &widget, const QVector<QString> &reference)
{
    if (widget == reference)
        return QString();
    return QStringLiteral("%1: widget (%2), reference (%3)").arg(what, joined(widget), joined(reference));
}

// --- the host's calls ------------------------------------------------------------

QString reload(Run &run, const Target &)
{
    if (run.choices().chance(40)) {
        run.randomHostData();
        run.note(QStringLiteral("new host data"));
    } else if (run.choices().chance(10)) {
        CSingletonT<CMarketDataStore>::instance()->clearInstruments();
        run.note(QStringLiteral("host lists emptied"));
    }
    run.note(QStringLiteral("reload"));
    const int builds = run.reference().buildsFinished();
    run.reference().reload();
    run.tree().reload();
    if (run.reference().buildsFinished() > builds)
        run.setConsistent(true);
    return QString();
}

QString setFilterID(Run &run, const Target &)
{
    const int filters[] = {0, 1, 2, 3, 7};
    const int filter = pick(run.choices(), filters);
    run.note(QStringLiteral("setFilterID(%1)").arg(filter));
    const int mine = int(run.tree().setFilterID(TC::EStockListFilterType(filter)));
    const int theirs = run.reference().setFilterID(filter);
    return mine == theirs ? QString() : QStringLiteral("setFilterID returned %1, expected %2").arg(mine).arg(theirs);
}

QString checkAll(Run &run, const Target &)
{
    run.note(QStringLiteral("checkAll"));
    run.reference().checkAll();
    run.tree().checkAll();
    return QString();
}

QString unCheckAll(Run &run, const Target &)
{
    run.note(QStringLiteral("unCheckAll"));
    run.reference().unCheckAll();
    run.tree().unCheckAll();
    return QString();
}

QString setItemChecked(Run &run, const Target &)
{
    QVector<QString> keys = run.randomKeys();
    run.note(QStringLiteral("setItemChecked(%1)").arg(joined(keys)));
    QVector<QString> expected = keys;
    run.reference().setItemChecked(expected);
    run.tree().setItemChecked(keys);
    return listDifference(QStringLiteral("keys left"), keys, expected);
}

QString addItem(Run &run, const Target &)
{
    QVector<std::shared_ptr<CInstrumentDetail>> records;
    QStringList described;
    const unsigned count = 1 + run.choices().below(4);
    for (unsigned i = 0; i < count; ++i) {
        if (run.choices().chance(10)) {
            records << nullptr;
            described << QStringLiteral("null");
            continue;
        }
        records << run.randomRecord();
        described << QString::fromStdString(records.last()->marketCode + ":" + records.last()->instrumentCode);
    }
    run.note(QStringLiteral("addItem(%1)").arg(described.join(QLatin1String(", "))));
    run.reference().addItem(records);
    run.tree().addItem(records);
    return QString();
}

QString addData(Run &run, const Target &)
{
    const QString text = run.randomText();
    const bool checked = run.choices().chance(50);
    run.note(QStringLiteral("addData(\"%1\", %2)").arg(text).arg(checked));
    run.reference().addData(text, checked);
    run.tree().addData(text, checked);
    return QString();
}

QString clearAdded(Run &run, const Target &)
{
    if (run.choices().chance(50)) {
        run.note(QStringLiteral("clearAddItem"));
        run.reference().clearAddItem();
        run.tree().clearAddItem();
    } else {
        run.note(QStringLiteral("clearAddData"));
        run.reference().clearAddData();
        run.tree().clearAddData();
    }
    return QString();
}

QString contractsOrClear(Run &run, const Target &)
{
    if (run.choices().chance(70)) {
        run.note(QStringLiteral("addItemFutContracts"));
        run.reference().addItemFutContracts();
        run.tree().addItemFutContracts();
    } else {
        run.note(QStringLiteral("clear"));
        run.reference().clear();
        run.tree().clear();
        run.setConsistent(true);
    }
    return QString();
}

QString setCustomMarkets(Run &run, const Target &)
{
    const char *const codes[] = {"SH", "IB", "WI", "X", "hk", "HK"};
    QStringList markets;
    const unsigned count = run.choices().below(4);
    for (unsigned i = 0; i < count; ++i)
        markets << QString::fromLatin1(pick(run.choices(), codes));
    run.note(QStringLiteral("setCustomMarkets(%1)").arg(markets.join(QLatin1String(", "))));
    run.reference().setCustomMarkets(markets);
    run.tree().setCustomMarkets(markets);
    run.setConsistent(true);
    return QString();
}

QString addDataThenCheckAll(Run &run, const Target &target)
{
    addData(run, target);
    return checkAll(run, target);
}

// An emptied model has no column: whatever is appended first must not
// insert it in the middle of its rows (the run watches for nested changes).
QString clearThenAppend(Run &run, const Target &target)
{
    run.note(QStringLiteral("clear"));
    run.reference().clear();
    run.tree().clear();
    run.setConsistent(true);
    switch (run.choices().below(3)) {
    case 0: return setItemChecked(run, target);
    case 1: return addData(run, target);
    default: return addItem(run, target);
    }
}

// The host changes states with the model's signals held: no change reaches
// the rules, and later changes must still be handled from the states as
// they are.
QString checkAllWithSignalsHeld(Run &run, const Target &)
{
    const bool check = run.choices().chance(50);
    run.note(check ? QStringLiteral("checkAll, signals held") : QStringLiteral("unCheckAll, signals held"));
    run.reference().setSignalsHeld(true);
    check ? run.reference().checkAll() : run.reference().unCheckAll();
    run.reference().setSignalsHeld(false);
    {
        const QSignalBlocker held(run.model());
        check ? run.tree().checkAll() : run.tree().unCheckAll();
    }
    run.setConsistent(false);
    return QString();
}

// --- what is done to one node ------------------------------------------------------

QString click(Run &run, const Target &target)
{
    run.note(QStringLiteral("click") + target.where);
    const QString failure = run.clickCheckBox(target.item);
    if (failure.isEmpty())
        run.reference().click(target.node);
    return failure;
}

QString clickTwice(Run &run, const Target &target)
{
    run.note(QStringLiteral("click twice") + target.where);
    QString failure = run.clickCheckBox(target.item);
    if (failure.isEmpty())
        failure = run.clickCheckBox(target.item);
    if (failure.isEmpty()) {
        run.reference().click(target.node);
        run.reference().click(target.node);
    }
    return failure;
}

// setCheckState on the item, or the same through the model's setData (as a
// view's delegate does), either with the model's signals held or not.
QString setCheckState(Run &run, const Target &target)
{
    const int state = int(run.choices().below(3));
    const bool throughModel = run.choices().chance(40);
    const bool held = run.choices().chance(25);
    run.note(QStringLiteral("%1(%2)%3")
                 .arg(throughModel ? QStringLiteral("model setData") : QStringLiteral("setCheckState"))
                 .arg(state)
                 .arg(held ? QStringLiteral(", signals held") : QString())
             + target.where);
    if (held || (state == Qt::PartiallyChecked && !target.node->children.empty()))
        run.setConsistent(false);
    run.reference().setSignalsHeld(held);
    run.reference().setCheckState(target.node, state);
    run.reference().setSignalsHeld(false);
    const QSignalBlocker blocker(held ? run.model() : nullptr);
    if (throughModel)
        run.model()->setData(target.item->index(), state, Qt::CheckStateRole);
    else
        target.item->setCheckState(Qt::CheckState(state));
    return QString();
}

QString checkedAll(Run &run, const Target &target)
{
    const bool check = run.choices().chance(50);
    run.note((check ? QStringLiteral("checkedAll") : QStringLiteral("unCheckedAll")) + target.where);
    check ? run.reference().checkedAll(target.node) : run.reference().unCheckedAll(target.node);
    check ? target.item->checkedAll() : target.item->unCheckedAll();
    return QString();
}

QString recursiveCheck(Run &run, const Target &target)
{
    QVector<QString> keys = run.randomKeys();
    run.note(QStringLiteral("recursiveCheck(%1)").arg(joined(keys)) + target.where);
    QVector<QString> expected = keys;
    run.reference().recursiveCheck(target.node, expected);
    run.tree().recursiveCheck(target.item, keys);
    return listDifference(QStringLiteral("keys left"), keys, expected);
}

QString setText(Run &run, const Target &target)
{
    const QString text = run.randomText();
    run.note(QStringLiteral("setText(\"%1\")").arg(text) + target.where);
    run.reference().setText(target.node, text);
    target.item->setText(text);
    return QString();
}

QString setData(Run &run, const Target &target)
{
    const QString data = QStringLiteral("d%1").arg(run.choices().below(3));
    run.note(QStringLiteral("setData(\"%1\")").arg(data) + target.where);
    run.reference().setData(target.node, data);
    target.item->setData(data, Qt::UserRole + 1);
    return QString();
}

// A host appends an entry to a node's child list that is no row: the rules
// walk the list, so the entry takes part in them without a model.
QString appendToChildListOnly(Run &run, const Target &target)
{
    const QString text = QStringLiteral("outside %1").arg(run.choices().below(3));
    run.note(QStringLiteral("appendChild(\"%1\") without a row").arg(text) + target.where);
    run.reference().appendToChildListOnly(target.node, text);
    target.item->appendChild(run.outsideNode(text));
    run.setConsistent(false);
    return QString();
}

const Node *topOf(const Node *node)
{
    while (node->parent)
        node = node->parent;
    return node;
}

bool isAncestorOrSelf(const Node *ancestor, const Node *node)
{
    for (; node; node = node->parent) {
        if (node == ancestor)
            return true;
    }
    return false;
}

// A host appends a node of the tree to another node's child list as well:
// the rules walk it there too, and it is still a row of its own parent. Only
// within one top-level row, which goes as a whole: an entry must not outlive
// its node; and never an ancestor, which would make the walks endless.
QString appendNodeToAnotherList(Run &run, const Target &target)
{
    const Target entry = run.pickNode();
    if (isAncestorOrSelf(entry.node, target.node) || entry.node->parent == target.node
        || topOf(entry.node) != topOf(target.node))
        return QString();
    run.note(QStringLiteral("appendChild(\"%1\") of a row elsewhere").arg(entry.node->text) + target.where);
    run.reference().appendToChildListAgain(target.node, entry.node);
    target.item->appendChild(entry.item);
    run.setConsistent(false);
    return QString();
}

// --- a host that calls the tree back from inside the tree's own signals ---------------

using Apply = QString (*)(Run &, const Target &);

// One host call, picked at random, for a slot to make while a change is
// being announced. The reference makes it after the change: the tree must
// end as the change followed by the call.
Apply pickHostCall(Run &run)
{
    static const Apply calls[] = {reload,         contractsOrClear, setCustomMarkets, unCheckAll,
                                  setItemChecked, clearAdded,       addItem,          checkAll};
    return pick(run.choices(), calls);
}

// A click (or checkAll) with a slot on the model's itemChanged or on
// sigItemClicked that makes one host call from the first signal it gets.
QString changeWithHostCallBack(Run &run, const Target &target)
{
    const bool onClicked = target.item && run.choices().chance(30);
    const Apply call = pickHostCall(run);
    QString failure;
    bool called = false;
    const auto callBack = [&] {
        if (called)
            return;
        called = true;
        run.note(QStringLiteral("  the host's slot calls back:"));
        failure = call(run, target);
    };
    QMetaObject::Connection connection;
    if (onClicked)
        connection = QObject::connect(&run.tree(), &TC::CStockTreeWidget::sigItemClicked, callBack);
    else if (run.model())
        connection = QObject::connect(run.model(), &QStandardItemModel::itemChanged, callBack);
    const QString hook =
        onClicked ? QStringLiteral(", host slot on sigItemClicked") : QStringLiteral(", host slot on itemChanged");
    if (target.item) {
        // The reference takes the click first; the call comes inside the widget's click.
        run.note(QStringLiteral("click") + hook + target.where);
        run.reference().click(target.node);
        const QString clicked = run.clickCheckBox(target.item);
        if (!clicked.isEmpty())
            failure = clicked;
    } else {
        run.note(QStringLiteral("checkAll") + hook);
        run.reference().checkAll();
        run.tree().checkAll();
    }
    QObject::disconnect(connection);
    return failure;
}

QString clickWithHostCallBack(Run &run, const Target &target)
{
    return changeWithHostCallBack(run, target);
}

QString checkAllWithHostCallBack(Run &run, const Target &)
{
    return changeWithHostCallBack(run, Target());
}

// --- the search: it changes no check state; checking its results does ------------

QString setSearchText(Run &run, const Target &)
{
    const QString text = run.randomQuery();
    run.note(QStringLiteral("setSearchText(\"%1\")").arg(text));
    run.setSearch(text);
    return QString();
}

QString setSearchResultsChecked(Run &run, const Target &)
{
    const bool checked = run.choices().chance(60);
    run.note(QStringLiteral("setSearchResultsChecked(%1)").arg(checked));
    run.reference().setSearchResultsChecked(run.search(), checked);
    run.tree().setSearchResultsChecked(checked);
    return QString();
}

} // namespace

const std::vector<Operation> &operations()
{
    static const std::vector<Operation> table{
        // name, weight, needs a node, what it does
        {"reload", 10, false, reload},
        {"setFilterID", 10, false, setFilterID},
        {"checkAll", 10, false, checkAll},
        {"unCheckAll", 10, false, unCheckAll},
        {"setItemChecked", 20, false, setItemChecked},
        {"addItem", 10, false, addItem},
        {"addData", 10, false, addData},
        {"clearAddItem or clearAddData", 10, false, clearAdded},
        {"addItemFutContracts or clear", 10, false, contractsOrClear},
        {"setCustomMarkets", 10, false, setCustomMarkets},
        {"addData, then checkAll", 10, false, addDataThenCheckAll},
        {"clear, then append", 5, false, clearThenAppend},
        {"checkAll or unCheckAll, signals held", 4, false, checkAllWithSignalsHeld},
        {"setSearchText", 10, false, setSearchText},
        {"setSearchResultsChecked", 10, false, setSearchResultsChecked},
        {"click", 30, true, click},
        {"click twice", 10, true, clickTwice},
        {"setCheckState or model setData", 14, true, setCheckState},
        {"checkedAll or unCheckedAll", 20, true, checkedAll},
        {"recursiveCheck", 10, true, recursiveCheck},
        {"setText", 10, true, setText},
        {"setData", 10, true, setData},
        {"appendChild without a row", 2, true, appendToChildListOnly},
        {"appendChild of a row elsewhere", 2, true, appendNodeToAnotherList},
        {"click, the host calls back", 8, true, clickWithHostCallBack},
        {"checkAll, the host calls back", 4, false, checkAllWithHostCallBack},
    };
    return table;
}

} // namespace TreeDifferential
