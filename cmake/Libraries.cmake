# The system libraries. Their packages are listed in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(benchmark REQUIRED)

# Makes Library::<name> from pkg-config packages. Their definitions and thread flags are dropped, because a source
# must be compiled with the same ones as the precompiled header.
function(system_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(Library::${name} INTERFACE IMPORTED)
    target_include_directories(Library::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(Library::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

system_library(SDL sdl2 SDL2_ttf SDL2_image SDL2_mixer)
system_library(Yaml yaml-cpp)
system_library(Svg librsvg-2.0 cairo)
system_library(Synth fluidsynth)
system_library(SoundFile sndfile)
system_library(Test gtest_main gmock gtest)
system_library(Benchmark benchmark)
