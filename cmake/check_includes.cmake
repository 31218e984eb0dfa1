cmake_minimum_required(VERSION 3.25)
# Fails when a file includes a folder its library may not use.
#   cmake -DLIBRARY=name -DFILES=list-file -DALLOWED="a;b" -DFOLDERS="a;b;c" -P check_includes.cmake
# FILES names a text file with one source path a line. FOLDERS are every folder the rule knows
# about; an include path is judged by the longest of them it starts with. Includes that point
# into none of them (system and third-party headers) are not judged. Run from the source root.
file(STRINGS "${FILES}" files)
set(violations "")
foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${CMAKE_SOURCE_DIR}" "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" quoted "${line}")
        set(path "${CMAKE_MATCH_1}")
        if(path MATCHES "(^|/)\\.\\.(/|$)")
            list(APPEND violations "${shown}: ${path} (includes go from the source root, not up with ..)")
            continue()
        endif()
        set(owner "")
        foreach(folder IN LISTS FOLDERS)
            string(LENGTH "${folder}" length)
            string(LENGTH "${owner}" owner_length)
            if(path MATCHES "^${folder}/" AND length GREATER owner_length)
                set(owner "${folder}")
            endif()
        endforeach()
        if(owner AND NOT owner IN_LIST ALLOWED)
            list(APPEND violations "${shown}: ${path}")
        endif()
    endforeach()
endforeach()

if(violations)
    list(JOIN ALLOWED ", " allowed_text)
    list(JOIN violations "\n  " violations_text)
    message(FATAL_ERROR "${LIBRARY} may include only ${allowed_text}; these point elsewhere:\n"
                        "  ${violations_text}")
endif()
