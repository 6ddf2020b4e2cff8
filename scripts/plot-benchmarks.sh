#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Log-log plot of tcbench's call times against the instrument count, for the
# module, the batched floor (the reference), the plain floor and QTreeWidget
# (and the module of another run, given a second CSV), one panel per operation.
# Usage: scripts/plot-benchmarks.sh <bench.csv> [before.csv] [out.png]
set -euo pipefail
bash "$(dirname "$0")/setup-deps.sh" plot
csv=$1
before=${2:-}
png=${3:-docs/benchmarks.png}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

operations=("build" "checkAll" "checkAll, HK expanded" "click HK's check box, expanded"
            "checkedAll on a category of N/40" "setItemChecked, 10000 keys")
subjects=("module" "batched floor" "floor" "QTreeWidget")
# "size value" lines of one operation and subject; the CSV's lines are
# size,"operation",subject,call,events and operations may hold commas.
series() {
    awk -v op="$2" -v s="$3" 'BEGIN { FS = "\"" }
        $2 == op { split($3, rest, ","); if (rest[2] == s) { sub(/,$/, "", $1); print $1, rest[3] } }' "$1" | sort -n
}
for i in "${!operations[@]}"; do
    op=${operations[$i]}
    for j in "${!subjects[@]}"; do
        series "$csv" "$op" "${subjects[$j]}" >"$data/$i-$j"
    done
    if [ -n "$before" ]; then
        series "$before" "$op" module >"$data/$i-before"
    else
        : >"$data/$i-before"
    fi
done

{
    echo "set terminal pngcairo size 1500,950 font 'Sans,10'"
    echo "set output '$png'"
    echo "set multiplot layout 2,3 title 'Call time against instrument count (log-log, medians; every view with uniform row heights)'"
    echo "set logscale xy; set grid; set key top left; set xlabel 'instruments'; set ylabel 'ms'"
    echo "set xrange [1500:260000]"
    for i in "${!operations[@]}"; do
        echo "set title \"${operations[$i]}\""
        plot="plot '$data/$i-0' with linespoints lw 2 title 'module'"
        plot+=", '$data/$i-1' with linespoints lw 2 title 'batched floor'"
        plot+=", '$data/$i-2' with linespoints title 'floor'"
        plot+=", '$data/$i-3' with linespoints title 'QTreeWidget'"
        if [ -s "$data/$i-before" ]; then
            plot+=", '$data/$i-before' with linespoints dt 2 title 'module, other run'"
        fi
        echo "$plot"
    done
    echo "unset multiplot"
} | gnuplot
echo "wrote $png"
