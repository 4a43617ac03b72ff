#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the installed icons of the die: check_icon.sh PREFIX APP_ID SOURCE_ICON SVG_RENDERS
# SOURCE_ICON is the 32 x 32 window icon; SVG_RENDERS the folder of the
# renders of the vector drawing (resources/icons).
set -euo pipefail
prefix=$1 id=$2 source=$3 renders=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
theme=$prefix/share/icons/hicolor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 16 22 24 32 48 64 128 256; do
    icon=$theme/${size}x${size}/apps/$id.png
    [[ -f $icon ]] || fail "no icon $icon"
    kind=$(file -b "$icon")
    [[ $kind == "PNG image data, $size x $size,"* ]] || fail "$icon is $kind"
done
# The 32 x 32 icon is the window icon itself; the large ones are it enlarged
# pixel for pixel.
cmp -s "$source" "$theme/32x32/apps/$id.png" || fail "the 32 x 32 icon differs from $source"
for factor in 2 4 8; do
    size=$((32 * factor))
    convert "$source" -filter point -resize "${size}x${size}" "PNG32:$work/enlarged.png"
    differing=$(compare -metric AE "$theme/${size}x${size}/apps/$id.png" "$work/enlarged.png" \
        null: 2>&1 || true)
    [[ $differing == 0 ]] || fail "the $size px icon is not the window icon enlarged: $differing pixels differ"
done
# The vector drawing renders, with another renderer than the one that drew the
# small sizes, to the same picture.
svg=$theme/scalable/apps/$id.svg
[[ $(file -b "$svg") == "SVG Scalable Vector Graphics image"* ]] || fail "$svg is $(file -b "$svg")"
for size in 16 22 24 48; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/svg.png"
    error=$(compare -metric RMSE "$renders/die-$size.png" "$work/svg.png" null: 2>&1 || true)
    normalised=$(sed -E 's/.*\(([0-9.e-]+)\).*/\1/' <<<"$error")
    awk -v e="$normalised" 'BEGIN { exit !(e < 0.06) }' ||
        fail "the SVG at $size px differs from the $size px icon: RMSE $error"
    cmp -s "$renders/die-$size.png" "$theme/${size}x${size}/apps/$id.png" ||
        fail "the installed $size px icon is not resources/icons/die-$size.png"
done
echo "icons of $id: 8 sizes and the SVG, all of the same die"
