// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The tree as a user sees and handles it: every row state readable in both
// themes, also with characters marked as a search's matches (measured on the
// rendered pixels, at the scale the test runs at), and a click on a check box
// making that row the current one.
#include "RowContrast.h"
#include "TreeFixture.h"

#include "search/SearchRoles.h"
#include "view/MatchHighlightDelegate.h"

#include <CUiResource.h>

#include <QtCore/QIdentityProxyModel>
#include <QtCore/QSet>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace TreeFixture;

namespace {

enum class RowState { Normal, Hover, Selected, SelectedHover, Disabled };

// Which top-level row a case measures: one left unchecked and closed, one
// checked by a click on its box, one partly checked and open (a click on one
// of its several children's boxes).
enum RowRole { kUncheckedRow, kCheckedRow, kPartialRow };

struct Measured
{
    QRgb background = 0;
    double text = 0; ///< the characters not marked
    double box = 0;
    double arrow = 0;
    QRgb branch = 0; ///< background of the branch area left of the item
    QRect marker; ///< where the marker of matched characters is, in the viewport
    double matched = 0; ///< the marked characters on their marker
};

// The tree's model as a search shows it, reduced to what the delegate reads:
// every row answers that its first character matched, and counts the rows
// that were asked.
class FirstCharacterMatched : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == TC::SearchRoles::MatchedRanges) {
            asked.insert(index.row());
            return QVariant::fromValue(QVector<QPoint>{QPoint(0, 1)});
        }
        return QIdentityProxyModel::data(index, role);
    }
    mutable QSet<int> asked;
};

// The pointer moved over @p widget to @p pos through the window system, as a
// real mouse moves it (and right at any scale, where a move of the cursor by
// QCursor::setPos is not on the offscreen platform).
void movePointer(QWidget *widget, const QPoint &pos)
{
    QWidget *window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, pos));
}

} // namespace

Q_DECLARE_METATYPE(RowState)

class TreeViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyRowStateIsReadable_data();
    void everyRowStateIsReadable();
    void onlyPaintedRowsAreAskedForTheirRanges();
    void currentRowIsFramedWhereverTheFocusIs_data();
    void currentRowIsFramedWhereverTheFocusIs();
    void clickOnCheckBoxMakesItsRowCurrent_data();
    void clickOnCheckBoxMakesItsRowCurrent();

private:
    Measured measure(QTreeView *view, const QModelIndex &index);
};

void TreeViewTest::init()
{
    loadStandardData();
}

void TreeViewTest::cleanup()
{
    CSingletonT<CUiResource>::instance()->setTheme(CUiResource::eThemeLight);
}

void TreeViewTest::everyRowStateIsReadable_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<RowState>("state");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("backgroundKey");
    QTest::addColumn<QString>("branchKey"); // the hover tint stays on the item
    QTest::addColumn<bool>("highlighted"); // the row's first character marked as matched
    const struct
    {
        const char *name;
        RowState state;
        const char *key;
        const char *branch;
    } states[] = {
        {"normal", RowState::Normal, "background", "background"},
        {"hover", RowState::Hover, "row_hover", "background"},
        {"selected", RowState::Selected, "row_selected", "row_selected"},
        {"selected+hover", RowState::SelectedHover, "row_selected_hover", "row_selected"},
        {"disabled", RowState::Disabled, "background", "background"},
    };
    const struct
    {
        const char *name;
        int row;
    } checks[] = {{"unchecked", kUncheckedRow}, {"checked", kCheckedRow}, {"partial", kPartialRow}};
    for (int theme : {int(CUiResource::eThemeLight), int(CUiResource::eThemeDark)}) {
        for (const bool highlighted : {false, true}) {
            for (const auto &s : states) {
                for (const auto &c : checks) {
                    QTest::addRow("%s %s %s%s", theme == CUiResource::eThemeDark ? "dark" : "light", s.name, c.name,
                                  highlighted ? " matched" : "")
                        << theme << s.state << c.row << QString::fromLatin1(s.key) << QString::fromLatin1(s.branch)
                        << highlighted;
                }
            }
        }
    }
}

void TreeViewTest::everyRowStateIsReadable()
{
    QFETCH(int, theme);
    QFETCH(RowState, state);
    QFETCH(int, row);
    QFETCH(QString, backgroundKey);
    QFETCH(QString, branchKey);
    QFETCH(bool, highlighted);
    CUiResource *ui = CSingletonT<CUiResource>::instance();
    ui->setTheme(CUiResource::ETheme(theme));

    TC::CStockTreeWidget tree(nullptr, true);
    QTreeView *v = view(tree);
    QAbstractItemModelTester tester(v->model());
    tree.resize(420, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QStandardItemModel *m = model(tree);
    QStandardItem *rows[3] = {};
    for (int r = 0; r < m->rowCount(); ++r) {
        QStandardItem *top = m->item(r);
        if (!rows[kPartialRow] && top->rowCount() >= 2)
            rows[kPartialRow] = top;
        else if (top->hasChildren() && !rows[kCheckedRow])
            rows[kCheckedRow] = top;
        else if (top->hasChildren() && !rows[kUncheckedRow])
            rows[kUncheckedRow] = top;
    }
    QVERIFY(rows[kUncheckedRow] && rows[kCheckedRow] && rows[kPartialRow]);
    clickCheckBox(v, rows[kCheckedRow]);
    clickCheckBox(v, rows[kPartialRow]->child(0));
    QCOMPARE(rows[kCheckedRow]->checkState(), Qt::Checked);
    QCOMPARE(rows[kPartialRow]->checkState(), Qt::PartiallyChecked);
    QCOMPARE(rows[kUncheckedRow]->checkState(), Qt::Unchecked);

    // The view shows the rows with their first characters matched, its open
    // parent open again.
    FirstCharacterMatched matched;
    QModelIndex index = rows[row]->index();
    if (highlighted) {
        matched.setSourceModel(m);
        v->setModel(&matched);
        index = matched.mapFromSource(index);
        v->expand(matched.mapFromSource(rows[kPartialRow]->index()));
    }
    std::unique_ptr<QAbstractItemModelTester> matchedTester;
    if (highlighted)
        matchedTester = std::make_unique<QAbstractItemModelTester>(&matched);
    const QRect rect = v->visualRect(index);
    const QPoint onRow(rect.right() - 4, rect.center().y());
    const QPoint away(v->viewport()->width() - 4, v->viewport()->height() - 4);
    QVERIFY2(!v->indexAt(away).isValid(), "the view needs room below its rows");
    // The window opens under the platform pointer (on the first row's branch)
    // and Qt 6 hovers that row; a move to where the test pointer already is
    // sends nothing. Take the pointer over this row and off it, so the hover
    // follows a real pointer move on both majors.
    movePointer(v->viewport(), onRow);
    movePointer(v->viewport(), away);
    switch (state) {
    case RowState::Normal: movePointer(v->viewport(), away); break;
    case RowState::Hover: movePointer(v->viewport(), onRow); break;
    case RowState::Selected:
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
        movePointer(v->viewport(), away);
        break;
    case RowState::SelectedHover:
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
        movePointer(v->viewport(), onRow);
        break;
    case RowState::Disabled:
        movePointer(v->viewport(), away);
        tree.setEnable(false);
        break;
    }
    QCoreApplication::processEvents();

    const Measured got = measure(v, index);
    const QString figures =
        QStringLiteral("background %1 (branch %5): text %2:1, check box %3:1, arrow %4:1; marker %6x%7, matched %8:1")
            .arg(QColor(got.background).name())
            .arg(got.text, 0, 'f', 2)
            .arg(got.box, 0, 'f', 2)
            .arg(got.arrow, 0, 'f', 2)
            .arg(QColor(got.branch).name())
            .arg(got.marker.width())
            .arg(got.marker.height())
            .arg(got.matched, 0, 'f', 2);
    if (qEnvironmentVariableIsSet("TC_CONTRAST_REPORT"))
        qInfo("%s %s", QTest::currentDataTag(), qPrintable(figures));
    // The row really is in the state: its background is that state's colour.
    QVERIFY2(RowContrast::ratio(got.background, ui->color(backgroundKey).rgb()) < 1.02, qPrintable(figures));
    QVERIFY2(got.text >= 4.5, qPrintable(figures));
    QVERIFY2(got.box >= 3.0, qPrintable(figures));
    QVERIFY2(got.arrow >= 3.0, qPrintable(figures));
    // Left of a selected row the branch area wears the theme's selection
    // colour, not the platform's highlight.
    QVERIFY2(RowContrast::ratio(got.branch, ui->color(branchKey).rgb()) < 1.02, qPrintable(figures));
    // A matched character sits on its marker, which is there only when the
    // model says so, and reads at 4.5:1 on it.
    if (highlighted) {
        QVERIFY2(got.marker.width() >= 6 && got.marker.height() >= 10, qPrintable(figures));
        QVERIFY2(got.matched >= 4.5, qPrintable(figures));
    } else {
        QVERIFY2(got.marker.isEmpty(), qPrintable(figures));
    }
}

Measured TreeViewTest::measure(QTreeView *v, const QModelIndex &index)
{
    const QImage image = v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect item = v->visualRect(index);
    const QRect box = CItemViewHitTest::checkIndicatorRect(v, index);
    const QRect band(0, item.top(), v->viewport()->width(), item.height());
    // The branch area of a top-level row: the indentation left of its item.
    const QRect branch(item.left() - v->indentation(), item.top(), v->indentation(), item.height());
    const QRect text(box.right() + 3, item.top(), item.right() - box.right() - 3, item.height());

    Measured m;
    m.background = RowContrast::dominantColour(image, band);
    const QRgb marker = TC::MatchHighlightDelegate::matchColours().marker.rgb();
    m.marker = RowContrast::areaOfColour(image, text, marker);
    QRect unmarked = text;
    if (!m.marker.isEmpty()) {
        m.matched = RowContrast::inkContrast(image, m.marker, marker);
        unmarked.setLeft(m.marker.right() + 2);
    }
    m.text = RowContrast::inkContrast(image, unmarked, m.background);
    m.box = RowContrast::outlineContrast(image, box, m.background);
    m.branch = RowContrast::dominantColour(image, branch);
    m.arrow = RowContrast::inkContrast(image, branch, m.branch);
    return m;
}

// A search may show a hundred thousand rows: the delegate asks for the
// ranges of those it paints, and none changes its height for them.
void TreeViewTest::onlyPaintedRowsAreAskedForTheirRanges()
{
    TC::CStockTreeWidget tree(nullptr, true);
    QStandardItemModel rows;
    for (int i = 0; i < 5000; ++i)
        rows.appendRow(new QStandardItem(QStringLiteral("%1 row").arg(600000 + i)));
    FirstCharacterMatched matched;
    matched.setSourceModel(&rows);
    QTreeView *v = view(tree);
    v->setModel(&matched);
    QAbstractItemModelTester tester(&matched);
    tree.resize(420, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    v->viewport()->grab();

    const int shown = v->viewport()->height() / v->visualRect(matched.index(0, 0)).height() + 1;
    QVERIFY2(!matched.asked.isEmpty() && matched.asked.size() <= shown,
             qPrintable(QStringLiteral("%1 rows asked, %2 shown").arg(matched.asked.size()).arg(shown)));
    QCOMPARE(v->visualRect(matched.index(1, 0)).height(), v->visualRect(matched.index(0, 0)).height());
    matched.asked.clear();
    v->scrollToBottom();
    v->viewport()->grab();
    QVERIFY(matched.asked.contains(4999));
    QVERIFY(!matched.asked.contains(2500));
}

void TreeViewTest::currentRowIsFramedWhereverTheFocusIs_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("viewHasFocus");
    for (int theme : {int(CUiResource::eThemeLight), int(CUiResource::eThemeDark)}) {
        const char *name = theme == CUiResource::eThemeDark ? "dark" : "light";
        QTest::addRow("%s, focus in a field above", name) << theme << false << false;
        QTest::addRow("%s, selected, focus in a field above", name) << theme << true << false;
        QTest::addRow("%s, selected, focus in the view", name) << theme << true << true;
    }
}

// The row Enter acts on shows, while a search field above keeps the focus
// as much as in the view: framed at 3:1 or more against its row (WCAG's
// focus indicator), and no other row is.
void TreeViewTest::currentRowIsFramedWhereverTheFocusIs()
{
    QFETCH(int, theme);
    QFETCH(bool, selected);
    QFETCH(bool, viewHasFocus);
    CSingletonT<CUiResource>::instance()->setTheme(CUiResource::ETheme(theme));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit;
    auto *tree = new TC::CStockTreeWidget(nullptr, true);
    layout->addWidget(field);
    layout->addWidget(tree);
    window.resize(420, 400);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTreeView *v = view(*tree);
    QAbstractItemModelTester tester(v->model());
    const QModelIndex current = v->model()->index(1, 0), other = v->model()->index(3, 0);
    v->selectionModel()->setCurrentIndex(current,
                                         selected ? QItemSelectionModel::ClearAndSelect
                                                  : QItemSelectionModel::NoUpdate);
    if (viewHasFocus)
        v->setFocus();
    else
        field->setFocus();
    QCOMPARE(QApplication::focusWidget(), viewHasFocus ? static_cast<QWidget *>(v) : field);
    QCoreApplication::processEvents();

    const QImage image = v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The least contrast of the row's four edges (their middles) against the row.
    const auto frame = [&](const QModelIndex &index) {
        const QRect r = v->visualRect(index);
        const QRgb background = RowContrast::dominantColour(image, r);
        double least = 99;
        for (const QPoint &p : {QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom()),
                                QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())})
            least = qMin(least,
                         RowContrast::ratio(image.pixel(RowContrast::devicePixels(image, QRect(p, p)).topLeft()),
                                            background));
        return least;
    };
    QVERIFY2(frame(current) >= 3.0, qPrintable(QString::number(frame(current))));
    QVERIFY2(frame(other) < 1.05, qPrintable(QString::number(frame(other))));
}

void TreeViewTest::clickOnCheckBoxMakesItsRowCurrent_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<Qt::CheckState>("afterSpace");
    // Space toggles the row just clicked back, and with it its subtree.
    QTest::newRow("market") << QStringList{u("上海")} << Qt::Unchecked;
    QTest::newRow("instrument") << QStringList{u("香港"), u("00700 腾讯控股")} << Qt::Unchecked;
}

void TreeViewTest::clickOnCheckBoxMakesItsRowCurrent()
{
    QFETCH(QStringList, path);
    QFETCH(Qt::CheckState, afterSpace);
    TC::CStockTreeWidget tree(nullptr, true);
    QTreeView *v = view(tree);
    QAbstractItemModelTester tester(v->model());
    showForClicks(tree);
    QStandardItemModel *m = model(tree);
    // Another row is current first, as after the user clicked it.
    clickRow(v, m->item(m->rowCount() - 1));
    QStandardItem *item = find(m, path);
    QVERIFY(item);
    QSignalSpy clicked(&tree, &TC::CStockTreeWidget::sigItemClicked);

    clickCheckBox(v, item);
    QCOMPARE(item->checkState(), Qt::Checked);
    QCOMPARE(v->currentIndex(), item->index());
    QVERIFY(v->selectionModel()->isSelected(item->index()));
    QCOMPARE(clicked.count(), 1);

    QTest::keyClick(v, Qt::Key_Space);
    QCOMPARE(item->checkState(), afterSpace);
    QCOMPARE(m->item(m->rowCount() - 1)->checkState(), Qt::Unchecked);
}

QTEST_MAIN(TreeViewTest)
#include "tst_treeview.moc"
