// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The host's INI reader.
#include <CConfigurationPaths.h>
#include <Configuration.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

using Strings = std::vector<std::string>;

// A failed QVERIFY returns from this helper only, so the calling test records the failure and
// still goes on. The file is flushed and closed when QFile leaves scope, so the caller can load it
// at once.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

// Must stand outside the unnamed namespace and ahead of addColumn<Strings>, which needs the type
// registered to hold it in a data table.
Q_DECLARE_METATYPE(Strings)

class ConfigurationTest : public QObject
{
    Q_OBJECT

private slots:
    // The base directory is state of the whole process. Setting it empty after each test brings
    // back the default that relativePathsResolveAgainstTheBaseDirectory expects to find first.
    void cleanup() { CConfigurationPaths::setBaseDirectory(std::string()); }

    void readsSectionsAndValues_data();
    void readsSectionsAndValues();
    void missingFileHasNoSections();
    void longLinesAreReadWhole();
    void relativePathsResolveAgainstTheBaseDirectory();
    void loadArgumentOverridesThePath();
};

// Values in a row go to the columns in the order these are added. An empty "value" means the
// lookup found nothing.
void ConfigurationTest::readsSectionsAndValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Strings>("sections");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("file order, not alphabetical")
        << QByteArray("[zz]\nk=1\n[aa]\nk=2\n[mm]\nk=3\n") << Strings{"zz", "aa", "mm"} << QStringLiteral("aa")
        << QStringLiteral("k") << QStringLiteral("2");
    // The lookup in [a] must stay empty although the next section has k, so a key never leaks into
    // a section before it.
    QTest::newRow("sections without keys are reported") << QByteArray("[a]\n[b]\nk=v\n[c]\n") << Strings{"a", "b", "c"}
                                                        << QStringLiteral("a") << QStringLiteral("k") << QString();
    QTest::newRow("missing key") << QByteArray("[a]\nother=1\n") << Strings{"a"} << QStringLiteral("a")
                                 << QStringLiteral("stocklist") << QString();
    QTest::newRow("missing section") << QByteArray("[a]\nk=1\n") << Strings{"a"} << QStringLiteral("b")
                                     << QStringLiteral("k") << QString();
    // The carriage return and the blanks around key and value go, while the blank inside "x, y"
    // stays.
    QTest::newRow("CRLF line ends") << QByteArray("[a]\r\nk = x, y \r\n[b]\r\n") << Strings{"a", "b"}
                                    << QStringLiteral("a") << QStringLiteral("k") << QStringLiteral("x, y");
    // A mark left in place would put three bytes ahead of '[', and the first line would no longer
    // start like a section.
    QTest::newRow("UTF-8 byte-order mark and Chinese names")
        << QByteArray("\xEF\xBB\xBF[申万]\nstocklist=801010\n") << Strings{"申万"} << QString::fromUtf8("申万")
        << QStringLiteral("stocklist") << QStringLiteral("801010");
    QTest::newRow("names are case-sensitive") << QByteArray("[sh]\nk=1\n[SH]\nk=2\n") << Strings{"sh", "SH"}
                                              << QStringLiteral("SH") << QStringLiteral("k") << QStringLiteral("2");
    QTest::newRow("comments are skipped") << QByteArray("; c\n# c\n[a]\n;k=1\nk=2\n") << Strings{"a"}
                                          << QStringLiteral("a") << QStringLiteral("k") << QStringLiteral("2");
    QTest::newRow("empty file") << QByteArray() << Strings{} << QStringLiteral("a") << QStringLiteral("k") << QString();
}

void ConfigurationTest::readsSectionsAndValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test.ini"));
    writeFile(path, content);

    Configuration reader(path.toStdString(), true);
    QVERIFY(reader.load(std::string()));
    // QTEST fetches the expected column by name itself, so "sections" and "value" have no QFETCH
    // above.
    QTEST(reader.getSections(), "sections");
    QTEST(QString::fromStdString(reader.read(section.toStdString(), key.toStdString())), "value");
}

void ConfigurationTest::missingFileHasNoSections()
{
    QTemporaryDir dir;
    Configuration reader(dir.filePath(QStringLiteral("absent.ini")).toStdString(), true);
    QVERIFY(!reader.load(std::string()));
    QVERIFY(reader.getSections().empty());
    QCOMPARE(reader.read("a", "k"), std::string());
}

// The value is 128,889 bytes long: 108,890 for the codes c0 to c19999 and 19,999 commas. Finding
// [b] after it shows that the reader also picks up the next line correctly.
void ConfigurationTest::longLinesAreReadWhole()
{
    QTemporaryDir dir;
    QStringList codes;
    for (int i = 0; i < 20000; ++i)
        codes << QStringLiteral("c%1").arg(i);
    const QByteArray value = codes.join(QLatin1Char(',')).toUtf8();
    const QString path = dir.filePath(QStringLiteral("long.ini"));
    writeFile(path, "[a]\nstocklist=" + value + "\n[b]\n");
    Configuration reader(path.toStdString(), true);
    QVERIFY(reader.load(std::string()));
    QCOMPARE(reader.read("a", "stocklist"), value.toStdString());
    QCOMPARE(reader.getSections(), (Strings{"a", "b"}));
}

void ConfigurationTest::relativePathsResolveAgainstTheBaseDirectory()
{
    // The default base is the application's directory, never the working directory.
    QCOMPARE(CConfigurationPaths::baseDirectory(), QCoreApplication::applicationDirPath().toStdString());
    // The ".." is folded away in the result, so the expected path goes through cleanPath too.
    QCOMPARE(
        CConfigurationPaths::resolvePath("../config/x.ini"),
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../config/x.ini")).toStdString());

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("app"));
    QDir(dir.path()).mkpath(QStringLiteral("config"));
    writeFile(dir.filePath(QStringLiteral("config/x.ini")), "[found]\n");
    // The working directory becomes an unrelated empty one, so a path resolved against it would
    // miss the file.
    QTemporaryDir elsewhere;
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    // With the base at <dir>/app, "../config/x.ini" becomes <dir>/config/x.ini, the file written
    // above.
    CConfigurationPaths::setBaseDirectory(dir.filePath(QStringLiteral("app")).toStdString());
    Configuration reader("../config/x.ini", true);
    QVERIFY(reader.load(std::string()));
    QCOMPARE(reader.getSections(), Strings{"found"});
    QCOMPARE(CConfigurationPaths::resolvePath("/abs/x.ini"), std::string("/abs/x.ini"));
    // The working directory belongs to the process, so it is put back before the temporary
    // directory it points to is deleted at the end of this scope.
    QDir::setCurrent(cwd);
}

void ConfigurationTest::loadArgumentOverridesThePath()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("one.ini")), "[one]\n");
    writeFile(dir.filePath(QStringLiteral("two.ini")), "[two]\n");
    Configuration reader(dir.filePath(QStringLiteral("one.ini")).toStdString(), true);
    // A path given to load wins over the one from the constructor, but only for that call: the
    // empty argument below reads one.ini again, not two.ini.
    QVERIFY(reader.load(dir.filePath(QStringLiteral("two.ini")).toStdString()));
    QCOMPARE(reader.getSections(), Strings{"two"});
    QVERIFY(reader.load(std::string())); // reloading replaces, never merges
    QCOMPARE(reader.getSections(), Strings{"one"});
}

// No window is needed, but an application object is: applicationDirPath depends on it.
QTEST_GUILESS_MAIN(ConfigurationTest)
#include "tst_configuration.moc"
