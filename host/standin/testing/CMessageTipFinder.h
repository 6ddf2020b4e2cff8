// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CMESSAGETIPFINDER_H
#define CMESSAGETIPFINDER_H

#include "tchost_global.h"

class CMessageTip;

/**
 * @brief Finds the toolkit's tip window, for hosts and tests that want to see
 * what the user is being told.
 */
class TCHOST_EXPORT CMessageTipFinder
{
public:
    CMessageTipFinder() = delete;

    /**
     * The tip window that CMessageTip::showTip() uses now, or null when no tip
     * exists yet (or the window that owned it is gone). Its text() is the
     * message last shown and isVisible() tells whether it is still up. Its
     * object name is "message_tip".
     */
    static CMessageTip *tipWindow();
};

#endif // CMESSAGETIPFINDER_H
