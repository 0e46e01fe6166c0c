#!/usr/bin/env bash
# Renders the README's pictures of the battle on a 3840x2160 screen at Fit the screen
# (a 1920x1080 battle shown twice as large), headless, into docs/images/:
#   large-screen-space.png    the star field, scaled down to 1280 wide for the page;
#   large-screen-desktop.png  the desktop backdrop, scaled down the same way, over a
#                             desktop made up here: a wallpaper, icons, an editor with
#                             text, a spreadsheet of thin grid lines and a taskbar, with
#                             its text at the 150% that a 4K screen usually has;
#   large-screen-detail.png   a part of that desktop frame at its real pixels: the ship
#                             and the desktop beside it, each logical pixel a 2 x 2 block.
#
#   scripts/large-screen-pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh render
cmake --preset native >/dev/null
cmake --build --preset native --target orvanel_render_battle -j2 >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
W=3840 H=2160

# The made-up desktop, drawn with ImageMagick in one pass.
desk=(-size "${W}x${H}" gradient:'#1d4f7a-#0b1f33' -font DejaVu-Sans -pointsize 18)
icons=("Recycle Bin" "Documents" "Battle notes.txt" "Fleet")
for i in "${!icons[@]}"; do
  y=$((60 + i * 170))
  desk+=(-fill '#e8c15a' -draw "roundrectangle 60,$y 156,$((y + 96)) 8,8"
         -fill white -annotate +40+$((y + 120)) "${icons[$i]}")
done
ex=520 ey=140 ew=1500 eh=1100
desk+=(-fill '#f3f3f3' -stroke '#5a5a5a' -strokewidth 1 -draw "rectangle $ex,$ey $((ex + ew)),$((ey + eh))"
       -stroke none -fill '#2b579a' -draw "rectangle $((ex + 1)),$((ey + 1)) $((ex + ew - 1)),$((ey + 48))"
       -fill white -annotate +$((ex + 20))+$((ey + 32)) "Battle notes.txt - Editor"
       -fill black -font DejaVu-Sans-Mono)
notes=(
  "Fleet review, third watch"
  ""
  "The Kestrel held its shield through four phaser volleys before the"
  "flare went green and the hull took the fifth. Its captain asks for"
  "a faster recharge; engineering says the coils are already at their"
  "limit and the only way is a lighter hull."
  ""
  "Wasp: fast, thin shield, warps out whenever its phasers are spent."
  "Heron: slow, heavy, never leaves a fight it can still win."
  ""
  "  ship       shield  phasers  speed   result"
  "  --------   ------  -------  -----   -------------"
  "  Kestrel       320       4      12   won   (3 of 5)"
  "  Wasp          180       2      19   warped out"
  "  Heron         410       6       8   won   (4 of 5)"
  "  Lantern       250       3      14   destroyed"
)
for i in "${!notes[@]}"; do desk+=(-annotate +$((ex + 24))+$((ey + 90 + i * 30)) "${notes[$i]}"); done
sx=2200 sy=420 cw=150 ch=34 cols=9 rows=36
desk+=(-font DejaVu-Sans -fill white -stroke '#5a5a5a' -draw "rectangle $sx,$((sy - 50)) $((sx + cols * cw)),$((sy + rows * ch))"
       -stroke none -fill '#217346' -draw "rectangle $((sx + 1)),$((sy - 49)) $((sx + cols * cw - 1)),$((sy - 1))"
       -fill white -annotate +$((sx + 20))+$((sy - 17)) "Tallies.xlsx" -stroke '#c8c8c8')
for r in $(seq 1 $((rows - 1))); do desk+=(-draw "line $sx,$((sy + r * ch)) $((sx + cols * cw)),$((sy + r * ch))"); done
for c in $(seq 1 $((cols - 1))); do desk+=(-draw "line $((sx + c * cw)),$sy $((sx + c * cw)),$((sy + rows * ch))"); done
desk+=(-stroke none -fill '#202020' -pointsize 16)
for r in $(seq 0 $((rows - 1))); do
  for c in $(seq 0 $((cols - 1))); do
    desk+=(-annotate +$((sx + c * cw + 12))+$((sy + r * ch + 24)) "$(((r * 37 + c * 91) % 1000)).$(((r + c) % 10))")
  done
done
desk+=(-fill '#202020' -draw "rectangle 0,$((H - 72)) $W,$H" -fill '#3a3a3a' -draw "rectangle 24,$((H - 60)) 72,$((H - 12))"
       -fill white -pointsize 18 -annotate +$((W - 130))+$((H - 40)) "10:42" -annotate +$((W - 150))+$((H - 16)) "18/12/2026")
convert "${desk[@]}" -type TrueColor "BMP3:$work/desktop.bmp"

# render TICK NAME [render options]: the window after that tick of seed 6, as a PPM.
render() {
  local tick=$1 name=$2
  shift 2
  build/native/tools/orvanel_render_battle --out="$work/$name" --seed=6 --size=${W}x${H} --fit \
    --from="$tick" --to="$tick" "$@"
  printf '%s/%s/frame-%06d.ppm' "$work" "$name" "$tick"
}
space=$(render 560 space)
desktop=$(render 150 desktop --background=1 --desktop="$work/desktop.bmp")
convert "$space" -resize 1280x docs/images/large-screen-space.png
convert "$desktop" -resize 1280x docs/images/large-screen-desktop.png
convert "$desktop" -crop 960x320+2120+1480 +repage docs/images/large-screen-detail.png
ls -l docs/images/large-screen-*.png
