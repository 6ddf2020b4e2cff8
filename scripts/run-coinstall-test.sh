#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Installs a Qt 5 build and a Qt 6 build of TCWidgets into one prefix, checks
# that neither overwrote a file of the other, and builds and runs the host of
# tests/consumer against each package (CMake and pkg-config) from that prefix.
# Usage: scripts/run-coinstall-test.sh <qt5-build-dir> <qt6-build-dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 <qt5-build-dir> <qt6-build-dir>" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tcwidgets-coinstall.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

manifests=()
for build in "$@"; do
    cmake --install "$build" --prefix "$prefix" > "$work/install.log"
    [ -s "$build/install_manifest.txt" ] || fail "no install manifest in $build"
    manifests+=("$build/install_manifest.txt")
done
shared=$(LC_ALL=C comm -12 <(LC_ALL=C sort "${manifests[0]}") <(LC_ALL=C sort "${manifests[1]}"))
[ -z "$shared" ] || fail "both builds install: $shared"

for build in "$@"; do
    echo "== consumer of $(basename "$build")"
    TC_CONSUMER_PREFIX="$prefix" bash "$root/scripts/run-consumer-test.sh" "$build"
done
echo "OK: the Qt 5 and Qt 6 packages install side by side and a host builds against each"
