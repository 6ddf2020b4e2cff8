#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Builds the tree's differential fuzzer (tests/fuzz/fuzz_tree_differential.cpp,
# clang++ with AddressSanitizer and UndefinedBehaviorSanitizer) and runs it for
# a bounded time from its committed seed corpus. A difference from the
# reference model, a broken consistency rule, a model-tester failure, a crash
# or a sanitizer report fails the run; the input is left in
# <build-dir>/artifacts/ and can be replayed with
#   <build-dir>/bin/fuzz_tree_differential <build-dir>/artifacts/<file>
# Usage: scripts/run-fuzz-tree.sh [seconds] [build-dir]   (default: 60 build-fuzz)
# With TC_QT_MAJOR=6 it builds against Qt 6 (the qt6 presets of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
build=${2:-build-fuzz}
target=fuzz_tree_differential

source scripts/fuzz-common.sh
fuzz_build "$build" "$target"
# New inputs go to a scratch corpus, so the committed seeds stay as they are.
work="$build/corpus/$target"
mkdir -p "$work"
echo "== $target: ${seconds} s"
# Qt's font and style caches grow as new rows are laid out, so leaks are
# checked at exit rather than after every input (as for the dialog's target).
if "$build/bin/$target" "$work" "tests/fuzz/corpus/$target" -detect_leaks=0 \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=1024 \
    -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1; then
    echo "fuzz $target: passed"
else
    echo "fuzz $target: failed"
    exit 1
fi
