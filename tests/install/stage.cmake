# SPDX-License-Identifier: MIT
# Installs the build into a fresh staging prefix, as `cmake --install` would
# install it anywhere: cmake -DBUILD=<build dir> -DSTAGE=<prefix> -P stage.cmake
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE}
                COMMAND_ERROR_IS_FATAL ANY)
