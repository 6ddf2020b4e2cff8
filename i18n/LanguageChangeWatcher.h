// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_LANGUAGECHANGEWATCHER_H
#define TC_LANGUAGECHANGEWATCHER_H

#include <QtCore/QObject>

#include <functional>

class QString;
class QWidget;

namespace TC {

/**
 * Calls a function each time @p widget's language changes (QEvent::LanguageChange,
 * sent when a translator is installed or removed), so that a widget sets its
 * texts anew without overriding changeEvent(): the exported classes keep
 * their virtual functions as they are. A child of the widget, goes with it.
 */
class LanguageChangeWatcher : public QObject
{
public:
    LanguageChangeWatcher(QWidget *widget, std::function<void()> retranslate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_retranslate;
};

/**
 * Gives @p widget the accessible name @p name, unless someone else (the host)
 * gave it another one since the last call: a name the host chose survives a
 * change of language.
 */
void setDefaultAccessibleName(QWidget *widget, const QString &name);

} // namespace TC

#endif // TC_LANGUAGECHANGEWATCHER_H
