// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The demo host: plays the terminal that loads the TCWidgets module. It opens
// a window with the module's widgets on sample market data, or, with
// --screenshot DIR, renders that window in several states and exits.
#include "DemoMainWindow.h"
#include "DemoOptions.h"
#include "DemoScreenshots.h"
#include "DemoStartup.h"
#include "DemoTranslations.h"
#include "PickedInstruments.h"
#include "PickerPage.h"
#include "QuietPlatformMessages.h"

#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// The picture at twice the scale: this program once more, in a process of its
// own at QT_SCALE_FACTOR=2; its output goes to ours.
int writeTwiceScale(const DemoOptions &options)
{
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--data"), options.dataFile, QStringLiteral("--screenshot"), options.screenshotDir,
               QStringLiteral("--screenshot-only"), DemoScreenshots::twiceScaleFile()});
    if (!run.waitForFinished(300000) || run.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "tcdemo: the run at twice the scale did not finish\n");
        return 1;
    }
    return run.exitCode();
}

} // namespace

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
        DemoScreenshots shots(&window);
        const QStringList written = options.screenshotOnly.isEmpty()
            ? shots.writeAll(options.screenshotDir, &error)
            : shots.writeOne(options.screenshotDir, options.screenshotOnly, &error);
        for (const QString &file : written)
            std::printf("wrote %s\n", qUtf8Printable(file));
        std::fflush(stdout);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "tcdemo: %s\n", qUtf8Printable(error));
            return 1;
        }
        return options.screenshotOnly.isEmpty() ? writeTwiceScale(options) : 0;
    }

    // The system's language (LANG=en_US.UTF-8: English); the screenshots
    // above keep the source texts but for their pictures in other languages.
    DemoTranslations::install(QLocale());

    // The window first, with a line saying what is loading; then the data.
    DemoMainWindow window{DemoMainWindow::LoadLater()};
    window.setIntegratorMode(options.integrator);
    window.fitToScreen();
    DemoStartup::Marks marks;
    if (!DemoStartup::run(window, options.dataFile, startClock, &marks, &error)) {
        std::fprintf(stderr, "tcdemo: %s\n", qUtf8Printable(error));
        return 1;
    }

    // With --quit-after, for a script that drives the window: when it takes
    // input, where it stands on its screen, and what was picked at the end.
    const auto rect = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (options.quitAfterMs >= 0) {
        const QScreen *screen = window.screen();
        std::printf("tcdemo: window ready after %lld ms, frame %s on screen %s\n",
                    static_cast<long long>(startClock.elapsed()), qUtf8Printable(rect(window.frameGeometry())),
                    qUtf8Printable(screen ? rect(screen->availableGeometry()) : QString()));
        std::fflush(stdout);
    }
    QElapsedTimer running;
    running.start();
    if (options.quitAfterMs >= 0)
        QTimer::singleShot(options.quitAfterMs, &window, &QWidget::close);
    const int rc = app.exec();
    if (options.quitAfterMs >= 0) {
        const QStringList picked = window.pickerPage()->picked()->texts();
        std::printf("tcdemo: picked %d: %s\n", int(picked.size()), qUtf8Printable(picked.join(QStringLiteral(", "))));
        std::printf("tcdemo: search \"%s\"\n", qUtf8Printable(window.pickerPage()->tree()->searchText()));
        std::printf("tcdemo: window closed after %lld ms (platform %s)\n", static_cast<long long>(running.elapsed()),
                    qUtf8Printable(QGuiApplication::platformName()));
    }
    return rc;
}
