# The game built for a browser with Emscripten: the engine, the window backend (on WebGL 2) and
# the game's layers, linked into game.js/game.wasm (see app/web.cmake). The libraries come from
# the prefix tools/web-deps.sh prints (CMAKE_PREFIX_PATH and PKG_CONFIG_LIBDIR); nlohmann-json and
# glm are header-only. No Java side, tests, benchmarks or tools: those are the desktop's.
add_compile_options(-fexceptions)
# Its C++ library has the coroutine types only in <experimental/coroutine> (see platform/routine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# C++20 deprecates std::filesystem::u8path, which the game reads UTF-8 paths with; the desktop's
# library does not warn of it yet.
add_compile_options(-Wno-deprecated-declarations)
set(THREADS_PREFER_PTHREAD_FLAG OFF)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(HARFBUZZ_SUBSET REQUIRED IMPORTED_TARGET harfbuzz-subset)
# nlohmann-json and glm are headers only: the installed -dev packages' own, seen through a folder
# that holds nothing else (the rest of /usr/include is the host's C library, not the browser's).
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(library nlohmann glm)
    file(CREATE_LINK /usr/include/${library} ${host_headers}/${library} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(PNG REQUIRED)

set(PIPEBALL_STAGED_DATA "${CMAKE_BINARY_DIR}/share/pipeball")
include(cmake/layers.cmake)
add_subdirectory(platform)
foreach(layer flavour progress shell sdk run shop scenes autoplay app)
    add_subdirectory(${layer})
endforeach()
