// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TESTS_SAMPLEDEMOWINDOW_H
#define TESTS_SAMPLEDEMOWINDOW_H

#include <DemoMainWindow.h>

#include <CMarketDataStore.h>
#include <CSingletonT.h>

#include <QtCore/QString>
#include <QtTest/QTest>

#include <memory>

namespace TestSupport {

/**
 * Opens the demo's window as tcdemo starts it on its sample data: the
 * instruments of demo/data loaded into the host's store, the window shown
 * at 1360 by 1000 and exposed. False, with @p error saying why, if the data
 * did not load or the window was not exposed.
 */
inline bool openSampleDemoWindow(std::unique_ptr<DemoMainWindow> &window, QString *error)
{
    if (!CSingletonT<CMarketDataStore>::instance()->loadFile(QStringLiteral(TC_DEMO_SOURCE_DIR
                                                                            "/data/instruments.json"),
                                                             error))
        return false;
    window = std::make_unique<DemoMainWindow>(QStringLiteral("sample"));
    window->resize(1360, 1000);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        *error = QStringLiteral("the demo's window was not exposed");
        return false;
    }
    return true;
}

} // namespace TestSupport

#endif // TESTS_SAMPLEDEMOWINDOW_H
