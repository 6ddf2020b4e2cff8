#!/usr/bin/env bash
# Instruction counts (valgrind's callgrind) of tcbench's main rows, per
# subject, at one size (default 20000: the expanded QTreeWidget rows grow with
# the square of the size, which callgrind makes 50 times slower still).
# Usage: scripts/run-bench-callgrind.sh [build-dir] [size] [rows, separated by ";"]
# With TC_QT_MAJOR=6 it builds against Qt 6 (the qt6 presets of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
size=${2:-20000}
rows=${3:-"build;checkAll;unCheckAll;click HK's check box, expanded;toggle;checkedAll;setItemChecked, 10000"}

bash scripts/setup-deps.sh bench
root=$(pwd)
source scripts/presets.sh
tc_configure bench "$build" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target tcbench >&2

out=$(mktemp -d)
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$out/callgrind.out.%p" \
    "$build/bin/tcbench" --sizes "$size" --repeat 1 --rows "$rows" 2>"$out/valgrind.log"

# Each dump is named by the client request "subject|operation|size".
echo "| operation | subject | instructions |"
echo "|---|---|---:|"
for f in "$out"/callgrind.out.*.*; do
    label=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f" | head -1)
    total=$(sed -n 's/^totals: //p' "$f" | head -1)
    IFS='|' read -r subject operation _ <<<"$label"
    echo "| $operation | $subject | $total |"
done | sort -t'|' -k2,2 -k3,3
rm -rf "$out"
