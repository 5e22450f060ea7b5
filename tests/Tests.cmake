# One test program for each module that has a folder of the same path here.

get_property(modules GLOBAL PROPERTY MODULES)
foreach(module IN LISTS modules)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${module}/*.cpp)
    if(NOT sources)
        continue()
    endif()
    string(REPLACE "/" "." name test-${module})
    program(${name} SOURCES ${sources} USES ${module} Library::Test GTest::gtest_main)
    add_test(NAME ${module} COMMAND ${name})
endforeach()
