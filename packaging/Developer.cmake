# SPDX-License-Identifier: MIT
# The developer of the program, once for every place that names them: the
# About panel, the manual page, the AppStream metainfo and the Debian
# package's maintainer and copyright holder. A build or a packager chooses
# another with -DNUMGEN_DEVELOPER_NAME=... -DNUMGEN_DEVELOPER_EMAIL=... (CMake)
# or the environment variables of the same names (packaging/debian-tree).
# The address is the one GitHub keeps for the account that the application
# id io.github.rovizuv.numgen names.
set(NUMGEN_DEFAULT_DEVELOPER_NAME "Rovizuv")
set(NUMGEN_DEFAULT_DEVELOPER_EMAIL "rovizuv@users.noreply.github.com")
