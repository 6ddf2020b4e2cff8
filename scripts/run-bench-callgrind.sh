#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Instruction counts (valgrind's callgrind) of every tcbench row, per subject,
# at two sizes, and their growth: a row whose count grows more than 11 times
# from a size to ten times that size is marked (linear work grows 10 times;
# times can grow more from the memory hierarchy alone, counts cannot).
# Each row's call and the event loop after it ("(events)") are counted apart.
# Usage: scripts/run-bench-callgrind.sh [build-dir] [sizes] [subjects] [rows, separated by ";"]
#   defaults: build-bench  20000,200000  "module,batched floor"  every row
# With TC_QT_MAJOR=6 it builds against Qt 6 (the qt6 presets of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
sizes=${2:-20000,200000}
subjects=${3:-module,batched floor}
rows=${4:-}

bash scripts/setup-deps.sh bench
source scripts/quiet-qt.sh
root=$(pwd)
source scripts/presets.sh
tc_configure bench "$build" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target tcbench >&2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# QT_HASH_SEED=0: Qt's hash tables are laid out the same in every run, so the counts repeat.
QT_HASH_SEED=0 QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$out/callgrind.out.%p" \
    "$build/bin/tcbench" --sizes "$sizes" --repeat 1 --subjects "$subjects" --rows "$rows" 2>"$out/valgrind.log" ||
    { tail -n 20 "$out/valgrind.log" >&2; exit 1; }

# Each dump is named by the client request "subject|row|size".
for f in "$out"/callgrind.out.*.*; do
    label=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f" | head -1)
    total=$(sed -n 's/^totals: //p' "$f" | head -1)
    echo "$label|$total"
done >"$out/counts"
small=${sizes%%,*}
large=${sizes##*,}
echo "| operation | subject | instructions at $small | at $large | growth |"
echo "|---|---|---:|---:|---:|"
awk -F'|' -v small="$small" -v large="$large" '
    { key = $2 "|" $1; if ($3 == small) a[key] = $4; if ($3 == large) b[key] = $4; seen[key] = 1 }
    END {
        for (key in seen) {
            split(key, k, "|")
            growth = (key in a) && a[key] > 0 && (key in b) ? b[key] / a[key] : -1
            mark = growth > 11 ? " **over 11x**" : ""
            printf "| %s | %s | %s | %s | %s%s |\n", k[1], k[2], (key in a) ? a[key] : "-", (key in b) ? b[key] : "-",
                growth < 0 ? "-" : sprintf("%.1fx", growth), mark
        }
    }' "$out/counts" | sort -t'|' -k2,2 -k3,3
