cmake_minimum_required(VERSION 3.25)
# Each case is a one-file folder of some library: the include check must pass or refuse it, and a
# refusal must name the file and the include. Lists arrive ','-separated (';' would split the
# command line).

set(failures "")

function(expect library verdict include_lines)
    string(REPLACE "," ";" allowed "${${library}}")
    string(REPLACE "," ";" folders "${FOLDERS}")
    string(MAKE_C_IDENTIFIER "${library}_${include_lines}" name)
    set(source ${WORK}/${name}.cpp)
    file(WRITE ${source} "${include_lines}\nint main() { return 0; }\n")
    file(WRITE ${WORK}/${name}.txt "${source}\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DLIBRARY=${library} -DFILES=${WORK}/${name}.txt
                "-DALLOWED=${allowed}" "-DFOLDERS=${folders}" -P ${CHECK}
        RESULT_VARIABLE result ERROR_VARIABLE output)
    if(verdict STREQUAL "refused")
        string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" quoted "${include_lines}")
        if(result EQUAL 0)
            set(problem "was let through")
        elseif(NOT output MATCHES "${name}\\.cpp: ${CMAKE_MATCH_1}")
            set(problem "was refused without naming the file and ${CMAKE_MATCH_1}:\n${output}")
        endif()
    elseif(NOT result EQUAL 0)
        set(problem "was refused:\n${output}")
    endif()
    if(problem)
        set(failures "${failures}\n${library} including ${include_lines} ${problem}" PARENT_SCOPE)
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# What each layer may use.
expect(pipeball_shell accepted "#include \"progress/helper.h\"")
expect(pipeball_shell accepted "#include \"flavour/version.h\"")
expect(pipeball_shell accepted "#include \"platform/ui/text.h\"")
expect(pipeball_shell accepted "#include <vector>\n#include <nlohmann/json.hpp>")
expect(pipeball_sdk accepted "#include \"platform/java/java_class.h\"")
expect(pipeball_run accepted "#include \"sdk/sdk_manager.h\"")
expect(engine accepted "#include \"platform/ui/canvas.h\"")
expect(pipeball_progress accepted "#include \"platform/settings.h\"")

# A folder above, a backend, or a way round the rule.
expect(pipeball_shell refused "#include \"sdk/sdk_manager.h\"")
expect(pipeball_shell refused "#include \"platform/java/java_class.h\"")
expect(pipeball_shell refused "#include \"../run/pipe.h\"")
expect(pipeball_sdk refused "#  include <app/options.h>")
expect(pipeball_run refused "#include \"scenes/scenes.h\"")
expect(pipeball_run refused "#include \"platform/headless/runner.h\"")
expect(pipeball_run refused "#include \"tests/fixture.h\"")
expect(engine refused "#include \"platform/desktop/window.h\"")
expect(engine refused "#include \"progress/helper.h\"")

# A folder below that the layer did not name: only what a layer names is open to it, not what the
# layers it names use.
expect(pipeball_progress refused "#include \"platform/ui/text.h\"")
expect(pipeball_autoplay refused "#include \"progress/helper.h\"")
expect(pipeball_run refused "#include \"platform/java/java_object.h\"")

# A layer naming one that is built after it (here the shell naming the run) stops the
# configuration, so the layers cannot use each other round in a circle.
file(WRITE ${WORK}/uses_above.cmake "cmake_minimum_required(VERSION 3.25)
include(${LAYERS})
set_property(GLOBAL PROPERTY PIPEBALL_FOLDER_LIBRARY_progress pipeball_progress)
pipeball_folder_libraries(used pipeball_shell progress run)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/uses_above.cmake
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "pipeball_shell uses run, which is not built before it")
    set(failures "${failures}\npipeball_shell naming run, built after it, was not refused:\n${output}")
endif()

if(failures)
    message(FATAL_ERROR "the include rule went wrong:${failures}")
endif()
