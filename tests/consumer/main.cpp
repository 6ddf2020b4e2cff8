// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// A tiny host built against the installed package: it feeds the host layer a
// little market data, constructs each exported class and uses it across the
// library boundary (virtual calls, signals, qobject_cast, dynamic_cast), so a
// missing export, header or dependency fails here as it would in a real host.
// Prints one line per failed check and exits non-zero if there was one.
#include <CDragableList.h>
#include <CInputFormulaNameDialog.h>
#include <CMarketDataStore.h>
#include <CScrollDragListWidget.h>
#include <CStockTreeSearchField.h>
#include <CStockTreeWidget.h>
#include <CSuppleDialogTreeItem.h>
#include <tcwidgets_version.h>

#include <QtCore/QByteArray>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

namespace {

// main() loads the market data first, because the tree is built from it, and then runs one
// function per class or group of classes. Each function reports through check(), which counts a
// failure and carries on, so a single run lists several problems. The count kept here decides the
// exit code. Functions return early where a null pointer would otherwise be used.
int failures = 0;

// A failed check does not stop the caller, so code that needs the tested pointer must test it
// again itself.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "tcconsumer: FAIL: %s\n", what);
        ++failures;
    }
}

// One market with one stock, in the host layer's data-file format.
const char kMarketData[] = R"({
    "marketNames": { "SH": "上海" },
    "markets": {
        "SH": [ { "code": "600000", "name": "浦发银行", "types": [100003] } ]
    }
})";

void useTreeItem()
{
    TC::CSuppleDialogTreeItem parent(QStringLiteral("SH"));
    auto *child = new TC::CSuppleDialogTreeItem(QString::fromUtf8("600000 浦发银行"));
    child->setCheckable(true);
    // appendRow() hands the child to the parent, which deletes it. appendChild() is a separate
    // step for the list that children() returns, so both calls are made with the same item.
    parent.appendRow(child);
    parent.appendChild(child);

    parent.checkedAll();
    // checkdList() gives the first word of each checked child's text, here "600000", while
    // checkTextList() gives the whole text.
    check(parent.checkdList() == QList<QString>{QStringLiteral("600000")},
          "CSuppleDialogTreeItem::checkedAll() checks the child");
    check(parent.checkTextList() == QList<QString>{QString::fromUtf8("600000 浦发银行")},
          "CSuppleDialogTreeItem::checkTextList() gives the child's text");

    // The copy is taken before the parent is unchecked, and the comparison is of the pointers in
    // both lists.
    const TC::CSuppleDialogTreeItem copy(parent);
    check(copy.children() == parent.children(), "a copied item shares the child list");
    parent.unCheckedAll();
    check(parent.checkdList().isEmpty(), "CSuppleDialogTreeItem::unCheckedAll() unchecks the child");
}

// The window must already have a layout. It becomes the parent of the tree and the search field
// and deletes them.
void useStockTree(QWidget *window)
{
    auto *tree = new TC::CStockTreeWidget(window, true);
    window->layout()->addWidget(tree);

    // The connection is made after the constructor, so a build done there is not counted and
    // reload() must bring the count to exactly 1.
    int builds = 0;
    QObject::connect(tree, &TC::CStockTreeWidget::sigCreateTreeFinsh, tree, [&builds] { ++builds; });
    tree->reload();
    check(builds == 1, "CStockTreeWidget::reload() emits sigCreateTreeFinsh once");

    QObject *object = tree;
    check(qobject_cast<TC::CStockTreeWidget *>(object) == tree, "qobject_cast finds CStockTreeWidget");
    check(dynamic_cast<CBaseWidget *>(object) != nullptr, "CStockTreeWidget is a CBaseWidget");

    QStandardItemModel *model = tree->model();
    check(model != nullptr && tree->view() && tree->view()->model() == model,
          "the tree shows its QStandardItemModel in its view");
    // Everything below works on the model, so there is no point in going on without one.
    if (!model)
        return;
    // The row count is tested first, so an empty model gives a failed check and not a call on a
    // missing item. The cast needs the item's type information to match on both sides of the
    // library boundary.
    auto *market = model->rowCount() > 0 ? dynamic_cast<TC::CSuppleDialogTreeItem *>(model->item(0)) : nullptr;
    check(market != nullptr, "the tree's rows are CSuppleDialogTreeItem");
    if (market)
        check(market->text() == QString::fromUtf8("上海"), "the first row is the market's name");

    tree->checkAll();
    check(market && market->checkState() == Qt::Checked, "CStockTreeWidget::checkAll() checks the market");

    tree->addData(QStringLiteral("custom"), true);
    check(tree->getAddDataList() == QList<QString>{QStringLiteral("custom")},
          "CStockTreeWidget::getAddDataList() gives the added entry");

    // The search field above the tree: its text is the tree's search.
    auto *field = new TC::CStockTreeSearchField(tree, window);
    window->layout()->addWidget(field);
    QObject *fieldObject = field;
    check(qobject_cast<TC::CStockTreeSearchField *>(fieldObject) == field, "qobject_cast finds CStockTreeSearchField");
    int texts = 0;
    QObject::connect(field, &TC::CStockTreeSearchField::sigTextChanged, field, [&texts] { ++texts; });
    // setProperty() goes through the meta-object. If "text" were not a declared property, Qt would
    // only store a dynamic one, the tree's search would stay empty and the check would fail.
    field->setProperty("text", QStringLiteral("600000"));
    check(tree->searchText() == QStringLiteral("600000") && texts == 1,
          "CStockTreeSearchField's text property searches the tree and emits sigTextChanged");
    // The single stock is the only row that contains "600000"; the "custom" row added above does
    // not match.
    check(tree->searchMatchCount() == 1 && !field->statusText().isEmpty(), "CStockTreeSearchField counts the match");
    field->clear();
    check(tree->searchText().isEmpty() && field->statusText().isEmpty(),
          "CStockTreeSearchField::clear() ends the search");
}

void useScrollDragList()
{
    TC::CScrollDragListWidget panel;
    QObject *object = &panel;
    check(qobject_cast<TC::CScrollDragListWidget *>(object) == &panel, "qobject_cast finds CScrollDragListWidget");

    CDragableList *list = panel.getDragListWidget();
    check(list != nullptr, "CScrollDragListWidget::getDragListWidget() gives the list");
    if (!list)
        return;
    for (int i = 0; i < 100; ++i)
        list->addItem(QStringLiteral("entry %1").arg(i));
    // The bar follows the panel's height at each resize: content far taller
    // than the panel needs it.
    panel.resize(200, 150);
    panel.show();
    // isVisible() needs the panel to be shown, and the pending resize and layout events must run
    // before the bar's range is read.
    QCoreApplication::processEvents();
    auto *bar = panel.findChild<QScrollBar *>();
    check(bar && bar->isVisible() && bar->maximum() > 0, "CScrollDragListWidget shows a scroll bar for a long list");
}

void useFormulaNameDialog(QWidget *window)
{
    TC::CInputFormulaNameDialog dialog(QStringLiteral("Formula"), QStringLiteral("MA_5"), window);
    check(dialog.getText() == QStringLiteral("MA_5"), "CInputFormulaNameDialog::getText() gives the initial text");

    // OK raises the toolkit's click event; the dialog's handleEvent ends exec() with 1.
    QPushButton *ok = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QString::fromUtf8("确定"))
            ok = button;
    }
    check(ok != nullptr, "CInputFormulaNameDialog has an OK button");
    if (!ok)
        return;
    // exec() blocks, so the click is queued beforehand and fires once the dialog's own event loop
    // runs. The second timer ends the dialog with -1, which differs from Accepted and fails the
    // check. Both timers are bound to objects that go with the dialog, so neither fires after it
    // is gone.
    QTimer::singleShot(0, ok, &QPushButton::click);
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); }); // never hang
    check(dialog.exec() == QDialog::Accepted, "OK ends CInputFormulaNameDialog::exec() with Accepted");
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object must exist before any widget. It is declared before the window, so it
    // also outlives it.
    QApplication app(argc, argv);

    QString error;
    const bool loaded = CSingletonT<CMarketDataStore>::instance()->loadData(QByteArray(kMarketData), &error);
    check(loaded, "the host layer loads the market data");

    // The version header is the one of the library built with it.
    static_assert(TCWIDGETS_VERSION_MAJOR == 1 && TCWIDGETS_VERSION >= TCWIDGETS_VERSION_CHECK(1, 0, 0),
                  "tcwidgets_version.h gives 1.x");
    // The number packs one part per byte above the lowest two: version 1.2.3 would be 0x010203,
    // where the shifts give 1, 2 and 3, joined as "1.2.3".
    check(QByteArray(TCWIDGETS_VERSION_STR)
              == QByteArray::number(TCWIDGETS_VERSION >> 16) + '.' + QByteArray::number((TCWIDGETS_VERSION >> 8) & 0xFF)
                  + '.' + QByteArray::number(TCWIDGETS_VERSION & 0xFF),
          "TCWIDGETS_VERSION_STR and TCWIDGETS_VERSION agree");
#ifdef TC_EXPECTED_VERSION
    check(QByteArray(TCWIDGETS_VERSION_STR) == TC_EXPECTED_VERSION, "tcwidgets_version.h gives the package's version");
#endif

    useTreeItem();

    QWidget window;
    // The constructor installs the layout on the window, which owns it; useStockTree() relies on
    // window->layout() being set.
    new QVBoxLayout(&window);
    useStockTree(&window);
    window.resize(300, 400);
    window.show();
    QCoreApplication::processEvents();
    useScrollDragList();
    useFormulaNameDialog(&window);

    // Success goes to standard output and failures to standard error, and any number of failures
    // gives exit code 1.
    if (failures == 0)
        std::printf("tcconsumer: every exported class constructed and used\n");
    return failures == 0 ? 0 : 1;
}
