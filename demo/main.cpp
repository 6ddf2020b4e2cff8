// A small host window showing the instrument tree on the sample data.
// With --screenshot DIR it renders the window to PNG files and exits.
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>
#include <Configuration.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Instrument data file (JSON)."),
                                  QStringLiteral("FILE"),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/data/instruments.json"));
    QCommandLineOption shotOption(QStringLiteral("screenshot"), QStringLiteral("Write PNG files to DIR and exit."),
                                  QStringLiteral("DIR"));
    parser.addOption(dataOption);
    parser.addOption(shotOption);
    parser.process(app);

    QString error;
    if (!CSingletonT<CMarketDataStore>::instance()->loadFile(parser.value(dataOption), &error)) {
        std::fprintf(stderr, "tcdemo: %s\n", qUtf8Printable(error));
        return 1;
    }

    QWidget window;
    window.setWindowTitle(QString::fromUtf8("合约选择"));
    auto *layout = new QVBoxLayout(&window);
    auto *tree = new TC::CStockTreeWidget(&window);
    layout->addWidget(tree);
    tree->addItemFutContracts();
    window.resize(420, 560);

    if (!parser.isSet(shotOption)) {
        window.show();
        return app.exec();
    }

    const QString dir = parser.value(shotOption);
    QDir().mkpath(dir);
    auto *view = tree->findChild<QTreeView *>();
    view->expandToDepth(1);
    window.show();
    QCoreApplication::processEvents();
    const QString file = QDir(dir).filePath(QStringLiteral("tree.png"));
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "tcdemo: cannot write %s\n", qUtf8Printable(file));
        return 1;
    }
    std::printf("wrote %s\n", qUtf8Printable(QDir(file).absolutePath()));
    return 0;
}
