# The game's layers. Every folder is one library, and each game layer names the folders it uses:
# it links exactly those (and the engine), and its files may include only its own folder, the
# engine and the folders it names. An include of anything else (a folder it did not name, one
# above it, a backend) fails the build with the file and the include it names. A layer can name
# only folders built before it, so the layers cannot form a cycle.
#
#   platform                        the engine (knows nothing of the game); platform/ui, its widgets,
#                                   is part of it but must be named like any other folder
#   platform/headless, /desktop     backends, implementing what platform declares
#   platform/java                   the Java bridge, for the folders that talk to the Java side
#   flavour, progress, shell, sdk, run, shop, scenes, autoplay, app: the game, bottom up, each with
#                                   what it uses in its own CMakeLists.txt
#   jni_entry                       the game as a library that Java loads, over app

# Every folder the include rule judges; paths outside these (system headers) are not judged.
set(PIPEBALL_INCLUDE_FOLDERS
    platform platform/ui platform/headless platform/desktop platform/java platform/web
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
    foreach(folder IN LISTS L_FOLDERS)
        set_property(GLOBAL PROPERTY PIPEBALL_FOLDER_LIBRARY_${folder} ${target})
        set_property(GLOBAL PROPERTY PIPEBALL_FOLDER_REACH_${folder} ${L_ALLOWED})
    endforeach()
endfunction()

# Every folder whose code FOLDERS bring with them: theirs and, through what they link, the folders
# below them.
function(pipeball_folder_reach out)
    set(reach "")
    foreach(folder IN LISTS ARGN)
        get_property(folder_reach GLOBAL PROPERTY PIPEBALL_FOLDER_REACH_${folder})
        list(APPEND reach ${folder} ${folder_reach})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set(${out} ${reach} PARENT_SCOPE)
endfunction()

# The libraries that build FOLDERS, for a library that uses them; fails when a game folder is not
# built yet. A part of the engine that this configuration does not build (a backend left out) has
# no library to link: only the files this build leaves out may include it.
function(pipeball_folder_libraries out user)
    set(libraries "")
    foreach(folder IN LISTS ARGN)
        get_property(library GLOBAL PROPERTY PIPEBALL_FOLDER_LIBRARY_${folder})
        if(library)
            list(APPEND libraries ${library})
        elseif(NOT (folder MATCHES "^platform/" AND folder IN_LIST PIPEBALL_INCLUDE_FOLDERS))
            message(FATAL_ERROR "${user} uses ${folder}, which is not built before it: a folder can "
                                "use only folders below it")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES libraries)
    set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# One game layer: the library pipeball_FOLDER, whose files may include the engine, FOLDER and the
# folders USES names (game layers, the engine's platform/ui, a backend, the Java bridge), and which
# links the engine, their libraries and LINKS. EXCLUDE as for pipeball_library.
function(pipeball_layer folder)
    cmake_parse_arguments(L "" "" "USES;LINKS;EXCLUDE" ${ARGN})
    set(target pipeball_${folder})
    pipeball_folder_libraries(used ${target} ${L_USES})
    pipeball_library(${target} FOLDERS ${folder} ALLOWED platform ${folder} ${L_USES}
                     EXCLUDE ${L_EXCLUDE})
    target_link_libraries(${target} PUBLIC engine ${used} ${L_LINKS})
    pipeball_folder_reach(reach platform ${L_USES})
    set_property(GLOBAL PROPERTY PIPEBALL_FOLDER_REACH_${folder} ${folder} ${reach})
endfunction()
