// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The module's catalogs: with none installed the widgets show their Chinese
// texts; TC::installTranslations() switches the dialog's and the drag list
// panel's visible texts and spoken names, in widgets that are already open,
// and back again.
#include "FormulaNameDialogDriver.h"
#include "TextTyping.h"

#include <CScrollDragListWidget.h>
#include <TCTranslations.h>

#include <CDragableList.h>
#include <CPushButton.h>
#include <CSimpleTextWidget.h>
#include <CStandScrollBar.h>

#include <QtCore/QDir>
#include <QtGui/QAccessible>
#include <QtTest/QtTest>

using TC::CInputFormulaNameDialog;
using TC::CScrollDragListWidget;

namespace {

/** What a user sees and a screen reader says of the dialog and the panel. */
struct ShownTexts
{
    QString prompt;
    QString editName;
    QString ok;
    QString cancel;
    QString close;
    QString tip;
    QString panel;
    QString list;
    QString bar;

    /** All of them, to compare in one go. */
    QStringList all() const { return {prompt, editName, ok, cancel, close, tip, panel, list, bar}; }
};

// Filled by position, so the order must follow the fields of ShownTexts. all() keeps that order
// too, so the index a failed list comparison prints names the field: index 4 is the close button.
const ShownTexts kChinese{
    QStringLiteral("请输入名称:"), QStringLiteral("请输入名称"),
    QStringLiteral("确定"),        QStringLiteral("取消"),
    QStringLiteral("关闭"),        QStringLiteral("名称非法(仅包含数字,汉字,英文字母及下划线，长度1-100)"),
    QStringLiteral("拖放列表"),    QStringLiteral("可拖动排序的条目"),
    QStringLiteral("列表滚动条")};

/** A refused name typed into an open dialog, beside an open panel. */
struct OpenWidgets
{
    // The body needs dialog, ui and panel complete: it shows both windows, then types through the
    // driver. The name has a hyphen, which is not among the characters the tip allows, so the edit
    // is left refused and its accessible description carries the tip that shown() reads.
    OpenWidgets()
        : dialog(QStringLiteral("新建公式"), QString(), nullptr)
        , ui(dialog)
    {
        dialog.show();
        panel.show();
        TestSupport::typeText(ui.nameEdit, QStringLiteral("MA-5"));
    }

    // Reads everything afresh from the live widgets, so calls before and after a language change
    // compare the same objects. Spoken texts are asked of the accessibility interface, which is
    // where a screen reader gets them, not of the widgets' properties.
    ShownTexts shown() const
    {
        ShownTexts texts;
        // The prompt is the label whose buddy is the name edit. The first label found stands in
        // when none has that buddy.
        const auto *prompt = dialog.findChild<CSimpleTextWidget *>();
        for (CSimpleTextWidget *label : dialog.findChildren<CSimpleTextWidget *>()) {
            if (label->buddy() == ui.nameEdit)
                prompt = label;
        }
        texts.prompt = prompt->text();
        texts.editName = QAccessible::queryAccessibleInterface(ui.nameEdit)->text(QAccessible::Name);
        texts.ok = ui.okButton->text();
        texts.cancel = ui.cancelButton->text();
        auto *close = dialog.findChild<CPushButton *>(QStringLiteral("dialog_close_button"));
        texts.close = QAccessible::queryAccessibleInterface(close)->text(QAccessible::Name);
        texts.tip = QAccessible::queryAccessibleInterface(ui.nameEdit)->text(QAccessible::Description);
        // This method is const and so is panel within it, but the accessibility query takes a
        // non-const QObject. Children returned by findChild() are not const and need no cast.
        texts.panel =
            QAccessible::queryAccessibleInterface(const_cast<CScrollDragListWidget *>(&panel))->text(QAccessible::Name);
        auto *list = const_cast<CScrollDragListWidget &>(panel).getDragListWidget();
        texts.list = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
        texts.bar =
            QAccessible::queryAccessibleInterface(panel.findChild<CStandScrollBar *>())->text(QAccessible::Name);
        return texts;
    }

    // Keep dialog before ui: members are built in the order of declaration, and the driver is
    // constructed from the dialog. Destruction runs the other way, so the driver goes first.
    CInputFormulaNameDialog dialog;
    FormulaNameDialogDriver ui;
    CScrollDragListWidget panel;
};

// The English catalog stands for the whole set, so the Chinese rows are skipped on its absence
// too. value(0) gives an empty string instead of asserting if the directory list is empty.
bool catalogsBuilt()
{
    return QFileInfo::exists(TC::translationDirectories().value(0) + QStringLiteral("/tcwidgets_en.qm"));
}

} // namespace

// Installed catalogs are state of the whole application, not of a widget. init() and cleanup() run
// around each data row, which keeps the rows independent of their order.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutCatalogTheTextsAreChinese();
    void catalogTranslatesOpenWidgets_data();
    void catalogTranslatesOpenWidgets();
    void newWidgetsComeTranslated();
    void hostNamesSurviveALanguageChange();
    void treeTextsAreInTheCatalog_data();
    void treeTextsAreInTheCatalog();
    void catalogIsLookedForWhereItIs();
};

void TestTranslations::init()
{
    CMessageTip::hideTip();
}

// Runs after failed and skipped cases as well. False is the expected answer here: no catalog gets
// loaded for the source language, yet the one a case installed is dropped.
void TestTranslations::cleanup()
{
    // Back to the source texts for the next case.
    QVERIFY(!TC::installTranslations(QLocale(QLocale::Chinese, QLocale::China)));
}

void TestTranslations::withoutCatalogTheTextsAreChinese()
{
    OpenWidgets widgets;
    QCOMPARE(widgets.shown().all(), kChinese.all());
    // Simplified Chinese is the source language: there is no catalog for it.
    QVERIFY(!TC::installTranslations(QLocale(QLocale::Chinese, QLocale::China)));
    QCOMPARE(widgets.shown().all(), kChinese.all());
}

// The prompt must end in an ASCII colon, because the test derives the edit's spoken name from it.
// The zh_TW and zh_HK rows differ only in the list text, so that column shows that each locale
// gets its own catalog.
void TestTranslations::catalogTranslatesOpenWidgets_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("list");

    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << QStringLiteral("OK")
                           << QStringLiteral("Enter a name:") << QStringLiteral("Close")
                           << QStringLiteral("Reorderable entries");
    QTest::newRow("en_GB falls back to en")
        << QLocale(QStringLiteral("en_GB")) << QStringLiteral("OK") << QStringLiteral("Enter a name:")
        << QStringLiteral("Close") << QStringLiteral("Reorderable entries");
    QTest::newRow("zh_TW") << QLocale(QStringLiteral("zh_TW")) << QStringLiteral("確定")
                           << QStringLiteral("請輸入名稱:") << QStringLiteral("關閉")
                           << QStringLiteral("可拖曳排序的項目");
    QTest::newRow("zh_HK") << QLocale(QStringLiteral("zh_HK")) << QStringLiteral("確定")
                           << QStringLiteral("請輸入名稱:") << QStringLiteral("關閉")
                           << QStringLiteral("可拖動排序的項目");
}

// One set of widgets is read three times: before the catalog, with it, and after its removal.
// Nothing is rebuilt in between, so the texts can change only through the language change event.
void TestTranslations::catalogTranslatesOpenWidgets()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, ok);
    QFETCH(QString, prompt);
    QFETCH(QString, close);
    QFETCH(QString, list);
    if (!catalogsBuilt())
        QSKIP("The catalogs were not built (Qt's lrelease was not found)");

    OpenWidgets widgets;
    QCOMPARE(widgets.shown().all(), kChinese.all());
    QVERIFY(TC::installTranslations(locale));
    QCoreApplication::processEvents(); // the change reaches windows as a posted event
    const ShownTexts translated = widgets.shown();
    QCOMPARE(translated.ok, ok);
    QCOMPARE(translated.prompt, prompt);
    // The edit is named like its prompt without the colon: "Enter a name:" gives "Enter a name".
    QCOMPARE(translated.editName, QString(prompt).remove(QLatin1Char(':')));
    QCOMPARE(translated.close, close);
    QCOMPARE(translated.list, list);
    // Every other text changed too, and none is left empty.
    for (const QString &text : {translated.cancel, translated.tip, translated.panel, translated.bar})
        QVERIFY(!text.isEmpty());
    // The Traditional Chinese for cancel is written exactly like the source text, so only other
    // languages can be required to differ.
    QVERIFY(translated.cancel != kChinese.cancel || locale.language() == QLocale::Chinese);
    QVERIFY(translated.tip != kChinese.tip);
    QVERIFY(translated.bar != kChinese.bar);

    // Back to the source language: the same widgets speak Chinese again.
    QVERIFY(!TC::installTranslations(QLocale(QLocale::Chinese, QLocale::China)));
    // Removing a catalog is announced the same way as installing one, so the open windows need the
    // event loop again.
    QCoreApplication::processEvents();
    QCOMPARE(widgets.shown().all(), kChinese.all());
}

// The reverse order of the case above: the catalog is there before the widgets are built, so their
// texts must be right from construction, with no event processed.
void TestTranslations::newWidgetsComeTranslated()
{
    if (!catalogsBuilt())
        QSKIP("The catalogs were not built (Qt's lrelease was not found)");
    QVERIFY(TC::installTranslations(QLocale(QStringLiteral("en_US"))));
    OpenWidgets widgets;
    const ShownTexts shown = widgets.shown();
    QCOMPARE(shown.ok, QStringLiteral("OK"));
    QCOMPARE(shown.cancel, QStringLiteral("Cancel"));
    QCOMPARE(shown.panel, QStringLiteral("Drag list"));
    // Only the beginning is compared, which leaves the rest of the sentence free to be reworded.
    QVERIFY(shown.tip.startsWith(QStringLiteral("Invalid name")));
    // The name check itself does not depend on the language.
    QVERIFY(!widgets.ui.okButton->isEnabled());
}

void TestTranslations::hostNamesSurviveALanguageChange()
{
    if (!catalogsBuilt())
        QSKIP("The catalogs were not built (Qt's lrelease was not found)");
    CScrollDragListWidget panel;
    // Set before the switch, so the language change meets a name that is not the panel's own.
    panel.getDragListWidget()->setAccessibleName(QStringLiteral("已选品种"));
    panel.show();
    QVERIFY(TC::installTranslations(QLocale(QStringLiteral("en_US"))));
    QCoreApplication::processEvents();
    QCOMPARE(panel.getDragListWidget()->accessibleName(), QStringLiteral("已选品种"));
    // The panel's own name did change, which proves that the event arrived and that the list's
    // name was kept, not merely missed.
    QCOMPARE(panel.accessibleName(), QStringLiteral("Drag list"));
}

void TestTranslations::treeTextsAreInTheCatalog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stocks");
    QTest::addColumn<QString>("history");

    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Stocks")
                        << QStringLiteral("Expired, Delisted and Shenwan Index Contracts");
    QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("股票")
                           << QStringLiteral("過期/下市/申萬指數合約");
    QTest::newRow("zh_HK") << QStringLiteral("zh_HK") << QStringLiteral("股票")
                           << QStringLiteral("過期/除牌/申萬指數合約");
}

// Asks the catalog directly by context and source text, without building a tree, so no event has
// to be processed.
void TestTranslations::treeTextsAreInTheCatalog()
{
    QFETCH(QString, language);
    QFETCH(QString, stocks);
    QFETCH(QString, history);
    if (!catalogsBuilt())
        QSKIP("The catalogs were not built (Qt's lrelease was not found)");
    QVERIFY(TC::installTranslations(QLocale(language)));
    // translate() returns the source text when it finds no entry. In the two Chinese rows 股票 is
    // the same either way, so there the longer history text is what proves the entry exists.
    QCOMPARE(QCoreApplication::translate("TC::StockTree", "股票"), stocks);
    QCOMPARE(QCoreApplication::translate("TC::StockTree", "过期/退市/申万指数合约"), history);
    QVERIFY(QCoreApplication::translate("TC::CStockTreeWidget", "品种树") != QStringLiteral("品种树"));
}

// The checks that need no catalog file come before the skip, so they run even where none was
// built.
void TestTranslations::catalogIsLookedForWhereItIs()
{
    const QStringList directories = TC::translationDirectories();
    // The first entry is compared with a cleaned path: for an executable in /build/bin it has to
    // start with /build, not /build/bin/...
    QCOMPARE(directories.size(), 3);
    // First beside the executable, as in the build tree; last Qt's own folder.
    QVERIFY(directories.first().startsWith(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))));
    QVERIFY(directories.first().endsWith(QStringLiteral("/translations")));
    QVERIFY(
        !TC::installTranslations(QLocale(QStringLiteral("en_US")), QDir::tempPath() + QStringLiteral("/no-such-dir")));
    if (!catalogsBuilt())
        QSKIP("The catalogs were not built (Qt's lrelease was not found)");
    // The counterpart of the missing directory above: the same locale succeeds once the given
    // folder holds its catalog.
    QVERIFY(TC::installTranslations(QLocale(QStringLiteral("en_US")), directories.first()));
    QCOMPARE(QCoreApplication::translate("TC::CInputFormulaNameDialog", "取消"), QStringLiteral("Cancel"));
    // A language without catalog leaves the source texts.
    QVERIFY(!TC::installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    // English was installed just before, so this also shows that a failed request removes the
    // previous catalog; otherwise the answer would still be "Cancel".
    QCOMPARE(QCoreApplication::translate("TC::CInputFormulaNameDialog", "取消"), QStringLiteral("取消"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
