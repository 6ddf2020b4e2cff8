// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TESTS_CONTRACTSFILE_H
#define TC_TESTS_CONTRACTSFILE_H

#include <CConfigurationPaths.h>

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <string>

/**
 * A temporary "<dir>/bin" whose "../config/HistoryContracts.ini" the host's
 * reader finds: while the object lives, relative paths resolve against it
 * (again after each write() or remove(), in case something else moved them).
 * The file does not exist before the first write().
 */
class ContractsFile
{
public:
    ContractsFile()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        QDir(m_dir.path()).mkpath(QStringLiteral("config"));
        use();
    }
    ~ContractsFile() { CConfigurationPaths::setBaseDirectory(std::string()); }
    ContractsFile(const ContractsFile &) = delete;
    ContractsFile &operator=(const ContractsFile &) = delete;

    /** The directory the reader resolves "../config/HistoryContracts.ini" from. */
    QString baseDirectory() const { return m_dir.filePath(QStringLiteral("bin")); }
    /** The file's own path. */
    QString path() const { return m_dir.filePath(QStringLiteral("config/HistoryContracts.ini")); }

    /** Replaces the file's content by @p content; false if it could not be written whole. */
    bool write(const QByteArray &content)
    {
        QFile file(path());
        const bool written =
            file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == qint64(content.size());
        file.close();
        use();
        return written;
    }
    void remove()
    {
        QFile::remove(path());
        use();
    }
    /** Points the reader at this directory. */
    void use() const { CConfigurationPaths::setBaseDirectory(baseDirectory().toStdString()); }

private:
    QTemporaryDir m_dir;
};

#endif // TC_TESTS_CONTRACTSFILE_H
