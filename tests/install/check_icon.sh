#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the installed icon: check_icon.sh PREFIX SOURCE_ICON
set -euo pipefail
prefix=$1 source=$2
icon=$prefix/share/icons/hicolor/32x32/apps/numgen.png
[[ -f $icon ]] || { echo "FAIL: no icon $icon" >&2; exit 1; }
cmp -s "$source" "$icon" || { echo "FAIL: $icon differs from $source" >&2; exit 1; }
kind=$(file -b "$icon")
[[ $kind == "PNG image data, 32 x 32,"* ]] || { echo "FAIL: $icon is $kind" >&2; exit 1; }
echo "icon: $kind"
