# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# tc_check_module_copies(): fails the configuration when a program or library
# links both the shared library tcwidgets and the module's internal static
# library tcwidgets_core, directly or through other libraries (tcdemo_core,
# for one). It would hold two copies of every class of the module, each with
# its own static data and meta-objects, and which one a call reaches would
# depend on the symbol's visibility. Called once, after every target exists.

# The target that <item> of a link list names, or "" (plain flags, files,
# generator expressions other than the ones that only wrap a target).
function(_tc_link_item_target item out)
    set(previous "")
    while(NOT item STREQUAL previous)
        set(previous "${item}")
        string(REGEX REPLACE "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.*)>$" "\\2" item "${item}")
        string(REGEX REPLACE "^\\$<LINK_LIBRARY:[^,]*,(.*)>$" "\\1" item "${item}")
    endwhile()
    if(item MATCHES "\\$<" OR NOT TARGET "${item}")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
        set(item "${aliased}")
    endif()
    set(${out} "${item}" PARENT_SCOPE)
endfunction()

# Every target that <target> links, directly or through the link interfaces
# of what it links. The shared library tcwidgets is not entered: what it
# links privately is inside it.
function(_tc_link_closure target out)
    set(seen)
    get_target_property(pending "${target}" LINK_LIBRARIES)
    if(NOT pending)
        set(pending)
    endif()
    while(pending)
        list(POP_FRONT pending item)
        _tc_link_item_target("${item}" linked)
        if(NOT linked OR linked IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${linked}")
        if(linked STREQUAL "tcwidgets")
            continue()
        endif()
        get_target_property(interface "${linked}" INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND pending ${interface})
        endif()
    endwhile()
    set(${out} "${seen}" PARENT_SCOPE)
endfunction()

function(_tc_targets_below dir out)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _tc_targets_below("${subdir}" below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} "${targets}" PARENT_SCOPE)
endfunction()

function(tc_check_module_copies)
    _tc_targets_below("${PROJECT_SOURCE_DIR}" targets)
    foreach(target IN LISTS targets)
        get_target_property(type "${target}" TYPE)
        if(target STREQUAL "tcwidgets" OR NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            continue()
        endif()
        _tc_link_closure("${target}" linked)
        if("tcwidgets" IN_LIST linked AND "tcwidgets_core" IN_LIST linked)
            message(FATAL_ERROR "${target} links both tcwidgets and tcwidgets_core: link one of them "
                                "(tc_add_test() or tc_add_internal_test() in tests/CMakeLists.txt)")
        endif()
    endforeach()
endfunction()
