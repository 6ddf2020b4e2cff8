// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_DEMOTRANSLATIONS_H
#define TCDEMO_DEMOTRANSLATIONS_H

#include <QtCore/QList>
#include <QtCore/QLocale>

/**
 * The demo's language: the module's catalog (TC::installTranslations) and the
 * demo's own (tcdemo_<language>.qm beside the module's in the build tree).
 */
namespace DemoTranslations {

/** Installs both catalogs for @p locale; a locale without them gives the Chinese texts. Whether one was found. */
bool install(const QLocale &locale);

/** The languages the demo offers, the source language (Simplified Chinese) first. */
QList<QLocale> offered();

/**
 * Which of offered() serves @p locale: the same language and country, else
 * the same language and script (en_GB: English; zh_SG: Simplified Chinese),
 * else the source language (0). QLocale's == does not do: the system's
 * locale never equals a locale made from its language and country.
 */
int offeredIndex(const QLocale &locale);

} // namespace DemoTranslations

#endif // TCDEMO_DEMOTRANSLATIONS_H
