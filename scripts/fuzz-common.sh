# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Shared by run-fuzz.sh and run-fuzz-tree.sh (sourced, not run): builds
# libFuzzer targets with clang++ (ASan + UBSan) in a build directory of their
# own and sets the sanitizer environment the runs use.
# fuzz_build <build-dir> <target>...
fuzz_build() {
    local build=$1
    shift
    bash scripts/setup-deps.sh ci
    source scripts/presets.sh
    tc_configure fuzz "$build"
    cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "$@"

    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # print_suppressions=0: the suppressed leaks (Qt's, see tests/lsan.supp)
    # are not listed after every run.
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    mkdir -p "$build/artifacts"
}
