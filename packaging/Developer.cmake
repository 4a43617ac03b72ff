# SPDX-License-Identifier: MIT
# The developer of the program, once for every place that names them: the
# About panel, the manual page, the AppStream metainfo and the Debian
# package's maintainer and copyright holder. A build or a packager chooses
# another with -DNUMGEN_DEVELOPER_NAME=... -DNUMGEN_DEVELOPER_EMAIL=... (CMake)
# or the environment variables of the same names (packaging/debian-tree).
# The default address is in a domain reserved for examples (RFC 2606), so it
# belongs to nobody; the About panel's line «E-mail: ...» must fit in the
# widened window, which a test checks at every density.
set(NUMGEN_DEFAULT_DEVELOPER_NAME "Rovizuv")
set(NUMGEN_DEFAULT_DEVELOPER_EMAIL "rovizuv@example.org")
