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
expect(pipeball_run accepted "#include \"platform/java/java_object.h\"")
expect(pipeball_run accepted "#include \"sdk/sdk_manager.h\"")
expect(engine accepted "#include \"platform/ui/canvas.h\"")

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

if(failures)
    message(FATAL_ERROR "the include rule went wrong:${failures}")
endif()
