// The host toolkit's base pieces: event delivery, theme notification, sizes, styles, scroll bars.
#include <CBaseWidget.h>
#include <CStandScrollBar.h>
#include <CStyleSheetCenter.h>
#include <CUiResource.h>

#include <QtTest/QtTest>
#include <QtWidgets/QTreeView>

namespace {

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
    RecordingWidget(const QString &name, QList<int> handled, QList<Event> *log, QWidget *parent = nullptr)
        : CBaseWidget(name, false, parent), m_handled(std::move(handled)), m_log(log)
    {
    }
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

class ThemeCounter : public CUiResourceChangeHandler
{
public:
    explicit ThemeCounter(int *calls = nullptr) : m_calls(calls) {}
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
    void treeStyleFollowsTheTheme();
    void attachWidgetGivesScrollAreasTheToolkitBars();
};

void ToolkitTest::eventsBubbleToTheNearestHandlingDeliverer()
{
    QList<Event> log;
    RecordingWidget outer(QStringLiteral("outer"), {5}, &log);
    RecordingWidget inner(QStringLiteral("inner"), {98}, &log, &outer);
    CBaseWidget container(QStringLiteral("plain"), false, &inner);  // handles nothing
    QWidget source(&container);

    QVERIFY(CEventDeliverer::deliver(&source, 5, 7, 0, QStringLiteral("click")));
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0).receiver, QStringLiteral("inner"));
    QCOMPARE(log.at(1).receiver, QStringLiteral("outer"));
    QCOMPARE(log.at(1).id, 7);

    log.clear();
    QVERIFY(CEventDeliverer::deliver(&source, 98, 0, 0, QStringLiteral("text")));
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).text, QStringLiteral("text"));

    log.clear();
    QVERIFY(!CEventDeliverer::deliver(&source, 7, 0));
    QCOMPARE(log.size(), 2);
}

void ToolkitTest::eventsStayInsideTheirWindow()
{
    QList<Event> log;
    RecordingWidget host(QStringLiteral("host"), {5}, &log);
    QWidget window(&host, Qt::Window);  // a separate window with a parent
    QWidget button(&window);
    QVERIFY(!CEventDeliverer::deliver(&button, 5, 1));
    QVERIFY(log.isEmpty());
    QVERIFY(!CEventDeliverer::deliver(nullptr, 5, 1));
}

void ToolkitTest::everyLiveHandlerHearsOfChanges()
{
    CUiResource *ui = CSingletonT<CUiResource>::instance();
    ui->setTheme(CUiResource::eThemeLight);
    ThemeCounter first;
    Destroyer destroyer;
    int victimCalls = 0;
    destroyer.victim = new ThemeCounter(&victimCalls);  // notified after the destroyer
    ThemeCounter last;

    ui->setTheme(CUiResource::eThemeDark);
    QCOMPARE(first.themes, 1);
    QCOMPARE(last.themes, 1);
    QVERIFY(!destroyer.victim);
    QCOMPARE(victimCalls, 0);  // died during the notification, before its turn

    ui->setTheme(CUiResource::eThemeDark);  // no change, no notice
    QCOMPARE(first.themes, 1);
    ui->setTheme(CUiResource::eThemeLight);
    QCOMPARE(first.themes, 2);

    ui->setScale(1.5);
    ui->setFixFont(QFont(QStringLiteral("Monospace")));
    QCOMPARE(first.scales, 1);
    QCOMPARE(first.fonts, 1);
    ui->setScale(1.0);
    QCOMPARE(first.scales, 2);
}

void ToolkitTest::sizesComeFromTheTableAtTheCurrentScale()
{
    CUiResource *ui = CSingletonT<CUiResource>::instance();
    QVERIFY(ui->getSize(QStringLiteral("siz_account_btn_height")) > 0);
    QVERIFY(ui->getSize(QStringLiteral("siz_account_btn_width_small")) > 0);
    QCOMPARE(ui->getSize(QStringLiteral("no_such_size")), 0);
    ui->setSize(QStringLiteral("siz_test"), 40);
    ui->setScale(1.5);
    QCOMPARE(ui->getSize(QStringLiteral("siz_test")), 60);
    ui->setScale(1.0);
    QCOMPARE(ui->getSize(QStringLiteral("siz_test")), 40);
}

void ToolkitTest::treeStyleFollowsTheTheme()
{
    CUiResource *ui = CSingletonT<CUiResource>::instance();
    ui->setTheme(CUiResource::eThemeLight);
    const QString light = CStyleSheetCenter::getStyle(SS_TreeView, nullptr);
    ui->setTheme(CUiResource::eThemeDark);
    const QString dark = CStyleSheetCenter::getStyle(SS_TreeView, nullptr);
    ui->setTheme(CUiResource::eThemeLight);
    QVERIFY(light.startsWith(QStringLiteral("QTreeView")));
    QVERIFY(light != dark);
    QVERIFY(!light.contains(QLatin1Char('{') + QStringLiteral("background")));  // every placeholder filled
    QCOMPARE(CStyleSheetCenter::getStyle(SS_ControlType(999), nullptr), QString());
}

void ToolkitTest::attachWidgetGivesScrollAreasTheToolkitBars()
{
    QWidget panel;
    QTreeView view(&panel);
    CStandScrollBar::attachWidget(&panel, &view, true, false);
    QVERIFY(dynamic_cast<CStandScrollBar *>(view.verticalScrollBar()));
    QVERIFY(!dynamic_cast<CStandScrollBar *>(view.horizontalScrollBar()));
    QCOMPARE(view.verticalScrollBar()->orientation(), Qt::Vertical);
    CStandScrollBar::attachWidget(&panel, &view, false, true);
    QVERIFY(dynamic_cast<CStandScrollBar *>(view.horizontalScrollBar()));

    QWidget notAnArea;
    CStandScrollBar::attachWidget(&panel, &notAnArea, true, true);  // left as it is
    QVERIFY(notAnArea.findChildren<QScrollBar *>().isEmpty());
}

QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
