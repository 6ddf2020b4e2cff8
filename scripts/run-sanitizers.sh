#!/usr/bin/env bash
# Builds the host layer, the widget library, the tests and the benchmarks with
# AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer comes with
# AddressSanitizer) in a build directory of its own and runs the whole test
# suite headless. Any sanitizer report fails the run.
# Usage: scripts/run-sanitizers.sh [build-dir]   (default: build-asan)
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

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTC_SANITIZE=ON -DTC_WERROR=ON
cmake --build "$build" -j "$jobs"
(cd "$build" && ctest --output-on-failure -j "$jobs")
