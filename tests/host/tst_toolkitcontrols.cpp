// The toolkit's controls: their style sheets.
#include <CStyleSheetCenter.h>
#include <CUiResource.h>

#include <QtTest/QtTest>

namespace {

CUiResource *ui()
{
    return CSingletonT<CUiResource>::instance();
}

} // namespace

class TestToolkitControls : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void styleSheetsCarryTheColoursTheyName_data();
    void styleSheetsCarryTheColoursTheyName();
};

void TestToolkitControls::cleanup()
{
    ui()->setTheme(CUiResource::eThemeLight);
}

void TestToolkitControls::styleSheetsCarryTheColoursTheyName_data()
{
    // %1 in the rule stands for the colour that the theme gives to colourKey.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("colourKey");

    QTest::newRow("tip background") << int(SS_MessageTip) << QStringLiteral("QLabel { background: %1;")
                                    << QStringLiteral("tip");
    QTest::newRow("label text") << int(SS_Label) << QStringLiteral("QLabel { color: %1;")
                                << QStringLiteral("text");
    QTest::newRow("button face") << int(SS_PushButton) << QStringLiteral("QPushButton { background: %1;")
                                 << QStringLiteral("title");
    QTest::newRow("scroll bar handle") << int(SS_ScrollBar)
                                       << QStringLiteral("QScrollBar::handle { background: %1;")
                                       << QStringLiteral("border");
    QTest::newRow("dialog title bar") << int(SS_DialogTitle)
                                      << QStringLiteral("QWidget#dialog_title_bar { background: %1;")
                                      << QStringLiteral("title");
    QTest::newRow("tree selection") << int(SS_TreeView)
                                    << QStringLiteral("QTreeView::item:selected { background: %1;")
                                    << QStringLiteral("highlight");
}

void TestToolkitControls::styleSheetsCarryTheColoursTheyName()
{
    QFETCH(int, type);
    QFETCH(QString, rule);
    QFETCH(QString, colourKey);

    for (CUiResource::ETheme theme : {CUiResource::eThemeLight, CUiResource::eThemeDark}) {
        ui()->setTheme(theme);
        const QString sheet = CStyleSheetCenter::getStyle(SS_ControlType(type), nullptr);
        QVERIFY2(!sheet.contains(QLatin1Char('%')), qPrintable(sheet));
        const QString expected = rule.arg(ui()->color(colourKey).name());
        QVERIFY2(sheet.contains(expected), qPrintable(sheet));
    }
}

QTEST_MAIN(TestToolkitControls)
#include "tst_toolkitcontrols.moc"
