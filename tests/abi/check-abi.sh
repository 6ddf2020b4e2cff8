#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Compares the ABI of both libraries of a build with the recorded 1.0 ABI
# (tests/abi/baseline/qt<major>/, written by scripts/update-abi-baseline.sh).
# Every 1.x keeps that ABI: a removed or changed exported function or
# variable, a changed signature, a changed class layout or vtable fails;
# added functions and variables are fine. Changes inside Qt's and the
# standard library's own types (their inline templates) are not ours and are
# suppressed (abi.suppr). --harmless: abidiff calls a change between two
# types of one size harmless (a QString return that becomes a QByteArray);
# for a host it is not.
# Usage: check-abi.sh <build-dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
major=$(sed -n 's/^TC_QT_MAJOR:[A-Z]*=//p' "$build/CMakeCache.txt" | head -n 1)
baseline="$here/baseline/qt$major"

work=$(mktemp -d "${TMPDIR:-/tmp}/tcwidgets-abicheck.XXXXXX")
trap 'rm -rf "$work"' EXIT
bash "$here/abi-dump.sh" "$build" "$work"

status=0
for lib in tcwidgets tchost; do
    [ -f "$baseline/$lib.abi" ] || { echo "FAIL: no baseline $baseline/$lib.abi" >&2; status=1; continue; }
    rc=0
    abidiff --no-added-syms --harmless --suppressions "$here/abi.suppr" \
        "$baseline/$lib.abi" "$work/$lib.abi" > "$work/$lib.diff" || rc=$?
    if [ "$rc" -ne 0 ]; then
        echo "FAIL: lib$lib (Qt $major) differs from the 1.x ABI (abidiff status $rc):" >&2
        cat "$work/$lib.diff" >&2
        status=1
    fi
done
if [ "$status" -eq 0 ]; then
    echo "OK: both libraries keep the recorded ABI (Qt $major)"
fi
exit "$status"
