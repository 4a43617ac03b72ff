#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the desktop files, the manual page and the documents of an installed
# tree: check_stage.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[[ -x $prefix/bin/numgen ]] || fail "no executable $prefix/bin/numgen"

desktop=$prefix/share/applications/$id.desktop
[[ -f $desktop ]] || fail "no desktop entry $desktop"
desktop-file-validate "$desktop"
for line in 'Type=Application' 'Name=Random number generator' \
    'Name[ru]=Генератор случайных чисел' 'Exec=numgen' "Icon=$id" "StartupWMClass=$id" \
    'Categories=Utility;'; do
    grep -qxF "$line" "$desktop" || fail "$desktop lacks the line $line"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo $metainfo"
appstreamcli validate --no-net "$metainfo"
for needle in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    '<content_rating type="oars-1.1"' '<project_license>MIT</project_license>' \
    '<metadata_license>CC0-1.0</metadata_license>'; do
    grep -qF "$needle" "$metainfo" || fail "$metainfo lacks $needle"
done
# No invented addresses: the project has no homepage or screenshot server.
! grep -qiE 'example\.(org|com)|<url |<screenshot' "$metainfo" || fail "$metainfo names a placeholder URL"

# A software centre's catalogue, composed from the tree as a distribution
# composes it: the component is listed, with its icons.
appstreamcli compose --no-color --prefix=/ --origin=numgen --result-root="$work/catalog" \
    --hints-dir="$work/hints" "$prefix" >"$work/compose.log" 2>&1 ||
    { cat "$work/compose.log"; fail "appstreamcli compose failed"; }
cat "$work/compose.log"
catalog=$(zcat "$work/catalog/share/swcatalog/xml/numgen.xml.gz")
grep -qF "<id>$id</id>" <<<"$catalog" || fail "the catalogue lacks the component: $catalog"
for size in 48 64 128; do
    grep -qF "<icon type=\"cached\" width=\"$size\" height=\"$size\">$id.png</icon>" <<<"$catalog" ||
        fail "the catalogue lacks the $size px icon: $catalog"
    [[ -f $work/catalog/share/swcatalog/icons/numgen/${size}x$size/$id.png ]] ||
        fail "compose cached no $size px icon"
done
grep -qF "<icon type=\"stock\">$id</icon>" <<<"$catalog" || fail "no stock icon: $catalog"
! grep -qE '^ *[EW]: ' "$work/compose.log" || fail "compose reported problems"

# The manual page, compressed, readable by man without a warning.
manual=$prefix/share/man/man1/numgen.1.gz
[[ -f $manual ]] || fail "no manual page $manual"
gzip -t "$manual"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >"$work/man.txt") ||
    fail "man cannot format $manual"
[[ -z $warnings ]] || fail "man warns about $manual: $warnings"
for section in NAME SYNOPSIS DESCRIPTION KEYS 'EXIT STATUS'; do
    grep -qx "$section" "$work/man.txt" || fail "the manual page has no section $section"
done
for code in 0 1 202 255; do
    grep -qE "^ {7}$code( |$)" "$work/man.txt" || fail "the manual page does not explain exit code $code"
done

docs=$prefix/share/doc/numgen
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$docs/copyright" || fail "no machine-readable $docs/copyright"
zcat "$docs/changelog.gz" | head -1 | grep -qE '^numgen \([0-9.]+\) ' || fail "no changelog in $docs"
echo "desktop entry, metainfo, catalogue, manual page and documents of $prefix are valid"
