// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CConfigurationPaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QString>

namespace {

// A local static is built on first use, so static initialisers elsewhere can already set or read
// it.
std::string &baseDirectoryOverride()
{
    static std::string directory;
    return directory;
}

} // namespace

void CConfigurationPaths::setBaseDirectory(const std::string &directory)
{
    baseDirectoryOverride() = directory;
}

std::string CConfigurationPaths::baseDirectory()
{
    if (!baseDirectoryOverride().empty())
        return baseDirectoryOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath().toStdString();
    // applicationDirPath() needs an application object; before one exists the current directory
    // stands in.
    return QDir::currentPath().toStdString();
}

std::string CConfigurationPaths::resolvePath(const std::string &path)
{
    const QString p = QString::fromStdString(path);
    // An empty path stays empty, which Configuration::load() refuses; joined to the base it would
    // name the directory itself.
    if (p.isEmpty() || QDir::isAbsolutePath(p))
        return path;
    const QDir base(QString::fromStdString(baseDirectory()));
    return QDir::cleanPath(base.absoluteFilePath(p)).toStdString();
}
