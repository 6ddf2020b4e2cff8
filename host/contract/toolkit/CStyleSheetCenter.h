// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CSTYLESHEETCENTER_H
#define CSTYLESHEETCENTER_H

#include "SS_ControlType.h"
#include "tchost_global.h"

#include <QtCore/QString>

/**
 * @brief Style sheets of the toolkit's controls in the current theme.
 */
class TCHOST_EXPORT CStyleSheetCenter
{
public:
    /**
     * The style sheet for @p type in the theme that CUiResource holds now.
     * @p context is reserved for per-widget variants and may be null. An
     * unknown type gives an empty string.
     */
    static QString getStyle(const SS_ControlType &type, void *context);
};

#endif // CSTYLESHEETCENTER_H
