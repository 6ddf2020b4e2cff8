// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "LanguageChangeWatcher.h"

#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <utility>

namespace TC {

namespace {
// The name last given by setDefaultAccessibleName(), kept on the widget.
constexpr char kDefaultNameProperty[] = "_tc_default_accessible_name";
} // namespace

LanguageChangeWatcher::LanguageChangeWatcher(QWidget *widget, std::function<void()> retranslate)
    : QObject(widget)
    , m_retranslate(std::move(retranslate))
{
    widget->installEventFilter(this);
}

bool LanguageChangeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::LanguageChange)
        m_retranslate();
    // The base filter returns false, so the widget still handles the event itself after the
    // callback has run.
    return QObject::eventFilter(watched, event);
}

} // namespace TC

namespace TC {

void setDefaultAccessibleName(QWidget *widget, const QString &name)
{
    const QString current = widget->accessibleName();
    // Replaces only an empty name or the one stored by the last call: if that stored "List" and
    // the host then set "Funds", "Funds" stays.
    if (!current.isEmpty() && current != widget->property(kDefaultNameProperty).toString())
        return;
    // Without this record the next call would take the default for a host's name and keep it in
    // the old language.
    widget->setProperty(kDefaultNameProperty, name);
    widget->setAccessibleName(name);
}

} // namespace TC
