#!/usr/bin/env bash
# Builds and runs the demo host. With a display it opens the window; without
# one it renders screenshots headless and prints where they are.
# Usage: scripts/run-demo.sh [demo options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

bash scripts/setup-deps.sh demo
source scripts/quiet-qt.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target tcdemo

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
    exec "$build/bin/tcdemo" "$@"
fi
shots="$build/screenshots"
QT_QPA_PLATFORM=offscreen "$build/bin/tcdemo" --screenshot "$shots" "$@"
echo "No display: screenshots are in $(cd "$shots" && pwd)"
