// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The README's main command, headless: the demo executable renders its
// screenshots. Every state must come out as a real picture of the window.
#include <TCQtCompat.h>

#include "RowContrast.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <set>

#include <sys/stat.h>

namespace {

// Logical size of the demo window. The pictures are compared with it, doubled for the 2x one, and
// measureRows() divides a picture's width by it to find the scale.
const QSize kWindowSize(1360, 860);

// The order matters: the smoke test first compares this list as it stands with the order in which
// the run reports its files, then a sorted copy with the directory listing. A new picture
// therefore belongs at the place where the demo writes it.
QStringList expectedShots()
{
    return {QStringLiteral("01-picker.png"), QStringLiteral("02-picker-dark.png"),
            QStringLiteral("03-picker-dragging.png"), QStringLiteral("04-picker-save-as.png"),
            QStringLiteral("05-integrator-partly-checked.png"), QStringLiteral("06-expired-contracts.png"),
            QStringLiteral("07-custom-markets.png"), QStringLiteral("08-dark-theme-stocks-with-hk.png"),
            QStringLiteral("09-drag-list-scroll-bar.png"), QStringLiteral("10-formula-name-refused.png"),
            QStringLiteral("11-picker-search.png"), QStringLiteral("13-picker-english.png"),
            QStringLiteral("14-picker-traditional-chinese.png"), QStringLiteral("15-picker-search-dark.png"),
            QStringLiteral("16-picker-empty.png"),
            // Last: written by the second run, at twice the scale.
            QStringLiteral("12-picker-2x.png")};
}

// The initial exit code of -1 stands for a run that did not start, crashed or timed out. The texts
// are then empty as well.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runDemo(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces a platform chosen in the caller's environment; the other variables are passed on
    // unchanged.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TC_DEMO_EXECUTABLE), arguments);
    Run run;
    // The limit is five minutes. On a timeout the early return destroys the QProcess, which kills
    // the child if it is still running.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Reads [x, y, width, height]. A missing key or an array of another length gives a null rectangle
// instead of an error.
QRect rectOf(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    return a.size() == 4 ? QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt()) : QRect();
}

// The tree rows the run recorded beside @p image, measured on it: the fewest
// rows and the lowest text, check box and arrow contrast among them.
struct RowFigures
{
    int rows = 0;
    // The minima start far above the thresholds of 4.5 and 3, so the first measured row replaces
    // them. With nothing measured they stay at 99 and pass, so the caller has to check the row
    // count too.
    double text = 99, box = 99, arrow = 99;
};

RowFigures measureRows(const QImage &picture, const QString &rowsFile)
{
    RowFigures f;
    QFile file(rowsFile);
    // An unreadable file is reported as zero rows; it is the caller's minimum row count that turns
    // this into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return f;
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // Derived from the picture's width: 1360 pixels give a ratio of 1, and 2720 give 2. It is set
    // on the converted copy, not on the caller's picture.
    image.setDevicePixelRatio(qreal(image.width()) / kWindowSize.width());
    for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject row = value.toObject();
        const QRgb background = RowContrast::dominantColour(image, rectOf(row.value(QStringLiteral("row"))));
        ++f.rows;
        f.text = qMin(f.text, RowContrast::inkContrast(image, rectOf(row.value(QStringLiteral("text"))), background));
        f.box = qMin(f.box, RowContrast::outlineContrast(image, rectOf(row.value(QStringLiteral("box"))), background));
        // Only rows with an arrow have this key. The arrow is measured against the dominant colour
        // of its own rectangle, not that of the row.
        if (row.contains(QStringLiteral("branch"))) {
            const QRect branch = rectOf(row.value(QStringLiteral("branch")));
            f.arrow =
                qMin(f.arrow, RowContrast::inkContrast(image, branch, RowContrast::dominantColour(image, branch)));
        }
    }
    return f;
}

// Distinct colours, counted up to @p enough: a blank or one-colour image has one.
int distinctColours(const QImage &image, int enough)
{
    std::set<QRgb> colours;
    // Samples every second line, which is enough to tell a drawn window from a blank one, and
    // stops as soon as the limit is reached.
    for (int y = 0; y < image.height(); y += 2) {
        // The cast needs 32-bit pixels, so callers must convert the image first.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(line[x]);
            if (int(colours.size()) >= enough)
                return enough;
        }
    }
    return int(colours.size());
}

} // namespace

// The first two tests start the demo as a separate process through runDemo() and judge its exit
// code, output and files. The font test looks at the fonts of this process instead. Each test has
// its own temporary directory, so they share no state and can run in any order.
class DemoSmokeTest : public QObject
{
    Q_OBJECT

private slots:
    void screenshotsShowTheWholeWindowInEveryState_data();
    void screenshotsShowTheWholeWindowInEveryState();
    void unreadableDataFileFailsWithItsReason_data();
    void unreadableDataFileFailsWithItsReason();
    void aFontForTheChineseTextsIsInstalled();
};

void DemoSmokeTest::screenshotsShowTheWholeWindowInEveryState_data()
{
    QTest::addColumn<int>("generatedInstruments"); // 0: the sample shipped beside the executable
    QTest::newRow("sample data") << 0;
    QTest::newRow("generated 20000") << 20000;
}

void DemoSmokeTest::screenshotsShowTheWholeWindowInEveryState()
{
    QFETCH(int, generatedInstruments);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString shots = tmp.filePath(QStringLiteral("shots"));
    QStringList arguments{QStringLiteral("--screenshot"), shots};
    // Zero leaves out --data, so the demo picks its own sample file.
    if (generatedInstruments > 0) {
        if (QStringLiteral(TC_PYTHON3).isEmpty())
            QSKIP("python3 not found at configure time");
        const QString data = tmp.filePath(QStringLiteral("generated.json"));
        // execute() waits for the script and returns a negative value if it cannot start or
        // crashes, so comparing with 0 covers those cases too.
        QCOMPARE(QProcess::execute(QStringLiteral(TC_PYTHON3),
                                   {QStringLiteral(TC_GENERATOR_SCRIPT), QString::number(generatedInstruments),
                                    QStringLiteral("-o"), data}),
                 0);
        arguments << QStringLiteral("--data") << data;
    }

    const Run run = runDemo(arguments);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    // It says where every file went, and writes nothing else.
    QStringList reported;
    for (const QString &line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QVERIFY2(line.startsWith(QStringLiteral("wrote ")), qPrintable(line));
        // Cuts off the six characters of "wrote ": "wrote /tmp/a/shots/01-picker.png" becomes
        // "01-picker.png".
        reported << QFileInfo(line.mid(6)).fileName();
    }
    QCOMPARE(reported, expectedShots());
    QStringList byName = expectedShots();
    byName.sort();
    // QDir::Files leaves out the rows subdirectory, which holds the recorded row rectangles. A
    // stray or missing picture fails here.
    QCOMPARE(QDir(shots).entryList(QDir::Files, QDir::Name), byName);

    for (const QString &name : expectedShots()) {
        const QImage image(QDir(shots).filePath(name));
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), name == QLatin1String("12-picker-2x.png") ? kWindowSize * 2 : kWindowSize);
        // Every tree row the picture shows is readable: text 4.5:1, check
        // box outline and expand arrow 3:1 against the row.
        const RowFigures rows =
            measureRows(image,
                        QDir(shots).filePath(QStringLiteral("rows/%1.json").arg(QFileInfo(name).completeBaseName())));
        const QString figures = QStringLiteral("%1: %2 rows, text %3:1, check box %4:1, arrow %5:1")
                                    .arg(name)
                                    .arg(rows.rows)
                                    .arg(rows.text, 0, 'f', 2)
                                    .arg(rows.box, 0, 'f', 2)
                                    .arg(rows.arrow, 0, 'f', 2);
        // Being set is enough; the variable's value is not looked at. It prints the figures of
        // passing pictures too.
        if (qEnvironmentVariableIsSet("TC_CONTRAST_REPORT"))
            qInfo("%s", qPrintable(figures));
        // The picture of the empty states shows a search that finds nothing.
        QVERIFY2(rows.rows >= (name == QLatin1String("16-picker-empty.png") ? 0 : 5), qPrintable(figures));
        QVERIFY2(rows.text >= 4.5 && rows.box >= 3.0 && rows.arrow >= 3.0, qPrintable(figures));
        // Text, check boxes and frames give many colours; a blank grab has one.
        const int colours = distinctColours(image.convertToFormat(QImage::Format_RGB32), 64);
        // Counting stops at 64, so a number in the failure message is the exact count of the
        // sampled lines.
        QVERIFY2(colours >= 64, qPrintable(QStringLiteral("%1: %2 colours").arg(name).arg(colours)));
    }
}

void DemoSmokeTest::unreadableDataFileFailsWithItsReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // after "cannot open <path>: "
    // The reason is left empty, so the test checks the message up to the path and not the system's
    // wording for a missing file.
    QTest::newRow("missing") << QStringLiteral("missing") << QString();
    // Opening a FIFO would wait for a writer forever.
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << QStringLiteral("a FIFO, not a regular file");
}

void DemoSmokeTest::unreadableDataFileFailsWithItsReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = QStringLiteral("/nonexistent/instruments.json");
    if (kind == QLatin1String("fifo")) {
        path = dir.filePath(QStringLiteral("instruments.json"));
        // Only the owner may read or write the FIFO. Nobody opens it for writing, so a demo that
        // opened it for reading would block until runDemo() gives up.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const Run run = runDemo({QStringLiteral("--data"), path, QStringLiteral("--screenshot"), QDir::tempPath()});
    // Exactly 1 is the demo's own refusal; a hang or a crash would show as the -1 of Run.
    QCOMPARE(run.exitCode, 1);
    const QString expected = QStringLiteral("tcdemo: cannot open %1: %2").arg(path, reason);
    QVERIFY2(run.err.contains(expected), qPrintable(run.err));
    // No "wrote" line may appear: the run has to stop before it renders anything.
    QVERIFY(run.out.isEmpty());
}

void DemoSmokeTest::aFontForTheChineseTextsIsInstalled()
{
    // Without one every Chinese text of the screenshots renders as boxes.
    const QStringList families = TCQtCompat::fontFamilies(QFontDatabase::SimplifiedChinese);
    QVERIFY2(!families.isEmpty(), "no font for Simplified Chinese: install the setup's CJK font package");
    // Besides the Chinese characters it holds a space, slashes and a full-width comma, and a font
    // must have these too.
    const QString sample = QString::fromUtf8("过期/退市/申万指数合约 股票 基金，债券 名称非法");
    bool covered = false;
    for (const QString &family : families) {
        const QFontMetrics metrics{QFont(family)};
        bool all = true;
        for (const QChar c : sample)
            all = all && metrics.inFont(c);
        // One family has to cover the whole sample alone; two fonts that each cover half do not
        // count.
        covered = covered || all;
    }
    QVERIFY2(covered, qPrintable(families.join(QStringLiteral(", "))));
}

QTEST_MAIN(DemoSmokeTest)
#include "tst_demosmoke.moc"
