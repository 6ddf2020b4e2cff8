// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Files that are not plain files, or far too large, given to the host layer's
// two file readers: the INI reader (as the tree reads the contracts file) and
// the data store's loader (as tcdemo --data does). Each is treated as a
// missing file, at once, with a warning that names the path.
#include <CMarketDataStore.h>
#include <Configuration.h>
#include <DataCenter.h>
#include <StockKey.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CMarketDataStore *store()
{
    return CSingletonT<CMarketDataStore>::instance();
}

// What a reader would find in the special file if it waited for it.
const QByteArray kContentOfAWriter = "[FED]\nstocklist=a\n";

/**
 * While it lives, a FIFO at @p path gets a writer after a few seconds: a
 * reader blocked on opening it is released and reads kContentOfAWriter, so a
 * reader that waits fails its test instead of hanging it.
 */
class FifoWriter
{
public:
    explicit FifoWriter(const QByteArray &path)
        : m_thread([this, path] {
            for (int i = 0; i < 30 && !m_done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Succeeds only while a reader has the FIFO open.
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_released = true;
                (void)!::write(fd, kContentOfAWriter.constData(), size_t(kContentOfAWriter.size()));
                ::close(fd);
            }
        })
    {}
    ~FifoWriter() { finish(); }
    /** Stops the writer; true if it had to release a waiting reader. */
    bool finish()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_released;
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

/** Makes the special file @p kind at @p path; false if it could not. */
bool makeSpecialFile(const QString &kind, const QString &path, qint64 oversize)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(native.constData(), 0600) == 0;
    if (kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("null"))
        return QFile::link(QStringLiteral("/dev/null"), path);
    if (kind == QLatin1String("directory"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("link to a fifo")) {
        const QString target = path + QStringLiteral(".target");
        return ::mkfifo(QFile::encodeName(target).constData(), 0600) == 0 && QFile::link(target, path);
    }
    if (kind == QLatin1String("oversize")) {
        // Sparse: the test writes one byte, not gigabytes.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(kContentOfAWriter) > 0 && file.resize(oversize);
    }
    return false;
}

} // namespace

class HostNonRegularFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { store()->reset(); }

    void nonRegularFilesReadAsMissing_data();
    void nonRegularFilesReadAsMissing();
};

void HostNonRegularFilesTest::nonRegularFilesReadAsMissing_data()
{
    QTest::addColumn<QString>("reader"); // "ini" or "data"
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning"); // after "<path>: "

    const qint64 iniLimit = qint64(256) << 20;
    const QString notRegular = QStringLiteral(", not a regular file");
    for (const QString &reader : {QStringLiteral("ini"), QStringLiteral("data")}) {
        const qint64 limit = reader == QLatin1String("ini") ? iniLimit : CMarketDataStore::kMaximumFileSize;
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(reader + QStringLiteral(": ") + QLatin1String(name))) << reader;
        };
        row("a FIFO") << QStringLiteral("fifo") << QStringLiteral("a FIFO") + notRegular;
        row("a link to a FIFO") << QStringLiteral("link to a fifo") << QStringLiteral("a FIFO") + notRegular;
        row("a link to /dev/zero") << QStringLiteral("zero") << QStringLiteral("a character device") + notRegular;
        row("a link to /dev/null") << QStringLiteral("null") << QStringLiteral("a character device") + notRegular;
        row("a directory") << QStringLiteral("directory") << QStringLiteral("a directory") + notRegular;
        row("one byte over the limit") << QStringLiteral(
            "oversize") << QStringLiteral("%1 bytes, more than the limit of %2 bytes").arg(limit + 1).arg(limit);
    }
}

void HostNonRegularFilesTest::nonRegularFilesReadAsMissing()
{
    QFETCH(QString, reader);
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    const bool ini = reader == QLatin1String("ini");
    const qint64 limit = ini ? qint64(256) << 20 : CMarketDataStore::kMaximumFileSize;

    QTemporaryDir dir;
    const QString path = dir.filePath(ini ? QStringLiteral("HistoryContracts.ini") : QStringLiteral("data.json"));
    QVERIFY(makeSpecialFile(kind, path, limit + 1));
    std::unique_ptr<FifoWriter> writer;
    if (kind == QLatin1String("fifo"))
        writer = std::make_unique<FifoWriter>(QFile::encodeName(path));
    else if (kind == QLatin1String("link to a fifo"))
        writer = std::make_unique<FifoWriter>(QFile::encodeName(path + QStringLiteral(".target")));

    // The store holds one instrument, which a refused file must leave there.
    auto kept = std::make_shared<CInstrumentDetail>();
    kept->marketCode = "SZ";
    kept->instrumentCode = "000001";
    store()->setInstruments("SZ", {kept});

    bool loaded = true;
    std::vector<std::string> sections;
    QString error;
    if (ini) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Configuration: %1: %2; %3")
                                            .arg(path, warning,
                                                 kind == QLatin1String("oversize")
                                                     ? QStringLiteral("not read")
                                                     : QStringLiteral("read as missing"))));
        Configuration configuration(path.toStdString(), true);
        loaded = configuration.load(std::string());
        sections = configuration.getSections();
    } else {
        const QString why = QStringLiteral("cannot open %1: %2").arg(path, warning);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("CMarketDataStore: ") + why));
        loaded = store()->loadFile(path, &error);
        QCOMPARE(error, why);
    }
    QVERIFY2(!writer || !writer->finish(), "the reader waited on the FIFO");

    QVERIFY(!loaded);
    QVERIFY(sections.empty());
    QCOMPARE(CManualSingletonT<DataCenter>::instance()->getInstrument(kqStockKey("SZ", "000001")).get(), kept.get());
}

QTEST_GUILESS_MAIN(HostNonRegularFilesTest)
#include "tst_hostnonregularfiles.moc"
