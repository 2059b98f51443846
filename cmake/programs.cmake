# The programs, the benchmarks and the fuzz targets.

# All of lantern-pack but its main function.
find_sources(pack_sources tools FOLDERS pack)
list(FILTER pack_sources EXCLUDE REGEX "/main\\.cpp$")
add_archive(pack "${pack_sources}")
target_include_directories(pack PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(pack PUBLIC config layout widgets lua PkgConfig::zip)
use_precompiled_header(pack common)
# Tests write their windows as the sample does.
target_link_libraries(game_support PUBLIC pack)
set_source_files_properties(tests/support/game/window_resources.cpp PROPERTIES
    COMPILE_DEFINITIONS LANTERN_SAMPLE_SOURCES="${PROJECT_SOURCE_DIR}/sample/content")
find_sources(pack_tests tests FOLDERS pack)
add_tests(pack "${pack_tests}" pack engine_support)

add_executable(lantern-pack tools/pack/main.cpp)
target_link_libraries(lantern-pack PRIVATE pack CLI11::CLI11)

# All of lantern but its main function; lantern-drive shares it. Its tests run the programs on the sample.
add_library(app STATIC src/app/application.cpp src/app/options.cpp)
target_link_libraries(app PUBLIC bindings CLI11::CLI11)
use_precompiled_header(app common)
set_property(SOURCE src/app/options.cpp PROPERTY COMPILE_DEFINITIONS LANTERN_VERSION="${PROJECT_VERSION}")
find_sources(app_tests tests FOLDERS app)
add_tests(app "${app_tests}" app bindings_support)
if(TARGET app_tests)
    add_dependencies(app_tests lantern lantern-drive lantern-server sample_content)
endif()

add_executable(lantern src/app/main.cpp)
target_link_libraries(lantern PRIVATE app)

add_executable(lantern-drive tools/drive/main.cpp tools/drive/driver.cpp)
target_include_directories(lantern-drive PRIVATE tools)
target_link_libraries(lantern-drive PRIVATE app)
use_precompiled_header(lantern-drive common)

# Every file of bench/<layer>/ or fuzz/<layer>/ is a program that links that layer and its test fixtures.
function(add_programs_of folder)
    file(GLOB sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${folder}/*/*.cpp)
    add_custom_target(${folder})
    foreach(source ${sources})
        string(REGEX MATCH "([^/]+)/([^/]+)\\.cpp$" _ ${source})
        set(target ${folder}_${CMAKE_MATCH_2})
        add_executable(${target} EXCLUDE_FROM_ALL ${source})
        target_link_libraries(${target} PRIVATE ${ARGN} ${CMAKE_MATCH_1}_support)
        use_precompiled_header(${target} tests)
        add_dependencies(${folder} ${target})
    endforeach()
endfunction()

if(LANTERN_BENCH)
    find_package(benchmark REQUIRED)
    add_programs_of(bench benchmark::benchmark_main)
endif()

if(LANTERN_FUZZ)
    add_programs_of(fuzz -fsanitize=fuzzer)
    # fuzz/<layer>/seeds/NAME.cpp makes NAME_seeds, which writes seeds for that target from real data.
    file(GLOB seed_sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS fuzz/*/seeds/*.cpp)
    foreach(source ${seed_sources})
        string(REGEX MATCH "([^/]+)/seeds/([^/]+)\\.cpp$" _ ${source})
        set(target ${CMAKE_MATCH_2}_seeds)
        add_executable(${target} EXCLUDE_FROM_ALL ${source})
        target_include_directories(${target} PRIVATE fuzz)
        target_link_libraries(${target} PRIVATE ${CMAKE_MATCH_1}_support device)
        use_precompiled_header(${target} tests)
    endforeach()
endif()
