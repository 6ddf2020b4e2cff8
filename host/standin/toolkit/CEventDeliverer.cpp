// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CEventDeliverer.h"

#include <QtWidgets/QWidget>

// Passes an event from a widget up through its parents until a handler returns true, going no
// further than the window that holds the source.
CEventDeliverer::~CEventDeliverer() = default;

bool CEventDeliverer::handleEvent(int, int, int, QString, void *)
{
    return false;
}

bool CEventDeliverer::deliver(QWidget *source, int type, int id, int param, const QString &text, void *data)
{
    // A source that is itself a window has no ancestor within that window, so its event goes
    // unhandled.
    if (!source || source->isWindow())
        return false;
    for (QWidget *w = source->parentWidget(); w; w = w->parentWidget()) {
        if (auto *deliverer = dynamic_cast<CEventDeliverer *>(w)) {
            if (deliverer->handleEvent(type, id, param, text, data))
                return true;
        }
        // Events stay inside the window that raised them.
        if (w->isWindow())
            break;
    }
    return false;
}
