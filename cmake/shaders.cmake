# The built-in shaders, embedded in the engine as a list of file names and texts.

file(GLOB shader_files CONFIGURE_DEPENDS src/platform/engine/render/shaders/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shader_files})

set(shader_list)
foreach(path ${shader_files})
    get_filename_component(name ${path} NAME)
    file(READ ${path} text)
    string(APPEND shader_list "{\"${name}\", R\"file(${text})file\"},\n")
endforeach()

file(CONFIGURE OUTPUT shaders/shader_files.inc CONTENT "@shader_list@" @ONLY)
set_property(SOURCE src/platform/engine/render/shader_files.cpp
    PROPERTY INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/shaders)
