#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Checks that every C++ source file of the repository is formatted as
# .clang-format says; prints the files that are not and fails.
# With --fix it formats them in place instead.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null || { echo "check-format.sh: $clang_format not found (Debian: clang-format)" >&2; exit 2; }

# Templates (*.h.in) are left out: their @NAME@ placeholders are no C++.
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
    printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 20 "$clang_format" -i --style=file
    echo "formatted ${#files[@]} files"
    exit 0
fi

bad=()
for f in "${files[@]}"; do
    if ! "$clang_format" --style=file --assume-filename="${f%.in}" --dry-run --Werror < "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done
if [ ${#bad[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (scripts/check-format.sh --fix formats them):" >&2
    printf '    %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "OK: ${#files[@]} files formatted as .clang-format says"
