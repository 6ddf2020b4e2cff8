#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Builds host/contract as a project of its own from a copy of that folder
# alone, with the build directory's compiler and Qt: the contract configures,
# and each of its headers compiles, without anything of host/standin/ (or of
# the rest of the repository) being there.
# Usage: check-contract-alone.sh <build-dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
cache="$build/CMakeCache.txt"

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$cache" | head -n 1
}
qt="Qt$(cache_value TC_QT_MAJOR)"
qt_dir=$(cache_value "${qt}_DIR")

work=$(mktemp -d "${TMPDIR:-/tmp}/tchost-contract.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -R "$root/host/contract" "$work/contract"

cmake -S "$work/contract" -B "$work/build" \
    -DCMAKE_CXX_COMPILER="$(cache_value CMAKE_CXX_COMPILER)" \
    -DTC_QT="$qt" ${qt_dir:+-D${qt}_DIR="$qt_dir"} > "$work/configure.log" \
    || { cat "$work/configure.log" >&2; echo "FAIL: host/contract does not configure on its own" >&2; exit 1; }
cmake --build "$work/build" -j 4 > "$work/build.log" 2>&1 \
    || { cat "$work/build.log" >&2; echo "FAIL: a header of host/contract does not compile on its own" >&2; exit 1; }
count=$(find "$work/build" -name '*.cpp.o' | wc -l)
[ "$count" -gt 0 ] || { echo "FAIL: no header of host/contract was compiled" >&2; exit 1; }
echo "OK: host/contract configures alone and its $count headers compile alone"
