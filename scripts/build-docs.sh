#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Builds the API reference (HTML) from the public headers' comments and the
# documents in docs/ with doxygen (docs/Doxyfile). Fails on any doxygen
# warning, for example an undocumented public member.
# Usage: scripts/build-docs.sh [output-dir]   (default: build/docs)
# The reference is output-dir/html/index.html.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/docs}
bash scripts/setup-deps.sh docs
mkdir -p "$out"

TC_DOCS_OUTPUT=$(cd "$out" && pwd)
TC_DOCS_VERSION=$(sed -n 's/^project(TCWidgets VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
export TC_DOCS_OUTPUT TC_DOCS_VERSION
rm -rf "$TC_DOCS_OUTPUT/html" "$TC_DOCS_OUTPUT/warnings.log"

status=0
doxygen docs/Doxyfile || status=$?
if [ -s "$TC_DOCS_OUTPUT/warnings.log" ]; then
    echo "doxygen warnings:" >&2
    cat "$TC_DOCS_OUTPUT/warnings.log" >&2
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "FAIL: the API reference has warnings" >&2
    exit "$status"
fi
echo "API reference: $TC_DOCS_OUTPUT/html/index.html"
