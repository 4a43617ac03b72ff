#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as it is shipped, from an optimised build of the
# sources, and checks its control data, its files, its hardening and what
# lintian says of it:
#   check_deb.sh SOURCE_DIR WORK_DIR APP_ID
set -euo pipefail
source=$1 work=$2 id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
build=$work/release
{
    # The release preset's settings, in a build folder of the test's own.
    cmake -S "$source" --preset release -B "$build" -DNUMGEN_BENCHMARKS=OFF &&
        cmake --build "$build" -j "$(nproc)"
} >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the release build failed"; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$work"/*.deb)
[[ -f ${debs[0]} && ${#debs[@]} -eq 1 ]] || fail "cpack made ${#debs[@]} packages in $work"
deb=${debs[0]}
echo "package: $deb"

info=$(dpkg-deb -I "$deb")
echo "$info"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == numgen ]] || fail "package name $(field Package)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "architecture $(field Architecture)"
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/ .*//')
# The libraries the program links, found by dpkg-shlibdeps, and the font.
for package in fonts-liberation2 libqt6widgets6 libqt6core6 libstdc++6 libc6; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
[[ $(field Recommends) == qt6-wayland ]] || fail "Recommends is '$(field Recommends)'"

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(./usr/bin/numgen "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    ./usr/share/man/man1/numgen.1.gz ./usr/share/doc/numgen/copyright
    ./usr/share/doc/numgen/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$files" || fail "the package lacks $path"
done
# Nothing but the program's own tree under /usr.
stray=$(grep -vE '^\./(usr/?|usr/(bin|share)(/.*)?)$' <<<"$files" || true)
[[ -z $stray ]] || fail "unexpected files in the package: $stray"

# What the package unpacks is what the desktop reads.
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml"

# Hardening of the shipped program: a position-independent executable, its
# relocations read-only and bound at start-up, stack canaries and checked
# memory functions.
program=$work/root/usr/bin/numgen
readelf -h "$program" | grep -qE 'Type: +DYN' || fail "the program is not position-independent"
readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
readelf -dW "$program" | grep -qE 'BIND_NOW|FLAGS.*NOW' || fail "the program is not bound now"
symbols=$(readelf --dyn-syms -W "$program")
grep -q __stack_chk_fail <<<"$symbols" || fail "the program has no stack protector"
grep -qE '__[a-z]+_chk@' <<<"$symbols" || fail "the program uses no fortified function"

# lintian, every tag shown. Errors and warnings fail the test; the only
# notes it leaves are informational.
lintian --display-info --display-experimental --pedantic --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian failed"; }
echo "lintian:"
grep -v 'running with root privileges' "$work/lintian.log" || true
! grep -qE '^[EW]: ' "$work/lintian.log" || fail "lintian reports errors or warnings"
echo "Depends: $depends"
