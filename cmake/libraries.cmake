# The libraries we build on. scripts/packages.txt names the Debian packages that hold them.

find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)

pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(luajit REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(secret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(ssl REQUIRED IMPORTED_TARGET libssl)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)

# The mixer passes on feature macros of its codecs, which would contradict the precompiled headers.
set_target_properties(PkgConfig::mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# Linked by library name, because the .pc files of these modules ask for another Lua.
add_library(lua_modules INTERFACE)
target_link_libraries(lua_modules INTERFACE lua5.1-lpeg lua5.1-socket lua5.1-mime lua5.1-cjson)

add_library(recast INTERFACE)
target_link_libraries(recast INTERFACE Recast Detour)
