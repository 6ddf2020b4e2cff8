// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CEVENTWIDGETT_H
#define CEVENTWIDGETT_H

#include "CEventDeliverer.h"

#include <utility>

/**
 * @brief A Qt widget class @c T that also receives toolkit events.
 *
 * Every toolkit widget is built on this template: CBaseWidget on QWidget,
 * CStandScrollBar on QScrollBar, CLineEdit on QLineEdit, the buttons on
 * QPushButton and the dialogs on QDialog. raiseEvent() sends an event from the
 * widget to its enclosing deliverers.
 */
template<typename T> class CEventWidgetT : public T, public CEventDeliverer
{
public:
    template<typename... Args>
    explicit CEventWidgetT(Args &&...args)
        : T(std::forward<Args>(args)...)
    {}

    /** Raises an event from this widget; see CEventDeliverer::deliver(). */
    bool raiseEvent(int type, int id, int param = 0, const QString &text = QString(), void *data = nullptr)
    {
        return CEventDeliverer::deliver(this, type, id, param, text, data);
    }
};

#endif // CEVENTWIDGETT_H
