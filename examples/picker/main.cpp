// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The smallest host of the instrument tree: the tree's search field over the
// tree; the field counts what the search finds, and its keys pick from the
// keyboard (Up/Down through the results, Enter checks, Esc clears). Build it against the
// installed package (see CMakeLists.txt beside this file) and run it:
//
//   tcpicker                       opens the window over instruments.json
//   tcpicker --data FILE           another data file (format: docs/host-data.md)
//   tcpicker --search TEXT         starts with TEXT in the search field
//   tcpicker --screenshot FILE     writes the window to FILE (PNG) and exits
//   tcpicker --quit-after MS       closes the window after MS milliseconds
//
// Headless: QT_QPA_PLATFORM=offscreen tcpicker --screenshot picker.png
#include <CMarketDataStore.h>
#include <CStockTreeSearchField.h>
#include <CStockTreeWidget.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption data(
        QStringLiteral("data"), QStringLiteral("The instrument data file."), QStringLiteral("FILE"),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("instruments.json")));
    const QCommandLineOption search(QStringLiteral("search"), QStringLiteral("Text to search for at start."),
                                    QStringLiteral("TEXT"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write the window to FILE (PNG) and exit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("Close the window after MS milliseconds."), QStringLiteral("MS"));
    parser.addOptions({data, search, screenshot, quitAfter});
    parser.process(app);

    // 1. The data step: the host layer's store answers the tree's questions
    //    about markets and instruments, so it is filled before a tree is built.
    QString error;
    if (!CSingletonT<CMarketDataStore>::instance()->loadFile(parser.value(data), &error)) {
        std::fprintf(stderr, "tcpicker: %s: %s\n", qPrintable(parser.value(data)), qPrintable(error));
        return 1;
    }

    // 2. The window: the tree's search field over the tree, bound to it.
    QWidget window;
    window.setWindowTitle(QStringLiteral("TCWidgets picker"));
    auto *layout = new QVBoxLayout(&window);
    auto *tree = new TC::CStockTreeWidget(&window);
    auto *field = new TC::CStockTreeSearchField(tree, &window);
    layout->addWidget(field);
    layout->addWidget(tree, 1);
    field->setText(parser.value(search));
    // A code typed at once searches.
    field->setFocus();

    window.resize(360, 480);
    window.show();

    const auto report = [tree] {
        std::printf("tcpicker: search \"%s\": %d instruments match\n", qPrintable(tree->searchText()),
                    tree->searchMatchCount());
    };
    if (parser.isSet(screenshot)) {
        QCoreApplication::processEvents();
        if (!window.grab().save(parser.value(screenshot))) {
            std::fprintf(stderr, "tcpicker: cannot write %s\n", qPrintable(parser.value(screenshot)));
            return 1;
        }
        report();
        return 0;
    }
    if (parser.isSet(quitAfter))
        QTimer::singleShot(parser.value(quitAfter).toInt(), &window, &QWidget::close);
    const int status = app.exec();
    report();
    return status;
}
