# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# What `cmake --install` gives an integrator: the two shared libraries with
# their SONAME links, the public headers, the CMake package
# (find_package(TCWidgets CONFIG) -> TCWidgets::tcwidgets, TCWidgets::tchost)
# and pkg-config files (tcwidgets, tchost).
#
# Installed layout under the prefix (Qt 5 build):
#   include/tcwidgets/   the module's public headers (include/)
#   include/tchost/      the host layer's headers (host/contract/*, host/standin/*)
#   lib/                 libtcwidgets.so.1.0.0, libtchost.so.1.0.0 and their links
#   lib/cmake/TCWidgets/ the package
#   lib/pkgconfig/       tcwidgets.pc, tchost.pc
#   share/doc/TCWidgets/ integration.md, host-data.md, examples/picker/
#                        (sources, data and a CMakeLists.txt for this package)
#   <Qt's plugins>/designer/  the Qt Designer plugin, when it is built
#                        (designer/CMakeLists.txt)
# The Qt 6 build has another ABI, so every name carries the suffix "-qt6"
# (the package: "Qt6") and both builds can be installed into one prefix:
# include/tcwidgets-qt6/, include/tchost-qt6/, libtcwidgets-qt6.so.1,
# libtchost-qt6.so.1, lib/cmake/TCWidgetsQt6/ (find_package(TCWidgetsQt6),
# targets in the same namespace TCWidgets::), tcwidgets-qt6.pc, tchost-qt6.pc.
# Headers are installed flat, so `#include <CStockTreeWidget.h>` and the
# module's own `#include <CBaseWidget.h>` work as they do in the build tree.
# A header named *_p.h, or listed in TC_HOST_PRIVATE_HEADERS, is private to
# its library and not installed.

include(CMakePackageConfigHelpers)

if(TC_QT_MAJOR STREQUAL "5")
    set(TC_PACKAGE_NAME TCWidgets)
else()
    set(TC_PACKAGE_NAME TCWidgetsQt${TC_QT_MAJOR})
endif()
set(TC_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/${TC_PACKAGE_NAME}"
    CACHE STRING "Where the CMake package is installed, relative to the prefix")
set(TC_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig"
    CACHE STRING "Where the pkg-config files are installed, relative to the prefix")

# The module finds the host layer beside itself wherever the prefix ends up.
set_target_properties(tcwidgets PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS tcwidgets tchost
    EXPORT TCWidgetsTargets
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        COMPONENT Runtime
        NAMELINK_COMPONENT Development
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Development
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT Runtime)

install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/tcwidgets${TC_QT_SUFFIX}"
    COMPONENT Development
    FILES_MATCHING PATTERN "*.h" PATTERN "*_p.h" EXCLUDE)
install(FILES "${PROJECT_BINARY_DIR}/include/tcwidgets_version.h"
    "${PROJECT_BINARY_DIR}/include/tcwidgets_export.h"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/tcwidgets${TC_QT_SUFFIX}"
    COMPONENT Development)
# Helpers inside the host layer: their classes are not exported and no
# installed header includes them.
set(TC_HOST_PRIVATE_HEADERS CDialogTitleBar.h)
set(_tc_host_excludes)
foreach(header IN LISTS TC_HOST_PRIVATE_HEADERS)
    list(APPEND _tc_host_excludes PATTERN "${header}" EXCLUDE)
endforeach()
foreach(area IN LISTS TC_HOST_HEADER_DIRS)
    install(DIRECTORY "${PROJECT_SOURCE_DIR}/host/${area}/"
        DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/tchost${TC_QT_SUFFIX}"
        COMPONENT Development
        FILES_MATCHING PATTERN "*.h" PATTERN "*_p.h" EXCLUDE ${_tc_host_excludes}
        # The toolkit's style-sheet images are compiled into the library.
        PATTERN "images" EXCLUDE)
endforeach()

# tchost's SimpleIni is a private dependency of a shared library, so the
# exported targets do not mention it and consumers need not find it.
install(EXPORT TCWidgetsTargets
    NAMESPACE TCWidgets::
    FILE ${TC_PACKAGE_NAME}Targets.cmake
    DESTINATION "${TC_INSTALL_CMAKEDIR}"
    COMPONENT Development)

configure_package_config_file(
    "${CMAKE_CURRENT_LIST_DIR}/TCWidgetsConfig.cmake.in"
    "${CMAKE_CURRENT_BINARY_DIR}/${TC_PACKAGE_NAME}Config.cmake"
    INSTALL_DESTINATION "${TC_INSTALL_CMAKEDIR}")
write_basic_package_version_file(
    "${CMAKE_CURRENT_BINARY_DIR}/${TC_PACKAGE_NAME}ConfigVersion.cmake"
    VERSION "${PROJECT_VERSION}"
    COMPATIBILITY SameMajorVersion)
install(FILES
    "${CMAKE_CURRENT_BINARY_DIR}/${TC_PACKAGE_NAME}Config.cmake"
    "${CMAKE_CURRENT_BINARY_DIR}/${TC_PACKAGE_NAME}ConfigVersion.cmake"
    DESTINATION "${TC_INSTALL_CMAKEDIR}"
    COMPONENT Development)

# pkg-config files locate the prefix from their own directory (${pcfiledir}),
# so they stay right when the tree is installed with `--prefix` or moved.
if(IS_ABSOLUTE "${TC_INSTALL_PKGCONFIGDIR}")
    set(TC_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH _tc_pc_up "/prefix/${TC_INSTALL_PKGCONFIGDIR}" "/prefix")
    string(REGEX REPLACE "/$" "" _tc_pc_up "${_tc_pc_up}")
    set(TC_PC_PREFIX "\${pcfiledir}/${_tc_pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(TC_PC_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(TC_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
# Qt 5 wants position-independent code from its users (-fPIC), and its own
# .pc files do not say so; ours do.
foreach(pc tcwidgets tchost)
    configure_file("${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in" "${CMAKE_CURRENT_BINARY_DIR}/${pc}${TC_QT_SUFFIX}.pc" @ONLY)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${pc}${TC_QT_SUFFIX}.pc"
        DESTINATION "${TC_INSTALL_PKGCONFIGDIR}"
        COMPONENT Development)
endforeach()

install(FILES
    "${PROJECT_SOURCE_DIR}/docs/integration.md"
    "${PROJECT_SOURCE_DIR}/docs/host-data.md"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}${TC_QT_SUFFIX}"
    COMPONENT Development)

# The picker example (examples/picker): its sources, its data and a
# CMakeLists.txt that builds it against this package, whose name it takes
# by default.
set(TC_INSTALL_EXAMPLESDIR "${CMAKE_INSTALL_DOCDIR}${TC_QT_SUFFIX}/examples"
    CACHE STRING "Where the examples are installed, relative to the prefix")
file(READ "${PROJECT_SOURCE_DIR}/examples/picker/CMakeLists.txt" _tc_example)
string(REPLACE "set(TC_PACKAGE TCWidgets CACHE" "set(TC_PACKAGE ${TC_PACKAGE_NAME} CACHE" _tc_example "${_tc_example}")
file(WRITE "${PROJECT_BINARY_DIR}/examples/picker/CMakeLists.txt" "${_tc_example}")
install(FILES
    "${PROJECT_BINARY_DIR}/examples/picker/CMakeLists.txt"
    "${PROJECT_SOURCE_DIR}/examples/picker/main.cpp"
    "${PROJECT_SOURCE_DIR}/examples/picker/instruments.json"
    DESTINATION "${TC_INSTALL_EXAMPLESDIR}/picker"
    COMPONENT Development)
