#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Checks that translation sources (.ts) are complete: lupdate, run over a copy
# of each as the target update_translations runs it, finds no text of the code
# that the catalog lacks and none that the code no longer has, and every
# message has a finished translation.
# Usage: check-catalogs.sh <lupdate> <source-root> <source-dirs;...> <file.ts>...
set -euo pipefail
lupdate=$1
root=$2
IFS=';' read -r -a sources <<<"$3"
shift 3

work=$(mktemp -d "${TMPDIR:-/tmp}/tcwidgets-catalogs.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    ts=$(cd "$(dirname "$ts")" && pwd)/$(basename "$ts")
    name=$(basename "$ts")
    language=${name%.ts}
    language=${language#*_}
    cp "$ts" "$work/$name"
    (cd "$root" && "$lupdate" -silent -no-obsolete -locations none -source-language zh_CN \
        -target-language "$language" "${sources[@]}" -ts "$work/$name")
    if ! cmp -s "$ts" "$work/$name"; then
        echo "FAIL: $name is not what lupdate makes of the code (cmake --build <build> --target update_translations):"
        diff -u "$ts" "$work/$name" | head -n 40 || true
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$work/$name" || true)
    if [ "$unfinished" -ne 0 ]; then
        echo "FAIL: $name has $unfinished messages without a finished translation:"
        grep -B 2 'type="unfinished"' "$work/$name" | grep '<source>' | head -n 20
        status=1
    fi
done
if [ "$status" -eq 0 ]; then
    echo "OK: $# catalogs complete"
fi
exit "$status"
