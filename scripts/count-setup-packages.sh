#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# How many Debian packages, and how many MB, each purpose of setup-deps.sh
# installs on a machine that has only the packages of a given list (for
# example a fresh Debian 12 image's), asked of apt-get without installing
# anything: the list's packages stand for dpkg's status, taken from this
# machine's (which must have them all installed). Needs apt-get update first.
# Usage: scripts/count-setup-packages.sh <fresh-packages.txt> [purpose...]
#   the list: one package a line, or lines "apt<TAB>name<TAB>version"
set -euo pipefail
cd "$(dirname "$0")/.."
list=${1:?usage: $0 <fresh-packages.txt> [purpose...]}
shift
if [ $# -eq 0 ]; then
    set -- demo tests ci bench plot
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -F'\t' '/^#/ { next } NF == 1 { print $1; next } $1 == "apt" { n = $2; sub(/:.*/, "", n); print n }' "$list" |
    sort -u >"$work/fresh"
# dpkg's status with the stanzas of those packages only.
awk -v keep="$work/fresh" 'BEGIN { while ((getline n < keep) > 0) want[n] = 1; RS = ""; ORS = "\n\n" }
    { split($0, lines, "\n"); name = lines[1]; sub(/^Package: /, "", name); if (name in want) print }' \
    /var/lib/dpkg/status >"$work/status"

declare -A commands=([demo]="scripts/run-demo.sh" [tests]="scripts/run-tests.sh" [ci]=".ci/run"
    [bench]="scripts/run-bench.sh, run-bench-callgrind.sh" [plot]="scripts/plot-benchmarks.sh"
    [docs]="scripts/build-docs.sh" [debs]="scripts/build-debs.sh")
echo "| command | purpose | packages | download (MB) | installed (MB) |"
echo "|---|---|---:|---:|---:|"
for purpose in "$@"; do
    mapfile -t packages < <(bash scripts/setup-deps.sh --list "$purpose")
    apt-get -s -o Dir::State::status="$work/status" install --no-install-recommends "${packages[@]}" 2>/dev/null |
        sed -n 's/^Inst \([^ ]*\) .*/\1/p' >"$work/new"
    count=$(wc -l <"$work/new")
    sizes=$(xargs -r apt-cache show --no-all-versions <"$work/new" 2>/dev/null |
        awk '/^Size:/ { d += $2 } /^Installed-Size:/ { i += $2 } END { printf "%.0f %.0f", d / 1e6, i / 1024 }')
    read -r download installed <<<"${sizes:-0 0}"
    echo "| ${commands[$purpose]:-} | $purpose | $count | $download | $installed |"
done
