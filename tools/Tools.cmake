# The content compilers, the scripted player and the benchmarks.

set(BAKED ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_custom_target(content ALL)

# bake(<kind> <source patterns>...) runs fernhollow-bake-<kind> over the game's and the sandbox's content whenever
# one of the sources changes. Each writes <kind>.pack, and any large files, into the folder beside the executables.
function(bake kind)
    foreach(pair "content;content" "sandbox/content;sandbox-content")
        list(POP_FRONT pair from to)
        list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/${from}/ OUTPUT_VARIABLE patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
        set(folders ${CMAKE_SOURCE_DIR}/${from})
        if(kind STREQUAL "data")
            # The sandbox's data is merged into the game's, so it is baked from both.
            list(APPEND layered_folders ${folders})
            list(APPEND layered_sources ${sources})
            set(folders ${layered_folders})
            set(sources ${layered_sources})
        endif()
        # The list itself is an input, so that deleting a file bakes again.
        file(CONFIGURE OUTPUT ${to}-${kind}.list CONTENT "${sources}" @ONLY)
        add_custom_command(
            OUTPUT ${BAKED}/${to}/${kind}.pack
            COMMAND fernhollow-bake-${kind} ${folders} ${BAKED}/${to}
            DEPENDS fernhollow-bake-${kind} ${sources} ${CMAKE_BINARY_DIR}/${to}-${kind}.list
            COMMENT "Baking ${from}: ${kind}")
        add_custom_target(${to}-${kind} DEPENDS ${BAKED}/${to}/${kind}.pack)
        add_dependencies(content ${to}-${kind})
    endforeach()
endfunction()

module(tools/bake/Data Engine/System Library::Yaml)
program(fernhollow-bake-data SOURCES tools/bake/Data/Main.cpp USES tools/bake/Data)
bake(data *.yaml *.csv)
target_compile_definitions(tools.bake.Data PRIVATE FERNHOLLOW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

module(tools/bake/Art Library::Svg Library::SDL)
program(fernhollow-bake-art SOURCES tools/bake/Art/Main.cpp USES tools/bake/Art)
bake(art art/*.svg)
# Pixel loops are too slow unoptimised or sanitized, whatever the game itself is built with.
set_target_properties(tools.bake.Art PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
target_compile_options(tools.bake.Art PRIVATE -O2 -fno-sanitize=all)
target_compile_definitions(tools.bake.Art PRIVATE FERNHOLLOW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
module(tools/bake/Audio Library::Synth Library::SoundFile)
program(fernhollow-bake-audio SOURCES tools/bake/Audio/Main.cpp USES tools/bake/Audio)
bake(audio audio/*.notes)

module(tools/drive Engine/Services Engine/Widgets Engine/Platform/Graphics Engine/Platform/Text EXCEPT Game)
module(tools/drive/Game tools/drive Game/Boot)
program(fernhollow-drive SOURCES tools/drive/Main.cpp USES tools/drive/Game EveryModule sandbox content)

module(tools/bench Core/Pets Game/Desktop RecycleScrollerUI tools/drive/Game Library::Benchmark Library::SDL)
program(fernhollow-bench SOURCES tools/bench/Main.cpp USES tools/bench EveryModule content)

option(FERNHOLLOW_FUZZ "Build fernhollow-fuzz and fernhollow-fuzz-records, with coverage counters in the modules that read saves" OFF)
if(FERNHOLLOW_FUZZ)
    program(fernhollow-fuzz SOURCES tools/fuzz/Main.cpp USES tools/drive/Game EveryModule content)
    target_compile_definitions(fernhollow-fuzz PRIVATE FERNHOLLOW_LATE_SAVE="${CMAKE_SOURCE_DIR}/tests/Play/LateSave")
    target_link_options(fernhollow-fuzz PRIVATE -fsanitize=fuzzer)
    # Reads one record a run without the game, so it needs neither the content nor the scripted player.
    program(fernhollow-fuzz-records SOURCES tools/fuzz/Records.cpp USES EveryModule)
    target_compile_definitions(fernhollow-fuzz-records PRIVATE FERNHOLLOW_LATE_SAVE="${CMAKE_SOURCE_DIR}/tests/Play/LateSave")
    target_link_options(fernhollow-fuzz-records PRIVATE -fsanitize=fuzzer)
    # Only the fuzzer can be linked in such a build, as no other program has the functions that the counters call.
    foreach(target Engine.Serialization Subsystem.Save Subsystem.Timers General.Entities General.GameResources
            General.Quests Core.Merge)
        target_compile_options(${target} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
    endforeach()
endif()
