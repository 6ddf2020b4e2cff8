#!/usr/bin/env bash
# Log-log plot of tcbench's times against the instrument count, for the
# module, QTreeWidget and the floor (and the module before the linear check
# operations, given a second CSV), one panel per operation.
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
# "size value" lines of one operation and subject; the CSV's lines are
# size,"operation",subject,value and operations may hold commas.
series() {
    awk -v op="$2" -v s="$3" 'BEGIN { FS = "\"" }
        $2 == op { split($3, rest, ","); if (rest[2] == s) { sub(/,$/, "", $1); print $1, rest[3] } }' "$1" | sort -n
}
for i in "${!operations[@]}"; do
    op=${operations[$i]}
    for subject in module QTreeWidget floor; do
        series "$csv" "$op" "$subject" >"$data/$i-$subject"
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
    echo "set multiplot layout 2,3 title 'Time against instrument count (log-log, medians)'"
    echo "set logscale xy; set grid; set key top left; set xlabel 'instruments'; set ylabel 'ms'"
    echo "set xrange [1500:260000]"
    for i in "${!operations[@]}"; do
        echo "set title \"${operations[$i]}\""
        plot="plot '$data/$i-module' with linespoints lw 2 title 'module'"
        plot+=", '$data/$i-QTreeWidget' with linespoints title 'QTreeWidget'"
        plot+=", '$data/$i-floor' with linespoints title 'floor'"
        if [ -s "$data/$i-before" ]; then
            plot+=", '$data/$i-before' with linespoints dt 2 title 'module before'"
        fi
        echo "$plot"
    done
    echo "unset multiplot"
} | gnuplot
echo "wrote $png"
