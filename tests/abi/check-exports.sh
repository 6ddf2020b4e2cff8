#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Checks the dynamic symbol table of the widget module against the ABI that
# hosts link to.
#
# Usage: check-exports.sh <libtcwidgets.so> <libtchost.so> <expected-exports.txt>
#
# 1. Every symbol listed in the expected file (as `nm -DC` prints it) is
#    defined and exported by the module.
# 2. Everything the module exports belongs to namespace TC (code, vtables,
#    type information, thunks, AddressSanitizer's ODR indicators), apart from
#    the linker's section markers and weak (vague-linkage) copies of the
#    standard library's and Qt's templates and type information, which those
#    libraries declare with default visibility. In particular nothing that
#    the host layer defines is exported by the module as well: the module
#    must reach the host only by reference.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <libtcwidgets.so> <libtchost.so> <expected-exports.txt>" >&2
    exit 2
fi
module=$1
host=$2
expected=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "ADDRESS TYPE NAME": keep the name, which may contain spaces.
defined_symbols() {
    nm -DC --defined-only "$1" | sed -E 's/^[0-9a-fA-F]+ +[A-Za-z] +//' | LC_ALL=C sort -u
}
defined_symbols "$module" > "$work/module"
defined_symbols "$host" > "$work/host"
sed -E -e 's/#.*$//' -e 's/[[:space:]]+$//' -e '/^$/d' "$expected" | LC_ALL=C sort -u > "$work/expected"

status=0

LC_ALL=C comm -23 "$work/expected" "$work/module" > "$work/missing"
if [ -s "$work/missing" ]; then
    echo "FAIL: $(basename "$module") does not export:" >&2
    sed 's/^/    /' "$work/missing" >&2
    status=1
fi

# What may be exported besides the module's own classes.
# (nm cannot demangle the ODR indicators: they stay mangled, _ZN2TC = TC::.)
allowed='^((vtable|typeinfo|typeinfo name|VTT) for |(non-)?virtual thunk to )?TC::'
allowed+='|^__odr_asan\._ZN2TC|^_init$|^_fini$|^_edata$|^_end$|^__bss_start$'
grep -Ev "$allowed" "$work/module" > "$work/foreign" || true
# Weak copies of entities of namespaces std and __gnu_cxx and of Qt's classes
# (QObjectData's type information, for one, under -fsanitize=vptr).
third_party='^((vtable|typeinfo|typeinfo name|guard variable) for )?([^(<]* )?'
third_party+='(std::|__gnu_cxx::|QtPrivate::|Q[A-Z][A-Za-z0-9_]*(<|::|$))'
nm -DC --defined-only "$module" \
    | sed -nE 's/^[0-9a-fA-F]+ +[WVu] +//p' \
    | grep -E "$third_party" \
    | LC_ALL=C sort -u > "$work/weak-third-party" || true
LC_ALL=C comm -23 "$work/foreign" "$work/weak-third-party" > "$work/unexpected"

LC_ALL=C comm -12 "$work/unexpected" "$work/host" > "$work/leaked"
if [ -s "$work/leaked" ]; then
    echo "FAIL: $(basename "$module") exports symbols of the host layer ($(basename "$host")):" >&2
    sed 's/^/    /' "$work/leaked" >&2
    status=1
fi
LC_ALL=C comm -23 "$work/unexpected" "$work/host" > "$work/other"
if [ -s "$work/other" ]; then
    echo "FAIL: $(basename "$module") exports symbols outside namespace TC:" >&2
    sed 's/^/    /' "$work/other" >&2
    status=1
fi

if [ "$status" -eq 0 ]; then
    echo "OK: $(wc -l < "$work/expected") expected symbols exported; nothing outside namespace TC."
fi
exit "$status"
