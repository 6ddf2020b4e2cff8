// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The Qt Designer plugin: loaded from its file as Designer loads it, it
// offers the three widgets and makes each; a form that QUiLoader builds with
// it sets the tree's properties and connects a line edit to its search.
#include "TreeFixture.h"

#include <CInputFormulaNameDialog.h>
#include <CScrollDragListWidget.h>

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtCore/QPluginLoader>
#include <QtCore/QXmlStreamReader>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtTest/QAbstractItemModelTester>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtUiTools/QUiLoader>
#include <QtWidgets/QLineEdit>

using namespace TreeFixture;

// Loads the plugin library once in initTestCase and keeps the collection interface taken from its
// root instance. The next tests read that shared pointer without checking it, so they depend on
// the loading step having passed. One test compares what the widgets say about themselves, and one
// makes each of them first without and then with a form editor core. The last test does not use
// the stored pointer: QUiLoader finds the plugin by its directory and builds a form from XML.
class DesignerPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offersTheThreeWidgets();
    void createsEachWidget_data();
    void createsEachWidget();
    void formSetsPropertiesAndConnectsBySignature();

private:
    QDesignerCustomWidgetInterface *widget(const QString &name) const;

    QPluginLoader m_loader{QStringLiteral(TC_DESIGNER_PLUGIN)};
    // Borrowed from the plugin's root instance, so it is not deleted here; null until initTestCase
    // has set it.
    QDesignerCustomWidgetCollectionInterface *m_collection = nullptr;
};

// Matches the full class name, namespace included. An unknown name gives nullptr, which
// createsEachWidget checks before it uses the result.
QDesignerCustomWidgetInterface *DesignerPluginTest::widget(const QString &name) const
{
    for (QDesignerCustomWidgetInterface *w : m_collection->customWidgets()) {
        if (w->name() == name)
            return w;
    }
    return nullptr;
}

void DesignerPluginTest::initTestCase()
{
    // Comes before any tree is made: the tests hand their trees no data, yet expect rows in them.
    loadStandardData();
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
    // What Designer reads before it loads the library: the interface it implements.
    QCOMPARE(m_loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    // The cast gives null if the root object does not declare the interface. A failure in
    // initTestCase keeps QtTest from running the test functions, which is why they can use the
    // pointer unchecked.
    m_collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(m_loader.instance());
    QVERIFY(m_collection);
}

void DesignerPluginTest::offersTheThreeWidgets()
{
    // Collected in the order the plugin lists them; the comparison at the end therefore fails on a
    // missing, an additional or a reordered widget.
    QStringList names;
    for (QDesignerCustomWidgetInterface *w : m_collection->customWidgets()) {
        names << w->name();
        QCOMPARE(w->group(), QStringLiteral("TCWidgets"));
        QVERIFY(!w->isContainer());
        QVERIFY2(!w->toolTip().isEmpty() && !w->whatsThis().isEmpty(), qPrintable(w->name()));
        QVERIFY(!w->icon().isNull());
        // An icon made from an unreadable image file is not null itself, so a pixmap has to be
        // rendered to see that there is a picture.
        QVERIFY(!w->icon().pixmap(22, 22).toImage().isNull());
        // The header uic writes into generated code is a public header.
        QVERIFY2(QFileInfo::exists(QStringLiteral(TC_PUBLIC_INCLUDE_DIR "/") + w->includeFile()),
                 qPrintable(w->includeFile()));
        // The XML a new instance starts from names the same class.
        QXmlStreamReader xml(w->domXml());
        QString domClass;
        while (!xml.atEnd()) {
            // Stops at the outermost widget element, whether the XML begins with it or wraps it in
            // a ui element.
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("widget")) {
                domClass = xml.attributes().value(QStringLiteral("class")).toString();
                break;
            }
        }
        // Malformed XML also ends the loop, as atEnd turns true on an error; the parser's message
        // is reported here before the class comparison can fail with a less telling one.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(domClass, w->name());
    }
    QCOMPARE(names,
             QStringList({QStringLiteral("TC::CStockTreeWidget"), QStringLiteral("TC::CScrollDragListWidget"),
                          QStringLiteral("TC::CInputFormulaNameDialog")}));
}

void DesignerPluginTest::createsEachWidget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("objectName");
    QTest::newRow("tree") << QStringLiteral("TC::CStockTreeWidget") << QStringLiteral("common_ui_widget");
    QTest::newRow("drag list") << QStringLiteral("TC::CScrollDragListWidget")
                               << QStringLiteral("scroll_drag_list_widget");
    // The null string means that no object name is expected: createsEachWidget tests isNull, so an
    // empty string that is not null would still be compared.
    QTest::newRow("dialog") << QStringLiteral("TC::CInputFormulaNameDialog") << QString();
}

void DesignerPluginTest::createsEachWidget()
{
    QFETCH(QString, name);
    QFETCH(QString, objectName);
    QDesignerCustomWidgetInterface *w = widget(name);
    QVERIFY(w);

    // Parent of both widgets made below, which are deleted with it.
    QWidget form;
    QWidget *made = w->createWidget(&form);
    QVERIFY(made);
    QCOMPARE(made->parentWidget(), &form);
    if (!objectName.isNull())
        QCOMPARE(made->objectName(), objectName);
    // The tree and the list are recognised by qobject_cast, the dialog by dynamic_cast, because
    // the dialog's meta-object is that of a plain QDialog.
    if (name == QLatin1String("TC::CStockTreeWidget")) {
        auto *tree = qobject_cast<TC::CStockTreeWidget *>(made);
        QVERIFY(tree);
        QAbstractItemModelTester tester(view(*tree)->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The same tree as one the host constructs itself.
        TC::CStockTreeWidget direct;
        // Guards the comparison below: two empty trees would have equal outlines and prove
        // nothing.
        QVERIFY(model(direct)->rowCount() > 0);
        QCOMPARE(outline(model(*tree)), outline(model(direct)));
        QVERIFY(!made->isWindow());
    } else if (name == QLatin1String("TC::CScrollDragListWidget")) {
        QVERIFY(qobject_cast<TC::CScrollDragListWidget *>(made));
        QVERIFY(!made->isWindow());
    } else {
        // Outside Designer (QUiLoader, uic's code) the dialog is the dialog.
        QVERIFY(dynamic_cast<TC::CInputFormulaNameDialog *>(made));
        // Having a parent does not make a dialog part of it: QDialog sets the window flag, and the
        // dialog stays hidden until it is shown.
        QVERIFY(made->isWindow());
        QVERIFY(!made->isVisible());
    }

    // Inside Designer's form editor every widget sits on the form.
    QDesignerFormEditorInterface core;
    // From here on the interface has a core, which is how it tells Designer from other hosts; for
    // the dialog, the window check below is the reverse of the one above.
    w->initialize(&core);
    QVERIFY(w->isInitialized());
    QWidget *onForm = w->createWidget(&form);
    QVERIFY(!onForm->isWindow());
    form.resize(400, 400);
    // Shown only after the widget was made: a child added to a parent that is already visible
    // stays hidden until it is shown itself.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(onForm->isVisible());
    QVERIFY(!onForm->grab().isNull());
    // The interface outlives this data row but core is a local, so the pointer is withdrawn before
    // core is destroyed.
    w->initialize(nullptr);
}

void DesignerPluginTest::formSetsPropertiesAndConnectsBySignature()
{
    // A form as Designer saves it: the tree with two properties set and a
    // line edit whose textChanged(QString) drives setSearchText(QString).
    const QByteArray ui = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Picker</class>
 <widget class="QWidget" name="Picker">
  <layout class="QVBoxLayout" name="layout">
   <item><widget class="QLineEdit" name="search"/></item>
   <item>
    <widget class="TC::CStockTreeWidget" name="stockTree">
     <property name="showInstruments"><bool>false</bool></property>
     <property name="searchText"><string>股票</string></property>
    </widget>
   </item>
   <item><widget class="TC::CScrollDragListWidget" name="dragList"/></item>
  </layout>
 </widget>
 <customwidgets>
  <customwidget><class>TC::CStockTreeWidget</class><extends>QWidget</extends><header>CStockTreeWidget.h</header></customwidget>
  <customwidget><class>TC::CScrollDragListWidget</class><extends>QWidget</extends><header>CScrollDragListWidget.h</header></customwidget>
 </customwidgets>
 <connections>
  <connection><sender>search</sender><signal>textChanged(QString)</signal><receiver>stockTree</receiver><slot>setSearchText(QString)</slot></connection>
 </connections>
</ui>
)";
    QUiLoader loader;
    // Clearing the default paths first leaves the directory of the plugin under test as the one
    // place to load from, so an installed copy cannot take its place.
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(TC_DESIGNER_PLUGIN)).absolutePath());
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("TC::CStockTreeWidget")));
    QBuffer buffer;
    buffer.setData(ui);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The loaded form has no parent, so the unique_ptr owns it and everything on it.
    std::unique_ptr<QWidget> form(loader.load(&buffer));
    QVERIFY2(form, qPrintable(loader.errorString()));

    // The typed lookup also proves the class: an object of this name built as a plain QWidget
    // would give null.
    auto *tree = form->findChild<TC::CStockTreeWidget *>(QStringLiteral("stockTree"));
    auto *edit = form->findChild<QLineEdit *>(QStringLiteral("search"));
    QVERIFY(tree && edit);
    QVERIFY(form->findChild<TC::CScrollDragListWidget *>(QStringLiteral("dragList")));
    QAbstractItemModelTester tester(view(*tree)->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(tree->showInstruments(), false);
    QCOMPARE(tree->searchText(), u("股票"));
    QCOMPARE(tree->searchMatchCount(), 0); // no instrument rows to show

    // Created after loading, so the search text set by the form is not counted.
    QSignalSpy texts(tree, &TC::CStockTreeWidget::sigSearchTextChanged);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The form switched the instrument rows off; without them the search below would have nothing
    // to match.
    tree->setShowInstruments(true);
    // The edit starts empty, so the tree receives "p", "pf", "pfy" and "pfyh", one signal each;
    // the first of them replaces the text that came from the form.
    QTest::keyClicks(edit, QStringLiteral("pfyh"));
    QCOMPARE(texts.count(), 4);
    QCOMPARE(tree->searchText(), QStringLiteral("pfyh"));
    QCOMPARE(tree->searchMatchCount(), 1);
}

QTEST_MAIN(DesignerPluginTest)
#include "tst_designerplugin.moc"
