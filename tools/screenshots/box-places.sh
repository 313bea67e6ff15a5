#!/usr/bin/env bash
# Draws the map of the Jack in the Box places for the manual (docs/pictures/box-places.png):
# the play area with a closed box at each of the nine places, numbered as the data file's
# Sequence numbers them. The places are read from the game's own scene, so the map
# follows the game.
#
#   tools/screenshots/box-places.sh [OUTPUT]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
output=${1:-$repo/docs/pictures/box-places.png}
scene=$repo/resources/qml/components/BoxesGame.qml
sprite=$repo/resources/boxes/images/boxes_sprite.png

# "Qt.point(x, y)" entries of boxLocations, in place order.
mapfile -t places < <(sed -n '/boxLocations: \[/,/\]/p' "$scene" |
    grep -o 'Qt.point([0-9]*, *[0-9]*)' | sed 's/Qt.point(\([0-9]*\), *\([0-9]*\))/\1 \2/')
[ "${#places[@]}" -eq 9 ] || { echo "expected nine box places in $scene, found ${#places[@]}" >&2; exit 1; }

# The play area: the 800 x 600 field less the score column and the 5-pixel margins.
args=(-size 685x590 xc:white -stroke '#9aa4ae' -strokewidth 2 -fill none -draw 'rectangle 1,1 683,588')
for place in "${!places[@]}"; do
    read -r x y <<<"${places[$place]}"
    args+=('(' "$sprite" -crop 98x136+0+0 +repage ')' -geometry "+$x+$y" -composite)
    cx=$((x + 49)) cy=$((y + 68))
    args+=(-stroke '#1d4e89' -strokewidth 3 -fill white -draw "circle $cx,$cy $((cx + 24)),$cy"
           -stroke none -fill '#1d4e89' -font DejaVu-Sans-Bold -pointsize 30 -gravity NorthWest
           -annotate "+$((cx - 10))+$((cy - 19))" "$place")
done
convert "${args[@]}" -strip "$output"
echo "wrote $output"
