#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Builds the Debian packages of debian/ (both Qt majors from one source
# package: dpkg-buildpackage -us -uc -b), checks them with lintian (no error
# or warning), and, as root, installs them with dpkg -i, builds the installed
# picker example against each major's installed package and runs it
# headless, checks that each Designer plugin is where that major's Designer
# looks and finds its libraries, and removes the packages again. Without root
# it stops after lintian and says so.
# The packages are built from a copy of the sources (tracked and untracked
# files, not what .gitignore leaves out), so the results land in the output
# directory, not beside the checkout.
# Usage: scripts/build-debs.sh [out-dir]   (default build-debs)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-debs}
jobs=${JOBS:-$(nproc)}

bash scripts/setup-deps.sh debs

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

version=$(dpkg-parsechangelog -S Version)
project_version=$(sed -nE 's/^project\(TCWidgets VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
[ "$version" = "$project_version" ] \
    || fail "debian/changelog is at $version, CMakeLists.txt at $project_version: add a changelog entry"
arch=$(dpkg --print-architecture)

mkdir -p "$out"
out=$(cd "$out" && pwd)
src="$out/tcwidgets-$version"
rm -rf "$src" "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo
mkdir -p "$src"
echo "== sources copied to $src"
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard \
        | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done \
        | xargs -0 cp --parents -t "$src"
else
    tar --exclude='./build*' --exclude='./_build*' -cf - . | tar -xf - -C "$src"
fi

echo "== dpkg-buildpackage -us -uc -b (log: $out/build.log)"
if ! (cd "$src" && dpkg-buildpackage -us -uc -b -j"$jobs") > "$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log" >&2
    fail "dpkg-buildpackage failed (whole log: $out/build.log)"
fi
changes="$out/tcwidgets_${version}_${arch}.changes"
[ -f "$changes" ] || fail "no $changes"
mapfile -t debs < <(ls "$out"/*.deb)
printf '    %s\n' "${debs[@]##*/}"

echo "== lintian"
# Errors and warnings fail; what lintian only notes (info, pedantic) does not.
lintian --fail-on error,warning "$changes" || fail "lintian reports errors or warnings"
echo "lintian: no errors or warnings"

if [ "$(id -u)" -ne 0 ]; then
    echo "Not root: the packages are built and pass lintian; installing and trying them needs root."
    exit 0
fi

packages=()
for deb in "${debs[@]}"; do
    packages+=("$(dpkg-deb -f "$deb" Package)")
done
work=$(mktemp -d "${TMPDIR:-/tmp}/tcwidgets-debs.XXXXXX")
cleanup() {
    dpkg --purge "${packages[@]}" > "$work/purge.log" 2>&1 || cat "$work/purge.log" >&2
    rm -rf "$work"
}
trap cleanup EXIT
echo "== dpkg -i"
dpkg -i "${debs[@]}" > "$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "dpkg -i"; }

for major in 5 6; do
    dev=libtcwidgets-dev plugin=tcwidgets-designer-plugin qmake=/usr/lib/qt5/bin/qmake
    if [ "$major" = 6 ]; then
        dev=libtcwidgets-qt6-dev plugin=tcwidgets-qt6-designer-plugin qmake=/usr/lib/qt6/bin/qmake
    fi
    echo "== Qt $major: the installed example"
    example="/usr/share/doc/$dev/examples/picker"
    [ -f "$example/CMakeLists.txt" ] || fail "$dev has no $example"
    cp -r "$example" "$work/picker-qt$major"
    (cmake -S "$work/picker-qt$major" -B "$work/picker-qt$major/build" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" &&
        cmake --build "$work/picker-qt$major/build" -j "$jobs") > "$work/picker-qt$major.log" 2>&1 \
        || { cat "$work/picker-qt$major.log" >&2; fail "building the example of $dev"; }
    # Against the system's libraries: the build tree has no RUNPATH into a prefix.
    ldd "$work/picker-qt$major/build/tcpicker" > "$work/picker-qt$major.ldd"
    grep -qE "libtcwidgets[^ ]* => (/usr)?/lib/" "$work/picker-qt$major.ldd" \
        || { cat "$work/picker-qt$major.ldd" >&2; fail "the example of $dev does not use the installed library"; }
    result=$(QT_QPA_PLATFORM=offscreen "$work/picker-qt$major/build/tcpicker" --search 600 \
        --screenshot "$work/picker-qt$major.png" 2> "$work/picker-qt$major.err") \
        || { cat "$work/picker-qt$major.err" >&2; fail "the example of $dev did not run"; }
    [ "$result" = 'tcpicker: search "600": 8 instruments match' ] || fail "the example of $dev printed: $result"
    [ -s "$work/picker-qt$major.png" ] || fail "the example of $dev wrote no screenshot"
    echo "$result"

    echo "== Qt $major: the Designer plugin"
    designer_dir="$($qmake -query QT_INSTALL_PLUGINS)/designer"
    file=$(dpkg -L "$plugin" | grep '\.so$' || true)
    if [ -z "$file" ] || [ "$(dirname "$file")" != "$designer_dir" ]; then
        fail "$plugin installs '$file', not into $designer_dir"
    fi
    if ldd "$file" | grep "not found" >&2; then
        fail "$file does not find its libraries"
    fi
    echo "$file"
done

echo "OK: the Debian packages build, pass lintian, install, build and run the example and hold the Designer plugins"
