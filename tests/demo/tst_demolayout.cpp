// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The demo window's layout at the sizes a trader's screen gives it: on both
// pages every shown widget lies inside its parent and shows its whole text
// (the status line elides on purpose and carries the whole text as tooltip).
#include "TreeFixture.h"

#include <DemoMainWindow.h>
#include <ElidedLabel.h>
#include <IntegratorPage.h>
#include <PickerPage.h>

#include <CConfigurationPaths.h>
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>

namespace {

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
        .arg(w->parentWidget() ? QString::fromLatin1(w->parentWidget()->metaObject()->className()) : QString());
}

// A widget that a scroll area moves inside its viewport may stand partly
// outside it; the rest must not.
bool isScrolledContent(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    const auto *area = parent ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

// Text the widget needs beyond its width (a wrapped label: its height), in
// pixels; 0 if it shows all of it.
int missingText(const QWidget *w)
{
    if (qobject_cast<const ElidedLabel *>(w))
        return 0;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            return 0;
        if (label->wordWrap()) // wrapped lines need the height instead
            return qMax(0, label->heightForWidth(label->width()) - label->height());
        return qMax(0, label->minimumSizeHint().width() - label->width());
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return 0;
        return qMax(0, button->sizeHint().width() - button->width());
    }
    if (const auto *spin = qobject_cast<const QSpinBox *>(w))
        return qMax(0, spin->minimumSizeHint().width() - spin->width());
    return 0;
}

} // namespace

class DemoLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingIsClipped_data();
    void nothingIsClipped();
};

void DemoLayoutTest::initTestCase()
{
    qRegisterMetaType<QStandardItem *>();
    CConfigurationPaths::setBaseDirectory(TC_DEMO_SOURCE_DIR "/data");
    QString error;
    QVERIFY2(CSingletonT<CMarketDataStore>::instance()->loadFile(QStringLiteral(TC_DEMO_SOURCE_DIR
                                                                                "/data/instruments.json"),
                                                                 &error),
             qPrintable(error));
}

void DemoLayoutTest::nothingIsClipped_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    for (const QSize &size : {QSize(1024, 700), QSize(1360, 860), DemoMainWindow::sizeFor(QSize(1280, 800))}) {
        QTest::addRow("picker %dx%d", size.width(), size.height()) << int(DemoMainWindow::ePickerPage) << size;
        QTest::addRow("integrator %dx%d", size.width(), size.height()) << int(DemoMainWindow::eIntegratorPage) << size;
    }
    // The trader's window on a 1280 by 800 screen at twice the scale.
    const QSize twice = DemoMainWindow::sizeFor(QSize(640, 400));
    QTest::addRow("picker %dx%d", twice.width(), twice.height()) << int(DemoMainWindow::ePickerPage) << twice;
}

void DemoLayoutTest::nothingIsClipped()
{
    QFETCH(int, page);
    QFETCH(QSize, size);
    DemoMainWindow window(QStringLiteral("sample"));
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(DemoMainWindow::EPage(page));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), size);

    QStringList faults;
    const auto widgets = window.findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        if (!w->isVisibleTo(&window) || w->isWindow() || !w->parentWidget())
            continue;
        const QRect inParent = w->parentWidget()->rect();
        if (isScrolledContent(w)) {
            // Scrolled up and down only: it must be as wide as its viewport.
            if (w->width() > inParent.width())
                faults << QStringLiteral("%1 wider than its viewport").arg(describe(w));
        } else if (!inParent.contains(w->geometry())) {
            faults << QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                          .arg(describe(w))
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(inParent.width())
                          .arg(inParent.height());
        }
        if (const int missing = missingText(w))
            faults << QStringLiteral("%1 misses %2 px of its text").arg(describe(w)).arg(missing);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The tree, what the page is for, gets most of the width.
    TC::CStockTreeWidget *tree = page == DemoMainWindow::ePickerPage ? window.pickerPage()->tree() : window.tree();
    QVERIFY2(tree->width() >= size.width() / 3, qPrintable(QString::number(tree->width())));
    QVERIFY2(tree->height() >= size.height() / 2, qPrintable(QString::number(tree->height())));
}

QTEST_MAIN(DemoLayoutTest)
#include "tst_demolayout.moc"
