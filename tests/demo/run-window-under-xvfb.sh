#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Opens the demo window on a virtual X display, lets it run, and checks that
# it closes cleanly on its own. Exit 77 (skipped) where xvfb-run is missing.
# Usage: run-window-under-xvfb.sh <tcdemo>
set -euo pipefail
demo=$1
if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is not installed: skipped"
    exit 77
fi

# The tests run with QT_QPA_PLATFORM=offscreen; this one wants the X server.
# A bare virtual display has no GL and no session bus: do not let the xcb
# plugin reach for them (Mesa and libdbus leave allocations behind that a
# sanitizer build would report as leaks of ours).
export QT_XCB_GL_INTEGRATION=none
export DBUS_SESSION_BUS_ADDRESS=disabled:
# libxkbcommon-x11 hands strndup() a bounded buffer without a terminating
# NUL, which is correct but trips AddressSanitizer's strict string checks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"

out=$(env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1600x1000x24" "$demo" --quit-after 1500 2>&1)
echo "$out"
grep -q "window closed after [0-9]* ms (platform xcb)" <<<"$out"
