#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack and checks its control data and files:
#   check_deb.sh BUILD_DIR WORK_DIR APP_ID
set -euo pipefail
build=$1 work=$2 id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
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

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(./usr/bin/numgen "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml" ./usr/share/icons/hicolor/32x32/apps/numgen.png)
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
echo "Depends: $depends"
