// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TCTRANSLATIONS_H
#define TC_TCTRANSLATIONS_H

/**
 * @file TCTranslations.h
 * Loading the module's translations. The widgets' texts are written in
 * Simplified Chinese, which is what they show with no catalog installed; the
 * catalogs tcwidgets_<language>.qm (English "en", Traditional Chinese "zh_TW"
 * and "zh_HK") translate them. One call at start-up, after the application
 * object exists, is all a host needs:
 * @code
 * QApplication app(argc, argv);
 * TC::installTranslations();                  // the system's language
 * TC::installTranslations(QLocale("en_US"));  // later: switch to English
 * @endcode
 * Widgets that exist already retranslate themselves at once (they follow
 * QEvent::LanguageChange).
 */

#include "tcwidgets_global.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace TC {

/**
 * Installs the module's catalog for @p locale on the application, in place
 * of the one installed before (at most one is installed at a time).
 *
 * The catalog is looked for, in this order, in "../share/qt<major>/translations"
 * beside the application's executable (the build tree, or a prefix that was
 * moved), in the translations folder of the prefix the module was installed
 * to, and in Qt's translations folder (QLibraryInfo). For each folder the
 * locale's languages are tried as QTranslator::load() tries them ("en_US",
 * then "en").
 *
 * Returns true if a catalog was installed. Returns false if none matches
 * @p locale (Simplified Chinese, or a language without catalog), or if no
 * application object exists yet; the module then shows its Chinese source
 * texts, and a catalog installed before is removed.
 */
TCWIDGETS_EXPORT bool installTranslations(const QLocale &locale = QLocale());

/**
 * As installTranslations(const QLocale &), looking for the catalog in
 * @p directory only: for a host that ships the catalogs in a folder of its own.
 */
TCWIDGETS_EXPORT bool installTranslations(const QLocale &locale, const QString &directory);

/** The folders that installTranslations(const QLocale &) searches, in its order. */
TCWIDGETS_EXPORT QStringList translationDirectories();

} // namespace TC

#endif // TC_TCTRANSLATIONS_H
