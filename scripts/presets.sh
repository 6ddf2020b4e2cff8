# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Sourced by the scripts (not run): configures a build directory from a
# preset of CMakePresets.json for the Qt major in TC_QT_MAJOR (5 or 6;
# unset: Qt 5 if found, else Qt 6), so the scripts repeat no configure line.
#   tc_preset <default|ci|asan|fuzz|bench>    prints the preset's name
#   tc_configure <default|ci|asan|fuzz|bench> <build-dir> [cmake options...]
tc_preset() {
    case "${TC_QT_MAJOR:-}" in
        "" | 5) echo "$1" ;;
        6) if [ "$1" = default ] || [ "$1" = ci ]; then echo qt6; else echo "qt6-$1"; fi ;;
        *)
            echo "TC_QT_MAJOR is '$TC_QT_MAJOR': use 5 or 6" >&2
            return 2
            ;;
    esac
}

tc_configure() {
    local preset
    preset=$(tc_preset "$1") || return
    local major=()
    if [ -n "${TC_QT_MAJOR:-}" ]; then
        major=("-DTC_QT_MAJOR=$TC_QT_MAJOR")
    fi
    local build=$2
    shift 2
    cmake --preset "$preset" -S "$root" -B "$build" "${major[@]}" "$@"
}
