// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCQTCOMPAT_H
#define TCQTCOMPAT_H

// The few calls whose spelling differs between Qt 5.15 and Qt 6, each behind
// one function, so the code that uses them reads the same for both majors.
// Private to the build: not installed.

#include <QtCore/QLibraryInfo>
#include <QtCore/QPoint>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <QtCore/QtGlobal>
#include <QtGui/QFontDatabase>
#include <QtGui/QMouseEvent>

namespace TCQtCompat {

// Where the mouse was on the screen when @p event was sent.
inline QPoint globalPosition(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition().toPoint();
#else
    return event->globalPos();
#endif
}

// @p stream writes and reads UTF-8, whatever the locale.
inline void setUtf8(QTextStream &stream)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    stream.setEncoding(QStringConverter::Utf8);
#else
    stream.setCodec("UTF-8");
#endif
}

// The font families that can show text of @p system.
inline QStringList fontFamilies(QFontDatabase::WritingSystem system)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QFontDatabase::families(system);
#else
    return QFontDatabase().families(system);
#endif
}

// Qt's own folder of translation catalogs.
inline QString qtTranslationsPath()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace TCQtCompat

#endif // TCQTCOMPAT_H
