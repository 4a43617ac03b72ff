#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the desktop files and the manual page of an installed tree:
#   check_stage.sh PREFIX APP_ID EXIT_CODES DEVELOPER_NAME DEVELOPER_EMAIL
# EXIT_CODES is the program's list of its exit codes (app/core/ExitCode.h),
# which the manual page must explain, each of them and no other.
set -euo pipefail
prefix=$1 id=$2 exit_codes=$3 developer="$4 <$5>"
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[[ -x $prefix/bin/numgen ]] || fail "no executable $prefix/bin/numgen"

desktop=$prefix/share/applications/$id.desktop
[[ -f $desktop ]] || fail "no desktop entry $desktop"
# Valid with no complaint at all, hints included.
complaints=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $complaints"
[[ -z $complaints ]] || fail "desktop-file-validate: $complaints"
for line in 'Type=Application' 'Name=Random number generator' \
    'Name[ru]=Генератор случайных чисел' 'GenericName=Number generator' \
    'GenericName[ru]=Генератор чисел' 'Comment[ru]=Случайные целые числа меньше заданной границы' \
    'Exec=numgen' "Icon=$id" "StartupWMClass=$id" 'StartupNotify=true' \
    'X-GNOME-SingleWindow=true' 'Terminal=false' 'Categories=Utility;'; do
    grep -qxF "$line" "$desktop" || fail "$desktop lacks the line $line"
done
# A Russian search for the generator, a number or chance finds the entry.
keywords=$(sed -n 's/^Keywords\[ru\]=//p' "$desktop" | tr ';' '\n')
for word in генератор число случайный; do
    grep -qxF "$word" <<<"$keywords" || fail "Keywords[ru] lacks $word"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo $metainfo"
# AppStream before 1.0 does not know <developer> yet; it reads the
# <developer_name> beside it. Nothing else may be reported.
validation=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $validation"
notes=$(grep -E '^[EWIP]: ' <<<"$validation" | grep -vE '^I: [^ ]+ unknown-tag developer$' || true)
[[ -z $notes ]] || fail "appstreamcli validate --pedantic: $notes"
appstream-util validate-relax --nonet "$metainfo"
for needle in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    '<content_rating type="oars-1.1"' '<project_license>MIT</project_license>' \
    '<metadata_license>CC0-1.0</metadata_license>' '<summary xml:lang="ru">' '<p xml:lang="ru">' \
    "<name>${developer% <*}</name>"; do
    grep -qF "$needle" "$metainfo" || fail "$metainfo lacks $needle"
done
# The release says what it brings, in both languages.
release=$(sed -n '/<release /,/<\/release>/p' "$metainfo")
grep -qF '<description>' <<<"$release" && grep -qF '<p xml:lang="ru">' <<<"$release" ||
    fail "the release has no description in English and Russian: $release"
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
for size in 48 64 128 64@2 128@2; do
    pixels=${size%@2} scale=
    [[ $size == *@2 ]] && scale=' scale="2"'
    grep -qF "<icon type=\"cached\" width=\"$pixels\" height=\"$pixels\"$scale>$id.png</icon>" <<<"$catalog" ||
        fail "the catalogue lacks the $size px icon: $catalog"
    [[ -f $work/catalog/share/swcatalog/icons/numgen/${pixels}x$size/$id.png ]] ||
        fail "compose cached no $size px icon"
done
grep -qF "<icon type=\"stock\">$id</icon>" <<<"$catalog" || fail "no stock icon: $catalog"
! grep -qE '^ *[EW]: ' "$work/compose.log" || fail "compose reported problems"

# The manual page, compressed, readable by man without a warning, and clean
# for mandoc's checks but for the length of lines with Cyrillic text (mandoc
# counts each letter as an escape of nine bytes).
manual=$prefix/share/man/man1/numgen.1.gz
[[ -f $manual ]] || fail "no manual page $manual"
gzip -t "$manual"
# Written from its template with every placeholder filled in.
placeholders=$(zcat "$manual" | grep -noE '@[A-Za-z0-9_]+@' | paste -sd ' ' || true)
[[ -z $placeholders ]] || fail "the manual page holds placeholders: $placeholders"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >"$work/man.txt") ||
    fail "man cannot format $manual"
[[ -z $warnings ]] || fail "man warns about $manual: $warnings"
zcat "$manual" >"$work/numgen.1"
lint=$(mandoc -T lint "$work/numgen.1" 2>&1 || true)
while IFS= read -r note; do
    [[ -z $note ]] && continue
    line=$(sed -nE 's/^mandoc: [^:]+:([0-9]+):[0-9]+: .*/\1/p' <<<"$note")
    [[ -n $line && $note == *"STYLE: input text line longer than 80 bytes"* ]] &&
        sed -n "${line}p" "$work/numgen.1" | grep -qP '[^\x00-\x7F]' || fail "$note"
done <<<"$lint"
# The manual page is the one place that tells a user the keys, the exit
# codes, the signals and the limits.
for section in NAME SYNOPSIS DESCRIPTION KEYS ACCESSIBILITY 'EXIT STATUS' SIGNALS LIMITS \
    ENVIRONMENT AUTHOR 'REPORTING BUGS' 'SEE ALSO'; do
    grep -qx "$section" "$work/man.txt" || fail "the manual page has no section $section"
done
# Section by section, as man lays it out: a heading at the margin.
section() { awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' "$work/man.txt"; }
# The exit codes are the program's own, each explained.
codes=$(sed -nE 's/^ +[A-Za-z]+ = ([0-9]+),.*/\1/p' "$exit_codes" | sort -n | xargs)
explained=$(section 'EXIT STATUS' | sed -nE 's/^ {7}([0-9]+)( |$).*/\1/p' | sort -n | xargs)
[[ -n $codes && $codes == "$explained" ]] ||
    fail "the manual page explains the exit codes '$explained', the program has '$codes'"
section 'EXIT STATUS' | tr -s ' \n' ' ' | grep -qE ' 0 [^0-9]*SIGTERM' ||
    fail "the manual page does not say that SIGTERM ends with 0"
for variable in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANG; do
    section ENVIRONMENT | grep -qw "$variable" || fail "ENVIRONMENT does not name $variable"
done
section AUTHOR | grep -qF "$developer" || fail "AUTHOR does not name $developer"
section 'REPORTING BUGS' | tr -s ' \n' ' ' | grep -qF "$developer" ||
    fail "REPORTING BUGS does not name $developer"
# Every page it refers to is there to read.
pages=$(section 'SEE ALSO' | grep -oE '[a-z0-9_.-]+\([1-8]\)' || true)
[[ -n $pages ]] || fail "SEE ALSO names no page"
for page in $pages; do
    man -w "${page%(*}.$(tr -d ')' <<<"${page#*(}")" >/dev/null 2>&1 || fail "SEE ALSO names $page, which is not installed"
done
echo "desktop entry, metainfo, catalogue and manual page of $prefix are valid"
