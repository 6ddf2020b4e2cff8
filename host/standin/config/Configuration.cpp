// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "Configuration.h"

#include "CConfigurationPaths.h"
#include "CRegularFile_p.h"

#include <QtCore/QtDebug>

#include <SimpleIni.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Far above any real contracts file (a few kilobytes; the tests read 100 MB):
// the limit only stops a runaway file from filling the memory.
constexpr qint64 kMaximumFileSize = qint64(256) << 20;

// The code units of @p bytes, @p width bytes each, in the given byte order.
// Trailing bytes that make no whole unit are dropped.
template<typename Unit> std::vector<Unit> wideUnits(const QByteArray &bytes, bool littleEndian)
{
    const int width = int(sizeof(Unit));
    std::vector<Unit> units(size_t(bytes.size() / width));
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t unit = 0;
        for (int b = 0; b < width; ++b) {
            const int shift = 8 * (littleEndian ? b : width - 1 - b);
            unit |= char32_t(data[i * size_t(width) + size_t(b)]) << shift;
        }
        units[i] = Unit(unit);
    }
    return units;
}

// Text in UTF-16 or UTF-32, as some Windows editors save it, recognised by
// its byte-order mark, becomes UTF-8. Anything else is left as it is.
void convertWideTextToUtf8(QByteArray &text)
{
    const auto startsWith = [&text](const char *mark, int length) {
        return text.size() >= length && std::memcmp(text.constData(), mark, size_t(length)) == 0;
    };
    QString decoded;
    // UTF-32 first: its little-endian mark begins with UTF-16's.
    if (startsWith("\xFF\xFE\x00\x00", 4) || startsWith("\x00\x00\xFE\xFF", 4)) {
        const std::vector<char32_t> units = wideUnits<char32_t>(text.mid(4), text.at(0) != 0);
        decoded = QString::fromUcs4(units.data(), int(units.size()));
    } else if (startsWith("\xFF\xFE", 2) || startsWith("\xFE\xFF", 2)) {
        const std::vector<char16_t> units = wideUnits<char16_t>(text.mid(2), text.at(0) == '\xFF');
        decoded = QString::fromUtf16(units.data(), int(units.size()));
    } else {
        return;
    }
    if (decoded.startsWith(QChar(QChar::ByteOrderMark)))
        decoded.remove(0, 1);
    text = decoded.toUtf8();
}

struct Repairs
{
    int nulBytes = 0;
    int firstNulLine = 0;
    int openSections = 0;
    int firstOpenSectionLine = 0;
};

// SimpleIni stops reading at the first NUL byte, which would silently drop
// the rest of a damaged file: each NUL ends its line instead.
void replaceNulBytes(QByteArray &text, Repairs &repairs)
{
    char *begin = text.data();
    char *const end = begin + text.size();
    for (char *nul = static_cast<char *>(memchr(begin, '\0', size_t(end - begin))); nul;
         nul = static_cast<char *>(memchr(nul, '\0', size_t(end - nul)))) {
        if (repairs.nulBytes++ == 0)
            repairs.firstNulLine = 1 + int(std::count(begin, nul, '\n'));
        *nul = '\n';
    }
}

// SimpleIni skips a section line without its "]", but keeps pointing at the
// name it had begun to read: the keys below it land in a section whose name
// runs on to the end of the next key ("s\nkey"), or, where that name happens
// to end cleanly, in the section above, replacing its values. Such a line is
// closed at its end instead: "[name" reads as "[name]".
void closeOpenSectionLines(QByteArray &text, Repairs &repairs)
{
    std::vector<int> insertAt;
    const char *const data = text.constData();
    const int size = text.size();
    // The parser skips a byte-order mark before the first line; so must we.
    const int bomSize = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The next line feed and carriage return, each found with memchr and
    // kept until the scan passes it: one pass over the file whatever its lines.
    const auto next = [data, size](char c, int from) {
        const auto *found = static_cast<const char *>(memchr(data + from, c, size_t(size - from)));
        return found ? int(found - data) : size;
    };
    int lineFeed = -1;
    int carriageReturn = -1;
    int line = 1;
    for (int start = bomSize; start < size; ++line) {
        if (lineFeed < start)
            lineFeed = next('\n', start);
        if (carriageReturn < start)
            carriageReturn = next('\r', start);
        const int end = std::min(lineFeed, carriageReturn);
        int first = start;
        while (first < end && (data[first] == ' ' || data[first] == '\t'))
            ++first;
        if (first < end && data[first] == '[' && !memchr(data + first, ']', size_t(end - first))) {
            if (insertAt.empty())
                repairs.firstOpenSectionLine = line;
            insertAt.push_back(end);
        }
        start = end;
        if (start < size && data[start] == '\r')
            ++start;
        if (start < size && data[start] == '\n')
            ++start;
    }
    if (insertAt.empty())
        return;
    repairs.openSections = int(insertAt.size());

    QByteArray closed;
    closed.reserve(size + int(insertAt.size()));
    int from = 0;
    for (int at : insertAt) {
        closed.append(data + from, at - from).append(']');
        from = at;
    }
    closed.append(data + from, size - from);
    text = std::move(closed);
}

// The instrument tree shows at most this many rows of a contracts file below
// its node, sections and contracts together, in the file's order, and leaves
// out the rest without a word (the module reports nothing): the reader tells
// the host's developer.
constexpr qint64 kTreeRows = 200000;

// Whether an item of a "stocklist" value holds a contract code as the tree
// reads it: anything but whitespace (QChar::isSpace). The stand-in's text is
// UTF-8.
bool holdsCode(const char *begin, const char *end)
{
    for (const char *c = begin; c != end; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x80) {
            const QString text = QString::fromUtf8(begin, int(end - begin));
            return std::any_of(text.begin(), text.end(), [](QChar ch) { return !ch.isSpace(); });
        }
        if (byte != ' ' && (byte < '\t' || byte > '\r'))
            return true;
    }
    return false;
}

// The contract codes in a "stocklist" value: its items that hold one.
qint64 countCodes(const char *value)
{
    const char *const end = value + std::strlen(value);
    qint64 codes = 0;
    for (const char *item = value;;) {
        const auto *comma = static_cast<const char *>(memchr(item, ',', size_t(end - item)));
        if (holdsCode(item, comma ? comma : end))
            ++codes;
        if (!comma)
            return codes;
        item = comma + 1;
    }
}

// Warns if the file lists more sections and contracts than the tree shows,
// naming what it leaves out.
void warnOfRowsPastTheTree(const std::string &file, const std::vector<std::string> &sections, CSimpleIniCaseA &ini)
{
    qint64 rows = 0;
    qint64 sectionsLeftOut = 0;
    qint64 codesLeftOut = 0;
    qint64 codesListed = 0;
    const std::string *firstCut = nullptr;
    for (const std::string &section : sections) {
        const char *value = ini.GetValue(section.c_str(), "stocklist", "");
        const qint64 codes = countCodes(value);
        codesListed += codes;
        if (rows == kTreeRows) {
            ++sectionsLeftOut;
            codesLeftOut += codes;
            if (!firstCut)
                firstCut = &section;
            continue;
        }
        ++rows;
        const qint64 kept = std::min(codes, kTreeRows - rows);
        rows += kept;
        codesLeftOut += codes - kept;
        if (kept < codes && !firstCut)
            firstCut = &section;
    }
    if (!firstCut)
        return;
    qWarning("Configuration: %s: %lld sections and %lld contracts, more than the %lld rows an instrument tree shows: "
             "%lld contracts and %lld sections left out, from section [%s] on",
             file.c_str(), static_cast<long long>(sections.size()), static_cast<long long>(codesListed),
             static_cast<long long>(kTreeRows), static_cast<long long>(codesLeftOut),
             static_cast<long long>(sectionsLeftOut), firstCut->c_str());
}

} // namespace

struct Configuration::Private
{
    std::string path;
    bool utf8;
    // Case-sensitive names: "[sh]" and "[SH]" are two sections.
    CSimpleIniCaseA ini;
};

Configuration::Configuration(std::string path, bool utf8)
    : d(new Private{std::move(path), utf8, CSimpleIniCaseA()})
{}

Configuration::~Configuration() = default;

bool Configuration::load(std::string path)
{
    d->ini.Reset();
    d->ini.SetUnicode(d->utf8);
    d->ini.SetMultiKey(false);
    const std::string file = CConfigurationPaths::resolvePath(path.empty() ? d->path : path);

    if (file.empty())
        return false;
    QByteArray data;
    QString why;
    switch (CRegularFile::read(QString::fromStdString(file), kMaximumFileSize, data, &why)) {
    case CRegularFile::eRead: break;
    case CRegularFile::eMissing:
    case CRegularFile::eUnreadable: return false;
    case CRegularFile::eNotRegular:
        qWarning("Configuration: %s: %s; read as missing", file.c_str(), qUtf8Printable(why));
        return false;
    case CRegularFile::eTooLarge:
        qWarning("Configuration: %s: %s; not read", file.c_str(), qUtf8Printable(why));
        return false;
    }
    convertWideTextToUtf8(data);
    Repairs repairs;
    replaceNulBytes(data, repairs);
    closeOpenSectionLines(data, repairs);
    if (repairs.nulBytes)
        qWarning("Configuration: %s: %d NUL bytes read as line ends (the first on line %d)", file.c_str(),
                 repairs.nulBytes, repairs.firstNulLine);
    if (repairs.openSections)
        qWarning("Configuration: %s: %d section lines without ']' read as closed (the first on line %d)", file.c_str(),
                 repairs.openSections, repairs.firstOpenSectionLine);

    const SI_Error rc = d->ini.LoadData(data.constData(), size_t(data.size()));
    if (rc < 0) {
        qWarning("Configuration: cannot parse %s (error %d)", file.c_str(), int(rc));
        d->ini.Reset();
        return false;
    }
    warnOfRowsPastTheTree(file, getSections(), d->ini);
    return true;
}

std::vector<std::string> Configuration::getSections()
{
    CSimpleIniCaseA::TNamesDepend sections;
    d->ini.GetAllSections(sections);
    sections.sort(CSimpleIniCaseA::Entry::LoadOrder());
    std::vector<std::string> names;
    names.reserve(sections.size());
    for (const auto &entry : sections) {
        // Keys above the first section header land in a nameless section: not a section of the file.
        if (entry.pItem && *entry.pItem)
            names.emplace_back(entry.pItem);
    }
    return names;
}

std::string Configuration::read(std::string section, std::string key)
{
    const char *value = d->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return value ? std::string(value) : std::string();
}
