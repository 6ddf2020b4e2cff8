// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Fuzzes the host's INI reader with arbitrary bytes as the content of the
// expired-contracts file, and the tree's splitting of each section's
// "stocklist" value into contract codes, the way addItemFutContracts() uses
// both (also read from the value's bytes and cut after a few codes, as the
// tree does at its limit). The codes are checked against the rule stated independently below;
// the reader's answer against what any reading of a file must satisfy.
#include <Configuration.h>
#include "parts/HistoryContractCodes.h"
#include <StringConvert.h>

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_ini_reader: violated: %s\n", what);
        std::abort();
    }
}

// The rule, character by character: a comma ends an item, a whitespace
// character (QChar::isSpace) is dropped wherever it stands, an empty item is
// skipped, everything else belongs to the current item.
QStringList expectedCodes(const QString &value)
{
    QStringList codes;
    QString item;
    for (const QChar c : value) {
        if (c == QLatin1Char(',')) {
            if (!item.isEmpty())
                codes << item;
            item.clear();
        } else if (!c.isSpace()) {
            item += c;
        }
    }
    if (!item.isEmpty())
        codes << item;
    return codes;
}

struct Reading
{
    std::vector<std::string> sections;
    std::vector<std::string> values;
};

Reading read(const std::string &path)
{
    Configuration reader(path, true);
    // A file that exists is always read; damage is repaired or skipped.
    require(reader.load(std::string()), "an existing file loads");
    Reading reading;
    reading.sections = reader.getSections();
    for (const std::string &section : reading.sections)
        reading.values.push_back(reader.read(section, "stocklist"));
    require(reader.read(std::string("\x01no such section"), "stocklist").empty(), "an absent section reads empty");
    return reading;
}

void checkReading(const Reading &reading)
{
    std::vector<std::string> sorted = reading.sections;
    std::sort(sorted.begin(), sorted.end());
    require(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "section names are unique");
    const std::string lineBreaksAndNul("\n\r\0", 3);
    for (const std::string &name : reading.sections) {
        require(!name.empty(), "no section without a name");
        require(name.find_first_of(lineBreaksAndNul + "]") == std::string::npos,
                "a section name is one line up to ']'");
        require(name.front() != ' ' && name.back() != ' ', "section names are trimmed");
    }
    for (const std::string &value : reading.values)
        require(value.find_first_of(lineBreaksAndNul) == std::string::npos, "a value is one line");
}

void checkCodes(const std::string &value)
{
    const QString text = sToQs(value);
    const QStringList codes = TC::HistoryContracts::contractCodes(text);
    const QStringList expected = expectedCodes(text);
    require(codes == expected, "the codes follow the stocklist rule");
    // Read from the bytes and cut, as the tree reads a value up to its limit:
    // the same codes, item by item, as from the whole value converted at once.
    for (const int maximum : {0, 1, 2, 7, int(expected.size()) - 1, int(expected.size()), int(expected.size()) + 1}) {
        if (maximum >= 0)
            require(TC::HistoryContracts::contractCodes(value, maximum) == expected.mid(0, maximum),
                    "the first codes of the bytes are those of the text");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The reader reports repairs with qWarning; at a million inputs that is noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir directory;
    static const std::string path = directory.filePath(QStringLiteral("HistoryContracts.ini")).toStdString();
    {
        QFile file(QString::fromStdString(path));
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input can be written");
        require(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size),
                "the input is written whole");
    }

    const Reading reading = read(path);
    checkReading(reading);
    for (const std::string &value : reading.values)
        checkCodes(value);
    // The splitting sees raw bytes too: values the reader hands on unchanged.
    checkCodes(std::string(reinterpret_cast<const char *>(data), size));

    const Reading again = read(path);
    require(again.sections == reading.sections && again.values == reading.values, "a file reads the same every time");
    return 0;
}
