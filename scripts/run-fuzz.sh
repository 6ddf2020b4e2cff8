#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (tests/fuzz, clang++ with AddressSanitizer and
# UndefinedBehaviorSanitizer) in a build directory of their own and runs each
# for a bounded time from its committed seed corpus. A crash, a sanitizer
# report, a broken check, a leak, a timeout or running out of memory fails the
# run; the input that did it is left in <build-dir>/artifacts/. Each target's
# run ends with a line "fuzz <target>: passed" or "fuzz <target>: failed".
# Usage: scripts/run-fuzz.sh [seconds-per-target] [build-dir]   (default: 60 build-fuzz)
# With TC_QT_MAJOR=6 it builds against Qt 6 (the qt6 presets of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
build=${2:-build-fuzz}
targets=(fuzz_ini_reader fuzz_formula_name fuzz_data_loader)

source scripts/fuzz-common.sh
fuzz_build "$build" "${targets[@]}"
status=0
for target in "${targets[@]}"; do
    # New inputs go to a scratch corpus, so the committed seeds stay as they are.
    work="$build/corpus/$target"
    mkdir -p "$work"
    dict=()
    if [ -f "tests/fuzz/$target.dict" ]; then
        dict=("-dict=tests/fuzz/$target.dict")
    fi
    echo "== $target: ${seconds} s"
    # A failing target does not stop the others; each ends with its verdict line.
    if "$build/bin/$target" "$work" "tests/fuzz/corpus/$target" "${dict[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
        -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1; then
        echo "fuzz $target: passed"
    else
        echo "fuzz $target: failed"
        status=1
    fi
done
exit $status
