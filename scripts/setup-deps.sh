#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that one purpose needs, and no others.
# As root it runs apt-get; otherwise it prints the one command to run as root.
# Usage: scripts/setup-deps.sh [--list] PURPOSE...
#   --list  prints the purposes' packages, one a line, and installs nothing
#
# Purposes and what each adds (a purpose includes the ones it names first):
#   demo   the build and the demo: compiler, CMake, Qt, Qt's lrelease (the
#          catalogs), SimpleIni, CJK fonts, Python and Unihan (the search's
#          pinyin table is made at build time)
#   tests  demo + Xvfb (the demo's window tests), xdotool (keys typed into the
#          demo's window through the X server), D-Bus, AT-SPI and its Python
#          client (the tests that read the widgets as a screen reader does)
#   ci     tests + debs (which brings Qt 6: CI builds against both majors) +
#          clang and its runtime (sanitizers, libFuzzer) and LLVM's
#          symbolizer, so that sanitizer and fuzzer reports name functions;
#          abigail-tools (ABI check) and clang-format (format check)
#   debs   demo + Qt 6 and its lrelease, both Qt majors' Designer development
#          files (the Designer plugin; Qt 6's CMake packages of Designer and
#          QUiLoader also want libqt6opengl6-dev), debhelper, dpkg-dev,
#          fakeroot and lintian (scripts/build-debs.sh)
#   bench  demo + valgrind (instruction counts)
#   plot   gnuplot (docs/benchmarks.png)
#   docs   Doxygen
# To add packages, append them to the list of the purpose that needs them.
set -euo pipefail

declare -A packages=(
    [demo]="cmake g++ make pkg-config qtbase5-dev qttools5-dev-tools libsimpleini-dev fonts-wqy-microhei python3 unicode-data"
    [tests]="xvfb xauth dbus at-spi2-core python3-pyatspi xdotool"
    [ci]="clang libclang-rt-dev llvm abigail-tools clang-format"
    [debs]="qt6-base-dev qt6-l10n-tools qttools5-dev qt6-tools-dev libqt6opengl6-dev debhelper dpkg-dev fakeroot lintian"
    [bench]="valgrind"
    [plot]="gnuplot-nox"
    [docs]="doxygen"
)
declare -A includes=([tests]="demo" [ci]="tests debs" [bench]="demo" [debs]="demo")

list_only=false
if [ "${1:-}" = --list ]; then
    list_only=true
    shift
fi
wanted=()
add_purpose() {
    local purpose=$1
    if [ -z "${packages[$purpose]+set}" ]; then
        echo "setup-deps.sh: unknown purpose '$purpose' (demo, tests, ci, debs, bench, plot, docs)" >&2
        exit 2
    fi
    local included
    for included in ${includes[$purpose]:-}; do
        add_purpose "$included"
    done
    # shellcheck disable=SC2206
    wanted+=(${packages[$purpose]})
}
if [ $# -eq 0 ]; then
    set -- demo
fi
for purpose in "$@"; do
    add_purpose "$purpose"
done

if [ "$list_only" = true ]; then
    printf '%s\n' "${wanted[@]}" | awk '!seen[$0]++'
    exit 0
fi

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
# Each package once, in the order first wanted.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')

command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Run this as root (for example through sudo or su -c), then try again:" >&2
    echo "  $command" >&2
    exit 1
fi

# apt-get's own output (a thousand lines on a new machine) goes to a log;
# the terminal gets what is installed, how much, and where the log is, and
# the log's end if a step fails.
log=$(mktemp --suffix=.log "${TMPDIR:-/tmp}/tcwidgets-setup-deps.XXXXXX")
say() {
    echo "setup-deps.sh: $*"
}
run_logged() {
    local what=$1
    shift
    echo "\$ $*" >> "$log"
    if ! "$@" >> "$log" 2>&1 < /dev/null; then
        say "$what failed; the last lines of $log:" >&2
        tail -n 25 "$log" | sed 's/^/    /' >&2
        exit 1
    fi
}
export DEBIAN_FRONTEND=noninteractive
say "installing ${#missing[@]} missing Debian package(s) and what they need: ${missing[*]}"
say "apt-get's output goes to $log"
run_logged "apt-get update" apt-get update -q
run_logged "apt-get install" apt-get install -y -q --no-install-recommends "${missing[@]}"
# From the summary apt-get prints before it downloads: how many packages, how
# much to fetch (what its cache lacks / all) and how much disk they take.
count=$(sed -nE 's/.* ([0-9]+) newly installed.*/\1/p' "$log" | tail -n 1)
download=$(sed -nE 's/^Need to get (.*) of archives.*/\1/p' "$log" | tail -n 1)
disk=$(sed -nE 's/^After this operation, (.*) of additional disk space.*/\1/p' "$log" | tail -n 1)
say "installed ${count:-0} new package(s)${download:+; download $download}${disk:+; $disk of disk}"
