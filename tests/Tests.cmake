# A test program for each module that has a folder of the same path here. Folders named Support are modules of their
# own, with the fixtures that several programs share.

module(tests/Support Engine/Assets tools/bake/Data Library::Test)

# test_uses(<module> <modules>...) gives a module's tests more than the module itself uses. `content` bakes the game.
function(test_uses module)
    set_property(GLOBAL APPEND PROPERTY TEST_USES_${module} ${ARGN})
endfunction()

include(tests/Uses.cmake)

get_property(modules GLOBAL PROPERTY MODULES)
foreach(module IN LISTS modules)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${module}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Support/")
    if(NOT sources)
        continue()
    endif()
    get_property(uses GLOBAL PROPERTY TEST_USES_${module})
    string(REPLACE "/" "." name test-${module})
    program(${name} SOURCES ${sources} USES ${module} ${uses} tests/Support)
    add_test(NAME ${module} COMMAND ${name})
endforeach()

# Content may name any type, so its tests use every module.
file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/Content/*.cpp)
program(test-Content SOURCES ${sources} USES EveryModule sandbox tests/Support content)
add_test(NAME Content COMMAND test-Content)

# The scripted player's tests also run its program.
add_dependencies(test-tools.drive fernhollow-drive)

# Whole-game scenarios, each a test of its own. Suites whose names start with "Long" are left to the release build.
include(GoogleTest)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/Play/*.cpp)
program(test-Play SOURCES ${sources} USES tools/bake/Data tools/drive/Game EveryModule sandbox Library::Test content)
gtest_discover_tests(test-Play TEST_PREFIX Play/ TEST_FILTER "-Long*" DISCOVERY_MODE PRE_TEST)
gtest_discover_tests(test-Play TEST_PREFIX Play/ TEST_FILTER "Long*" DISCOVERY_MODE PRE_TEST PROPERTIES LABELS long)
