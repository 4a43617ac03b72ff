# SPDX-License-Identifier: MIT
# cmake -DSOURCE=<source dir> -DBINARY=<scratch build dir> -P ReleaseBuild.cmake
# Configures the release preset into a scratch folder with Qt Test hidden, as
# on a machine that has only the packages to build and run the program, and
# builds the number library there.
execute_process(
    COMMAND ${CMAKE_COMMAND} --preset release -B ${BINARY} -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
    WORKING_DIRECTORY ${SOURCE}
    RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "the release preset does not configure without Qt Test")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target number RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "the release number library does not build")
endif()
