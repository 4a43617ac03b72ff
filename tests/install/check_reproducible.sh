#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source and binary packages a second time, later, from another
# folder, under another time zone, language and umask, with nothing set by
# hand that would make them alike, and compares them byte for byte with the
# first build's (check_package.sh):
#   check_reproducible.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

first=$work/first second=$work/second/elsewhere
rm -rf "$work/second"
mkdir -p "$second"
tree=$("$source/packaging/debian-tree" "$second")
(cd "$tree" && umask 0002 && TZ=UTC-10 LANG=ru_RU.UTF-8 DEB_BUILD_OPTIONS="parallel=$(nproc)" \
    dpkg-buildpackage -us -uc) \
    >"$work/second/build.log" 2>&1 ||
    { tail -n 60 "$work/second/build.log"; fail "dpkg-buildpackage failed"; }

same=0
# The binary packages, and the source package that a distribution takes.
for file in "$first"/*.deb "$first"/*.dsc "$first"/*.tar.*; do
    name=$(basename "$file")
    other=$second/$name
    [[ -f $other ]] || fail "the second build made no $name"
    if cmp -s "$file" "$other"; then
        echo "identical: $name ($(stat -c %s "$file") bytes)"
        same=$((same + 1))
    else
        echo "FAIL: $name differs between the two builds:" >&2
        diffoscope --text - --max-report-size 200000 "$file" "$other" >&2 || true
        exit 1
    fi
done
[[ $same -gt 0 ]] || fail "nothing built in $first"
