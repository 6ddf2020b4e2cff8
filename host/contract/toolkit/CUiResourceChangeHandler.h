// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CUIRESOURCECHANGEHANDLER_H
#define CUIRESOURCECHANGEHANDLER_H

#include "tchost_global.h"

/**
 * @brief Told when the host changes the fixed font, the theme or the scale.
 *
 * Every live handler registers itself with CUiResource on construction and is
 * called by CUiResource::setFixFont(), setTheme() and setScale(). Handlers
 * created or destroyed during a notification are handled safely.
 */
class TCHOST_EXPORT CUiResourceChangeHandler
{
public:
    CUiResourceChangeHandler();
    CUiResourceChangeHandler(const CUiResourceChangeHandler &);
    CUiResourceChangeHandler &operator=(const CUiResourceChangeHandler &);
    virtual ~CUiResourceChangeHandler();

    /** The host's fixed-pitch font changed. */
    virtual void setFixFont();
    /** The host switched theme: restyle. */
    virtual void themeChanged();
    /** The host changed the UI scale: sizes from CUiResource::getSize changed. */
    virtual void scaleChanged();
};

#endif // CUIRESOURCECHANGEHANDLER_H
