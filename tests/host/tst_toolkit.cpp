// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The host toolkit's base pieces: event delivery, theme notification, sizes, styles, scroll bars.
#include <CBaseWidget.h>
#include <CItemViewHitTest.h>
#include <CStandScrollBar.h>
#include <CStyleSheetCenter.h>
#include <CUiResource.h>

#include <QtTest/QtTest>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTreeView>

namespace {

// Checks the toolkit's base pieces with helpers that record what reaches them: events climbing
// from a widget through its parents, and theme, scale and font notices sent out by CUiResource.
// Events are logged as the entries below, in the order of delivery. CUiResource is a singleton
// shared by the tests, so those that change the theme or the scale put back the light theme and
// 1.0 before they end. The remaining tests look at styles, scroll bars and item views, which need
// real widgets.
struct Event
{
    QString receiver;
    int type;
    int id;
    QString text;
};

// A deliverer that records what reaches it and handles only the types it is told to.
class RecordingWidget : public CBaseWidget
{
public:
    // Several widgets can share one log, which then shows the order in which they were reached.
    // The log is not owned and must outlive them, so tests declare it first.
    RecordingWidget(const QString &name, QList<int> handled, QList<Event> *log, QWidget *parent = nullptr)
        : CBaseWidget(name, false, parent)
        , m_handled(std::move(handled))
        , m_log(log)
    {}
    // Logs before it decides, so an event that is passed on leaves an entry too. Types not in
    // m_handled get the base class's answer.
    bool handleEvent(int type, int id, int param, QString text, void *data) override
    {
        m_log->append({objectName(), type, id, text});
        if (m_handled.contains(type))
            return true;
        return CBaseWidget::handleEvent(type, id, param, text, data);
    }

private:
    QList<int> m_handled;
    QList<Event> *m_log;
};

// Counts the notices it gets. The tests make no call to register it: being constructed is enough.
class ThemeCounter : public CUiResourceChangeHandler
{
public:
    explicit ThemeCounter(int *calls = nullptr)
        : m_calls(calls)
    {}
    void themeChanged() override
    {
        ++themes;
        if (m_calls)
            ++*m_calls;
    }
    void scaleChanged() override { ++scales; }
    void setFixFont() override { ++fonts; }
    int themes = 0, scales = 0, fonts = 0;

private:
    // Points to a counter outside the object, so that the number of calls can still be read after
    // the handler has been deleted. May be null.
    int *m_calls;
};

// Destroys another handler while it is being notified.
class Destroyer : public CUiResourceChangeHandler
{
public:
    ThemeCounter *victim = nullptr;
    void themeChanged() override
    {
        delete victim;
        // Without this the next theme change would delete the same object twice; deleting null
        // does nothing.
        victim = nullptr;
    }
};

} // namespace

class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void eventsBubbleToTheNearestHandlingDeliverer();
    void eventsStayInsideTheirWindow();
    void everyLiveHandlerHearsOfChanges();
    void sizesComeFromTheTableAtTheCurrentScale();
    void scaleAndSizesStayInRange_data();
    void scaleAndSizesStayInRange();
    void treeStyleFollowsTheTheme();
    void attachWidgetGivesScrollAreasTheToolkitBars();
    void checkIndicatorIsFoundOnlyWhereDrawn();
};

void ToolkitTest::eventsBubbleToTheNearestHandlingDeliverer()
{
    QList<Event> log;
    RecordingWidget outer(QStringLiteral("outer"), {5}, &log);
    RecordingWidget inner(QStringLiteral("inner"), {98}, &log, &outer);
    CBaseWidget container(QStringLiteral("plain"), false, &inner); // handles nothing
    // The chain upwards is source, container, inner, outer. The source is a plain QWidget and the
    // container keeps no log, so just the last two leave entries.
    QWidget source(&container);

    // Type 5 is declined by inner and handled by outer, which gives two entries, innermost first.
    QVERIFY(CEventDeliverer::deliver(&source, 5, 7, 0, QStringLiteral("click")));
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0).receiver, QStringLiteral("inner"));
    QCOMPARE(log.at(1).receiver, QStringLiteral("outer"));
    QCOMPARE(log.at(1).id, 7);

    log.clear();
    QVERIFY(CEventDeliverer::deliver(&source, 98, 0, 0, QStringLiteral("text")));
    // Inner handles type 98, so the climb ends there and outer does not see it.
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).text, QStringLiteral("text"));

    log.clear();
    QVERIFY(!CEventDeliverer::deliver(&source, 7, 0));
    // Nobody handles type 7: both widgets were asked, and the result is false.
    QCOMPARE(log.size(), 2);
}

void ToolkitTest::eventsStayInsideTheirWindow()
{
    QList<Event> log;
    RecordingWidget host(QStringLiteral("host"), {5}, &log);
    // The host is still this window's parent and would handle type 5, so a climb that followed
    // parents without stopping at the window would reach it.
    QWidget window(&host, Qt::Window); // a separate window with a parent
    QWidget button(&window);
    QVERIFY(!CEventDeliverer::deliver(&button, 5, 1));
    QVERIFY(log.isEmpty());
    QVERIFY(!CEventDeliverer::deliver(nullptr, 5, 1));
}

void ToolkitTest::everyLiveHandlerHearsOfChanges()
{
    CUiResource *ui = CSingletonT<CUiResource>::instance();
    // Sets a known theme before the handlers exist, so that the switch to dark below is a real
    // change and the counts start at 0.
    ui->setTheme(CUiResource::eThemeLight);
    ThemeCounter first;
    Destroyer destroyer;
    int victimCalls = 0;
    destroyer.victim = new ThemeCounter(&victimCalls); // notified after the destroyer
    // Comes after the victim, so its count shows that the round goes on past a handler deleted in
    // the middle of it.
    ThemeCounter last;

    ui->setTheme(CUiResource::eThemeDark);
    QCOMPARE(first.themes, 1);
    QCOMPARE(last.themes, 1);
    QVERIFY(!destroyer.victim);
    QCOMPARE(victimCalls, 0); // died during the notification, before its turn

    ui->setTheme(CUiResource::eThemeDark); // no change, no notice
    QCOMPARE(first.themes, 1);
    ui->setTheme(CUiResource::eThemeLight);
    QCOMPARE(first.themes, 2);

    ui->setScale(1.5);
    ui->setFixFont(QFont(QStringLiteral("Monospace")));
    QCOMPARE(first.scales, 1);
    QCOMPARE(first.fonts, 1);
    ui->setScale(1.0);
    // Going back to 1.0 is a change like the first and is counted; it also leaves the scale as
    // other tests expect it.
    QCOMPARE(first.scales, 2);
}

void ToolkitTest::sizesComeFromTheTableAtTheCurrentScale()
{
    CUiResource *ui = CSingletonT<CUiResource>::instance();
    QVERIFY(ui->getSize(QStringLiteral("siz_account_btn_height")) > 0);
    QVERIFY(ui->getSize(QStringLiteral("siz_account_btn_width_small")) > 0);
    // An unknown name gives 0 and no error, so a mistyped name shows up as a zero size.
    QCOMPARE(ui->getSize(QStringLiteral("no_such_size")), 0);
    ui->setSize(QStringLiteral("siz_test"), 40);
    ui->setScale(1.5);
    // 40 * 1.5 = 60. The table keeps the unscaled 40 and the scale is applied on reading, which is
    // why 40 comes back below without setting it again.
    QCOMPARE(ui->getSize(QStringLiteral("siz_test")), 60);
    ui->setScale(1.0);
    QCOMPARE(ui->getSize(QStringLiteral("siz_test")), 40);
}

void ToolkitTest::scaleAndSizesStayInRange_data()
{
    QTest::addColumn<double>("requested");
    QTest::addColumn<int>("tableEntry");
    QTest::addColumn<double>("scale"); // what the resource then holds
    QTest::addColumn<int>("size"); // getSize of the entry
    QTest::addColumn<int>("notices"); // scaleChanged() calls

    const double inf = std::numeric_limits<double>::infinity();
    const int intMax = std::numeric_limits<int>::max();
    // Scales are held between 0.25 and 8, so an entry of 24 gives from 6 to 192. Here 24 * 2.0 =
    // 48.
    QTest::newRow("in range") << 2.0 << 24 << 2.0 << 48 << 1;
    QTest::newRow("huge: the largest scale") << 1e9 << 24 << 8.0 << 192 << 1;
    QTest::newRow("infinite: the largest scale") << inf << 24 << 8.0 << 192 << 1;
    QTest::newRow("tiny: the smallest scale") << 1e-9 << 24 << 0.25 << 6 << 1;
    // Zero, negative values and NaN are ignored instead of being raised to 0.25: the old scale
    // stays and no notice is sent.
    QTest::newRow("zero: unchanged") << 0.0 << 24 << 1.0 << 24 << 0;
    QTest::newRow("negative: unchanged") << -2.0 << 24 << 1.0 << 24 << 0;
    QTest::newRow("NaN: unchanged") << std::numeric_limits<double>::quiet_NaN() << 24 << 1.0 << 24 << 0;
    // 2^30 * 8 = 2^33, beyond the largest int of 2^31 - 1, so the product has to be clamped before
    // it becomes an int.
    QTest::newRow("2^30 at the largest scale: clamped to the int range") << 8.0 << (1 << 30) << 8.0 << intMax << 1;
    // The same at the other end: -2^31 * 8 = -2^34 is clamped to -2^31.
    QTest::newRow("most negative entry at the largest scale")
        << 8.0 << std::numeric_limits<int>::min() << 8.0 << std::numeric_limits<int>::min() << 1;
}

void ToolkitTest::scaleAndSizesStayInRange()
{
    QFETCH(double, requested);
    QFETCH(int, tableEntry);
    QFETCH(double, scale);
    QFETCH(int, size);
    QFETCH(int, notices);

    CUiResource *ui = CSingletonT<CUiResource>::instance();
    // The rows that expect an unchanged scale, and the counts of notices, hold only if the start
    // is 1.0.
    QCOMPARE(ui->scale(), 1.0);
    ui->setSize(QStringLiteral("siz_test"), tableEntry);
    ThemeCounter handler;

    ui->setScale(requested);
    // Results are kept and the scale is put back before they are compared, because a failing
    // QCOMPARE leaves the function at once and would hand a wrong scale to the next row.
    const double heldScale = ui->scale();
    const int heldSize = ui->getSize(QStringLiteral("siz_test"));
    ui->setScale(1.0);

    QCOMPARE(heldScale, scale);
    QCOMPARE(heldSize, size);
    // A row that changed the scale sees a second notice for the way back, so 1 becomes 2. A row
    // that did not sees none, since setting 1.0 again is no change.
    QCOMPARE(handler.scales, notices + (notices ? 1 : 0)); // and back to 1.0
}

void ToolkitTest::treeStyleFollowsTheTheme()
{
    CUiResource *ui = CSingletonT<CUiResource>::instance();
    ui->setTheme(CUiResource::eThemeLight);
    const QString light = CStyleSheetCenter::getStyle(SS_TreeView, nullptr);
    ui->setTheme(CUiResource::eThemeDark);
    const QString dark = CStyleSheetCenter::getStyle(SS_TreeView, nullptr);
    // Restored before the checks, so a failure below does not leave the dark theme to later tests.
    ui->setTheme(CUiResource::eThemeLight);
    QVERIFY(light.startsWith(QStringLiteral("QTreeView")));
    QVERIFY(light != dark);
    QVERIFY(!light.contains(QLatin1Char('{') + QStringLiteral("background"))); // every placeholder filled
    QCOMPARE(CStyleSheetCenter::getStyle(SS_ControlType(999), nullptr), QString());
}

void ToolkitTest::attachWidgetGivesScrollAreasTheToolkitBars()
{
    QWidget panel;
    // Declared after the panel, so it is destroyed first and the panel does not try to delete a
    // widget on the stack.
    QTreeView view(&panel);
    CStandScrollBar::attachWidget(&panel, &view, true, false);
    QVERIFY(dynamic_cast<CStandScrollBar *>(view.verticalScrollBar()));
    // The flags are vertical, then horizontal. A bar that was not asked for stays Qt's own, and
    // the cast gives null.
    QVERIFY(!dynamic_cast<CStandScrollBar *>(view.horizontalScrollBar()));
    QCOMPARE(view.verticalScrollBar()->orientation(), Qt::Vertical);
    CStandScrollBar::attachWidget(&panel, &view, false, true);
    QVERIFY(dynamic_cast<CStandScrollBar *>(view.horizontalScrollBar()));

    QWidget notAnArea;
    CStandScrollBar::attachWidget(&panel, &notAnArea, true, true); // left as it is
    QVERIFY(notAnArea.findChildren<QScrollBar *>().isEmpty());
}

void ToolkitTest::checkIndicatorIsFoundOnlyWhereDrawn()
{
    // Declared before the view so that it outlives it. The items are made with new and belong to
    // the model once their rows are appended.
    QStandardItemModel model;
    auto *checkable = new QStandardItem(QStringLiteral("checkable"));
    checkable->setCheckable(true);
    auto *plain = new QStandardItem(QStringLiteral("plain"));
    auto *hidden = new QStandardItem(QStringLiteral("under a collapsed row"));
    hidden->setCheckable(true);
    // A tree view starts with its rows collapsed. This item has a check box but is not laid out,
    // so it tests a different reason for an empty rectangle than the plain item does.
    checkable->appendRow(hidden);
    model.appendRow(checkable);
    model.appendRow(plain);
    QTreeView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    // Rows and check boxes have reliable positions only once the view is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // The rectangle is in viewport coordinates, like visualRect(), so its centre can be clicked on
    // the viewport as it is.
    const QRect box = CItemViewHitTest::checkIndicatorRect(&view, checkable->index());
    QVERIFY(!box.isEmpty());
    QVERIFY(view.visualRect(checkable->index()).contains(box));
    // A click there is what toggles the row.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    // The item starts unchecked, so this proves that the rectangle lies where the view itself
    // reacts to a click.
    QCOMPARE(checkable->checkState(), Qt::Checked);

    // Four cases give an empty rectangle: no check box, a row under a collapsed parent, an invalid
    // index and a null view.
    QVERIFY(CItemViewHitTest::checkIndicatorRect(&view, plain->index()).isEmpty());
    QVERIFY(CItemViewHitTest::checkIndicatorRect(&view, hidden->index()).isEmpty());
    QVERIFY(CItemViewHitTest::checkIndicatorRect(&view, QModelIndex()).isEmpty());
    QVERIFY(CItemViewHitTest::checkIndicatorRect(nullptr, checkable->index()).isEmpty());
}

// Widgets need a QApplication, which this macro creates; the guiless variant would not do.
QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
