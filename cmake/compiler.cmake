# Language, warnings, the compiler cache and the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Battles must come out bit for bit as on the server: integers wrap and no multiply-add is fused.
set(LANTERN_LANGUAGE_FLAGS -fwrapv -ffp-contract=off -fPIE -pthread)
add_compile_options(${LANTERN_LANGUAGE_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

# With the source folder as its base, a clone in another folder hits the same cache entries.
find_program(CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE})

# Precompiles cmake/precompiled.h with the given definitions. CMake's own precompiled headers hold the build
# folder's path, which would make every clone miss the cache; made in / from standard input, these hold none.
function(add_precompiled_header name)
    set(source ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS}")
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    # An upgraded system header keeps the date of its package, so the list of packages must tell of the change.
    file(GLOB installed_packages /var/lib/dpkg/status)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${LANTERN_LANGUAGE_FLAGS} ${ARGN}
                -Xclang -fno-pch-timestamp -fpch-instantiate-templates -fdebug-compilation-dir=.
                -MD -MF ${output}.d -x c++-header - -o ${output} < ${source}
        WORKING_DIRECTORY /
        DEPENDS ${source} ${installed_packages}
        DEPFILE ${output}.d)
    add_custom_target(${name}_pch DEPENDS ${output})
endfunction()

add_precompiled_header(common)
add_precompiled_header(messages -DPRECOMPILE_MESSAGES)
add_precompiled_header(tests -DPRECOMPILE_MESSAGES -DPRECOMPILE_TESTS -DGTEST_HAS_PTHREAD=1)

function(use_precompiled_header target name)
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${PROJECT_BINARY_DIR}/${name}.pch")
    add_dependencies(${target} ${name}_pch)
endfunction()
