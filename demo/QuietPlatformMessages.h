// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_DEMO_QUIETPLATFORMMESSAGES_H
#define TC_DEMO_QUIETPLATFORMMESSAGES_H

/**
 * Keeps two kinds of Qt platform message out of the demo's output, passing
 * every other message on: the offscreen platform's "This plugin does not
 * support ..." (it cannot raise or resize windows, which headless runs never
 * need) and the note that XDG_RUNTIME_DIR is not set (Qt then uses a
 * directory of its own). Call before the QApplication is made.
 */
void installQuietPlatformMessages();

#endif // TC_DEMO_QUIETPLATFORMMESSAGES_H
