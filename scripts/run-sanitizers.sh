#!/usr/bin/env bash
# Builds the host layer, the widget library, the tests and the benchmarks with
# AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer comes with
# AddressSanitizer) in a build directory of its own and runs the whole test
# suite headless. Any sanitizer report fails the run.
# Usage: scripts/run-sanitizers.sh [build-dir]   (default: build-asan)
#
# To see that a leak of ours is still caught despite the suppressions, put
# "new QObject;" into any test function: the run must fail with a leak report
# naming that line.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-asan}
jobs=${JOBS:-$(nproc)}

bash scripts/setup-deps.sh

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTC_SANITIZE=ON -DTC_WERROR=ON
cmake --build "$build" -j "$jobs"

# halt_on_error with -fno-sanitize-recover: the first report ends the test
# with a failure. Leaks that belong to Qt's offscreen plugin are suppressed by
# tests/sanitizers/lsan.supp (third-party frames only).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
