// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_RETRANSLATEDTEXTS_H
#define TCDEMO_RETRANSLATEDTEXTS_H

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtWidgets/QWidget>

#include <functional>
#include <utility>
#include <vector>

/**
 * The texts a widget shows, in the language of the catalog installed now:
 * each setter given to add() runs at once and again whenever the widget is
 * told of a new language (QEvent::LanguageChange), so that a widget writes
 * each text once. A child of the widget, goes with it.
 */
class RetranslatedTexts : public QObject
{
public:
    explicit RetranslatedTexts(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

    /** Runs @p set now and after every change of language. */
    void add(std::function<void()> set)
    {
        set();
        m_setters.push_back(std::move(set));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::LanguageChange) {
            for (const auto &set : m_setters)
                set();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<std::function<void()>> m_setters;
};

#endif // TCDEMO_RETRANSLATEDTEXTS_H
