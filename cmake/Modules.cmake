# Modules and programs.
#
# A module is a folder and is named by its path: below src/, or from the root for tools/, sandbox and tests/. It is
# an object library, because types register their descriptions when the program starts and a linker would drop those
# from an archive. Modules may be declared in any order.

file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
add_library(Precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(Precompiled PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)
target_link_libraries(Precompiled PRIVATE fmt::fmt)

function(_compile_as_ours target)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM Precompiled)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    set_property(TARGET ${target} PROPERTY USES ${ARGN})
    set_property(GLOBAL APPEND PROPERTY OUR_TARGETS ${target})
endfunction()

# module(<name> <modules and libraries that it uses>...). A Main.cpp belongs to a program, not to the module.
function(module name)
    set(folder ${CMAKE_SOURCE_DIR}/src/${name})
    if(name MATCHES "^(tools|sandbox|tests)")
        set(folder ${CMAKE_SOURCE_DIR}/${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    string(REPLACE "/" "." target ${name})
    add_library(${target} OBJECT ${sources} ${CMAKE_BINARY_DIR}/Precompiled.cpp)
    _compile_as_ours(${target} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY MODULES ${name})
endfunction()

# program(<name> SOURCES <files>... USES <modules and libraries>...)
function(program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;USES")
    add_executable(${name} ${program_SOURCES})
    _compile_as_ours(${name} ${program_USES})
endfunction()

# The targets of everything that a target uses, directly or not.
function(_all_used_by target result)
    get_property(pending TARGET ${target} PROPERTY USES)
    set(found)
    while(pending)
        list(POP_FRONT pending name)
        string(REPLACE "/" "." used ${name})
        if(used IN_LIST found)
            continue()
        elseif(NOT TARGET ${used})
            message(FATAL_ERROR "${target} uses ${name}, which is not declared")
        endif()
        list(APPEND found ${used})
        get_property(further TARGET ${used} PROPERTY USES)
        list(APPEND pending ${further})
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Called last: gives each program its modules, and each module its libraries.
function(link_programs)
    get_property(targets GLOBAL PROPERTY OUR_TARGETS)
    foreach(target IN LISTS targets)
        get_property(type TARGET ${target} PROPERTY TYPE)
        if(type STREQUAL "EXECUTABLE")
            _all_used_by(${target} used)
        else()
            get_property(used TARGET ${target} PROPERTY USES)
            list(FILTER used INCLUDE REGEX "::")
        endif()
        target_link_libraries(${target} PRIVATE ${used})
    endforeach()
endfunction()
