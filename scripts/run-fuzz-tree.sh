#!/usr/bin/env bash
# Builds the tree's differential fuzzer (tests/fuzz/fuzz_tree_differential.cpp,
# clang++ with AddressSanitizer and UndefinedBehaviorSanitizer) and runs it for
# a bounded time from its committed seed corpus. A difference from the
# reference model, a broken consistency rule, a model-tester failure, a crash
# or a sanitizer report fails the run; the input is left in
# <build-dir>/artifacts/ and can be replayed with
#   <build-dir>/bin/fuzz_tree_differential <build-dir>/artifacts/<file>
# Usage: scripts/run-fuzz-tree.sh [seconds] [build-dir]   (default: 60 build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
build=${2:-build-fuzz}
jobs=${JOBS:-$(nproc)}
target=fuzz_tree_differential

bash scripts/setup-deps.sh

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTC_FUZZ=ON -DTC_WERROR=ON -DTC_BUILD_TESTS=OFF -DTC_BUILD_DEMO=OFF -DTC_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs" --target "$target"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
mkdir -p "$build/artifacts"
# New inputs go to a scratch corpus, so the committed seeds stay as they are.
work="$build/corpus/$target"
mkdir -p "$work"
echo "== $target: ${seconds} s"
# Qt's font and style caches grow as new rows are laid out, so leaks are
# checked at exit rather than after every input (as for the dialog's target).
"$build/bin/$target" "$work" "tests/fuzz/corpus/$target" -detect_leaks=0 \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=1024 \
    -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1
