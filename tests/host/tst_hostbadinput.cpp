// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Damaged and hostile input to the host layer: files for the INI reader and
// instrument lists for the market-data store. Every case ends without a
// crash, keeps whatever part of the input is usable and says what it dropped.
// docs/robustness.md lists the outcomes.
#include "InstrumentRecord.h"

#include <CMarketDataStore.h>
#include <Configuration.h>
#include <DataCenter.h>
#include <StockListQuery.h>
#include <StringConvert.h>

#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

// A byte string literal with the NUL bytes inside it.
template<int N> QByteArray bytes(const char (&literal)[N])
{
    // N counts the closing NUL that the compiler adds, hence N - 1. Passing the length keeps inner
    // NUL bytes: "a\0b" gives three bytes, whereas a plain C string would end after the first.
    return QByteArray(literal, N - 1);
}

// The size check notices a short write, which would otherwise look like a fault of the reader. As
// the macros return from this helper only, the calling test goes on after a failure.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Every section with its "stocklist" value, one "name=value" line each, in
// the reader's order: the reader's whole answer for the tree.
QByteArray contentOf(Configuration &reader)
{
    // A section without the key still gets a line, "SZ=", so an empty section and a lost one look
    // different. No sections at all give an empty result.
    QByteArrayList lines;
    for (const std::string &section : reader.getSections())
        lines << QByteArray::fromStdString(section) + '='
                + QByteArray::fromStdString(reader.read(section, "stocklist"));
    return lines.join('\n');
}

// @p text with a byte-order mark, written byte by byte as UTF-16 (@p width 2)
// or UTF-32 (@p width 4) in the given byte order.
QByteArray wideText(const QString &text, int width, bool littleEndian)
{
    QByteArray bytes;
    // Writes one unit byte by byte, so the result does not depend on the machine's own order. For
    // 0x7533 in two bytes, little-endian gives 33 75 and big-endian 75 33.
    auto put = [&](uint unit) {
        for (int b = 0; b < width; ++b)
            bytes.append(char(unit >> (8 * (littleEndian ? b : width - 1 - b))));
    };
    // The mark goes through the same function as the text, so its bytes always announce the order
    // that follows: FF FE for little-endian UTF-16, FE FF for big-endian.
    put(0xFEFF);
    // A QString already holds UTF-16 units, so a character beyond the BMP goes out as its two
    // surrogates. UTF-32 needs whole code points: U+20000 is D840 DC00 in the first form and the
    // single unit 00020000 in the second.
    if (width == 2) {
        for (const QChar c : text)
            put(c.unicode());
    } else {
        for (const uint codePoint : text.toUcs4())
            put(codePoint);
    }
    return bytes;
}

QByteArray utf16(const QString &text, bool littleEndian)
{
    return wideText(text, 2, littleEndian);
}

// Matches any message that starts with the reader's name, for tests that care only that it warned.
// repairsNameTheirFirstLine checks the full wording.
const QRegularExpression &readerWarning()
{
    static const QRegularExpression pattern(QStringLiteral("^Configuration: "));
    return pattern;
}

// One store serves the whole process, which is why the test class resets it before and after each
// test.
CMarketDataStore *store()
{
    return CSingletonT<CMarketDataStore>::instance();
}

using TestRecords::record;

// Looks an instrument up by way of the data center instead of asking the store, so the tests see
// what other users of the data would get. The result is null if nothing has that key.
std::shared_ptr<CInstrumentDetail> resolve(const std::string &market, const std::string &code)
{
    return CManualSingletonT<DataCenter>::instance()->getInstrument(kqStockKey(market, code));
}

} // namespace

// One half of these tests writes a damaged file, loads it with Configuration and compares
// everything it reports; the other half feeds instrument lists to the store and reads them back
// through queryStockList and the data center. Expected warnings are announced before the call that
// causes them, and a test fails if an announced one does not come.
class HostBadInputTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { store()->reset(); }
    void cleanup() { store()->reset(); }

    void unreadablePathsGiveNoSections_data();
    void unreadablePathsGiveNoSections();
    void damagedFilesKeepEverythingReadable_data();
    void damagedFilesKeepEverythingReadable();
    void repairsNameTheirFirstLine();
    void randomBytesNeverBreakTheReader();
    void hundredMegabyteFileIsReadWhole();

    void badListsAreServedAsGiven();
    void badRecordsInADataFileAreRefused_data();
    void badRecordsInADataFileAreRefused();
};

void HostBadInputTest::unreadablePathsGiveNoSections_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("missing file") << QStringLiteral("absent.ini");
    QTest::newRow("missing directory") << QStringLiteral("absent/dir/x.ini");
    QTest::newRow("a directory") << QStringLiteral("sub");
    QTest::newRow("empty path") << QString();
}

void HostBadInputTest::unreadablePathsGiveNoSections()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    // filePath with an empty name would give the temporary directory itself, which is another
    // row's case, so the empty path is passed on as it is.
    const std::string path = relativePath.isEmpty() ? std::string() : dir.filePath(relativePath).toStdString();
    // Only the directory exists and yet cannot be read as a file, so only this row announces a
    // warning. The missing ones are expected to fail without one.
    if (relativePath == QLatin1String("sub"))
        QTest::ignoreMessage(QtWarningMsg, readerWarning()); // not a regular file
    Configuration reader(path, true);
    QVERIFY(!reader.load(std::string()));
    QVERIFY(reader.getSections().empty());
    QCOMPARE(reader.read("sub", "stocklist"), std::string());
}

void HostBadInputTest::damagedFilesKeepEverythingReadable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");
    // Counts messages, not damaged places: several repairs of one kind in a file are reported
    // together.
    QTest::addColumn<int>("warnings");

    QTest::newRow("empty") << QByteArray() << QByteArray() << 0;
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << QByteArray() << 0;
    QTest::newRow("blanks and comments only") << QByteArray("\n \t\n; c\n# c\n\r\n") << QByteArray() << 0;
    QTest::newRow("no line end after the last line") << QByteArray("[SH]\nstocklist=a,b") << QByteArray("SH=a,b") << 0;
    // FF FE occurs here in the middle of the first line. It is a byte-order mark only at the very
    // start of a file, so the text must not be taken for UTF-16.
    QTest::newRow("binary bytes between the sections")
        << QByteArray("\x01\x02\xff\xfe\x7f\n[SH]\nstocklist=a\n\x80\x81\x9f\xc0\n[SZ]\nstocklist=c\n")
        << QByteArray("SH=a\nSZ=c") << 0;
    // What follows the NUL becomes a line of its own, "junk", which has no '=' and is skipped. The
    // value keeps its part in front.
    QTest::newRow("NUL byte inside a value ends the line")
        << bytes("[SH]\nstocklist=a,b\0junk\n[SZ]\nstocklist=c\n") << QByteArray("SH=a,b\nSZ=c") << 1;
    // The three bytes read as three empty lines, so [SH] still begins a line. They share one
    // warning.
    QTest::newRow("NUL bytes at the start") << bytes("\0\0\0[SH]\nstocklist=a\n") << QByteArray("SH=a") << 1;
    QTest::newRow("Latin-1 bytes pass through unchanged")
        << QByteArray("[S\xe9]\nstocklist=caf\xe9,b\n") << QByteArray("S\xe9=caf\xe9,b") << 0;
    QTest::newRow("GBK section name passes through unchanged")
        << QByteArray("[\xc9\xcf\xba\xa3]\nstocklist=a\n") << QByteArray("\xc9\xcf\xba\xa3=a") << 0;
    // Two of the three bytes of a character are kept as they are. The reader neither completes nor
    // drops a broken sequence in byte text.
    QTest::newRow("UTF-8 cut inside a character")
        << QByteArray("[SH]\nstocklist=a,\xe4\xb8\n") << QByteArray("SH=a,\xe4\xb8") << 0;
    // Wide text is converted, so the result is UTF-8 and the mark is no part of the first
    // section's name.
    QTest::newRow("UTF-16 little-endian with byte-order mark")
        << utf16(QString::fromUtf8("[SH]\r\nstocklist=a,b\r\n[申万]\r\nstocklist=801010\r\n"), true)
        << QByteArray("SH=a,b\n申万=801010") << 0;
    QTest::newRow("UTF-16 big-endian with byte-order mark")
        << utf16(QString::fromUtf8("[SH]\nstocklist=a\n"), false) << QByteArray("SH=a") << 0;
    // The added 'x' leaves half a unit at the end, which cannot be read as a character. The
    // surrogate pair before it comes out as one four-byte UTF-8 character.
    QTest::newRow("UTF-16 with a character beyond the BMP, odd last byte dropped")
        << utf16(QString::fromUtf8("[SH]\nstocklist=a𠀀\n"), true) + QByteArray(1, 'x') << QByteArray("SH=a𠀀") << 0;
    // This mark is FF FE 00 00 and so begins with the one of UTF-16. It has to be recognised as
    // the longer one, or each character would be followed by a NUL.
    QTest::newRow("UTF-32 little-endian with byte-order mark")
        << wideText(QString::fromUtf8("[申万]\nstocklist=801010,𠀀\n"), 4, true) << QByteArray("申万=801010,𠀀") << 0;
    // The file starts with two NUL bytes, the first half of its mark. They belong to the encoding
    // and must not count as damage, hence no warning.
    QTest::newRow("UTF-32 big-endian with byte-order mark")
        << wideText(QString::fromUtf8("[SH]\nstocklist=a\n"), 4, false) << QByteArray("SH=a") << 0;
    // Skipping the open line would leave SH current, and its stocklist would be overwritten with
    // b.
    QTest::newRow("section line with no end keeps its keys")
        << QByteArray("[SH]\nstocklist=a\n[SZ\nstocklist=b\n[HK]\nstocklist=c\n") << QByteArray("SH=a\nSZ=b\nHK=c")
        << 1;
    // The name is trimmed on both sides: "  [ SZ \t" and a carriage return still give SZ.
    QTest::newRow("section line with no end and blanks, CRLF")
        << QByteArray("[SH]\r\nstocklist=a\r\n  [ SZ \t\r\nstocklist=b\r\n") << QByteArray("SH=a\nSZ=b") << 1;
    QTest::newRow("section line with no end right after the byte-order mark")
        << QByteArray("\xEF\xBB\xBF[s\nstocklist=a\n[SZ]\nstocklist=b\n") << QByteArray("s=a\nSZ=b") << 1;
    // The section exists without a key, so its line in the expected text ends after '='.
    QTest::newRow("section line with no end as the last line")
        << QByteArray("[SH]\nstocklist=a\n[SZ") << QByteArray("SH=a\nSZ=") << 1;
    // An empty name makes no section, but the line still ends the one before: the b after it is
    // dropped and SH keeps a.
    QTest::newRow("a lone bracket names no section")
        << QByteArray("[SH]\nstocklist=a\n[\nstocklist=b\n") << QByteArray("SH=a") << 1;
    // The second [SH] adds to the first instead of making a new one, so SH keeps its place ahead
    // of SZ while the later value replaces a.
    QTest::newRow("section given twice: one section, the last value")
        << QByteArray("[SH]\nstocklist=a\n[SZ]\nstocklist=b\n[SH]\nstocklist=c\n") << QByteArray("SH=c\nSZ=b") << 0;
    QTest::newRow("lines that are neither sections nor keys are skipped")
        << QByteArray("garbage\n[SH]\n=nokey\nstocklist\nstocklist=a\n]\n") << QByteArray("SH=a") << 0;
}

void HostBadInputTest::damagedFilesKeepEverythingReadable()
{
    QFETCH(QByteArray, content);
    QFETCH(int, warnings);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.ini"));
    writeFile(path, content);

    // Each call announces one message, so the loop runs once for every warning the row expects.
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, readerWarning());
    Configuration reader(path.toStdString(), true);
    // Damage, or even an empty file, is no reason for load to fail. It returns false only where
    // there is no file to read.
    QVERIFY(reader.load(std::string()));
    QTEST(contentOf(reader), "expected");
}

void HostBadInputTest::repairsNameTheirFirstLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.ini"));
    writeFile(path, bytes("[A]\nk=1\n[B\nk=2\nk=\0\0\n[C\n"));
    const QByteArray file = path.toUtf8();
    QTest::ignoreMessage(
        QtWarningMsg,
        (QByteArray("Configuration: ") + file + ": 2 NUL bytes read as line ends (the first on line 5)").constData());
    QTest::ignoreMessage(QtWarningMsg,
                         (QByteArray("Configuration: ") + file
                          + ": 2 section lines without ']' read as closed (the first on line 3)")
                             .constData());
    Configuration reader(path.toStdString(), true);
    QVERIFY(reader.load(std::string()));
    QCOMPARE(reader.getSections(), (std::vector<std::string>{"A", "B", "C"}));
}

void HostBadInputTest::randomBytesNeverBreakTheReader()
{
    // Bytes drawn mostly from the characters that INI syntax gives meaning to.
    static const char alphabet[] = "[]=;#,\n\r\t \0\xff\xfe\xef\xbb\xbf"
                                   "abcSHZ01";
    // The fixed seed makes every run draw the same bytes, so a failing round can be repeated.
    QRandomGenerator random(20240607);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("noise.ini"));
    for (int round = 0; round < 200; ++round) {
        QByteArray noise(int(random.bounded(1, 2048)), Qt::Uninitialized);
        // About one byte in four is drawn from all 256 values, the others from the alphabet. The
        // bound leaves out the literal's closing NUL but not the one written inside it.
        for (char &c : noise)
            c = random.bounded(4) == 0 ? char(random.bounded(256)) : alphabet[random.bounded(int(sizeof alphabet) - 1)];
        writeFile(path, noise);

        // How many warnings random bytes cause is unknown, so they cannot be announced one by one
        // and are swallowed instead. The lambda captures nothing, as it has to turn into a plain
        // function pointer.
        QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        Configuration reader(path.toStdString(), true);
        const bool loaded = reader.load(std::string());
        const QByteArray first = contentOf(reader);
        // Loading again with the same object also shows that nothing is left over from the first
        // pass.
        QVERIFY(reader.load(std::string()));
        const QByteArray second = contentOf(reader);
        // The former handler is back before the checks below, any of which may leave the function.
        qInstallMessageHandler(previous);

        // On failure the input is printed in hexadecimal, because the raw bytes would not be
        // readable.
        QVERIFY2(loaded, noise.toHex().constData());
        QCOMPARE(second, first); // the same file reads the same every time
        std::vector<std::string> sections = reader.getSections();
        for (const std::string &name : sections) {
            QVERIFY2(!name.empty(), noise.toHex().constData());
            // The length 4 is needed for the NUL to be part of the set. Line ends, NUL bytes and
            // ']' all end a name, so none of them may turn up within it.
            QVERIFY2(name.find_first_of(std::string("]\n\r\0", 4)) == std::string::npos, noise.toHex().constData());
            QVERIFY(reader.read(name, "stocklist").find_first_of(std::string("\n\r\0", 3)) == std::string::npos);
        }
        // adjacent_find compares neighbours only, so equal names have to be brought together
        // first. The vector is a copy, and the reader's order is not touched.
        std::sort(sections.begin(), sections.end());
        QVERIFY2(std::adjacent_find(sections.begin(), sections.end()) == sections.end(), noise.toHex().constData());
    }
}

void HostBadInputTest::hundredMegabyteFileIsReadWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.ini"));
    // Declared outside the block because the value is compared after the file has been closed. The
    // end of the block closes and flushes the file before the reader opens it.
    QByteArray blob;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[HEAD]\nstocklist=h1,h2\n");
        // 80 MB of comment lines of 1 KB, written a megabyte at a time.
        const QByteArray comment = ';' + QByteArray(1022, 'x') + '\n';
        // Each comment line is ';', 1022 letters and a line feed, 1024 bytes, so 1024 of them make
        // exactly one megabyte.
        const QByteArray megabyte = comment.repeated(1024);
        for (int i = 0; i < 80; ++i)
            file.write(megabyte);
        // One value of 24 MB on a single line.
        blob = QByteArray("c0123456,").repeated(24 * 1024 * 1024 / 9);
        file.write("[BIG]\nblob=" + blob + "\n[TAIL]\nstocklist=t1\n");
        // The comments take 83,886,080 bytes and the value 2,796,202 * 9 = 25,165,818, together
        // above the 104,857,600 asked for here.
        QVERIFY(file.size() >= 100 * 1024 * 1024);
    }

    Configuration reader(path.toStdString(), true);
    QVERIFY(reader.load(std::string()));
    QCOMPARE(reader.getSections(), (std::vector<std::string>{"HEAD", "BIG", "TAIL"}));
    QCOMPARE(reader.read("HEAD", "stocklist"), std::string("h1,h2"));
    const std::string big = reader.read("BIG", "blob");
    // The lengths are compared first, so a cut value shows up as two numbers. The contents then go
    // through QVERIFY, which does not try to print them.
    QCOMPARE(big.size(), size_t(blob.size()));
    QVERIFY(big == blob.toStdString());
    // The last section follows directly on the long line, so it is found only if that line was
    // read to its true end.
    QCOMPARE(reader.read("TAIL", "stocklist"), std::string("t1"));
}

void HostBadInputTest::badListsAreServedAsGiven()
{
    const auto first = record("SH", "600000", "浦发\n银行");
    const auto duplicate = record("SH", "600000", "duplicate");
    // The nulls stand first and last and the double in the middle, so the tests below can tell
    // whether a list was shortened or reordered.
    store()->setInstruments("SH", {nullptr, first, duplicate, nullptr});
    const auto unnamedMarket = record("", "X1", "\r\n");
    store()->setInstruments("", {unnamedMarket});

    // The lists reach the tree as given, null records and all.
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    QCOMPARE(lists.size(), size_t(2));
    QCOMPARE(lists[""].size(), size_t(1));
    QCOMPARE(lists["SH"].size(), size_t(4));
    QVERIFY(!lists["SH"][0] && !lists["SH"][3]);
    QCOMPARE(lists["SH"][1]->instrumentName, std::string("浦发\n银行"));

    // The data center skips null records; of two records with one key the first answers.
    QCOMPARE(resolve("SH", "600000").get(), first.get());
    // Comparing the pointers shows that the data center hands out the very record given to the
    // store. An empty market name is a valid key as well.
    QCOMPARE(resolve("", "X1").get(), unnamedMarket.get());
    // A null record must not pass for one with an empty code.
    QVERIFY(!resolve("SH", ""));
    QCOMPARE(sToQs(resolve("SH", "600000")->instrumentName), QString::fromUtf8("浦发\n银行"));

    // The same lists from a data file.
    QVERIFY(store()->loadData(R"({"markets": {
        "SH": [null, {"code": "600000", "name": "浦发\n银行"}, {"code": "600000", "name": "duplicate"}, null],
        "": [{"code": "X1", "name": "\r\n"}]}})"));
    // Emptied so that the counts below come from the second query alone.
    lists.clear();
    queryStockList(lists);
    // Four again and not eight: the loaded lists take the place of those set before.
    QCOMPARE(lists["SH"].size(), size_t(4));
    QVERIFY(!lists["SH"][0] && !lists["SH"][3]);
    // In the raw string \n is still a backslash and a letter. The JSON parser turns it into a line
    // feed, so both ways in give the same name.
    QCOMPARE(resolve("SH", "600000")->instrumentName, std::string("浦发\n银行"));
    QCOMPARE(resolve("", "X1")->instrumentName, std::string("\r\n"));
}

void HostBadInputTest::badRecordsInADataFileAreRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    // The full text of the message, which names the field and the market, so that someone with a
    // large data file can find the record.
    QTest::addColumn<QString>("error");
    QTest::newRow("numeric code") << QByteArray(R"({"markets": {"SH": [{"code": 600000, "name": "x"}]}})")
                                  << QStringLiteral("\"code\" of a record of market \"SH\" is not a string");
    QTest::newRow("null name") << QByteArray(R"({"markets": {"SH": [{"code": "600000", "name": null}]}})")
                               << QStringLiteral("\"name\" of a record of market \"SH\" is not a string");
    QTest::newRow("market not a string") << QByteArray(R"({"markets": {"SH": [{"code": "1", "market": []}]}})")
                                         << QStringLiteral("\"market\" of a record of market \"SH\" is not a string");
    QTest::newRow("types not numbers") << QByteArray(R"({"markets": {"SH": [{"code": "1", "types": ["stock"]}]}})")
                                       << QStringLiteral(
                                              "\"types\" of a record of market \"SH\" is not an array of integers");
    QTest::newRow("index not a boolean") << QByteArray(R"({"markets": {"SH": [{"code": "1", "index": 1}]}})")
                                         << QStringLiteral("\"index\" of a record of market \"SH\" is not a boolean");
    // These are the five JSON kinds that are not strings. SZ in front of them is correct, so one
    // wrong name is enough to refuse the file.
    for (const char *name : {"123", "null", "[]", "{}", "true"}) {
        QTest::newRow(qPrintable(QStringLiteral("market name %1").arg(QLatin1String(name))))
            << QByteArray(R"({"marketNames": {"SZ": "深圳", "SH": )") + name + R"(}, "markets": {"SH": []}})"
            << QStringLiteral("\"SH\" of \"marketNames\" is not a string");
    }
    // A NUL inside a key or a code, escaped or as a raw byte: "SH\0" would
    // name a market the tree never shows, and end early as a C string.
    const QString nulMarket = QStringLiteral("market \"SH\\0\" contains a NUL character");
    QTest::newRow("escaped NUL in a market key") << QByteArray(R"({"markets": {"SH\u0000": []}})") << nulMarket;
    // bytes() is needed here, since the NUL is really in the text; a plain literal would end at
    // "SH. The message is the same as for the escaped form.
    QTest::newRow("raw NUL in a market key") << bytes("{\"markets\": {\"SH\0\": []}}") << nulMarket;
    QTest::newRow("NUL in a code") << QByteArray(R"({"markets": {"SH": [{"code": "600\u0000000"}]}})")
                                   << QStringLiteral("\"code\" of a record of market \"SH\" contains a NUL character");
    QTest::newRow("raw NUL in a code") << bytes("{\"markets\": {\"SH\": [{\"code\": \"600\0\"}]}}")
                                       << QStringLiteral(
                                              "\"code\" of a record of market \"SH\" contains a NUL character");
    QTest::newRow("NUL in a record's market")
        << QByteArray(R"({"markets": {"SH": [{"code": "1", "market": "\u0000"}]}})")
        << QStringLiteral("\"market\" of a record of market \"SH\" contains a NUL character");
    QTest::newRow("NUL in a key of the names")
        << QByteArray(R"({"marketNames": {"SH\u0000": "上海"}})")
        << QStringLiteral("a key of \"marketNames\", \"SH\\0\", contains a NUL character");
}

void HostBadInputTest::badRecordsInADataFileAreRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    // A good record goes in first, under a market the bad files do not mention. Finding the same
    // object afterwards shows that a refused file changes nothing.
    const auto kept = record("SZ", "000001", "kept");
    store()->setInstruments("SZ", {kept});
    QString why;
    // The warning must carry the same text that the caller gets through the second argument, with
    // the store's name in front.
    QTest::ignoreMessage(QtWarningMsg, qUtf8Printable(QStringLiteral("CMarketDataStore: ") + error));
    QVERIFY(!store()->loadData(json, &why));
    QCOMPARE(why, error);
    QCOMPARE(resolve("SZ", "000001").get(), kept.get()); // the store is left as it was
}

QTEST_GUILESS_MAIN(HostBadInputTest)
#include "tst_hostbadinput.moc"
