// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CRegularFile_p.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Empties the content, so bytes read before an error never reach the caller, and hands the result
// back for use in a return statement.
CRegularFile::EResult fail(CRegularFile::EResult result, QByteArray &content, QString *why, const QString &text)
{
    content.clear();
    if (why)
        *why = text;
    return result;
}

QString tooLarge(qint64 size, qint64 maximumSize)
{
    return QStringLiteral("%1 bytes, more than the limit of %2 bytes").arg(size).arg(maximumSize);
}

QString grewTooLarge(qint64 maximumSize)
{
    return QStringLiteral("grew past the limit of %1 bytes while read").arg(maximumSize);
}

#ifdef Q_OS_UNIX

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

// ENOTDIR counts as missing too: in "a.txt/b" the part before the slash is a file, so nothing can
// exist below it.
bool isMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

// Checks what stat() or fstat() said: a regular file within the limit.
CRegularFile::EResult checkStat(const struct stat &st, qint64 maximumSize, QByteArray &content, QString *why)
{
    if (!S_ISREG(st.st_mode))
        return fail(CRegularFile::eNotRegular, content, why,
                    kindOf(st.st_mode) + QStringLiteral(", not a regular file"));
    if (qint64(st.st_size) > maximumSize)
        return fail(CRegularFile::eTooLarge, content, why, tooLarge(qint64(st.st_size), maximumSize));
    return CRegularFile::eRead;
}

// Reads @p fd to its end, but never more than one byte past the limit.
CRegularFile::EResult readAll(int fd, qint64 expectedSize, qint64 maximumSize, QByteArray &content, QString *why)
{
    // The spare byte lets the end show without growing the buffer: for 100 bytes the buffer holds
    // 101, the first read fills 100 and the second returns 0. The limit plus one must fit an int.
    content.resize(int(qMin(expectedSize, maximumSize) + 1));
    qint64 filled = 0;
    for (;;) {
        // A full buffer means the file is longer than fstat() said. With a limit of 10 and an
        // expected size of 4 the buffer grows from 5 to 10 to 11, and a filled 11th byte proves
        // the file too large. It starts at one byte or more, so doubling works even for a reported
        // size of 0.
        if (filled == content.size()) {
            if (filled > maximumSize)
                return fail(CRegularFile::eTooLarge, content, why, grewTooLarge(maximumSize));
            content.resize(int(qMin(2 * filled, maximumSize + 1)));
        }
        const ssize_t n = ::read(fd, content.data() + filled, size_t(content.size() - filled));
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(CRegularFile::eUnreadable, content, why, qt_error_string(errno));
        if (n == 0)
            break;
        filled += n;
    }
    content.resize(int(filled));
    return CRegularFile::eRead;
}

#endif

} // namespace

// The content is empty after every result but eRead, and an empty file gives eRead with empty
// content as well.
CRegularFile::EResult CRegularFile::read(const QString &path, qint64 maximumSize, QByteArray &content, QString *why)
{
    content.clear();
    if (path.isEmpty())
        return fail(eMissing, content, why, QStringLiteral("no path"));
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // Checking before opening keeps devices and FIFOs from being opened at all in the usual case.
    // stat() follows links, so a link to a regular file is accepted.
    if (::stat(native.constData(), &st) != 0)
        return fail(isMissing(errno) ? eMissing : eUnreadable, content, why, qt_error_string(errno));
    EResult result = checkStat(st, maximumSize, content, why);
    if (result != eRead)
        return result;

    // Without blocking: if a FIFO has replaced the file since stat(), the
    // open returns at once and fstat() below refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(isMissing(errno) ? eMissing : eUnreadable, content, why, qt_error_string(errno));
    // Refills st from the open descriptor, so the second check and the expected size describe the
    // file actually read. From here on failures only set the result, because a return would skip
    // close().
    if (::fstat(fd, &st) != 0)
        result = fail(eUnreadable, content, why, qt_error_string(errno));
    else
        result = checkStat(st, maximumSize, content, why);
    if (result == eRead)
        result = readAll(fd, qint64(st.st_size), maximumSize, content, why);
    ::close(fd);
    return result;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return fail(eMissing, content, why, QStringLiteral("no such file"));
    if (!info.isFile())
        return fail(eNotRegular, content, why, QStringLiteral("not a regular file"));
    if (info.size() > maximumSize)
        return fail(eTooLarge, content, why, tooLarge(info.size(), maximumSize));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(eUnreadable, content, why, file.errorString());
    // Asks for one byte past the limit, to tell a file that just fits from one that grew after the
    // size check.
    content = file.read(maximumSize + 1);
    if (content.size() > maximumSize)
        return fail(eTooLarge, content, why, grewTooLarge(maximumSize));
    return eRead;
#endif
}
