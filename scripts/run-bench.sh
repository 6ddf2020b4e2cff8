#!/usr/bin/env bash
# Runs the tree benchmarks (module, QTreeWidget, bare QStandardItems at 2,000,
# 20,000 and 200,000 instruments) and writes the results into
# docs/benchmarks.md (between its results markers), the medians into
# docs/benchmarks-data.tsv and the log-log plot into docs/benchmarks.png.
#
# Usage: scripts/run-bench.sh [repeat] [build-dir]
#   repeat     runs per median (default 7)
# Takes about five minutes; run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
repeat=${1:-7}
build=${2:-build-bench}

bash scripts/setup-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTC_BUILD_TESTS=OFF -DTC_BUILD_DEMO=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target tcbench > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
QT_QPA_PLATFORM=offscreen "$build/bin/tcbench" --repeat "$repeat" --data docs/benchmarks-data.tsv \
    > "$work/report.md" 2> "$work/log" || { cat "$work/log" >&2; exit 1; }
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
gnuplot -e "data='docs/benchmarks-data.tsv'; out='docs/benchmarks.png'" scripts/benchmarks.gnuplot

{
    echo "Run of $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo '?'),"
    echo "\`scripts/run-bench.sh $repeat\` (medians of up to $repeat runs):"
    echo
    echo "- CPU: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) logical CPUs"
    echo "- memory: $(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo)"
    echo "- system: $(. /etc/os-release && echo "$PRETTY_NAME"), Linux $(uname -r)"
    echo "- Qt $(pkg-config --modversion Qt5Core), $(c++ --version | head -1), -O2 (RelWithDebInfo), QT_QPA_PLATFORM=offscreen"
    echo "- load average before and after: $load_before / $load_after"
    echo
    cat "$work/report.md"
} > "$work/results.md"

python3 - "$work/results.md" <<'PY'
import re, sys
doc = open("docs/benchmarks.md", encoding="utf-8").read()
results = open(sys.argv[1], encoding="utf-8").read()
new, n = re.subn(r"(<!-- results -->\n).*?(<!-- /results -->)", lambda m: m.group(1) + results + "\n" + m.group(2),
                 doc, flags=re.S)
if n != 1:
    sys.exit("docs/benchmarks.md has no results markers")
open("docs/benchmarks.md", "w", encoding="utf-8").write(new)
PY
echo "Wrote docs/benchmarks.md, docs/benchmarks-data.tsv and docs/benchmarks.png"
