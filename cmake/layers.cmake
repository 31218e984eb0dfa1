# The game's layers. Every folder is one library that links the folder below it, and its files may
# include only their own folder and the folders below it: an include that points up (or into a
# backend from game code) fails the build with the file and the include it names.
#
#   platform                        the engine (knows nothing of the game)
#   platform/headless, /desktop     backends, implementing what platform declares
#   platform/java                   the Java bridge, for the folders that talk to the Java side
#   flavour -> progress -> shell -> sdk -> run -> shop -> scenes -> autoplay -> app
#   jni_entry                       the game as a library that Java loads, over app

# Every folder the include rule judges; paths outside these (system headers) are not judged.
set(PIPEBALL_INCLUDE_FOLDERS
    platform platform/headless platform/desktop platform/java platform/web
    flavour progress shell sdk run shop scenes autoplay app balance tests bench fuzz)

set(PIPEBALL_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)

# The library that Java loads is judged as well: nothing below it may include it.
list(APPEND PIPEBALL_INCLUDE_FOLDERS jni_entry)

# Builds a stamp for TARGET once its FILES include only the ALLOWED folders, and makes the target
# wait for it, so a wrong include stops the build before anything compiles.
function(pipeball_check_includes target)
    cmake_parse_arguments(C "" "" "FILES;ALLOWED" ${ARGN})
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.txt)
    list(JOIN C_FILES "\n" file_lines)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${file_lines}\n" @ONLY)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLIBRARY=${target} -DFILES=${list_file}
                "-DALLOWED=${C_ALLOWED}" "-DFOLDERS=${PIPEBALL_INCLUDE_FOLDERS}"
                -P ${PIPEBALL_CHECK_INCLUDES}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${C_FILES} ${list_file} ${PIPEBALL_CHECK_INCLUDES}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "Checking what ${target} includes"
        VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    set_property(GLOBAL PROPERTY PIPEBALL_ALLOWED_INCLUDES_${target} ${C_ALLOWED})
    add_dependencies(${target} ${target}_includes)
endfunction()

# The sources and headers directly in FOLDER (a path from the source root).
function(pipeball_folder_files out folder)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
         ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library from the .cpp files directly in FOLDERS (paths from the source root), but
# EXCLUDE (file names), whose files (EXCLUDE's too) may include only the ALLOWED folders.
function(pipeball_library target)
    cmake_parse_arguments(L "" "" "FOLDERS;ALLOWED;EXCLUDE" ${ARGN})
    set(files "")
    foreach(folder IN LISTS L_FOLDERS)
        pipeball_folder_files(folder_files ${folder})
        list(APPEND files ${folder_files})
    endforeach()
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    foreach(excluded IN LISTS L_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "/${excluded}$")
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    pipeball_check_includes(${target} FILES ${files} ALLOWED ${L_ALLOWED})
endfunction()

# One game layer: the library pipeball_FOLDER, linked to the layer below (the previous call's) and
# to LINKS. ALSO names folders beyond the layers below that this layer and every layer above it may
# include (a backend, the Java bridge). EXCLUDE as for pipeball_library.
function(pipeball_layer folder)
    cmake_parse_arguments(L "" "" "LINKS;ALSO;EXCLUDE" ${ARGN})
    get_property(below GLOBAL PROPERTY PIPEBALL_TOP_LAYER)
    get_property(allowed GLOBAL PROPERTY PIPEBALL_LAYER_ALLOWED)
    if(NOT below)
        set(below engine)
        set(allowed platform)
    endif()
    list(APPEND allowed ${folder} ${L_ALSO})

    set(target pipeball_${folder})
    pipeball_library(${target} FOLDERS ${folder} ALLOWED ${allowed} EXCLUDE ${L_EXCLUDE})
    target_link_libraries(${target} PUBLIC ${below} ${L_LINKS})

    set_property(GLOBAL PROPERTY PIPEBALL_TOP_LAYER ${target})
    set_property(GLOBAL PROPERTY PIPEBALL_LAYER_ALLOWED ${allowed})
endfunction()
