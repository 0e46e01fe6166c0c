#!/usr/bin/env bash
# Renders a battle headless, deterministic from its seed, to an animated GIF and a
# contact sheet (JPEG) of the frames where the scene changes state.
#
#   scripts/render-battle.sh [--seed=6] [--size=640x360] [--fleet=fleet] [--background=0]
#                            [--desktop=PICTURE.bmp] [--fit] [--from=0] [--to=240] [--every=3]
#                            [--out=build/render/battle]
#
# Writes OUT.gif (every EVERY-th tick from FROM to TO, at the scene's pace of 50 ms a
# tick) and OUT-sheet.jpg (each change of state in that span, three ticks in, labelled
# with the tick and the state), and prints the battle's timeline of states, which helps
# to find a seed that shows what you want. --fit shows the battle fitted to the screen of
# --size; --desktop gives the desktop backdrop (--background=1) a picture of that size.
# Builds the native preset's render program.
set -euo pipefail
cd "$(dirname "$0")/.."

seed=6 size=640x360 fleet=fleet background=0 from=0 to=240 every=3 out=build/render/battle
extra=()
for arg in "$@"; do
  case "$arg" in
    --seed=*) seed=${arg#*=} ;;
    --size=*) size=${arg#*=} ;;
    --fleet=*) fleet=${arg#*=} ;;
    --background=*) background=${arg#*=} ;;
    --desktop=*) extra+=("--desktop=$(realpath "${arg#*=}")") ;;
    --fit) extra+=(--fit) ;;
    --from=*) from=${arg#*=} ;;
    --to=*) to=${arg#*=} ;;
    --every=*) every=${arg#*=} ;;
    --out=*) out=${arg#*=} ;;
    *) echo "unknown option $arg (see the top of $0)" >&2; exit 2 ;;
  esac
done

scripts/setup.sh render
cmake --preset native >/dev/null
cmake --build --preset native --target orvanel_render_battle -j2 >&2

frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
build/native/tools/orvanel_render_battle --out="$frames" --seed="$seed" --size="$size" --fleet="$fleet" \
  --background="$background" --from="$from" --to="$to" "${extra[@]}"
mkdir -p "$(dirname "$out")"

# The animation: GIF keeps to 256 colours a frame, which the scene's few colours fit, and
# -layers Optimize stores only what changed from frame to frame.
mapfile -t shown < <(cd "$frames" && ls frame-*.ppm | awk -v n="$every" '(NR - 1) % n == 0' | sed "s|^|$frames/|")
convert -delay $((5 * every)) -loop 0 "${shown[@]}" -layers Optimize "$out.gif"

# The contact sheet: three ticks into each state of the span.
sheet=()
while IFS=, read -r tick state; do
  pick=$((tick + 3 > to ? to : tick + 3))
  [ "$pick" -ge "$from" ] || continue
  sheet+=(-label "tick $pick: ${state#ss}" "$(printf '%s/frame-%06d.ppm' "$frames" "$pick")")
done < <(tail -n +2 "$frames/timeline.csv" | awk -F, -v f="$from" -v t="$to" '$1 >= f - 3 && $1 <= t')
montage "${sheet[@]}" -tile 4x -geometry '320x180+4+4' -font DejaVu-Sans -pointsize 13 -background '#202020' \
  -fill white -quality 85 "$out-sheet.jpg"

echo "Timeline (tick,state):"
cat "$frames/timeline.csv"
ls -l "$out.gif" "$out-sheet.jpg" >&2
