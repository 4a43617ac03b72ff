# SPDX-License-Identifier: MIT
# numgen_module_headers(<target>): gives the target, and whatever links it,
# the headers of the target's own folder and no other, named from the source
# root as every include names them ("controls/Form.h"). The include root is a
# folder of the build tree holding a single link, <folder> -> the source
# folder, so that a module reaches another's headers only by linking it.
# Where no symbolic link can be made, the root is the source root itself, and
# only the architecture test keeps the modules apart.
function(numgen_module_headers target)
    get_target_property(folder ${target} SOURCE_DIR)
    cmake_path(GET folder FILENAME name)
    set(root ${PROJECT_BINARY_DIR}/module-headers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC RESULT failed)
    if(failed)
        set(root ${PROJECT_SOURCE_DIR})
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
