#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Builds the libraries and the test suite and runs every test headless.
# With CI=true it then runs the reliability checks as well, each in a build
# directory of its own beside the first: the whole suite under the sanitizers
# (scripts/run-sanitizers.sh) and the bounded fuzz runs (scripts/run-fuzz.sh
# and scripts/run-fuzz-tree.sh, FUZZ_SECONDS per target, default 60).
# Every stage runs even when an earlier one failed; the last line sums up all
# of them: the tests of both suites and each fuzz target, as "N passed, M failed"
# (a stage that fails before it runs anything counts as one failure).
# With CI=true every stage runs once per Qt major in TC_CI_QT_MAJORS (default
# "5 6"; the Qt 6 build directories carry "-qt6"), then both builds are
# installed into one prefix and a host is built against each
# (scripts/run-coinstall-test.sh), and the Debian packages are built, checked
# with lintian, installed and tried (scripts/build-debs.sh, one pass or
# failure); CI also checks the sources' format and
# licence headers (scripts/check-format.sh, scripts/add-spdx.sh --check). Otherwise the suite runs once, against the
# Qt in TC_QT_MAJOR (unset: Qt 5 if found, else Qt 6).
# Usage: scripts/run-tests.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
jobs=${JOBS:-$(nproc)}
ci=false
if [ "${CI:-}" = true ]; then
    ci=true
fi

if [ "$ci" = true ]; then
    bash scripts/setup-deps.sh ci
else
    bash scripts/setup-deps.sh tests
fi
source scripts/quiet-qt.sh
source scripts/presets.sh

logs=$(mktemp -d "${TMPDIR:-/tmp}/tcwidgets-tests.XXXXXX")
trap 'rm -rf "$logs"' EXIT
passed=0
failed=0

# Adds the counts of ctest's closing line in log $1.
count_ctest() {
    local line
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1 || true)
    if [ -z "$line" ]; then
        failed=$((failed + 1))
        return
    fi
    local bad total
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

# Adds one per "fuzz <target>: passed|failed" line in log $1 (one failure if there is none).
count_fuzz() {
    local good bad
    good=$(grep -cE '^fuzz [^ ]+: passed$' "$1" || true)
    bad=$(grep -cE '^fuzz [^ ]+: failed$' "$1" || true)
    if [ $((good + bad)) -eq 0 ]; then
        bad=1
    fi
    passed=$((passed + good))
    failed=$((failed + bad))
}

# suite <build-dir>: the libraries and the tests, built and run.
suite() {
    tc_configure ci "$1" &&
        cmake --build "$1" -j "$jobs" &&
        (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

# stages <build-dir> <name>: the suite, and in CI the sanitizers and the fuzzers.
stages() {
    local dir=$1 name=$2
    local log="$logs/$name"
    local start=$SECONDS
    suite "$dir" 2>&1 | tee "$log-tests.log" || true
    count_ctest "$log-tests.log"
    if [ "$ci" = true ]; then
        bash scripts/run-sanitizers.sh "$dir-asan" 2>&1 | tee "$log-sanitizers.log" || true
        count_ctest "$log-sanitizers.log"
        bash scripts/run-fuzz.sh "${FUZZ_SECONDS:-60}" "$dir-fuzz" 2>&1 | tee "$log-fuzz.log" || true
        count_fuzz "$log-fuzz.log"
        bash scripts/run-fuzz-tree.sh "${FUZZ_SECONDS:-60}" "$dir-fuzz" 2>&1 | tee "$log-fuzz-tree.log" || true
        count_fuzz "$log-fuzz-tree.log"
    fi
    echo "== $name: $((SECONDS - start)) s"
}

# sources: the format .clang-format gives and the licence header, each one check.
sources() {
    local check
    for check in scripts/check-format.sh "scripts/add-spdx.sh --check"; do
        if bash $check 2>&1 | tee -a "$logs/sources.log"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
        fi
    done
}

if [ "$ci" = true ]; then
    sources
    dirs=()
    for major in ${TC_CI_QT_MAJORS:-5 6}; do
        dir=$build
        [ "$major" = 5 ] || dir="$build-qt$major"
        TC_QT_MAJOR=$major stages "$dir" "qt$major"
        dirs+=("$dir")
    done
    if [ ${#dirs[@]} -ge 2 ]; then
        if bash scripts/run-coinstall-test.sh "${dirs[@]}" 2>&1 | tee "$logs/coinstall.log"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
        fi
    fi
    start=$SECONDS
    if bash scripts/build-debs.sh "$build-debs" 2>&1 | tee "$logs/debs.log"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
    fi
    echo "== debs: $((SECONDS - start)) s"
else
    stages "$build" suite
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
