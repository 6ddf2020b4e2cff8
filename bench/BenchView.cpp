/*
 * Gives views a common look and drains pending events, so that leftover work stays out of the next
 * measurement.
 */
#include "BenchView.h"

#include <CStyleSheetCenter.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QTreeView>

namespace BenchView {

void configure(QTreeView *view)
{
    view->setHeaderHidden(true);
    view->setUniformRowHeights(true);
    view->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
}

void show(QWidget *widget)
{
    widget->resize(420, 800);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        qWarning("bench: the view was not exposed");
    settle();
}

void settle()
{
    // Handling one event can post others, so a single pass might leave work behind.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace BenchView
