// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef IHELPWIDGET_H
#define IHELPWIDGET_H

#include "tchost_global.h"

#include <QtCore/QString>

/**
 * @brief A widget that carries a short help text for the host to show (as a
 * tool tip, in a status bar or in the terminal's help panel).
 */
class TCHOST_EXPORT IHelpWidget
{
public:
    virtual ~IHelpWidget();

    /** The help text; empty when the widget has none. */
    virtual QString helpText() const = 0;
    /** Replaces the help text. */
    virtual void setHelpText(const QString &text) = 0;
};

#endif // IHELPWIDGET_H
