#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Builds tcbench (RelWithDebInfo: -O2) and runs it pinned to the CPUs in
# BENCH_CPUS (default: 2), printing the tables of docs/benchmarks.md and
# writing the results as CSV next to the build. Arguments after the build
# directory go to tcbench (--sizes, --repeat, --subjects, --rows).
# Usage: scripts/run-bench.sh [build-dir] [tcbench options...]
# With TC_QT_MAJOR=6 it builds against Qt 6 (the qt6 presets of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true
cpus=${BENCH_CPUS:-2}

bash scripts/setup-deps.sh bench
source scripts/quiet-qt.sh
root=$(pwd)
source scripts/presets.sh
tc_configure bench "$build" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target tcbench

echo "# $(lscpu | sed -n 's/^Model name: *//p'), pinned to CPU $cpus; Qt $(sed -n 's/^TC_QT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")"
QT_QPA_PLATFORM=offscreen taskset -c "$cpus" "$build/bin/tcbench" --csv "$build/bench.csv" "$@"
echo "CSV: $build/bench.csv"
