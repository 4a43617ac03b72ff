#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the binary packages a second time from the first build's source
# package (check_package.sh), as a distribution does: later, in another
# folder, under another time zone, language and umask, with nothing set by
# hand that would make the two alike; and compares them byte for byte:
#   check_reproducible.sh WORK_DIR
set -euo pipefail
work=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

first=$work/first second=$work/second/elsewhere
rm -rf "$work/second"
mkdir -p "$second"
tree=$second/numgen
dpkg-source -x "$first"/numgen_*.dsc "$tree" >"$work/second/unpack.log"
(cd "$tree" && umask 0002 && TZ=UTC-10 LANG=ru_RU.UTF-8 DEB_BUILD_OPTIONS="parallel=$(nproc)" \
    dpkg-buildpackage -us -uc -b) \
    >"$work/second/build.log" 2>&1 ||
    { tail -n 60 "$work/second/build.log"; fail "dpkg-buildpackage failed"; }

same=0
for file in "$first"/*.deb; do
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
