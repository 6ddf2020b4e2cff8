// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// A host that reacts: every public operation of the tree widget (and what a
// host does through view() and model()) called from each signal a host can
// connect to, one row per pair, while a user clicks, the host checks by key,
// a search runs and rows go. After every step the tree must hold together:
// each parent is the aggregate of its children, the search shows exactly the
// rows its rules give and counts them, the count announced is the count, the
// view shows the tree again once the search ends, and
// QAbstractItemModelTester finds nothing wrong with the tree's model or with
// any model the view showed. The sanitizer build runs it too.
#include "ContractsFile.h"
#include "TreeFixture.h"
#include "TreeInvariants.h"

#include <RPCHistoryDataParamD.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtTest/QAbstractItemModelTester>

#include <functional>
#include <memory>
#include <vector>

using namespace TreeFixture;
using TC::CStockTreeWidget;

namespace {

// Where the host's slot is connected.
enum class Hook {
    TreeFinished, // the widget's sigCreateTreeFinsh
    ItemClicked, // the widget's sigItemClicked
    MatchCountChanged, // the widget's sigSearchMatchCountChanged
    SearchTextChanged, // the widget's sigSearchTextChanged
    CodesNotFound, // the widget's sigCodesNotFound
    ItemChanged, // model()'s itemChanged
    DataChanged, // model()'s dataChanged
    RowsRemoved, // model()'s rowsRemoved
    ShownDataChanged, // dataChanged of the model the view shows (the search's, during a search)
    Timer, // a 0 ms timer the host starts from any of them
};

// What the host's slot does.
enum class Operation {
    Reload,
    Clear,
    CheckAll,
    UnCheckAll,
    SetItemChecked,
    SetCodesChecked,
    RecursiveCheck,
    AddItem,
    AddData,
    ClearAddItem,
    ClearAddData,
    SetCustomMarkets,
    AddItemFutContracts,
    SetFilterIdAndReload,
    SetSearchText,
    EndSearch,
    SetSearchResultsChecked,
    SetShowInstruments,
    CheckStateOnModel, // a row of model() checked or unchecked with setCheckState: a nested check write
    CheckStateOnShownModel, // setData of the check state on the view's model, as a click does
    ExpandAllOnView,
    CurrentRowAndClearSelection,
    DisableAndEnable,
    ReadBack,
};

// Each pair ties a hook to the text that names its data rows. A new Hook needs an entry here to be
// tested, a case in the ReactingHost constructor and one in deleteLaterFromASignal().
const std::vector<std::pair<Hook, const char *>> &hooks()
{
    static const std::vector<std::pair<Hook, const char *>> list{{Hook::TreeFinished, "sigCreateTreeFinsh"},
                                                                 {Hook::ItemClicked, "sigItemClicked"},
                                                                 {Hook::MatchCountChanged,
                                                                  "sigSearchMatchCountChanged"},
                                                                 {Hook::SearchTextChanged, "sigSearchTextChanged"},
                                                                 {Hook::CodesNotFound, "sigCodesNotFound"},
                                                                 {Hook::ItemChanged, "model itemChanged"},
                                                                 {Hook::DataChanged, "model dataChanged"},
                                                                 {Hook::RowsRemoved, "model rowsRemoved"},
                                                                 {Hook::ShownDataChanged, "shown model dataChanged"},
                                                                 {Hook::Timer, "0 ms timer"}};
    return list;
}

// An Operation runs only if it is listed here, so a new one needs an entry in this list as well as
// its case in ReactingHost::perform().
const std::vector<std::pair<Operation, const char *>> &operations()
{
    static const std::vector<std::pair<Operation, const char *>> list{
        {Operation::Reload, "reload"},
        {Operation::Clear, "clear"},
        {Operation::CheckAll, "checkAll"},
        {Operation::UnCheckAll, "unCheckAll"},
        {Operation::SetItemChecked, "setItemChecked"},
        {Operation::SetCodesChecked, "setCodesChecked"},
        {Operation::RecursiveCheck, "recursiveCheck"},
        {Operation::AddItem, "addItem"},
        {Operation::AddData, "addData"},
        {Operation::ClearAddItem, "clearAddItem"},
        {Operation::ClearAddData, "clearAddData"},
        {Operation::SetCustomMarkets, "setCustomMarkets"},
        {Operation::AddItemFutContracts, "addItemFutContracts"},
        {Operation::SetFilterIdAndReload, "setFilterID and reload"},
        {Operation::SetSearchText, "setSearchText"},
        {Operation::EndSearch, "setSearchText empty"},
        {Operation::SetSearchResultsChecked, "setSearchResultsChecked"},
        {Operation::SetShowInstruments, "setShowInstruments"},
        {Operation::CheckStateOnModel, "setCheckState on model()"},
        {Operation::CheckStateOnShownModel, "setData on view()->model()"},
        {Operation::ExpandAllOnView, "expandAll on view()"},
        {Operation::CurrentRowAndClearSelection, "setCurrentIndex on view() and clearSelection"},
        {Operation::DisableAndEnable, "setEnable false and true"},
        {Operation::ReadBack, "read back"},
    };
    return list;
}

// The first row without rows below it in @p model, in pre-order.
QModelIndex firstLeaf(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    // Depth first over column 0: a row without children ends the search, otherwise its subtree is
    // tried before its next sibling. An empty model gives an invalid index, which callers must
    // expect.
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        if (!model->hasChildren(index))
            return index;
        const QModelIndex below = firstLeaf(model, index);
        // A row may report children and still yield no leaf below it; the loop then goes on with
        // the next sibling instead of giving up.
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// The row at a path of texts in @p model (any model, the view's included).
QModelIndex indexAt(const QAbstractItemModel *model, const QStringList &path)
{
    // Starts at the invisible root and goes down one level per text. With {A, B} it looks for A
    // among the top-level rows, then for B among A's rows.
    QModelIndex index;
    for (const QString &text : path) {
        QModelIndex next;
        // Stops at the first row with the text, so of several siblings with equal texts the
        // topmost is taken.
        for (int r = 0; r < model->rowCount(index) && !next.isValid(); ++r) {
            if (model->index(r, 0, index).data().toString() == text)
                next = model->index(r, 0, index);
        }
        // One missing level makes the whole path invalid. clickCheckBoxOf() then does nothing,
        // which lets a step run on a tree whose rows a reaction has removed.
        if (!next.isValid())
            return QModelIndex();
        index = next;
    }
    return index;
}

// A user's click on the check box of @p index, a row of the view's model.
void clickCheckBoxOf(QTreeView *view, const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // A row under a collapsed parent has no place in the viewport, so every ancestor is expanded
    // before the position of the check box is asked for.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        view->expand(p);
    // Must come before the rectangle is computed, because scrolling moves the row within the
    // viewport and the click uses viewport coordinates.
    view->scrollTo(index);
    const QRect box = CItemViewHitTest::checkIndicatorRect(view, index);
    if (!box.isEmpty())
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

Qt::CheckState stateOf(const QModelIndex &index)
{
    // A row without a check state gives an invalid QVariant, which toInt() turns into 0, that is
    // Qt::Unchecked.
    return Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
}

// A tree widget with a host connected to one of its signals, and the checks
// that every step must pass.
class ReactingHost : public QObject
{
public:
    // Builds the tree, attaches a model tester and connects the host's slot to the one chosen
    // hook. m_armed is still false here, so signals raised before the first step() cause no
    // reaction.
    ReactingHost(Hook hook, Operation operation)
        : m_hook(hook)
        , m_operation(operation)
    {
        m_tree.reset(new CStockTreeWidget);
        CStockTreeWidget *tree = m_tree.get();
        m_model = tree->model();
        // The tester is a child of the model it watches and so goes with it. In QtTest mode a
        // broken model rule fails the running test.
        new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest, m_model);
        // Listing the tree's own model from the start keeps watchShownModel() from giving it a
        // second tester. It also means that the ShownDataChanged hook is connected only to other
        // models the view shows.
        m_shown.push_back(m_model);
        // Bookkeeping first, so that it hears every signal before the host does.
        connect(tree, &CStockTreeWidget::sigSearchMatchCountChanged, this, [this](int count) {
            // Qt calls slots in the order they were connected, so m_announced already holds the
            // new count when a reaction to the same signal starts.
            m_announced = count;
            watchShownModel();
        });
        switch (hook) {
        case Hook::TreeFinished: connect(tree, &CStockTreeWidget::sigCreateTreeFinsh, this, [this] { react(); }); break;
        case Hook::ItemClicked: connect(tree, &CStockTreeWidget::sigItemClicked, this, [this] { react(); }); break;
        case Hook::MatchCountChanged:
            connect(tree, &CStockTreeWidget::sigSearchMatchCountChanged, this, [this] { react(); });
            break;
        case Hook::SearchTextChanged:
            connect(tree, &CStockTreeWidget::sigSearchTextChanged, this, [this] { react(); });
            break;
        case Hook::CodesNotFound: connect(tree, &CStockTreeWidget::sigCodesNotFound, this, [this] { react(); }); break;
        case Hook::ItemChanged: connect(m_model, &QStandardItemModel::itemChanged, this, [this] { react(); }); break;
        case Hook::DataChanged: connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { react(); }); break;
        case Hook::RowsRemoved: connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { react(); }); break;
        case Hook::ShownDataChanged: break; // connected to each model the view shows, in watchShownModel()
        // Several signals lead to the same timer, and the first one heard in a step uses up the
        // arming, so a step still gets one reaction at most.
        case Hook::Timer:
            connect(tree, &CStockTreeWidget::sigCreateTreeFinsh, this, [this] { deferReaction(); });
            connect(tree, &CStockTreeWidget::sigItemClicked, this, [this] { deferReaction(); });
            connect(tree, &CStockTreeWidget::sigSearchMatchCountChanged, this, [this] { deferReaction(); });
            connect(tree, &CStockTreeWidget::sigSearchTextChanged, this, [this] { deferReaction(); });
            connect(tree, &CStockTreeWidget::sigCodesNotFound, this, [this] { deferReaction(); });
            connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { deferReaction(); });
            connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { deferReaction(); });
            break;
        }
        watchShownModel();
    }

    CStockTreeWidget &tree() { return *m_tree; }
    int reactions() const { return m_reactions; }

    // One step of what the user and the host do; the host may react once.
    void step(const std::function<void()> &work)
    {
        // Arms the host for a single reaction: the first hooked signal uses it up in react() or
        // deferReaction(), and later signals of the same step are ignored.
        m_armed = true;
        watchShownModel();
        work();
        watchShownModel();
        // What the event loop does next: timers, deferred deletes, layouts.
        for (int i = 0; i < 3; ++i) {
            // Three rounds, because what runs in one round can queue work for the next: a 0 ms
            // timer fires, its reaction posts events or deferred deletes, and those need a further
            // turn.
            QCoreApplication::processEvents();
            // processEvents() does not carry out deferred deletes on its own when no event loop is
            // running, so they are sent explicitly.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // A step whose hook stayed silent would otherwise leave the host armed, and the calls a
        // test makes between or after the steps would set off a reaction.
        m_armed = false;
        watchShownModel();
    }

    // What is wrong with the tree now; empty if nothing.
    QStringList violations()
    {
        QStringList found = TreeInvariants::violations(*m_tree, m_announced);
        // The testers and the hooks on model() were attached to the first model. If the widget
        // swapped it, they would go on listening to the old one, so a change counts as a
        // violation.
        if (m_tree->model() != m_model)
            found << QStringLiteral("model() changed");
        return found;
    }

private:
    // Runs the operation inside the emitting signal, so the widget is still in the middle of its
    // own work when the host calls back into it.
    void react()
    {
        if (!m_armed || m_busy)
            return;
        // Cleared before the operation runs, so that signals raised by the operation itself return
        // at the check above. With the pair sigCreateTreeFinsh and reload, the reload's own signal
        // would otherwise start another reload, without end.
        m_armed = false;
        m_busy = true;
        // Models are looked up before and after the operation, since it may start or end a search
        // and so change what the view shows.
        watchShownModel();
        perform(m_operation);
        watchShownModel();
        m_busy = false;
        // Counted only once the operation has returned. operationFromASignal() fails if this is
        // still 0 after all steps.
        ++m_reactions;
    }

    void deferReaction()
    {
        if (!m_armed)
            return;
        // Taken at scheduling time, not when the timer fires, so a burst of signals starts one
        // timer rather than one each.
        m_armed = false;
        QTimer::singleShot(0, this, [this] {
            // react() refuses to run unarmed, and the arming was spent on scheduling, so it is
            // given back just before the call. react() clears it again before the operation.
            m_armed = true;
            react();
        });
    }

    // Every model the view shows gets a tester (and, for that hook, the host).
    void watchShownModel()
    {
        // Called at many points because the view's model can change within a step; a model already
        // known is left alone, so repeated calls cost little and attach nothing twice.
        QAbstractItemModel *shown = m_tree->view()->model();
        if (!shown)
            return;
        // QPointer turns null when its model is deleted. A new model created at the same address
        // is therefore not mistaken for the old one and gets its own tester.
        for (const QPointer<QAbstractItemModel> &known : m_shown) {
            if (known == shown)
                return;
        }
        // Drops the entries of deleted models, so the list does not grow with each model that has
        // come and gone.
        m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(),
                                     [](const QPointer<QAbstractItemModel> &m) { return m.isNull(); }),
                      m_shown.end());
        m_shown.push_back(shown);
        new QAbstractItemModelTester(shown, QAbstractItemModelTester::FailureReportingMode::QtTest, shown);
        // Connected here and not in the constructor, because these models come and go. The
        // known-model check above keeps the host from being connected twice to the same one.
        if (m_hook == Hook::ShownDataChanged)
            connect(shown, &QAbstractItemModel::dataChanged, this, [this] { react(); });
    }

    // Cases must cope with any state of the tree, an empty one included, since a reaction can come
    // at any point of a step. Those that pick a row check that there is one.
    void perform(Operation operation)
    {
        CStockTreeWidget &tree = *m_tree;
        switch (operation) {
        case Operation::Reload: tree.reload(); break;
        case Operation::Clear: tree.clear(); break;
        case Operation::CheckAll: tree.checkAll(); break;
        case Operation::UnCheckAll: tree.unCheckAll(); break;
        case Operation::SetItemChecked: {
            // The last key is one the tree is not expected to hold, so a list with both known and
            // unknown keys is covered.
            QVector<QString> keys{QStringLiteral("SZ"), u("股票"), u("不存在 的键")};
            tree.setItemChecked(keys);
            break;
        }
        case Operation::SetCodesChecked:
            tree.setCodesChecked({QStringLiteral("600000.SH"), QStringLiteral("SZ000001"), QStringLiteral("0700.HK"),
                                  QStringLiteral("NOPE1")});
            break;
        case Operation::RecursiveCheck: {
            QVector<QString> keys{u("股票"), u("600000 浦发银行")};
            // item(0) is null on an empty model, and dynamic_cast of null gives null, so the call
            // is then skipped.
            if (auto *top = dynamic_cast<TC::CSuppleDialogTreeItem *>(m_model->item(0)))
                tree.recursiveCheck(top, keys);
            break;
        }
        case Operation::AddItem: {
            QVector<std::shared_ptr<CInstrumentDetail>> records{record("SZ", "000001", "平安银行"),
                                                                record("SH", "510050", "50ETF")};
            tree.addItem(records);
            break;
        }
        case Operation::AddData: tree.addData(u("银行理财"), true); break;
        case Operation::ClearAddItem: tree.clearAddItem(); break;
        case Operation::ClearAddData: tree.clearAddData(); break;
        case Operation::SetCustomMarkets: tree.setCustomMarkets({QStringLiteral("SH"), QStringLiteral("IB")}); break;
        case Operation::AddItemFutContracts: tree.addItemFutContracts(); break;
        case Operation::SetFilterIdAndReload:
            // The inner call's result chooses the outer argument: eFilterAll leads to
            // eFilterStock, anything else to eFilterAll. The reload that follows works with the
            // filter set last.
            tree.setFilterID(tree.setFilterID(TC::eFilterAll) == TC::eFilterAll ? TC::eFilterStock : TC::eFilterAll);
            tree.reload();
            break;
        case Operation::SetSearchText: tree.setSearchText(u("浦发")); break;
        case Operation::EndSearch: tree.setSearchText(QString()); break;
        case Operation::SetSearchResultsChecked: tree.setSearchResultsChecked(true); break;
        // Flips the current setting, so successive reactions go back and forth between the two
        // instead of repeating a call that changes nothing.
        case Operation::SetShowInstruments: tree.setShowInstruments(!tree.showInstruments()); break;
        case Operation::CheckStateOnModel: {
            QStandardItem *row = find(m_model, {u("深圳"), u("股票"), u("000001 平安银行")});
            // The named row may be gone after a clear or under another filter, so the first leaf
            // stands in. On an empty model the index is invalid, itemFromIndex() returns null and
            // nothing is done.
            if (!row)
                row = m_model->itemFromIndex(firstLeaf(m_model));
            // Toggled rather than set, because QStandardItem reports no change when the value
            // stays the same. Unchecked and partially checked both become checked.
            if (row)
                row->setCheckState(row->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            break;
        }
        case Operation::CheckStateOnShownModel: {
            // During a search this is the search's model, not model(), so the write has to find
            // its way back to the tree's rows as a user's click would.
            QAbstractItemModel *shown = tree.view()->model();
            const QModelIndex index = shown ? firstLeaf(shown) : QModelIndex();
            if (index.isValid())
                shown->setData(index, stateOf(index) == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            break;
        }
        case Operation::ExpandAllOnView: tree.view()->expandAll(); break;
        case Operation::CurrentRowAndClearSelection: {
            QAbstractItemModel *shown = tree.view()->model();
            // An empty model has no last row to make current; clearSelection() below is called
            // either way.
            if (shown && shown->rowCount() > 0)
                tree.view()->setCurrentIndex(shown->index(shown->rowCount() - 1, 0));
            tree.clearSelection();
            break;
        }
        case Operation::DisableAndEnable:
            tree.setEnable(false);
            tree.setEnable(true);
            break;
        case Operation::ReadBack: {
            RPCHistoryDataParamD param;
            // The values read here are not compared with anything. What is tested is that reading
            // in the middle of a signal leaves the tree in a state that passes the checks after
            // the step.
            if (tree.reqHistoryFutContracts())
                tree.fillHistroyFutContractsParam(param);
            tree.getAddDataList();
            tree.getAddStockDetailList();
            tree.searchMatchCount();
            if (auto *top = dynamic_cast<TC::CSuppleDialogTreeItem *>(m_model->item(0)))
                top->checkdList();
            tree.instrumentKey(m_model->itemFromIndex(firstLeaf(m_model)));
            break;
        }
        }
    }

    const Hook m_hook;
    const Operation m_operation;
    std::unique_ptr<CStockTreeWidget> m_tree;
    QStandardItemModel *m_model = nullptr;
    std::vector<QPointer<QAbstractItemModel>> m_shown;
    int m_announced = 0;
    bool m_armed = false;
    bool m_busy = false;
    int m_reactions = 0;
};

// What the user and the rest of the host do, one step at a time.
struct Step
{
    // Appears in the failure message, so that it says after which step the tree was wrong.
    const char *name;
    // Takes the tree as an argument instead of capturing it, which lets both tests run the same
    // steps on trees they own in different ways.
    std::function<void(CStockTreeWidget &)> work;
};

// The order matters: the click on a match and the rows added and removed in between rely on the
// search typed before them, and the search ends before the last step. Between them the steps must
// raise every hook, since both tests fail for one that stays silent.
std::vector<Step> steps()
{
    return {
        {"a build, then rows added",
         [](CStockTreeWidget &tree) {
             tree.reload();
             QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600036", "招商银行")};
             tree.addItem(records);
             tree.addData(u("自选银行"), false);
         }},
        {"a click on a check box",
         [](CStockTreeWidget &tree) {
             clickCheckBoxOf(tree.view(), indexAt(tree.view()->model(), {u("上海"), u("股票"), u("600000 浦发银行")}));
         }},
        {"a click on a contract",
         [](CStockTreeWidget &tree) {
             // The path follows the contracts file written in init(), where cu2401 stands in the
             // section shfe. Changing either one alone would turn this click into a silent no-op.
             clickCheckBoxOf(tree.view(),
                             indexAt(tree.view()->model(),
                                     {u("过期/退市/申万指数合约"), QStringLiteral("SHFE"), QStringLiteral("cu2401")}));
         }},
        {"the contracts node made again", [](CStockTreeWidget &tree) { tree.addItemFutContracts(); }},
        {"codes pasted into the tree",
         [](CStockTreeWidget &tree) {
             // Three kinds of line: a bare code, which the first step added as a record, a code
             // with its market, and NOPE1, which is none of the codes this test adds.
             QApplication::clipboard()->setText(QStringLiteral("600036\n000001.SZ\nNOPE1"));
             tree.view()->setFocus();
             QTest::keyClick(tree.view(), Qt::Key_V, Qt::ControlModifier);
         }},
        {"Space on the current row", [](CStockTreeWidget &tree) { QTest::keyClick(tree.view(), Qt::Key_Space); }},
        {"a check by key",
         [](CStockTreeWidget &tree) {
             QVector<QString> keys{QStringLiteral("SZ"), u("股票")};
             tree.setItemChecked(keys);
         }},
        {"a search typed",
         [](CStockTreeWidget &tree) {
             // Both texts are set within one step, with no turn of the event loop between them, as
             // when typing outruns whatever the search defers.
             tree.setSearchText(u("银"));
             tree.setSearchText(u("银行"));
         }},
        {"a click on a match",
         [](CStockTreeWidget &tree) { clickCheckBoxOf(tree.view(), firstLeaf(tree.view()->model())); }},
        {"matching rows added during the search",
         [](CStockTreeWidget &tree) {
             // The names of both added rows contain the text searched for, 银行, so they arrive as
             // matches while the search is on.
             QVector<std::shared_ptr<CInstrumentDetail>> records{record("SH", "600000", "浦发银行")};
             tree.addItem(records);
             tree.addData(u("银行自选"), true);
         }},
        {"matching rows removed during the search",
         [](CStockTreeWidget &tree) {
             // Takes away the rows added in the first step too, not only those of the step before.
             // Their names also contain the text searched for.
             tree.clearAddData();
             tree.clearAddItem();
         }},
        {"all results checked", [](CStockTreeWidget &tree) { tree.setSearchResultsChecked(true); }},
        {"the search ends", [](CStockTreeWidget &tree) { tree.setSearchText(QString()); }},
        {"a row added and removed",
         [](CStockTreeWidget &tree) {
             tree.addData(u("自选"), true);
             tree.clearAddData();
         }},
    };
}

} // namespace

// Lets QTest keep the enums in its data table and QFETCH read them back. The macro specializes a
// Qt template, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Hook)
Q_DECLARE_METATYPE(Operation)

class TreeHostReactionsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each data row, so no row sees data or contracts that an earlier one
    // left behind.
    void init();
    void cleanup();

    void operationFromASignal_data();
    void operationFromASignal();
    void deleteLaterFromASignal_data();
    void deleteLaterFromASignal();

private:
    std::unique_ptr<ContractsFile> m_contracts;
};

void TreeHostReactionsTest::init()
{
    loadStandardData();
    m_contracts.reset(new ContractsFile);
    // A failed check here makes QtTest skip the test function for this row, so no test runs
    // without its contracts.
    QVERIFY(m_contracts->write("[shfe]\nstocklist=cu2401,cu2402\n[SW]\nstocklist=801010\n"));
}

void TreeHostReactionsTest::cleanup()
{
    m_contracts.reset();
}

void TreeHostReactionsTest::operationFromASignal_data()
{
    QTest::addColumn<Hook>("hook");
    QTest::addColumn<Operation>("operation");
    // Ten hooks times 24 operations give 240 rows, each named like "sigItemClicked: reload", so a
    // single pair can be run by its name.
    for (const auto &hook : hooks()) {
        for (const auto &operation : operations())
            QTest::addRow("%s: %s", hook.second, operation.second) << hook.first << operation.first;
    }
}

void TreeHostReactionsTest::operationFromASignal()
{
    QFETCH(Hook, hook);
    QFETCH(Operation, operation);

    ReactingHost host(hook, operation);
    CStockTreeWidget &tree = host.tree();
    tree.addItemFutContracts();
    showForClicks(tree);
    for (const Step &step : steps()) {
        // The checks come after every step, and the first violation ends the row, so the message
        // points to the step that broke the tree and not to a later symptom.
        host.step([&] { step.work(tree); });
        const QStringList violations = host.violations();
        QVERIFY2(violations.isEmpty(),
                 qPrintable(QStringLiteral("after %1:\n%2")
                                .arg(QLatin1String(step.name), violations.join(QLatin1Char('\n')))));
    }
    // The host was heard, and the tree is whole once its search is over.
    QVERIFY(host.reactions() > 0);
    // The steps end their own search, but a reaction in the last ones can start another, for
    // instance setSearchText from rowsRemoved. The host is disarmed by now, so this call ends it
    // for good.
    tree.setSearchText(QString());
    // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
    QCOMPARE(tree.view()->model(), static_cast<QAbstractItemModel *>(tree.model()));
    const QStringList violations = host.violations();
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
    // Every row the host added is still the tree's: clearing takes them all.
    tree.clearAddItem();
    tree.clearAddData();
    const TC::StockTreeModel *treeModel = TC::StockTreeModel::of(tree.model());
    // Looks at the top-level rows only and does not go down into them.
    for (int r = 0; r < treeModel->rowCount(); ++r) {
        const TC::NodeKind kind = treeModel->kindOf(treeModel->item(r));
        QVERIFY2(kind != TC::NodeKind::AddedInstrument && kind != TC::NodeKind::AddedData,
                 qPrintable(treeModel->item(r)->text()));
    }
}

void TreeHostReactionsTest::deleteLaterFromASignal_data()
{
    QTest::addColumn<Hook>("hook");
    for (const auto &hook : hooks()) {
        // The timer is left out because deleteLater() already puts off the deletion until the
        // event loop's turn. Nine hooks remain.
        if (hook.first != Hook::Timer)
            QTest::addRow("%s", hook.second) << hook.first;
    }
}

void TreeHostReactionsTest::deleteLaterFromASignal()
{
    // A host that drops the tree from inside one of its signals does so
    // with deleteLater(): the tree finishes what it was doing, then goes.
    QFETCH(Hook, hook);
    // Held by a plain pointer without a parent, because the deletion under test is the one that
    // frees it; a smart pointer would delete it a second time.
    auto *tree = new CStockTreeWidget;
    QPointer<CStockTreeWidget> guard(tree);
    // Comes before the connections below, so signals raised while the contracts node is built do
    // not drop the tree.
    tree->addItemFutContracts();
    QStandardItemModel *treeModel = tree->model();
    // May run many times in a step. Qt allows repeated deleteLater() calls on one object and
    // deletes it once.
    const auto drop = [tree] { tree->deleteLater(); };
    switch (hook) {
    case Hook::TreeFinished: connect(tree, &CStockTreeWidget::sigCreateTreeFinsh, tree, drop); break;
    case Hook::ItemClicked: connect(tree, &CStockTreeWidget::sigItemClicked, tree, drop); break;
    case Hook::MatchCountChanged: connect(tree, &CStockTreeWidget::sigSearchMatchCountChanged, tree, drop); break;
    case Hook::SearchTextChanged: connect(tree, &CStockTreeWidget::sigSearchTextChanged, tree, drop); break;
    case Hook::CodesNotFound: connect(tree, &CStockTreeWidget::sigCodesNotFound, tree, drop); break;
    case Hook::ItemChanged: connect(treeModel, &QStandardItemModel::itemChanged, tree, drop); break;
    case Hook::DataChanged: connect(treeModel, &QAbstractItemModel::dataChanged, tree, drop); break;
    case Hook::RowsRemoved: connect(treeModel, &QAbstractItemModel::rowsRemoved, tree, drop); break;
    // Connected in watchShown below, since the view can show a different model from one step to
    // the next.
    case Hook::ShownDataChanged: break;
    case Hook::Timer: break;
    }
    showForClicks(*tree);
    std::vector<QPointer<QAbstractItemModel>> shown;
    const auto watchShown = [&] {
        QAbstractItemModel *model = tree->view()->model();
        // Unlike in ReactingHost, the list starts empty, so the tree's own model is connected too
        // when the view shows it. Each model is connected once.
        if (hook != Hook::ShownDataChanged || !model || std::find(shown.begin(), shown.end(), model) != shown.end())
            return;
        shown.push_back(model);
        connect(model, &QAbstractItemModel::dataChanged, tree, drop);
    };
    for (const Step &step : steps()) {
        // Runs before the step, so a model that first appears during a step is heard from the
        // following step on.
        watchShown();
        step.work(*tree);
        QVERIFY(guard); // not before the event loop's turn
        // Sends only the deferred deletes. If the slot ran during the step, the tree goes here,
        // the guard turns null and the test ends as passed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!guard)
            return;
    }
    // Reached only if the tree outlived every step, which means that no step raised the hooked
    // signal and the row has tested nothing.
    QFAIL("the host's slot never ran");
}

QTEST_MAIN(TreeHostReactionsTest)
#include "tst_treehostreactions.moc"
