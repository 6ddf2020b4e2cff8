/*
 * Reads sections and values from an INI file, using Qt to open it and SimpleIni to parse it.
 * Construction only stores the path and the encoding flag, so load must succeed before getSections
 * and read have anything to return. Relative paths resolve against a base directory shared by the
 * whole process.
 */
#include "Configuration.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtDebug>

#include <SimpleIni.h>

#include <algorithm>

namespace {

std::string &baseDirectoryOverride()
{
    static std::string directory;
    return directory;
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
{
}

Configuration::~Configuration() = default;

void Configuration::setBaseDirectory(const std::string &directory)
{
    baseDirectoryOverride() = directory;
}

std::string Configuration::baseDirectory()
{
    if (!baseDirectoryOverride().empty())
        return baseDirectoryOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath().toStdString();
    return QDir::currentPath().toStdString();
}

std::string Configuration::resolvePath(const std::string &path)
{
    const QString p = QString::fromStdString(path);
    // An empty path is returned as it is; joined to the base it would name the directory itself.
    if (p.isEmpty() || QDir::isAbsolutePath(p))
        return path;
    const QDir base(QString::fromStdString(baseDirectory()));
    // With base "/opt/app", "../cfg/a.ini" becomes "/opt/cfg/a.ini".
    return QDir::cleanPath(base.absoluteFilePath(p)).toStdString();
}

bool Configuration::load(std::string path)
{
    // Reset comes first because SimpleIni accepts a new encoding setting only while it holds no
    // data. It also means that a failed load leaves no sections behind.
    d->ini.Reset();
    d->ini.SetUnicode(d->utf8);
    d->ini.SetMultiKey(false);
    // A path given here serves this call only; a later load with an empty path uses the
    // constructor's again.
    const std::string file = resolvePath(path.empty() ? d->path : path);

    // Read through Qt so paths with non-ASCII characters work everywhere.
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    const SI_Error rc = d->ini.LoadData(data.constData(), size_t(data.size()));
    if (rc < 0) {
        qWarning("Configuration: cannot parse %s (error %d)", file.c_str(), int(rc));
        d->ini.Reset();
        return false;
    }
    return true;
}

std::vector<std::string> Configuration::getSections()
{
    CSimpleIniCaseA::TNamesDepend sections;
    d->ini.GetAllSections(sections);
    // SimpleIni returns names in no file order; sorting by load order restores it, so "[b]" before
    // "[a]" stays that way.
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
    // A missing key and a key with an empty value both give an empty string.
    return value ? std::string(value) : std::string();
}
