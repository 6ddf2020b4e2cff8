# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# Qt Linguist's tools and where the catalogs go. The sources (.ts) are in
# translations/; lrelease compiles each into a .qm in the build tree, laid
# out as in the install prefix, so the module finds them the same way in
# both (include/TCTranslations.h).
#
# Sets:
#   TC_LRELEASE, TC_LUPDATE           the tools of the Qt major in use (empty: not found)
#   TC_TRANSLATIONS_INSTALL_DIR       share/qt<major>/translations, relative to the prefix
#   TC_TRANSLATIONS_INSTALL_FULL_DIR  the same, absolute
#   TC_TRANSLATIONS_RELATIVE_DIR      the same seen from the executables' folder (bin/)
#   TC_TRANSLATIONS_BUILD_DIR         where the build tree keeps the .qm files
#
# tc_add_catalog(<name> TS <file.ts>... SOURCES <dir-or-file>... [INSTALL])
#   builds <name>_<language>.qm from each <name>_<language>.ts (target
#   <name>_catalogs, part of the normal build) and adds the sources to the
#   target update_translations, which refreshes the .ts files from the
#   sources with lupdate (run it by hand: cmake --build build --target
#   update_translations); the test catalog_<name>_complete checks that every
#   text of the sources has a finished translation in every .ts.

set(TC_TRANSLATIONS_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/qt${TC_QT_MAJOR}/translations"
    CACHE STRING "Where the module's catalogs (tcwidgets_<language>.qm) are installed, relative to the prefix")
if(IS_ABSOLUTE "${TC_TRANSLATIONS_INSTALL_DIR}")
    set(TC_TRANSLATIONS_INSTALL_FULL_DIR "${TC_TRANSLATIONS_INSTALL_DIR}")
    set(TC_TRANSLATIONS_RELATIVE_DIR "../${CMAKE_INSTALL_DATADIR}/qt${TC_QT_MAJOR}/translations")
else()
    set(TC_TRANSLATIONS_INSTALL_FULL_DIR "${CMAKE_INSTALL_PREFIX}/${TC_TRANSLATIONS_INSTALL_DIR}")
    file(RELATIVE_PATH TC_TRANSLATIONS_RELATIVE_DIR "/prefix/${CMAKE_INSTALL_BINDIR}"
        "/prefix/${TC_TRANSLATIONS_INSTALL_DIR}")
endif()
get_filename_component(TC_TRANSLATIONS_BUILD_DIR "${CMAKE_BINARY_DIR}/bin/${TC_TRANSLATIONS_RELATIVE_DIR}" ABSOLUTE)

# The tools: Qt's CMake package when it is there (qttools5-dev, qt6-tools-dev),
# otherwise the programs in Qt's own folder of tools (qttools5-dev-tools,
# qt6-l10n-tools), which is all a build needs.
find_package(${TC_QT}LinguistTools CONFIG QUIET)
if(TARGET ${TC_QT}::lrelease AND TARGET ${TC_QT}::lupdate)
    get_target_property(TC_LRELEASE ${TC_QT}::lrelease IMPORTED_LOCATION)
    get_target_property(TC_LUPDATE ${TC_QT}::lupdate IMPORTED_LOCATION)
endif()
if(NOT TC_LRELEASE OR NOT TC_LUPDATE)
    set(_tc_qt_bins)
    if(TC_QT_MAJOR STREQUAL "5" AND TARGET Qt5::qmake)
        get_target_property(_tc_qmake Qt5::qmake IMPORTED_LOCATION)
        get_filename_component(_tc_qt_bins "${_tc_qmake}" DIRECTORY)
    elseif(DEFINED QT6_INSTALL_PREFIX AND DEFINED QT6_INSTALL_BINS)
        set(_tc_qt_bins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
    endif()
    find_program(TC_LRELEASE_PROGRAM lrelease HINTS ${_tc_qt_bins} NO_DEFAULT_PATH)
    find_program(TC_LUPDATE_PROGRAM lupdate HINTS ${_tc_qt_bins} NO_DEFAULT_PATH)
    set(TC_LRELEASE "${TC_LRELEASE_PROGRAM}")
    set(TC_LUPDATE "${TC_LUPDATE_PROGRAM}")
endif()
if(NOT TC_LRELEASE)
    set(TC_LRELEASE "")
    message(WARNING "Qt ${TC_QT_MAJOR}'s lrelease not found (Debian: qttools5-dev-tools for Qt 5, "
        "qt6-l10n-tools for Qt 6): the catalogs are not built, the widgets show their Chinese texts only")
endif()
if(NOT TC_LUPDATE)
    set(TC_LUPDATE "")
endif()

if(NOT TARGET update_translations)
    add_custom_target(update_translations
        COMMENT "Refreshing the translation sources (.ts) from the code")
endif()

function(tc_add_catalog name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALL" "" "TS;SOURCES")
    set(qm_files)
    set(lupdate_commands)
    foreach(ts IN LISTS arg_TS)
        get_filename_component(ts "${ts}" ABSOLUTE)
        get_filename_component(base "${ts}" NAME_WE)
        string(REGEX REPLACE "^${name}_" "" language "${base}")
        if(TC_LRELEASE)
            set(qm "${TC_TRANSLATIONS_BUILD_DIR}/${base}.qm")
            add_custom_command(OUTPUT "${qm}"
                COMMAND ${CMAKE_COMMAND} -E make_directory "${TC_TRANSLATIONS_BUILD_DIR}"
                COMMAND "${TC_LRELEASE}" -silent "${ts}" -qm "${qm}"
                DEPENDS "${ts}"
                COMMENT "Compiling the catalog ${base}.qm"
                VERBATIM)
            list(APPEND qm_files "${qm}")
        endif()
        list(APPEND lupdate_commands COMMAND "${TC_LUPDATE}" -silent -no-obsolete -locations none
            -source-language zh_CN -target-language ${language} ${arg_SOURCES} -ts "${ts}")
    endforeach()
    if(TC_LUPDATE)
        add_custom_target(update_${name}_translations ${lupdate_commands}
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            COMMENT "Refreshing the ${name} translation sources (.ts) from the code"
            VERBATIM)
        add_dependencies(update_translations update_${name}_translations)
        # Every text of the code has its translation in every catalog.
        if(TC_BUILD_TESTS)
            add_test(NAME catalog_${name}_complete
                COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/check-catalogs.sh" "${TC_LUPDATE}"
                    "${PROJECT_SOURCE_DIR}" "${arg_SOURCES}" ${arg_TS})
            set_tests_properties(catalog_${name}_complete PROPERTIES LABELS unit TIMEOUT 120
                WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
        endif()
    endif()
    if(qm_files)
        add_custom_target(${name}_catalogs ALL DEPENDS ${qm_files})
        if(arg_INSTALL)
            install(FILES ${qm_files} DESTINATION "${TC_TRANSLATIONS_INSTALL_DIR}" COMPONENT Runtime)
        endif()
    endif()
endfunction()
