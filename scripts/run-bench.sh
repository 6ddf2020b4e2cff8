#!/usr/bin/env bash
# Builds tcbench (RelWithDebInfo: -O2) and runs it pinned to the CPUs in
# BENCH_CPUS (default: 2), printing the tables of docs/benchmarks.md and
# writing the results as CSV next to the build. Arguments after the build
# directory go to tcbench (--sizes, --repeat, --subjects, --rows).
# Usage: scripts/run-bench.sh [build-dir] [tcbench options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true
cpus=${BENCH_CPUS:-2}

bash scripts/setup-deps.sh bench
source scripts/quiet-qt.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTC_BUILD_TESTS=OFF -DTC_BUILD_DEMO=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target tcbench

echo "# $(lscpu | sed -n 's/^Model name: *//p'), pinned to CPU $cpus; Qt $(pkg-config --modversion Qt5Core)"
QT_QPA_PLATFORM=offscreen taskset -c "$cpus" "$build/bin/tcbench" --csv "$build/bench.csv" "$@"
echo "CSV: $build/bench.csv"
