// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TCTranslations.h"

#include <TCQtCompat.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>

// TC_TRANSLATIONS_INSTALL_DIR: the catalogs' folder under the install prefix;
// TC_TRANSLATIONS_RELATIVE_DIR: the same folder seen from the executables'
// folder (bin/), in an installed prefix and in the build tree alike.

namespace TC {

namespace {

QPointer<QTranslator> &installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

bool installFrom(const QLocale &locale, const QStringList &directories)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    auto *translator = new QTranslator(app);
    bool loaded = false;
    for (const QString &directory : directories) {
        if (translator->load(locale, QStringLiteral("tcwidgets"), QStringLiteral("_"), directory)) {
            loaded = true;
            break;
        }
    }
    // Removing the old catalog tells the widgets as installing the new one does.
    if (QTranslator *old = installedTranslator()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installedTranslator() = translator;
    return true;
}

} // namespace

QStringList translationDirectories()
{
    QStringList directories;
    if (QCoreApplication::instance()) {
        directories << QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                       + QLatin1String(TC_TRANSLATIONS_RELATIVE_DIR));
    }
    directories << QStringLiteral(TC_TRANSLATIONS_INSTALL_DIR) << TCQtCompat::qtTranslationsPath();
    directories.removeDuplicates();
    return directories;
}

bool installTranslations(const QLocale &locale)
{
    return installFrom(locale, translationDirectories());
}

bool installTranslations(const QLocale &locale, const QString &directory)
{
    return installFrom(locale, QStringList(directory));
}

} // namespace TC
