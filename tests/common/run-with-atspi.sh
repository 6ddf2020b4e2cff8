#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Runs a command as a screen reader meets the application: on a virtual X
# display, with a private session D-Bus and the desktop's accessibility bus
# (AT-SPI) running, and Qt's AT-SPI bridge switched on as a screen reader
# switches it on. Exit 77 (skipped) where Xvfb, D-Bus or AT-SPI is missing.
# Usage: run-with-atspi.sh <command> [arguments...]
set -euo pipefail

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    if [ -x "$candidate" ]; then
        launcher=$candidate
        break
    fi
done
for tool in xvfb-run dbus-run-session dbus-send; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped (scripts/setup-deps.sh tests installs it)"
        exit 77
    fi
done
if [ -z "$launcher" ]; then
    echo "at-spi2-core (at-spi-bus-launcher) is not installed: skipped (scripts/setup-deps.sh tests installs it)"
    exit 77
fi

if [ "${TC_ATSPI_INSIDE:-}" != 1 ]; then
    # A bare virtual display has no GL: do not let the xcb plugin reach for it.
    export QT_XCB_GL_INTEGRATION=none
    # libxkbcommon-x11 hands strndup() a bounded buffer without a terminating
    # NUL, which is correct but trips AddressSanitizer's strict string checks.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
    export TC_ATSPI_INSIDE=1
    # dbus-run-session warns that it may not raise its file limit; that is harmless.
    # -noreset: the bus launcher announces the accessibility bus on the root
    # window, and a server that resets when its last client leaves would
    # drop it; Qt 5's bridge registers the application only where it finds it.
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" bash "$0" "$@" \
        2> >(grep -v 'Failed to set fd limit' >&2)
fi

# Inside the session: the accessibility bus first, then the command.
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
        break
    fi
    sleep 0.05
done

export QT_QPA_PLATFORM=xcb
# Qt's bridge is on when a screen reader has said so on the bus; this says so.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Tests that read events fail, rather than skip, when the bridge stays off.
export TC_EXPECT_ACCESSIBILITY=1
"$@"
