#!/usr/bin/env bash
# Builds the tree's differential fuzz target with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs it for a bounded
# time, starting from the committed seed corpus.
#
# Usage: scripts/run-fuzz-tree.sh <seconds> [build-dir]
# Exits non-zero if the widget ever differs from the rules or a sanitizer
# reports; the input that did it is left in <build-dir>/fuzz-artifacts/ and
# can be replayed with: <build-dir>/bin/fuzz_tree_differential <file>
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:?usage: scripts/run-fuzz-tree.sh <seconds> [build-dir]}
build=${2:-build-fuzz}

bash scripts/setup-deps.sh
CXX=clang++ CC=clang cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTC_FUZZ=ON \
    -DTC_BUILD_DEMO=OFF -DTC_BUILD_BENCH=OFF > "$build.configure.log" 2>&1 \
    || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j "$(nproc)" --target fuzz_tree_differential

# New inputs go to a working corpus in the build directory; the committed
# seeds are only read.
corpus="$build/fuzz-corpus/tree_differential"
artifacts="$build/fuzz-artifacts/"
mkdir -p "$corpus" "$artifacts"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/fuzz/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# -detect_leaks=0 skips libFuzzer's leak check after each input: Qt's caches
# grow lazily, which made it scan the heap after nearly every input (6
# inputs a second instead of 100). LeakSanitizer still checks at exit, where a
# leak of the widget's would show (tests/fuzz/lsan.supp lists what Qt keeps).
"$build/bin/fuzz_tree_differential" -max_total_time="$seconds" -timeout=20 -max_len=1024 -detect_leaks=0 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$corpus" "$root/tests/fuzz/corpus/tree_differential"
