# The sample game's package: the generated art and the hand-written sources, packed into content/ beside the programs.

# Debian's own interpreter is the one that sees python3-pil.
find_program(LANTERN_PYTHON python3 HINTS /usr/bin REQUIRED)

set(sample_work ${PROJECT_BINARY_DIR}/sample)
set(sample_package ${PROJECT_BINARY_DIR}/content)

# The files below a folder, and a list of them that changes when one is removed.
function(sample_inputs result folder pattern)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sample/${folder}/${pattern})
    file(CONFIGURE OUTPUT ${sample_work}/${folder}.list CONTENT "${files}")
    set(${result} ${files} ${sample_work}/${folder}.list PARENT_SCOPE)
endfunction()

sample_inputs(art_sources art *.py)
add_custom_command(OUTPUT ${sample_work}/art.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${sample_work}/art
    COMMAND ${LANTERN_PYTHON} -B ${PROJECT_SOURCE_DIR}/sample/art/make.py ${sample_work}/art
    COMMAND ${CMAKE_COMMAND} -E touch ${sample_work}/art.stamp
    DEPENDS ${art_sources}
    COMMENT "Generating the sample's art")

sample_inputs(content_sources content *)
add_custom_command(OUTPUT ${sample_work}/content.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${sample_work}/merged
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${sample_work}/art ${PROJECT_SOURCE_DIR}/sample/content
        ${sample_work}/merged
    COMMAND lantern-pack ${sample_work}/merged ${sample_package}
    COMMAND ${CMAKE_COMMAND} -E touch ${sample_work}/content.stamp
    DEPENDS ${sample_work}/art.stamp ${content_sources} lantern-pack
    COMMENT "Packing the sample")

add_custom_target(sample_content ALL DEPENDS ${sample_work}/content.stamp)

# The practice server links the game for its tables and its battle set-ups.
find_sources(server_sources sample FOLDERS server)
add_executable(lantern-server ${server_sources})
target_include_directories(lantern-server PRIVATE sample)
target_link_libraries(lantern-server PRIVATE game CLI11::CLI11)
use_precompiled_header(lantern-server messages)

find_sources(sample_tests tests FOLDERS sample)
add_tests(sample "${sample_tests}" game_support bindings)
if(TARGET sample_tests)
    add_dependencies(sample_tests sample_content)
endif()
if(TARGET bench_battle_frame)
    add_dependencies(bench_battle_frame sample_content)
endif()
if(TARGET bench_start_to_log_in)
    target_link_libraries(bench_start_to_log_in PRIVATE app)
    add_dependencies(bench_start_to_log_in sample_content)
endif()
# The test that the sample's windows answer every call of the game reads its sources, and runs the scripts.
set_source_files_properties(tests/sample/window_calls_test.cpp PROPERTIES
    COMPILE_DEFINITIONS LANTERN_SOURCE_TREE="${PROJECT_SOURCE_DIR}")
