#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Installs a build of TCWidgets into a temporary prefix, checks what was
# installed, then builds the small host in tests/consumer against it, once
# through the CMake package and once through pkg-config, and runs both
# headless; then builds the installed picker example from its installed
# sources against the package and runs it headless. The build directory's compiler, build type and sanitizer setting
# are used for the host as well. Run by ctest (test package_consumer).
# Usage: scripts/run-consumer-test.sh <build-dir>   (TC_CONSUMER_PREFIX: see below)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
cache="$build/CMakeCache.txt"

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$cache" | head -n 1
}
cxx=$(cache_value CMAKE_CXX_COMPILER)
build_type=$(cache_value CMAKE_BUILD_TYPE)
version=$(cache_value CMAKE_PROJECT_VERSION)
libdir=$(cache_value CMAKE_INSTALL_LIBDIR)
examplesdir=$(cache_value TC_INSTALL_EXAMPLESDIR)
major=${version%%.*}
# The Qt 6 build's names carry a suffix (cmake/TCWidgetsInstall.cmake).
qt_major=$(cache_value TC_QT_MAJOR)
suffix="" package=TCWidgets
if [ "$qt_major" != 5 ]; then
    suffix="-qt$qt_major" package="TCWidgetsQt$qt_major"
fi
flags=""
case "$(cache_value TC_SANITIZE)" in
    ON | TRUE | YES | 1) flags="-fsanitize=address,undefined -fno-omit-frame-pointer" ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/tcwidgets-consumer.XXXXXX")
trap 'rm -rf "$work"' EXIT
# TC_CONSUMER_PREFIX: a prefix the build is installed in already
# (scripts/run-coinstall-test.sh), used as it is.
prefix=${TC_CONSUMER_PREFIX:-"$work/prefix"}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "== install into $prefix"
if [ -z "${TC_CONSUMER_PREFIX:-}" ]; then
    cmake --install "$build" --prefix "$prefix" > "$work/install.log"
fi

echo "== installed tree"
for lib in tcwidgets$suffix tchost$suffix; do
    real="$prefix/$libdir/lib$lib.so.$version"
    [ -f "$real" ] || fail "lib$lib.so.$version is not installed"
    [ "$(readlink "$prefix/$libdir/lib$lib.so.$major")" = "lib$lib.so.$version" ] \
        || fail "lib$lib.so.$major does not link to lib$lib.so.$version"
    [ -L "$prefix/$libdir/lib$lib.so" ] || fail "the development link lib$lib.so is missing"
    soname=$(readelf -d "$real" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    [ "$soname" = "lib$lib.so.$major" ] || fail "lib$lib has SONAME '$soname', not lib$lib.so.$major"
done
for header in "tcwidgets$suffix/CStockTreeWidget.h" "tchost$suffix/tchost_global.h"; do
    [ -f "$prefix/include/$header" ] || fail "include/$header is not installed"
done
[ -f "$prefix/$libdir/cmake/$package/${package}Config.cmake" ] || fail "the CMake package $package is not installed"
[ ! -e "$prefix/bin" ] || fail "programs were installed: $(ls "$prefix/bin")"
# tchost uses SimpleIni privately: consumers must not be asked for it.
if grep -ril simpleini "$prefix/$libdir/cmake" "$prefix/$libdir/pkgconfig"; then
    fail "the installed package refers to SimpleIni"
fi

echo "== CMake package"
cmake -S "$root/tests/consumer" -B "$work/cmake-build" \
    -DCMAKE_PREFIX_PATH="$prefix" \
    -DTC_PACKAGE="$package" \
    -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DTC_EXPECTED_PREFIX="$prefix" \
    -DTC_EXPECTED_VERSION="$version" > "$work/configure.log" \
    || { cat "$work/configure.log" >&2; fail "configuring tests/consumer against the package"; }
cmake --build "$work/cmake-build" -j 4
QT_QPA_PLATFORM=offscreen "$work/cmake-build/tcconsumer"

echo "== pkg-config"
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
[ "$(pkg-config --modversion "tcwidgets$suffix")" = "$version" ] \
    || fail "pkg-config does not give tcwidgets$suffix $version"
# A plain compile with nothing but what pkg-config gives (-fPIC included,
# which Qt 5 demands of its users).
# shellcheck disable=SC2046,SC2086
"$cxx" -std=c++17 -Wall -Wextra -Werror $flags $(pkg-config --cflags "tcwidgets$suffix") \
    "$root/tests/consumer/main.cpp" -o "$work/tcconsumer-pc" \
    $(pkg-config --libs "tcwidgets$suffix") -Wl,-rpath,"$prefix/$libdir"
QT_QPA_PLATFORM=offscreen "$work/tcconsumer-pc"

echo "== installed example"
example="$prefix/$examplesdir/picker"
for file in CMakeLists.txt main.cpp instruments.json; do
    [ -f "$example/$file" ] || fail "the example's $file is not installed in $examplesdir/picker"
done
# Built as a user builds it: a copy of the installed directory, the package
# found by its default name through the prefix.
cp -r "$example" "$work/picker"
cmake -S "$work/picker" -B "$work/picker-build" \
    -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror $flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" > "$work/picker-configure.log" \
    || { cat "$work/picker-configure.log" >&2; fail "configuring the installed example"; }
grep -q "$package" "$work/picker-build/CMakeCache.txt" || fail "the example does not default to the package $package"
cmake --build "$work/picker-build" -j 4 > "$work/picker-build.log" \
    || { cat "$work/picker-build.log" >&2; fail "building the installed example"; }
QT_QPA_PLATFORM=offscreen "$work/picker-build/tcpicker" --search 600 --screenshot "$work/picker.png" \
    > "$work/picker.out" 2> "$work/picker.err" || { cat "$work/picker.err" >&2; fail "the example did not run"; }
grep -qx 'tcpicker: search "600": 8 instruments match' "$work/picker.out" \
    || { cat "$work/picker.out" "$work/picker.err" >&2; fail "the example's search did not find the 8 SH instruments"; }
[ -s "$work/picker.png" ] || fail "the example wrote no screenshot"
# The data step was done, so the host layer has nothing to warn about.
if grep 'tchost:' "$work/picker.err" >&2; then
    fail "the example built a tree before its data was loaded"
fi
QT_QPA_PLATFORM=offscreen "$work/picker-build/tcpicker" --quit-after 50 > /dev/null \
    || fail "the example's window did not close by itself"

echo "OK: the installed package builds and runs a host (CMake and pkg-config) and the installed example"
