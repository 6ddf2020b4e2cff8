// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeDifferential.h"

#include <CItemViewHitTest.h>
#include <CInstrumentDetail.h>
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>
#include <CSuppleDialogTreeItem.h>
#include <CConfigurationPaths.h>
#include <RPCHistoryDataParamD.h>
#include <StockListQuery.h>
#include <StockTypeCenter.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QTreeView>

namespace TreeDifferential {

namespace {

using TreeReference::Node;

// Only SH, SZ, HK and HKIF are also keys of the name table that randomHostData builds. Records
// with the other codes belong to markets that have no entry of that spelling there.
const char *const kMarkets[] = {"SH", "SZ", "HK", "SF", "DF", "HKEX", "HKIF", "IF", "XX"};
// Codes repeat across markets; a few are not plain ASCII: a byte-order mark
// (decoding drops it), a byte that is not UTF-8 (decoding makes it U+FFFD),
// Chinese. The type tests see the codes as the tree decodes them.
const char *const kCodes[] = {"600000",
                              "000001",
                              "510050",
                              "00700",
                              "cu2501",
                              "399001",
                              "A",
                              "B 2",
                              "",
                              "\xEF\xBB\xBF"
                              "600519",
                              "\xFF"
                              "01",
                              "股票"};
// "股票" is also an instrument code and one of the categories in randomKeys, so one text can occur
// at several places in a tree. The empty name is on purpose as well.
const char *const kNames[] = {"浦发银行", "平安银行", "50ETF", "指数", "", "a b", "股票"};
const int kTypes[] = {StockTypeCenter::eTypeStock, StockTypeCenter::eTypeFund,    StockTypeCenter::eTypeBond,
                      StockTypeCenter::eTypeRepo,  StockTypeCenter::eTypeWarrant, StockTypeCenter::eTypeEtf,
                      StockTypeCenter::eTypeLof};

QString stateMark(int state)
{
    switch (state) {
    case Qt::Unchecked: return QStringLiteral("[ ]");
    case Qt::PartiallyChecked: return QStringLiteral("[~]");
    case Qt::Checked: return QStringLiteral("[x]");
    }
    // A value outside the three states is printed as its number, so it shows up as a difference
    // instead of passing for a valid state.
    return QStringLiteral("[%1]").arg(state);
}

// Both describe overloads build their lines here, so equal nodes give equal strings. Depth 1,
// checked, text "A" and data "d" give "  [x] A {d}". Data that is present but empty prints " {}",
// while absent data prints nothing, so the two cases stay distinct.
QString line(int depth, int state, const QString &text, bool hasData, const QString &data)
{
    QString result = QString(depth * 2, QLatin1Char(' ')) + stateMark(state) + QLatin1Char(' ') + text;
    if (hasData)
        result += QStringLiteral(" {%1}").arg(data);
    return result;
}

// Writes a reference node and its subtree parent first, rows in order. This must stay in step with
// the overload for widget items, because the two outlines are compared line by line.
void describe(const Node *node, int depth, QStringList &lines)
{
    lines << line(depth, node->state, node->text, node->hasData, node->data);
    // A child list may hold a node whose parent is another one. Such a node gets no line here,
    // only the marker, which is worded exactly as in the widget's outline so that the same state
    // on both sides compares equal.
    bool mirrors = true;
    for (const Node *child : node->children)
        mirrors = mirrors && child->parent == node;
    if (!mirrors)
        lines << QStringLiteral("!! child list does not mirror the rows");
    for (const Node *child : node->children) {
        if (child->parent == node)
            describe(child, depth + 1, lines);
    }
}

// The widget's side of the outline. The markers for a wrong item class, flags or column count have
// no counterpart in the reference, so each of them makes the comparison fail and says why.
void describe(const QStandardItem *item, int depth, QStringList &lines)
{
    const QVariant data = item->data(Qt::UserRole + 1);
    lines << line(depth, item->data(Qt::CheckStateRole).toInt(), item->text(), data.isValid(), data.toString());
    const auto *node = dynamic_cast<const TC::CSuppleDialogTreeItem *>(item);
    if (!node)
        lines << QStringLiteral("!! not a tree node");
    else if (item->flags() != (Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled))
        lines << QStringLiteral("!! flags %1").arg(int(item->flags()));
    // A leaf has zero columns and a parent has one, so only more than one is reported.
    if (item->columnCount() > 1)
        lines << QStringLiteral("!! %1 columns").arg(item->columnCount());
    if (node) {
        // The sizes are compared first, which keeps children().at(r) in range in the loop below.
        // The loop then asks for the same pointers in the same order, not just equal texts.
        bool mirrors = node->children().size() == item->rowCount();
        for (int r = 0; mirrors && r < item->rowCount(); ++r)
            mirrors = node->children().at(r) == item->child(r);
        if (!mirrors)
            lines << QStringLiteral("!! child list does not mirror the rows");
    }
    for (int r = 0; r < item->rowCount(); ++r)
        describe(item->child(r), depth + 1, lines);
}

// The first differing line of two outlines, with both outlines.
QString difference(const QString &what, const QStringList &widget, const QStringList &reference)
{
    if (widget == reference)
        return QString();
    int first = 0;
    while (first < widget.size() && first < reference.size() && widget.at(first) == reference.at(first))
        ++first;
    // The two outlines go in through one arg() call, so a "%4" that happens to occur in the
    // widget's texts is not taken for a placeholder.
    return QStringLiteral("%1 differ at line %2\n--- widget:\n%3\n--- reference:\n%4")
        .arg(what)
        .arg(first + 1)
        .arg(widget.join(QLatin1Char('\n')), reference.join(QLatin1Char('\n')));
}

// Order and duplicates count: the same entries in another order are a mismatch.
QString listDifference(const QString &what, const QStringList &widget, const QStringList &reference)
{
    if (widget == reference)
        return QString();
    return QStringLiteral("%1: widget (%2), reference (%3)")
        .arg(what, widget.join(QLatin1String(" | ")), reference.join(QLatin1String(" | ")));
}

QStringList toStrings(const std::vector<std::string> &values)
{
    QStringList result;
    for (const std::string &v : values)
        result << QString::fromStdString(v);
    return result;
}

QTreeView *viewOf(TC::CStockTreeWidget &tree)
{
    return tree.view();
}

// The tree's own model, which the view shows unless a search is on.
QStandardItemModel *modelOf(TC::CStockTreeWidget &tree)
{
    return tree.model();
}

} // namespace

// Nothing is built here; the tree, the reference and the signal spies exist only after start().
// The choices are held by reference and must outlive the run.
Run::Run(Choices &choices, const QString &contractsBase)
    : m_choices(choices)
{
    CConfigurationPaths::setBaseDirectory(contractsBase.toStdString());
}

Run::~Run()
{
    // The tester goes before the model it watches. The tree is destroyed here and not with the
    // members, because signals from its model reach lambdas that use m_openChanges and m_nested,
    // which are declared after m_tree and would already be gone. The base directory also stays set
    // until the tree is gone.
    m_tester.reset();
    m_tree.reset();
    CConfigurationPaths::setBaseDirectory(std::string());
}

QStandardItemModel *Run::model() const
{
    // Dereferences m_tree, so it may be called only after start() has built the widget.
    return modelOf(*m_tree);
}

void Run::note(const QString &operation)
{
    m_history << operation;
}

// The three fields are drawn independently, so code, name and market need not fit together. The
// order of the draws is part of a run: adding, removing or moving one makes the same seed or
// fuzzer input produce a different run.
std::shared_ptr<CInstrumentDetail> Run::randomRecord()
{
    auto record = std::make_shared<CInstrumentDetail>();
    record->marketCode = pick(m_choices, kMarkets);
    record->instrumentCode = pick(m_choices, kCodes);
    record->instrumentName = pick(m_choices, kNames);
    return record;
}

void Run::randomHostData()
{
    // The store is a singleton shared by the whole process, so it is cleared first to keep data of
    // an earlier run out of this one.
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    // In 3 of 100 cases no name table is set at all, which differs from a table that lacks some
    // markets.
    if (!m_choices.chance(3)) {
        QMap<QString, QString> names{{QStringLiteral("HK"), QString::fromUtf8("香港")},
                                     {QStringLiteral("SHFE"), QString::fromUtf8("上期所")},
                                     {QStringLiteral("HKIF"), QString::fromUtf8("港期所")},
                                     {QStringLiteral("CFFEX"), QString::fromUtf8("中金所")}};
        // SH and SZ: named, unnamed, named alike, or left out of the table.
        const unsigned sh = m_choices.below(10);
        // 0 to 7 give the usual name, 8 an empty name, and 9 leaves SH out of the table.
        if (sh < 8)
            names.insert(QStringLiteral("SH"), QString::fromUtf8("上海"));
        else if (sh == 8)
            names.insert(QStringLiteral("SH"), QString());
        const unsigned sz = m_choices.below(10);
        // 0 to 6 give the usual name, 7 the name that SH normally has, so two markets can look
        // alike, 8 an empty name, and 9 no entry.
        if (sz < 7)
            names.insert(QStringLiteral("SZ"), QString::fromUtf8("深圳"));
        else if (sz == 7)
            names.insert(QStringLiteral("SZ"), QString::fromUtf8("上海"));
        else if (sz == 8)
            names.insert(QStringLiteral("SZ"), QString());
        if (m_choices.chance(50))
            names.insert(QStringLiteral("DCE"), QString::fromUtf8("大商所"));
        store->setMarketNames(names);
    }
    if (m_choices.chance(4))
        return; // no lists at all: no model until setCustomMarkets
    for (const char *market : kMarkets) {
        if (!m_choices.chance(60))
            continue;
        CMarketDataStore::InstrumentList list;
        // Zero is possible and stores an empty list, unlike a market skipped above, for which no
        // list is stored.
        const unsigned count = m_choices.below(9);
        for (unsigned i = 0; i < count; ++i) {
            if (m_choices.chance(4)) {
                // Null entries are deliberate input: the widget has to cope with them in a list.
                list.push_back(nullptr);
                continue;
            }
            auto record = randomRecord();
            // Replaces the market that randomRecord drew, so the record agrees with the list it is
            // put in.
            record->marketCode = market;
            std::vector<int> types;
            // Each type is drawn on its own, so a record can have several types or none; none
            // comes up about 41 times in 100 (0.88 to the 7th power).
            for (int type : kTypes) {
                if (m_choices.chance(12))
                    types.push_back(type);
            }
            // Types and the index flag are stored by market and code, not by record, and a list
            // may hold the same code twice.
            store->setTypes(market, record->instrumentCode, types);
            store->setIndex(market, record->instrumentCode, m_choices.chance(25));
            list.push_back(record);
        }
        store->setInstruments(market, std::move(list));
    }
}

QString Run::randomText()
{
    const std::vector<Node *> nodes = m_reference->nodes();
    const unsigned kind = m_choices.below(10);
    // Six draws in ten take the text of an existing row, so that lookups often succeed. In an
    // empty tree these draws fall through to the invented text at the end.
    if (kind < 6 && !nodes.empty())
        return nodes[m_choices.below(unsigned(nodes.size()))]->text;
    if (kind == 6)
        return m_choices.chance(50) ? QStringLiteral("SH") : QStringLiteral("SZ");
    if (kind == 7)
        return QStringLiteral("600000.SH ") + QString::fromUtf8(pick(m_choices, kNames));
    // Only four such texts exist, "K0 x" to "K3 x", so invented texts repeat within a run.
    return QStringLiteral("K%1 x").arg(m_choices.below(4));
}

QVector<QString> Run::randomKeys()
{
    QVector<QString> keys;
    // This counts rounds, not keys: a qualifier round may add a category too, so 8 rounds can give
    // up to 16 keys.
    const unsigned count = m_choices.below(9);
    const char *const categories[] = {"股票", "指数", "基金，债券，回购，权证，ETF", "过期股票"};
    for (unsigned i = 0; i < count; ++i) {
        if (m_choices.chance(30)) {
            // Qualifiers, often in a row, often before a category: a qualifier
            // names the children of a market node, which are categories.
            keys << (m_choices.chance(50) ? QStringLiteral("SH") : QStringLiteral("SZ"));
            if (m_choices.chance(50))
                keys << QString::fromUtf8(pick(m_choices, categories));
        } else if (!keys.isEmpty() && m_choices.chance(10))
            keys << keys.at(int(m_choices.below(unsigned(keys.size()))));
        else
            keys << randomText();
    }
    // The vector may contain duplicates, through the repeat branch or by chance, and it may be
    // empty.
    return keys;
}

// Called after construction and after every step, because an operation can give the widget its
// first model or put another model into the view. Calling it again is harmless: models that are
// already watched are left alone.
void Run::watchModel()
{
    QStandardItemModel *model = modelOf(*m_tree);
    // What the view shows while a search is on; the tester dies with it.
    QAbstractItemModel *shown = viewOf(*m_tree)->model();
    // The tester is made a child of the model it checks, so findChild tells whether this model
    // already has one.
    if (shown && shown != model && !shown->findChild<QAbstractItemModelTester *>())
        new QAbstractItemModelTester(shown, QAbstractItemModelTester::FailureReportingMode::Fatal, shown);
    // Once m_tester is set the signals below are connected; connecting them again would count
    // every change twice.
    if (!model || m_tester)
        return;
    m_tester = std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Views cannot follow a change of rows or columns that begins inside
    // another (Qt 6's model tester says so; Qt 5's does not look).
    const auto begin = [this](const char *what) {
        // A removal that begins while an insertion is open finds the counter at 1, so it is
        // recorded and the counter goes to 2. Only the first case is kept, and compare() reports
        // it, since a failure raised inside a signal could not be returned from here.
        if (m_openChanges++ > 0 && m_nested.isEmpty())
            m_nested = QString::fromLatin1(what) + QStringLiteral(" began inside another change");
    };
    const auto end = [this] { --m_openChanges; };
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, model, [begin] { begin("row insertion"); });
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, model, [begin] { begin("row removal"); });
    QObject::connect(model, &QAbstractItemModel::columnsAboutToBeInserted, model,
                     [begin] { begin("column insertion"); });
    QObject::connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, model, [begin] { begin("column removal"); });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, model, [begin] { begin("reset"); });
    QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, model, [begin] { begin("layout change"); });
    // These four signals have the same parameter types, so their pointers fit one list. The reset
    // and layout signals have other signatures and are connected separately.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                        &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        QObject::connect(model, signal, model, end);
    QObject::connect(model, &QAbstractItemModel::modelReset, model, end);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, model, end);
}

QString Run::start()
{
    // The host data must be in the store before the widget and the reference are constructed,
    // since neither constructor is handed it.
    randomHostData();
    const bool showInstruments = !m_choices.chance(15);
    m_reference = std::make_unique<TreeReference::Tree>(showInstruments);
    m_tree = std::make_unique<TC::CStockTreeWidget>(nullptr, showInstruments);
    // The spies can only attach once the widget exists, so signals emitted by its constructor are
    // not counted.
    m_finished = std::make_unique<QSignalSpy>(m_tree.get(), &TC::CStockTreeWidget::sigCreateTreeFinsh);
    m_clicked = std::make_unique<QSignalSpy>(m_tree.get(), &TC::CStockTreeWidget::sigItemClicked);
    note(QStringLiteral("construct (show instruments: %1)").arg(showInstruments));
    watchModel();
    m_tree->resize(420, 900);
    m_tree->show();
    // Clicks on check boxes need a window that is really shown and laid out.
    if (!QTest::qWaitForWindowExposed(m_tree.get()))
        return QStringLiteral("the widget was not exposed");
    return compare();
}

// Walks the rows parent first with an explicit stack. Children are pushed last to first so that
// row 0 is popped first: A with children B and C, followed by D, gives A, B, C, D. Callers pair
// this list by index with the reference's nodes(), so the order matters.
std::vector<QStandardItem *> Run::widgetNodes() const
{
    std::vector<QStandardItem *> result;
    QStandardItemModel *model = modelOf(*m_tree);
    if (!model)
        return result;
    std::vector<QStandardItem *> stack;
    for (int r = model->rowCount() - 1; r >= 0; --r)
        stack.push_back(model->item(r));
    while (!stack.empty()) {
        QStandardItem *item = stack.back();
        stack.pop_back();
        result.push_back(item);
        for (int r = item->rowCount() - 1; r >= 0; --r)
            stack.push_back(item->child(r));
    }
    return result;
}

void Run::setSearch(const QString &text)
{
    // Searches must be set through this method: compareSearch checks the widget against m_search
    // and would report a text set directly on the tree.
    m_search = text;
    m_tree->setSearchText(text);
}

QString Run::randomQuery()
{
    // Typed queries: parts of the rows' texts, pinyin initials, full-width
    // forms, codes with their market, a pasted list of codes, nothing (which
    // ends the search).
    const char *const typed[] = {"",         "",        "z",      "zs",    "6",
                                 "00",       "s",       "h",      "yh",    "a",
                                 "1",        "Ａ",      "sh",     "hk",    "600000.SH",
                                 "SH600000", "0700.HK", "00700.", "zs yh", "600000\n000001",
                                 "银"};
    const std::vector<TreeReference::Node *> nodes = m_reference->nodes();
    if (!nodes.empty() && m_choices.chance(40)) {
        const QString text = nodes[size_t(m_choices.below(unsigned(nodes.size())))]->text;
        // A prefix of one to three characters; left() returns the whole text if it is shorter.
        return text.left(int(1 + m_choices.below(3)));
    }
    return QString::fromUtf8(pick(m_choices, typed));
}

QString Run::compareSearch() const
{
    if (m_tree->searchText() != m_search)
        return QStringLiteral("searchText() is \"%1\", set \"%2\"").arg(m_tree->searchText(), m_search);
    // The reference keeps no search state; it works out the matches from the remembered text each
    // time, so the count also follows changes of the tree during a search.
    const int expected = int(m_reference->searchResults(m_search).size());
    if (m_tree->searchMatchCount() != expected)
        return QStringLiteral("searchMatchCount() %1, expected %2").arg(m_tree->searchMatchCount()).arg(expected);
    return QString();
}

QString Run::clickCheckBox(QStandardItem *item)
{
    // A click goes to a row the view shows: the search ends first.
    if (!m_search.isEmpty()) {
        note(QStringLiteral("setSearchText(\"\") before a click"));
        // With the search off the view shows the tree's own model again, which the index taken
        // from the item below belongs to.
        setSearch(QString());
    }
    QTreeView *view = viewOf(*m_tree);
    const QModelIndex index = item->index();
    // A row under a collapsed ancestor has no place in the view, so the whole chain of parents is
    // opened first.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        view->expand(p);
    // Scrolling comes before the rectangle is asked for, because its viewport coordinates change
    // with the scroll position.
    view->scrollTo(index);
    const QRect box = CItemViewHitTest::checkIndicatorRect(view, index);
    if (box.isEmpty() || !view->viewport()->rect().contains(box.center()))
        return QStringLiteral("no check box to click for \"%1\"").arg(item->text());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    // compare() expects one sigItemClicked for each click counted here. The reference is not
    // touched, so the calling operation has to apply the same click to it.
    ++m_clicks;
    return QString();
}

Target Run::pickNode()
{
    const std::vector<Node *> nodes = m_reference->nodes();
    const std::vector<QStandardItem *> items = widgetNodes();
    Target target;
    // Both lists are in the same order, so one index names the same node on both sides. If the
    // tree is empty or the sizes differ, the target stays empty.
    if (!nodes.empty() && nodes.size() == items.size()) {
        const unsigned picked = m_choices.below(unsigned(nodes.size()));
        target.node = nodes[picked];
        target.item = dynamic_cast<TC::CSuppleDialogTreeItem *>(items[picked]);
        target.where = QStringLiteral(" on node %1 \"%2\"").arg(picked).arg(target.node->text);
    }
    return target;
}

QString Run::step()
{
    if (m_reference->nodes().size() != widgetNodes().size())
        return QStringLiteral("node counts differ before the step");
    // The node is drawn even if the operation chosen later does not need one; whether there is a
    // node decides which operations can be chosen.
    const Target target = pickNode();

    // An operation by weight, among those that the tree can take now.
    unsigned total = 0;
    // Operations that need a node weigh nothing in an empty tree. The loop below must compute
    // weights in the same way, or the draw could run past the last operation.
    for (const Operation &operation : operations())
        total += operation.needsNode && !target.node ? 0 : operation.weight;
    unsigned pick = m_choices.below(total);
    const Operation *chosen = nullptr;
    for (const Operation &operation : operations()) {
        const unsigned weight = operation.needsNode && !target.node ? 0 : operation.weight;
        // With weights 5, 0 and 3 the total is 8. A draw of 6 passes the first and becomes 1,
        // passes the second unchanged, and picks the third because 1 is below 3.
        if (pick < weight) {
            chosen = &operation;
            break;
        }
        pick -= weight;
    }
    const QString failure = chosen->apply(*this, target);
    // Done before any return, so that a model which the operation created is watched from the next
    // change on.
    watchModel();
    if (!failure.isEmpty())
        return failure;
    return compare();
}

TC::CSuppleDialogTreeItem *Run::outsideNode(const QString &text)
{
    m_outside.push_back(std::make_unique<TC::CSuppleDialogTreeItem>(text));
    m_outside.back()->setCheckable(true);
    // The vector holds pointers, so this address stays valid when later calls make the vector
    // grow.
    return m_outside.back().get();
}

QString Run::compareTrees() const
{
    QStringList widget;
    if (QStandardItemModel *model = modelOf(*m_tree)) {
        if (model->columnCount() > 1)
            widget << QStringLiteral("!! %1 columns").arg(model->columnCount());
        for (int r = 0; r < model->rowCount(); ++r)
            describe(model->item(r), 0, widget);
    } else {
        // A missing model gets a line of its own, since an empty model gives an empty outline and
        // the two must not compare equal.
        widget << QStringLiteral("<no model>");
    }
    QStringList reference;
    if (m_reference->hasModel()) {
        for (const Node *node : m_reference->topLevel())
            describe(node, 0, reference);
    } else {
        reference << QStringLiteral("<no model>");
    }
    return difference(QStringLiteral("trees"), widget, reference);
}

QString Run::checkConsistency() const
{
    for (QStandardItem *item : widgetNodes()) {
        const auto *node = dynamic_cast<const TC::CSuppleDialogTreeItem *>(item);
        // A node without children sets its own state freely; the rule binds only parents.
        if (!node || node->children().isEmpty())
            continue;
        int checked = 0;
        int partial = 0;
        for (const TC::CSuppleDialogTreeItem *child : node->children()) {
            checked += child->checkState() == Qt::Checked;
            partial += child->checkState() == Qt::PartiallyChecked;
        }
        // With three children: three checked make the parent checked, none checked and none
        // partial make it unchecked, and anything between, such as a single partial child, makes
        // it partially checked.
        const Qt::CheckState expected = checked == node->children().size() ? Qt::Checked
            : (checked == 0 && partial == 0)                               ? Qt::Unchecked
                                                                           : Qt::PartiallyChecked;
        if (node->checkState() != expected)
            return QStringLiteral("consistency: \"%1\" is %2 but its children make it %3")
                .arg(node->text())
                .arg(int(node->checkState()))
                .arg(int(expected));
    }
    return QString();
}

QString Run::compare()
{
    // Checked first, and m_nested is never cleared, so once a nested change has happened every
    // later comparison fails too.
    if (!m_nested.isEmpty())
        return m_nested;
    // The trees are compared before anything else because the loop over the nodes relies on it:
    // equal outlines mean that both lists are equally long and that every item is a tree node.
    QString failure = compareTrees();
    if (failure.isEmpty())
        failure = compareSearch();
    if (!failure.isEmpty())
        return failure;

    // Read-backs of every node and of the widget.
    const std::vector<Node *> nodes = m_reference->nodes();
    const std::vector<QStandardItem *> items = widgetNodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        auto *item = dynamic_cast<TC::CSuppleDialogTreeItem *>(items[i]);
        const QString which = QStringLiteral(" of \"%1\"").arg(nodes[i]->text);
        failure = listDifference(QStringLiteral("checkTextList") + which, item->checkTextList(),
                                 TreeReference::Tree::checkTextList(nodes[i]));
        if (failure.isEmpty())
            failure = listDifference(QStringLiteral("checkdList") + which, item->checkdList(),
                                     TreeReference::Tree::checkdList(nodes[i]));
        if (failure.isEmpty())
            failure = listDifference(QStringLiteral("checkDataList") + which, item->checkDataList(),
                                     TreeReference::Tree::checkDataList(nodes[i]));
        if (!failure.isEmpty())
            return failure;
    }
    failure = listDifference(QStringLiteral("getAddDataList"), m_tree->getAddDataList(), m_reference->getAddDataList());
    if (!failure.isEmpty())
        return failure;
    QStringList details;
    // Records are reduced to keys of market and code, the form in which the reference reports
    // them.
    for (const auto &record : m_tree->getAddStockDetailList())
        details << QString::fromStdString(kqStockKey(record->marketCode, record->instrumentCode));
    failure = listDifference(QStringLiteral("getAddStockDetailList"), details, m_reference->getAddStockDetailKeys());
    if (!failure.isEmpty())
        return failure;
    if (m_tree->reqHistoryFutContracts() != m_reference->reqHistoryFutContracts())
        return QStringLiteral("reqHistoryFutContracts differs");
    RPCHistoryDataParamD mine;
    m_tree->fillHistroyFutContractsParam(mine);
    TreeReference::HistoryRequest theirs;
    m_reference->fillHistroyFutContractsParam(theirs);
    failure = listDifference(QStringLiteral("history markets"), toStrings(mine.markets), toStrings(theirs.markets));
    // Equal numbers of lists are established first, so the loop below can index both sides by i.
    if (failure.isEmpty() && mine.stockLists.size() != theirs.stockLists.size())
        failure = QStringLiteral("history lists differ in number");
    for (size_t i = 0; failure.isEmpty() && i < mine.stockLists.size(); ++i)
        failure = listDifference(QStringLiteral("history list"), toStrings(mine.stockLists[i]),
                                 toStrings(theirs.stockLists[i]));
    if (!failure.isEmpty())
        return failure;

    // The spies are never cleared, so these are totals since start(). Testing for equality catches
    // a signal sent too often as well as a missing one.
    if (m_finished->count() != m_reference->buildsFinished())
        return QStringLiteral("sigCreateTreeFinsh: %1 times, expected %2")
            .arg(m_finished->count())
            .arg(m_reference->buildsFinished());
    if (m_clicked->count() != m_clicks)
        return QStringLiteral("sigItemClicked: %1 times, expected %2").arg(m_clicked->count()).arg(m_clicks);
    // The rule is tested last and only while it is meant to hold; operations switch it with
    // setConsistent().
    return m_consistent ? checkConsistency() : QString();
}

} // namespace TreeDifferential
