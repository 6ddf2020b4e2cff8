// The demo host: plays the terminal that loads the TCWidgets module. It opens
// a window with the module's widgets on sample market data, or, with
// --screenshot DIR, renders that window in several states and exits.
#include "DemoMainWindow.h"
#include "DemoOptions.h"
#include "DemoScreenshots.h"
#include "QuietPlatformMessages.h"

#include <CMarketDataStore.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

QString describeData(const QString &file)
{
    const CMarketDataStore::InstrumentLists &lists = CSingletonT<CMarketDataStore>::instance()->instrumentLists();
    size_t instruments = 0;
    for (const auto &market : lists)
        instruments += market.second.size();
    return QStringLiteral("数据 %1: %2 个市场列表, %3 个合约")
        .arg(QFileInfo(file).fileName())
        .arg(lists.size())
        .arg(instruments);
}

} // namespace

int main(int argc, char *argv[])
{
    installQuietPlatformMessages();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tcdemo"));
    const DemoOptions options = DemoOptions::fromCommandLine(app);

    QString error;
    if (!CSingletonT<CMarketDataStore>::instance()->loadFile(options.dataFile, &error)) {
        std::fprintf(stderr, "tcdemo: %s\n", qUtf8Printable(error));
        return 1;
    }

    DemoMainWindow window(describeData(options.dataFile));
    window.resize(DemoScreenshots::windowSize());

    if (!options.screenshotDir.isEmpty()) {
        const QStringList written = DemoScreenshots(&window).writeAll(options.screenshotDir, &error);
        for (const QString &file : written)
            std::printf("wrote %s\n", qUtf8Printable(file));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "tcdemo: %s\n", qUtf8Printable(error));
            return 1;
        }
        return 0;
    }

    QElapsedTimer running;
    running.start();
    if (options.quitAfterMs >= 0)
        QTimer::singleShot(options.quitAfterMs, &window, &QWidget::close);
    window.show();
    const int rc = app.exec();
    if (options.quitAfterMs >= 0)
        std::printf("tcdemo: window closed after %lld ms (platform %s)\n", static_cast<long long>(running.elapsed()),
                    qUtf8Printable(QGuiApplication::platformName()));
    return rc;
}
