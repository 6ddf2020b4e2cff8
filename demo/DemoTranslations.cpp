// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "DemoTranslations.h"

#include <TCTranslations.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>

namespace DemoTranslations {

bool install(const QLocale &locale)
{
    // The application owns the translator, and the QPointer turns null if it deletes it.
    static QPointer<QTranslator> demoCatalog;
    const bool module = TC::installTranslations(locale);
    // The old catalog goes before the new one is looked for, so a locale without a catalog falls
    // back to the source texts and not to the previous language.
    if (demoCatalog) {
        QCoreApplication::removeTranslator(demoCatalog);
        delete demoCatalog;
    }
    auto *translator = new QTranslator(QCoreApplication::instance());
    // The module looks beside the executable first; the demo's catalogs are there too.
    if (!translator->load(locale, QStringLiteral("tcdemo"), QStringLiteral("_"),
                          TC::translationDirectories().value(0))) {
        delete translator;
        return module;
    }
    QCoreApplication::installTranslator(translator);
    demoCatalog = translator;
    return true;
}

QList<QLocale> offered()
{
    return {QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::English, QLocale::UnitedStates),
            QLocale(QLocale::Chinese, QLocale::Taiwan), QLocale(QLocale::Chinese, QLocale::HongKong)};
}

// An exact country match returns at once, while a script match is only remembered: zh_HK passes
// Taiwan at 2 and returns 3. Traditional Chinese for Macau has no exact match and gets 2, the
// first of its script. French matches nothing, and qMax() turns -1 into 0.
int offeredIndex(const QLocale &locale)
{
    const QList<QLocale> locales = offered();
    int sameScript = -1;
    for (int i = 0; i < locales.size(); ++i) {
        const QLocale &candidate = locales.at(i);
        if (candidate.language() != locale.language())
            continue;
        if (candidate.country() == locale.country())
            return i;
        if (sameScript < 0 && candidate.script() == locale.script())
            sameScript = i;
    }
    return qMax(0, sameScript);
}

} // namespace DemoTranslations
