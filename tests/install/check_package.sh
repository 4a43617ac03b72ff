#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages as a distribution builds them
# (packaging/debian-tree, then dpkg-buildpackage), and checks what lintian
# says of them, that the distribution's compiler flags reached every compile
# untouched, the binary package's control data and files, its hardening and
# that it names one developer throughout:
#   check_package.sh SOURCE_DIR WORK_DIR APP_ID DEVELOPER_NAME DEVELOPER_EMAIL
# WORK_DIR/first/ keeps the packages for the reproducibility check.
set -euo pipefail
source=$1 work=$2 id=$3
export NUMGEN_DEVELOPER_NAME=$4 NUMGEN_DEVELOPER_EMAIL=$5
developer="$NUMGEN_DEVELOPER_NAME <$NUMGEN_DEVELOPER_EMAIL>"
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/first"
tree=$("$source/packaging/debian-tree" "$work/first")
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc) \
    >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage failed"; }
changes=("$work"/first/numgen_*.changes)
deb=("$work"/first/numgen_*.deb)
[[ -f ${changes[0]} && -f ${deb[0]} && -f $(echo "$work"/first/numgen_*.dsc) ]] ||
    fail "dpkg-buildpackage made no .changes, .dsc or .deb: $(ls "$work/first")"
changes=${changes[0]} deb=${deb[0]}
echo "packages: $(cd "$work/first" && echo *.deb *.dsc)"

# The compiler saw the distribution's flags as dpkg-buildflags gives them
# (debhelper adds CPPFLAGS to CXXFLAGS for CMake), with no optimisation,
# fortification or stack protector of the project's beside them.
! grep -E 'warning:|redefined' "$work/build.log" || fail "the build printed warnings"
compiles=$(grep -E '/usr/bin/c\+\+ .* -o [^ ]+\.o -c ' "$work/build.log" || true)
[[ -n $compiles ]] || fail "no compile command in the build log"
flags=$(cd "$tree" && export DEB_BUILD_MAINT_OPTIONS=hardening=+all &&
    echo "$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)")
# The flags that choose optimisation, fortification and the stack protector,
# in their order.
deciding() { grep -oE -- '(^| )-(O[0-9sgz]*|[DU]_FORTIFY_SOURCE[=0-9]*|f(no-)?stack-protector[a-z-]*)' | xargs; }
wanted=$(deciding <<<"$flags")
while IFS= read -r line; do
    [[ $line == *" $flags "* ]] || fail "a compile without the flags '$flags': $line"
    [[ $(deciding <<<"$line") == "$wanted" ]] || fail "a compile with flags of its own: $line"
done <<<"$compiles"
echo "compiles: $(wc -l <<<"$compiles"), each with the distribution's flags alone: $flags"

# lintian on the upload, source and binary packages, every tag shown. Its
# overrides (debian/*lintian-overrides) say why each tag they silence is
# harmless; any other tag fails.
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 "$changes" \
    >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian failed"; }
tags=$(grep -E '^[EWIPXC]: ' "$work/lintian.log" || true)
[[ -z $tags ]] || fail "lintian: $tags"
echo "lintian: no tags"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == numgen ]] || fail "package name $(field Package)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "architecture $(field Architecture)"
[[ $(field Maintainer) == "$developer" ]] || fail "Maintainer is '$(field Maintainer)', not '$developer'"
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/ .*//')
# The libraries the program links, found by dpkg-shlibdeps, the font and
# Qt's translations.
for package in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6core6 libstdc++6 libc6; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
[[ $(field Recommends) == qt6-wayland ]] || fail "Recommends is '$(field Recommends)'"
echo "Depends: $depends"

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(./usr/bin/numgen "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    ./usr/share/man/man1/numgen.1.gz ./usr/share/doc/numgen/copyright
    ./usr/share/doc/numgen/changelog.gz)
for size in 16 22 24 32 48 64 128 256 64x64@2 128x128@2; do
    [[ $size == *@2 ]] || size=${size}x$size
    expected+=("./usr/share/icons/hicolor/$size/apps/$id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$files" || fail "the package lacks $path"
done
# Nothing but the program's own tree under /usr.
stray=$(grep -vE '^\./(|usr/?|usr/(bin|share)(/.*)?)$' <<<"$files" || true)
[[ -z $stray ]] || fail "unexpected files in the package: $stray"

# Hardening of the shipped program: a position-independent executable, its
# relocations read-only and bound at start-up, stack canaries and checked
# memory functions.
root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/numgen
readelf -h "$program" | grep -qE 'Type: +DYN' || fail "the program is not position-independent"
readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
readelf -dW "$program" | grep -qE 'BIND_NOW|FLAGS.*NOW' || fail "the program is not bound now"
symbols=$(readelf --dyn-syms -W "$program")
grep -q __stack_chk_fail <<<"$symbols" || fail "the program has no stack protector"
grep -qE '__[a-z]+_chk@' <<<"$symbols" || fail "the program uses no fortified function"

# One developer: the maintainer above, the copyright holder, the metainfo,
# the manual page and the address the About panel shows.
docs=$root/usr/share/doc/numgen
grep -qxF "Upstream-Contact: $developer" "$docs/copyright" || fail "copyright: no Upstream-Contact $developer"
grep -qxE "Copyright: [0-9]+ $developer" "$docs/copyright" || fail "copyright: the holder is not $developer"
grep -qF "<name>$NUMGEN_DEVELOPER_NAME</name>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not name $NUMGEN_DEVELOPER_NAME"
zcat "$root/usr/share/man/man1/numgen.1.gz" | grep -qxF "$developer" || fail "the manual page does not name $developer"
grep -qaF "$NUMGEN_DEVELOPER_EMAIL" "$program" || fail "the program does not hold $NUMGEN_DEVELOPER_EMAIL"
zcat "$docs/changelog.gz" | grep -qE "^ -- $developer  " || fail "the change log is not signed by $developer"
echo "one developer throughout: $developer"
