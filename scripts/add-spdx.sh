#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Puts the licence's SPDX header at the top of every source file of the
# repository (C++ sources and headers, CMake files, shell and Python
# scripts), after a "#!" line where there is one. Files that have an SPDX
# line already are left as they are, so running it again changes nothing.
# With --check it changes nothing and lists the files without the header.
# Usage: scripts/add-spdx.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
licence="MIT"
holder="The TCWidgets authors"
year=2026

mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.h.in' '*.sh' '*.py' 'CMakeLists.txt' '*/CMakeLists.txt' \
    '*.cmake' '*.cmake.in' '.ci/run')

missing=()
for f in "${files[@]}"; do
    if head -n 5 "$f" | grep -q 'SPDX-License-Identifier:'; then
        continue
    fi
    missing+=("$f")
    [ "${1:-}" = --check ] && continue
    case "$f" in
        *.cpp | *.h | *.h.in) prefix="//" ;;
        *) prefix="#" ;;
    esac
    header="$prefix SPDX-FileCopyrightText: $year $holder
$prefix SPDX-License-Identifier: $licence"
    tmp="$f.spdx.tmp"
    if head -n 1 "$f" | grep -q '^#!'; then
        { head -n 1 "$f"; echo "$header"; tail -n +2 "$f"; } > "$tmp"
    else
        { echo "$header"; cat "$f"; } > "$tmp"
    fi
    chmod --reference="$f" "$tmp"
    mv "$tmp" "$f"
done

if [ "${1:-}" = --check ]; then
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Without an SPDX header (scripts/add-spdx.sh adds it):" >&2
        printf '    %s\n' "${missing[@]}" >&2
        exit 1
    fi
    echo "OK: ${#files[@]} files carry an SPDX header"
    exit 0
fi
echo "SPDX header added to ${#missing[@]} of ${#files[@]} files"
