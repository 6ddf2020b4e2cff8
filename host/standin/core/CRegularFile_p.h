// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CREGULARFILE_P_H
#define CREGULARFILE_P_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

/**
 * @brief Reads a whole file for the host layer's readers, if it is a regular
 * file of at most a given size.
 *
 * A FIFO, a device, a socket or a directory (also behind a symbolic link) is
 * never read: opening a FIFO would wait for a writer, and a device such as
 * /dev/zero never ends. The type is checked before the file is opened, and
 * again on the open file, which is opened without blocking, so a file
 * swapped in between cannot make the reader wait either. A file larger than
 * the limit is refused before anything is read, and so is one that grows
 * past it while it is read.
 *
 * Not exported; internal to the host layer.
 */
class CRegularFile
{
public:
    enum EResult {
        eRead, ///< read whole into the content
        eMissing, ///< there is no such file (or no such directory on the way)
        eNotRegular, ///< a FIFO, device, socket or directory
        eTooLarge, ///< more bytes than the limit
        eUnreadable ///< any other failure (permissions, I/O errors)
    };

    CRegularFile() = delete;

    /**
     * Reads the file at @p path into @p content. On any result but eRead,
     * @p content is empty and @p why (if given) says what was wrong, in a
     * phrase such as "a FIFO, not a regular file".
     */
    static EResult read(const QString &path, qint64 maximumSize, QByteArray &content, QString *why = nullptr);
};

#endif // CREGULARFILE_P_H
