#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Records the ABI of both libraries, for Qt 5 and for Qt 6, as the baseline
# that CI compares every build with (tests/abi/check-abi.sh): run it once
# when a release fixes the ABI, commit tests/abi/baseline/, and never again
# within that major version.
# Usage: scripts/update-abi-baseline.sh [majors]   (default: "5 6")
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/presets.sh
jobs=${JOBS:-$(nproc)}

for major in ${1:-5 6}; do
    build="build-abi-qt$major"
    TC_QT_MAJOR=$major tc_configure ci "$build" -DTC_BUILD_TESTS=OFF -DTC_BUILD_DEMO=OFF -DTC_BUILD_BENCH=OFF >/dev/null
    cmake --build "$build" -j "$jobs" --target tcwidgets tchost
    bash tests/abi/abi-dump.sh "$build" "tests/abi/baseline/qt$major"
    echo "recorded tests/abi/baseline/qt$major/"
done
