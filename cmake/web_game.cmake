# The game built for a browser with Emscripten: the engine, the window backend (on WebGL 2) and
# the game's layers, linked into game.js/game.wasm (see app/web.cmake). The libraries come from
# the prefix tools/web-deps.sh prints (CMAKE_PREFIX_PATH and PKG_CONFIG_LIBDIR); nlohmann-json and
# glm are header-only. No Java side, tests, benchmarks or tools: those are the desktop's.
add_compile_options(-fexceptions)
# Its C++ library has the coroutine types only in <experimental/coroutine> (see platform/routine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
set(THREADS_PREFER_PTHREAD_FLAG OFF)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(HARFBUZZ_SUBSET REQUIRED IMPORTED_TARGET harfbuzz-subset)
find_package(nlohmann_json 3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(PNG REQUIRED)

set(PIPEBALL_STAGED_DATA "${CMAKE_BINARY_DIR}/share/pipeball")
include(cmake/layers.cmake)
add_subdirectory(platform)
foreach(layer flavour progress shell sdk run shop scenes autoplay app)
    add_subdirectory(${layer})
endforeach()
