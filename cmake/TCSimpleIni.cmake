# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# SimpleIni, which tchost uses privately: TC_SIMPLEINI_TARGET names its target.
# First as its upstream installs it (a CMake package with the target
# SimpleIni::SimpleIni), then through pkg-config as Debian ships it
# (libsimpleini-dev: simpleini.pc).
find_package(SimpleIni CONFIG QUIET)
if(TARGET SimpleIni::SimpleIni)
    message(STATUS "SimpleIni: CMake package in ${SimpleIni_DIR}")
    set(TC_SIMPLEINI_TARGET SimpleIni::SimpleIni)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(SIMPLEINI REQUIRED IMPORTED_TARGET simpleini)
    message(STATUS "SimpleIni: pkg-config ${SIMPLEINI_VERSION}")
    set(TC_SIMPLEINI_TARGET PkgConfig::SIMPLEINI)
endif()
