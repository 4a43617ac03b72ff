# SPDX-License-Identifier: MIT
# cmake -DCLANGXX=<clang++> -DSOURCE=<source dir> -DLIBRARY=<libnumber.a>
#       -DPROGRAM=<output> -P ClangLink.cmake
# Links ClangLink.cpp with clang++ against the release libnumber.a and checks
# what it prints: the first two draws from the start-up state, a hex bound
# and the error of a bad one.
execute_process(
    COMMAND ${CLANGXX} -std=c++20 -I${SOURCE} ${SOURCE}/tests/number/ClangLink.cpp ${LIBRARY}
            -o ${PROGRAM}
    RESULT_VARIABLE linked)
if(NOT linked EQUAL 0)
    message(FATAL_ERROR "libnumber.a does not link with ${CLANGXX}")
endif()
execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE output RESULT_VARIABLE ran)
set(expected "0 31 255\nEConvertError: 'abc' is not a valid integer value\n")
if(NOT ran EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "the clang++ program printed\n${output}(exit ${ran}), not\n${expected}")
endif()
