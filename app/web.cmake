# The game in a browser (web_main.cpp): the window backend on WebGL 2 and the page's bridge, no
# Java side. Emitted as game.js and game.wasm, with the assets (and the fonts the build cut for
# the page, in PIPEBALL_WEB_FONTS) packed in game.data; the page loads game.js.
set(PIPEBALL_WEB_FONTS "" CACHE PATH "Folder of the fonts the page ships (see tools/web.sh)")

pipeball_layer(app USES platform/ui platform/java platform/web platform/headless platform/desktop
                        progress shell sdk scenes autoplay
               EXCLUDE main.cpp web_main.cpp desktop_java.cpp window_run.cpp headless_run.cpp)
target_compile_definitions(pipeball_app PRIVATE PIPEBALL_VERSION="${PROJECT_VERSION}"
                                                PIPEBALL_HAVE_DESKTOP=1)

add_executable(game web_main.cpp)
target_link_libraries(game PRIVATE pipeball_app)
set_target_properties(game PROPERTIES SUFFIX ".js")
set(web_pre ${CMAKE_SOURCE_DIR}/platform/web/web_pre.js)
# SHELL: keeps each flag with its file (CMake folds repeated options into one).
set(packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/share/pipeball")
if(PIPEBALL_WEB_FONTS)
    list(APPEND packed "SHELL:--preload-file ${PIPEBALL_WEB_FONTS}@/share/pipeball/fonts")
endif()
# No threads: a page served over plain http gets no SharedArrayBuffer. The game's failures are
# exceptions it catches, so catching them stays on.
target_link_options(game PRIVATE
    -fexceptions
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    "SHELL:--pre-js ${web_pre}"
    ${packed})
set_property(TARGET game APPEND PROPERTY LINK_DEPENDS ${web_pre})
