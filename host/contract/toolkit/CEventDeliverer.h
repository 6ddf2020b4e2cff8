// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CEVENTDELIVERER_H
#define CEVENTDELIVERER_H

#include "tchost_global.h"

#include <QtCore/QString>

class QWidget;

/**
 * @brief Receiver of the toolkit's events.
 *
 * Toolkit widgets (buttons, line edits, ...) do not expect their owners to
 * connect signals: they raise a numbered event, which travels up the widget
 * hierarchy to the nearest enclosing widget that is a CEventDeliverer and
 * handles it. Containers that do not handle an event (a plain CBaseWidget
 * returns false) let it pass on to their own parents.
 */
class TCHOST_EXPORT CEventDeliverer
{
public:
    /** Event types raised by the toolkit's own widgets. */
    enum EEventType {
        eEventButtonClicked = 5, ///< a button was clicked; id is the button's id
        eEventTextChanged = 98 ///< a line edit's text changed; text is the new text
    };

    virtual ~CEventDeliverer();

    /**
     * Called for an event raised by a widget inside this one. Return true when
     * the event is handled; false lets it travel on to the next enclosing
     * deliverer. The default handles nothing.
     */
    virtual bool handleEvent(int type, int id, int param, QString text, void *data);

    /**
     * Raises an event from @p source: offers it to each enclosing deliverer,
     * innermost first, up to and including @p source's window, until one
     * handles it. Returns whether one did.
     */
    static bool deliver(QWidget *source, int type, int id, int param = 0, const QString &text = QString(),
                        void *data = nullptr);
};

#endif // CEVENTDELIVERER_H
