// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CMessageTipFinder.h"

#include "CMessageTip.h"

#include <QtWidgets/QApplication>

CMessageTip *CMessageTipFinder::tipWindow()
{
    // There is one tip at a time, a window of its own (Qt::ToolTip) that dies
    // with the window it belongs to.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *tip = qobject_cast<CMessageTip *>(window))
            return tip;
    }
    return nullptr;
}
