# SPDX-License-Identifier: MIT
# numgen_module_headers(<target> [AS <name>]): gives the target, and whatever
# links it, the headers of the target's own folder and no other, named from
# the source root as every include names them ("controls/Form.h",
# "app/shell/Program.h"). The include root is a folder of the build tree
# holding a single link, <folder> -> the source folder, so that a module
# reaches another's headers only by linking it. Where no symbolic link can be
# made, the root is the source root itself, and only the architecture test
# keeps the modules apart.
#
# With AS, the folder's headers go by another folder's name: each build's
# controls layer (controls/qt, controls/win32) is included as "controls/…",
# so the code that uses the layer is the same for both builds.
function(numgen_module_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "AS" "")
    get_target_property(folder ${target} SOURCE_DIR)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
    set(root ${PROJECT_BINARY_DIR}/module-headers/${name})
    if(arg_AS)
        set(name ${arg_AS})
    endif()
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC RESULT failed)
    if(failed)
        if(arg_AS)
            message(FATAL_ERROR "${target}: the headers of ${folder} need a symbolic link")
        endif()
        set(root ${PROJECT_SOURCE_DIR})
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
