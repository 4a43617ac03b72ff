# SPDX-License-Identifier: MIT
# The Windows build: 64-bit Windows, cross-built with Debian's mingw-w64 and
# run under Wine. The posix-threads compilers, as std::thread and std::mutex
# need them.
#   cmake -B build/windows --toolchain cmake/mingw-w64.cmake   (or the preset windows)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# Libraries and headers of the target only; the build's own programs
# (Python, CMake's helpers) from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC's runtime, the C++ library and winpthread linked in, so that an
# executable needs only the DLLs that come with Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# CTest, and GoogleTest's listing of the cases at build time, run a test
# program through Wine, in a prefix of this build tree (tests/wine/).
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH source)
set(CMAKE_CROSSCOMPILING_EMULATOR ${source}/tests/wine/run-under-wine ${CMAKE_BINARY_DIR}/wine)
