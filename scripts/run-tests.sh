#!/usr/bin/env bash
# Builds the libraries and the test suite and runs every test headless.
# With CI=true it then runs the reliability checks as well, each in a build
# directory of its own beside the first: the whole suite under the sanitizers
# (scripts/run-sanitizers.sh) and the bounded fuzz runs (scripts/run-fuzz.sh,
# FUZZ_SECONDS per target, default 60).
# Usage: scripts/run-tests.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
jobs=${JOBS:-$(nproc)}

bash scripts/setup-deps.sh

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTC_WERROR=ON
cmake --build "$build" -j "$jobs"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

if [ "${CI:-}" = true ]; then
    bash scripts/run-sanitizers.sh "$build-asan"
    bash scripts/run-fuzz.sh "${FUZZ_SECONDS:-60}" "$build-fuzz"
    # ---- Tree differential fuzzer (branch perf: tests/fuzz/fuzz_tree_differential.cpp,
    # ---- scripts/run-fuzz-tree.sh <seconds>). Runs once that branch is merged.
    if [ -f scripts/run-fuzz-tree.sh ]; then
        bash scripts/run-fuzz-tree.sh "${FUZZ_SECONDS:-60}" "$build-fuzz"
    else
        echo "run-tests.sh: scripts/run-fuzz-tree.sh is not in this tree yet; the tree's differential fuzzer did not run" >&2
    fi
fi
