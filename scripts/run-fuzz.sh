#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz, clang++ with AddressSanitizer and
# UndefinedBehaviorSanitizer) in a build directory of their own and runs each
# for a bounded time from its committed seed corpus. A crash, a sanitizer
# report, a broken check, a leak, a timeout or running out of memory fails the
# run; the input that did it is left in <build-dir>/artifacts/.
# Usage: scripts/run-fuzz.sh [seconds-per-target] [build-dir]   (default: 60 build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
build=${2:-build-fuzz}
jobs=${JOBS:-$(nproc)}
targets=(fuzz_ini_reader fuzz_formula_name)

bash scripts/setup-deps.sh

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTC_FUZZ=ON -DTC_WERROR=ON -DTC_BUILD_TESTS=OFF -DTC_BUILD_DEMO=OFF -DTC_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
    # New inputs go to a scratch corpus, so the committed seeds stay as they are.
    work="$build/corpus/$target"
    mkdir -p "$work"
    dict=()
    if [ -f "tests/fuzz/$target.dict" ]; then
        dict=("-dict=tests/fuzz/$target.dict")
    fi
    echo "== $target: ${seconds} s"
    "$build/bin/$target" "$work" "tests/fuzz/corpus/$target" "${dict[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
        -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1
done
