// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The demo window as a screen reader meets it: every widget a user can
// operate (buttons, boxes, fields, lists, trees, tabs) has a spoken name, on
// every page and in every language, found by walking the window's
// accessible tree as an assistive tool does; the picker's counts, named
// selections and status line in the language chosen last, with plural forms;
// and the picked list's keys (Delete) and context menu (remove, move to top
// or bottom).
#include "AccessibleTree.h"
#include "SampleDemoWindow.h"
#include "TreeFixture.h"

#include <DemoMainWindow.h>
#include <DemoTranslations.h>
#include <PickedInstruments.h>
#include <PickerPage.h>

#include <CConfigurationPaths.h>
#include <CDragableList.h>
#include <CInputFormulaNameDialog.h>
#include <TCTranslations.h>

#include <QtGui/QAccessible>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <memory>

using namespace TreeFixture;

namespace {

/** Roles of what a user operates: each needs a name a screen reader says. */
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown: return true;
    default: return false;
    }
}

/** What a failure names: the role, the object's class and name. */
QString describe(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    QString text = QString::number(int(iface->role()));
    if (object)
        text += QLatin1Char(' ') + QLatin1String(object->metaObject()->className()) + QLatin1Char(' ')
            + object->objectName();
    if (QAccessibleInterface *parent = iface->parent()) {
        if (QObject *above = parent->object())
            text += QStringLiteral(" in ") + QLatin1String(above->metaObject()->className()) + QLatin1Char(' ')
                + above->objectName();
    }
    return text;
}

/**
 * The interactive interfaces below @p root that a screen reader reaches (not
 * hidden: a closed popup's list, a tool bar's overflow button while all
 * fits) and that have no name.
 */
QStringList namelessInteractive(QAccessibleInterface *root)
{
    QStringList nameless;
    for (QAccessibleInterface *iface : TestSupport::accessibleDescendants(root)) {
        auto *widget = qobject_cast<QWidget *>(iface->object());
        const bool hidden = iface->state().invisible || (widget && !widget->isVisible());
        if (isInteractive(iface->role()) && !hidden && iface->text(QAccessible::Name).trimmed().isEmpty())
            nameless << describe(iface);
    }
    return nameless;
}

} // namespace

class DemoAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyInteractiveWidgetHasAName_data();
    void everyInteractiveWidgetHasAName();
    void pickerTextsFollowTheLanguageWithPluralForms();
    void languageChoiceShowsTheLanguageInUse_data();
    void languageChoiceShowsTheLanguageInUse();
    void deleteUnchecksThePickedEntry();
    void pickedListMenuRemovesAndMoves_data();
    void pickedListMenuRemovesAndMoves();

private:
    QStringList pickThree();

    std::unique_ptr<DemoMainWindow> m_window;
};

void DemoAccessibilityTest::initTestCase()
{
    qRegisterMetaType<QStandardItem *>();
    CConfigurationPaths::setBaseDirectory(TC_DEMO_SOURCE_DIR "/data");
}

void DemoAccessibilityTest::init()
{
    QString error;
    QVERIFY2(TestSupport::openSampleDemoWindow(m_window, &error), qPrintable(error));
}

void DemoAccessibilityTest::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    DemoTranslations::install(QLocale(QLocale::Chinese, QLocale::China));
    QCoreApplication::processEvents();
}

void DemoAccessibilityTest::everyInteractiveWidgetHasAName_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QString();
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("zh_TW") << QStringLiteral("zh_TW");
}

void DemoAccessibilityTest::everyInteractiveWidgetHasAName()
{
    QFETCH(QString, language);
    if (!language.isEmpty()) {
        DemoTranslations::install(QLocale(language));
        QCoreApplication::processEvents();
    }
    QStringList nameless;
    for (int page : {int(DemoMainWindow::ePickerPage), int(DemoMainWindow::eIntegratorPage)}) {
        m_window->showPage(DemoMainWindow::EPage(page));
        QCoreApplication::processEvents();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
        QVERIFY(window);
        for (const QString &widget : namelessInteractive(window))
            nameless << QStringLiteral("page %1: ").arg(page) + widget;
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
}

QStringList DemoAccessibilityTest::pickThree()
{
    PickerPage *page = m_window->pickerPage();
    m_window->showPage(DemoMainWindow::ePickerPage);
    const QStringList codes{QStringLiteral("600000.SH"), QStringLiteral("600036.SH"), QStringLiteral("000001.SZ")};
    page->tree()->setCodesChecked(codes);
    QCoreApplication::processEvents(); // the picked list follows the model's signals, a full read soon
    return page->picked()->texts();
}

void DemoAccessibilityTest::pickerTextsFollowTheLanguageWithPluralForms()
{
    PickerPage *page = m_window->pickerPage();
    QCOMPARE(pickThree().size(), 3);
    // A selection saved under the name the dialog offers (Enter in its edit),
    // then accepted: the status line tells the last of them.
    QTimer::singleShot(0, page, [page] {
        auto *dialog = page->findChild<TC::CInputFormulaNameDialog *>(QStringLiteral("selectionNameDialog"));
        QVERIFY(dialog);
        QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
    });
    QCOMPARE(page->saveSelection(), 1);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pickerOkButton")), Qt::LeftButton);
    auto *count = page->findChild<QLabel *>(QStringLiteral("pickedCount"));
    auto *saved = page->findChild<QListWidget *>(QStringLiteral("savedSelections"));
    QVERIFY(count && saved);
    QCOMPARE(saved->count(), 1);
    // With no catalog, the texts the code is written with.
    QCOMPARE(count->text(), QStringLiteral("已选品种 3 个"));
    QCOMPARE(saved->item(0)->text(), QStringLiteral("自选1 · 3 个品种"));
    QCOMPARE(page->statusText(), QStringLiteral("选择品种: 已选 3 个 · 已保存 1 组 · 已确定 3 个品种"));

    // What was made before the switch follows it, the name the user gave excepted.
    DemoTranslations::install(QLocale(QLocale::English));
    QCoreApplication::processEvents();
    QCOMPARE(count->text(), QStringLiteral("3 instruments picked"));
    QCOMPARE(saved->item(0)->text(), QStringLiteral("自选1 · 3 instruments"));
    QCOMPARE(page->statusText(), QStringLiteral("Pick Instruments: 3 picked · 1 saved · 3 instruments accepted"));

    // One of a kind is said in the singular.
    CDragableList *list = page->pickedList();
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_Delete);
    QCoreApplication::processEvents();
    QCOMPARE(page->picked()->texts().size(), 1);
    QCOMPARE(count->text(), QStringLiteral("1 instrument picked"));

    DemoTranslations::install(QLocale(QLocale::Chinese, QLocale::Taiwan));
    QCoreApplication::processEvents();
    QCOMPARE(count->text(), QStringLiteral("已選商品 1 個"));
    QCOMPARE(saved->item(0)->text(), QStringLiteral("自选1 · 3 個商品"));
}

void DemoAccessibilityTest::languageChoiceShowsTheLanguageInUse_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("shown"); // the offered locale the choice shows
    QTest::addColumn<QString>("okText"); // the picker's 确定 in the language in use
    QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("en_US") << QStringLiteral("OK");
    QTest::newRow("en_GB: English") << QStringLiteral("en_GB") << QStringLiteral("en_US") << QStringLiteral("OK");
    QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("確定");
    QTest::newRow("zh_HK") << QStringLiteral("zh_HK") << QStringLiteral("zh_HK") << QStringLiteral("確定");
    QTest::newRow("zh_SG: Simplified") << QStringLiteral("zh_SG") << QStringLiteral("zh_CN") << QStringLiteral("确定");
    QTest::newRow("de_DE: the source texts")
        << QStringLiteral("de_DE") << QStringLiteral("zh_CN") << QStringLiteral("确定");
}

void DemoAccessibilityTest::languageChoiceShowsTheLanguageInUse()
{
    QFETCH(QString, system);
    QFETCH(QString, shown);
    QFETCH(QString, okText);
    // The demo as it starts on a system of that locale.
    m_window.reset();
    QLocale::setDefault(QLocale(system));
    DemoTranslations::install(QLocale());
    QString error;
    QVERIFY2(TestSupport::openSampleDemoWindow(m_window, &error), qPrintable(error));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto *choice = m_window->findChild<QComboBox *>(QStringLiteral("languageChoice"));
    QVERIFY(choice);
    QCOMPARE(DemoTranslations::offered().value(choice->currentIndex()).name(), shown);
    auto *ok = m_window->pickerPage()->findChild<QPushButton *>(QStringLiteral("pickerOkButton"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), okText);
}

void DemoAccessibilityTest::deleteUnchecksThePickedEntry()
{
    const QStringList picked = pickThree();
    QCOMPARE(picked.size(), 3);
    CDragableList *list = m_window->pickerPage()->pickedList();
    list->setFocus();
    list->setCurrentRow(1);
    const QString removed = picked.at(1);
    QTest::keyClick(list, Qt::Key_Delete);
    QCoreApplication::processEvents();
    QCOMPARE(m_window->pickerPage()->picked()->texts(), (QStringList{picked.at(0), picked.at(2)}));
    // The tree lost the check: the entry left because its instrument did.
    QStandardItemModel *model = m_window->pickerPage()->tree()->model();
    const QModelIndexList rows =
        model->match(model->index(0, 0), Qt::DisplayRole, removed, 1, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The next entry is current: Delete again goes on down the list.
    QCOMPARE(list->currentRow(), 1);
}

void DemoAccessibilityTest::pickedListMenuRemovesAndMoves_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QList<int>>("order"); // the entries left, by their places before
    QTest::newRow("remove") << 0 << QByteArray("pickedRemoveAction") << QList<int>{1, 2};
    QTest::newRow("move to top") << 2 << QByteArray("pickedMoveTopAction") << QList<int>{2, 0, 1};
    QTest::newRow("move to bottom") << 0 << QByteArray("pickedMoveBottomAction") << QList<int>{1, 2, 0};
}

void DemoAccessibilityTest::pickedListMenuRemovesAndMoves()
{
    QFETCH(int, row);
    QFETCH(QByteArray, action);
    QFETCH(QList<int>, order);
    const QStringList picked = pickThree();
    QCOMPARE(picked.size(), 3);
    CDragableList *list = m_window->pickerPage()->pickedList();
    const QPoint at(list->width() / 2, row * list->rowHeight() + list->rowHeight() / 2 - list->scrollPosition());
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->mapToGlobal(at));
    QApplication::sendEvent(list, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *chosen = menu->findChild<QAction *>(QLatin1String(action));
    QVERIFY(chosen && chosen->isEnabled());
    chosen->trigger();
    menu->close();
    QCoreApplication::processEvents();
    QStringList expected;
    for (int place : order)
        expected << picked.at(place);
    QCOMPARE(m_window->pickerPage()->picked()->texts(), expected);
    QCOMPARE(list->items(), expected);
}

QTEST_MAIN(DemoAccessibilityTest)
#include "tst_demoaccessibility.moc"
