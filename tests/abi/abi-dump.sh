#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Writes the ABI of both libraries of a build, as abidw (abigail-tools) sees
# it from their debug information, into <out-dir>/tcwidgets.abi and
# <out-dir>/tchost.abi. The build is installed into a scratch prefix first, so
# that the ABI covers exactly the types of the installed headers
# (--headers-dir, --drop-private-types): what a host can use.
# Usage: abi-dump.sh <build-dir> <out-dir>
set -euo pipefail
build=$(cd "${1:?usage: $0 <build-dir> <out-dir>}" && pwd)
out=${2:?usage: $0 <build-dir> <out-dir>}
mkdir -p "$out"

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" | head -n 1
}
libdir=$(cache_value CMAKE_INSTALL_LIBDIR)
includedir=$(cache_value CMAKE_INSTALL_INCLUDEDIR)
major=$(cache_value TC_QT_MAJOR)
suffix=""
[ "$major" = 5 ] || suffix="-qt$major"

work=$(mktemp -d "${TMPDIR:-/tmp}/tcwidgets-abi.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"

for lib in tcwidgets tchost; do
    # Library names and paths are left out: the ABI is the same wherever the
    # build ran. The module's headers include the host layer's.
    abidw --no-corpus-path --no-comp-dir-path --drop-private-types \
        --headers-dir "$work/prefix/$includedir/tcwidgets$suffix" \
        --headers-dir "$work/prefix/$includedir/tchost$suffix" \
        --out-file "$out/$lib.abi" \
        "$work/prefix/$libdir/lib$lib$suffix.so.1"
done
