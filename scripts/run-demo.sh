#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Builds and runs the demo host. With a display it opens the window; without
# one it renders screenshots headless and prints where they are.
# Usage: scripts/run-demo.sh [demo options...]
# With TC_QT_MAJOR=6 it builds against Qt 6 (the qt6 presets of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

bash scripts/setup-deps.sh demo
source scripts/quiet-qt.sh
root=$(pwd)
source scripts/presets.sh
tc_configure default "$build"
cmake --build "$build" -j "$(nproc)" --target tcdemo

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
    exec "$build/bin/tcdemo" "$@"
fi
shots="$build/screenshots"
QT_QPA_PLATFORM=offscreen "$build/bin/tcdemo" --screenshot "$shots" "$@"
echo "No display: screenshots are in $(cd "$shots" && pwd)"
