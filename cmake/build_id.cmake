cmake_minimum_required(VERSION 3.25)
# Writes OUTPUT, a header naming the build for --version: the commit it was built from (with
# "-dirty" when the tree had changes) and how it was configured. Run at every build, it rewrites
# the header only when that text changes, so an unchanged tree recompiles nothing.
#   cmake -DSOURCE=dir -DOUTPUT=file -DCONFIGURATION="RelWithDebInfo, ..." -P build_id.cmake
execute_process(COMMAND git -C ${SOURCE} describe --always --dirty
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status ERROR_QUIET)
set(build "${CONFIGURATION}")
if(status EQUAL 0 AND commit)
    set(build "${commit}, ${build}")
endif()
file(CONFIGURE OUTPUT ${OUTPUT}
     CONTENT "#pragma once\n#define PIPEBALL_BUILD \"@build@\"\n" @ONLY)
