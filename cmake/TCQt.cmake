# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Which Qt the libraries are built against. TC_QT_MAJOR is 5 or 6; left
# empty, Qt 5 is taken if it is found and Qt 6 otherwise. Everything links
# Qt's versionless targets (Qt::Core, ...), which Qt 5.15 and Qt 6 both
# provide, so no other file names the major.
#
# Sets:
#   TC_QT              Qt5 or Qt6, the package name for further find_package() calls
#   TC_QT_MIN_VERSION  the oldest Qt of that major that is supported
#   TC_QT_SUFFIX       "" for Qt 5 (names as before), "-qt6" for Qt 6: appended to
#                      the library file names, the CMake package, the pkg-config
#                      files and the include directories, so both builds can be
#                      installed into one prefix
set(TC_QT_MAJOR "" CACHE STRING "Qt major version to build against: 5 or 6 (empty: 5 if found, else 6)")
set_property(CACHE TC_QT_MAJOR PROPERTY STRINGS "" 5 6)

if(TC_QT_MAJOR STREQUAL "")
    find_package(Qt5 5.15 QUIET COMPONENTS Core Gui Widgets)
    if(Qt5_FOUND)
        set(TC_QT_MAJOR 5)
    else()
        set(TC_QT_MAJOR 6)
    endif()
    # Remember the choice, so a later configure does not switch majors.
    set_property(CACHE TC_QT_MAJOR PROPERTY VALUE ${TC_QT_MAJOR})
endif()

if(TC_QT_MAJOR STREQUAL "5")
    set(TC_QT_MIN_VERSION 5.15)
    set(TC_QT_SUFFIX "")
elseif(TC_QT_MAJOR STREQUAL "6")
    set(TC_QT_MIN_VERSION 6.2)
    set(TC_QT_SUFFIX "-qt6")
else()
    message(FATAL_ERROR "TC_QT_MAJOR is '${TC_QT_MAJOR}': use 5 or 6")
endif()
set(TC_QT Qt${TC_QT_MAJOR})
find_package(${TC_QT} ${TC_QT_MIN_VERSION} REQUIRED COMPONENTS Core Gui Widgets)
message(STATUS "Building against Qt ${${TC_QT}_VERSION}")
set(TC_QT_VERSION "${${TC_QT}_VERSION}" CACHE INTERNAL "The Qt version the build uses")
