# SPDX-License-Identifier: MIT
# Writes the debian/ folder of a source tree from the templates beside this
# file: cmake -DTREE=<tree> -DTIME=<seconds since 1970> -P layout.cmake
# TIME dates the change log's entry, and so the package's files; the
# developer comes from NUMGEN_DEVELOPER_NAME and NUMGEN_DEVELOPER_EMAIL when
# given (-D or the environment), else from Developer.cmake.
set(here ${CMAKE_CURRENT_LIST_DIR})
include(${here}/../Developer.cmake)
foreach(what NAME EMAIL)
    if(NOT DEFINED NUMGEN_DEVELOPER_${what})
        if(DEFINED ENV{NUMGEN_DEVELOPER_${what}})
            set(NUMGEN_DEVELOPER_${what} "$ENV{NUMGEN_DEVELOPER_${what}}")
        else()
            set(NUMGEN_DEVELOPER_${what} "${NUMGEN_DEFAULT_DEVELOPER_${what}}")
        endif()
    endif()
endforeach()

file(STRINGS ${TREE}/CMakeLists.txt project REGEX "^project\\(numgen VERSION ")
string(REGEX REPLACE ".* VERSION ([0-9.]+).*" "\\1" PROJECT_VERSION "${project}")
# The date as a change log writes it (RFC 5322, in UTC).
set(ENV{SOURCE_DATE_EPOCH} ${TIME})
string(TIMESTAMP NUMGEN_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(debian ${TREE}/debian)
file(MAKE_DIRECTORY ${debian}/source)
foreach(template control changelog copyright rules)
    configure_file(${here}/${template}.in ${debian}/${template} @ONLY)
endforeach()
file(CHMOD ${debian}/rules PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(${here}/source/format ${debian}/source/format COPYONLY)
configure_file(${here}/source.lintian-overrides ${debian}/source/lintian-overrides COPYONLY)
configure_file(${here}/numgen.lintian-overrides ${debian}/numgen.lintian-overrides COPYONLY)
