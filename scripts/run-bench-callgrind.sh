#!/usr/bin/env bash
# Counts the instructions of the benchmark rows with callgrind instead of
# timing them: one run of each row per contender, at one size, printed as a
# table of instruction counts and ratios. Noise-free, so it suits comparing
# two versions of the module on a busy machine.
#
# Usage: scripts/run-bench-callgrind.sh [size] [rows] [build-dir]
#   size   instruments (default 20000)
#   rows   comma-separated substrings of the row names (default: the main rows)
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-20000}
rows=${2:-build,reload,checkAll,click,toggle,checkedAll,setItemChecked}
build=${3:-build-bench}

bash scripts/setup-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTC_BUILD_TESTS=OFF -DTC_BUILD_DEMO=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target tcbench > /dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$out/cg.%p" "$build/bin/tcbench" --callgrind --sizes "$size" --rows "$rows" \
    > "$out/log" 2>&1 || { cat "$out/log"; exit 1; }

# Each dump is labelled "<size>/<contender>/<row>"; its totals line is the count.
python3 - "$out" <<'PY'
import glob, re, sys, collections
counts = collections.OrderedDict()
for path in sorted(glob.glob(sys.argv[1] + "/cg.*.*"), key=lambda p: int(p.rsplit(".", 1)[1])):
    label = total = None
    for line in open(path, encoding="utf-8", errors="replace"):
        m = re.match(r"desc: Trigger: Client Request: (.*)", line)
        if m:
            label = m.group(1).strip()
        if line.startswith("totals:"):
            total = int(line.split()[1])
    if label and total is not None:
        size, contender, row = label.split("/", 2)
        counts.setdefault((size, row), {})[contender] = total
print("| size | operation | module | QTreeWidget | floor | module / QTreeWidget | module / floor |")
print("|---:|---|---:|---:|---:|---:|---:|")
for (size, row), c in counts.items():
    m, t, f = (c.get(k) for k in ("module", "QTreeWidget", "floor"))
    fmt = lambda v: (f"{v/1e6:.2f} M" if v >= 1e6 else f"{v/1e3:.1f} k") if v else "-"
    ratio = lambda a, b: f"{a/b:.2f}×" if a and b else "-"
    print(f"| {size} | {row} | {fmt(m)} | {fmt(t)} | {fmt(f)} | {ratio(m, t)} | {ratio(m, f)} |")
PY
