#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Builds the host layer, the widget library, the tests and the benchmarks with
# AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer comes with
# AddressSanitizer) in a build directory of its own and runs the whole test
# suite headless. Any sanitizer report fails the run.
# Usage: scripts/run-sanitizers.sh [build-dir]   (default: build-asan)
# With TC_QT_MAJOR=6 it builds against Qt 6 (the qt6 presets of CMakePresets.json).
#
# The sanitizer options and the leak suppressions (tests/lsan.supp) are part
# of the tests' environment in a TC_SANITIZE build (tests/CMakeLists.txt), so
# ctest run by hand in that build directory behaves the same.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-asan}
jobs=${JOBS:-$(nproc)}

bash scripts/setup-deps.sh ci

source scripts/presets.sh
tc_configure asan "$build"
cmake --build "$build" -j "$jobs"
(cd "$build" && ctest --output-on-failure -j "$jobs")
