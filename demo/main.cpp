// The demo host: plays the terminal that loads the TCWidgets module. It opens
// a window with the module's widgets on sample market data, or, with
// --screenshot DIR, renders that window in several states and exits.
#include "DemoMainWindow.h"
#include "DemoOptions.h"
#include "DemoScreenshots.h"
#include "DemoStartup.h"
#include "QuietPlatformMessages.h"

#include <CMarketDataStore.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer startClock;
    startClock.start();
    installQuietPlatformMessages();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tcdemo"));
    const DemoOptions options = DemoOptions::fromCommandLine(app);

    QString error;
    if (!options.screenshotDir.isEmpty()) {
        if (!CSingletonT<CMarketDataStore>::instance()->loadFile(options.dataFile, &error)) {
            std::fprintf(stderr, "tcdemo: %s\n", qUtf8Printable(error));
            return 1;
        }
        DemoMainWindow window(DemoStartup::describeData(options.dataFile));
        window.resize(DemoScreenshots::windowSize());
        const QStringList written = DemoScreenshots(&window).writeAll(options.screenshotDir, &error);
        for (const QString &file : written)
            std::printf("wrote %s\n", qUtf8Printable(file));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "tcdemo: %s\n", qUtf8Printable(error));
            return 1;
        }
        return 0;
    }

    // The window first, with a line saying what is loading; then the data.
    DemoMainWindow window{DemoMainWindow::LoadLater()};
    window.resize(DemoScreenshots::windowSize());
    DemoStartup::Marks marks;
    if (!DemoStartup::run(window, options.dataFile, startClock, &marks, &error)) {
        std::fprintf(stderr, "tcdemo: %s\n", qUtf8Printable(error));
        return 1;
    }

    QElapsedTimer running;
    running.start();
    if (options.quitAfterMs >= 0)
        QTimer::singleShot(options.quitAfterMs, &window, &QWidget::close);
    const int rc = app.exec();
    if (options.quitAfterMs >= 0)
        std::printf("tcdemo: window closed after %lld ms (platform %s)\n", static_cast<long long>(running.elapsed()),
                    qUtf8Printable(QGuiApplication::platformName()));
    return rc;
}
