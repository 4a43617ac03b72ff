#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the desktop files of an installed tree:
#   check_stage.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -x $prefix/bin/numgen ]] || fail "no executable $prefix/bin/numgen"

desktop=$prefix/share/applications/$id.desktop
[[ -f $desktop ]] || fail "no desktop entry $desktop"
desktop-file-validate "$desktop"
for line in 'Type=Application' 'Name=Random number generator' \
    'Name[ru]=Генератор случайных чисел' 'Exec=numgen' 'Icon=numgen' 'Categories=Utility;'; do
    grep -qxF "$line" "$desktop" || fail "$desktop lacks the line $line"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo $metainfo"
appstreamcli validate --no-net "$metainfo"
for needle in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    '<content_rating type="oars-1.1"' '<project_license>' '<screenshot type="default">'; do
    grep -qF "$needle" "$metainfo" || fail "$metainfo lacks $needle"
done
echo "desktop entry and metainfo of $prefix are valid"
