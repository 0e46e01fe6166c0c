#!/usr/bin/env bash
# Builds orvanel.scr and runs the screen saver full screen under Wine, with the sample
# fleet as its settings. On your display when DISPLAY is set (move the mouse or click
# to end it); otherwise on a virtual display, saving a screenshot every few seconds to
# screenshots/ so that you can see what it showed.
#
#   ORVANEL_RUN_SECONDS  how long to run without a display (default 30)
#   ORVANEL_SCREEN       the virtual display's geometry (default 1920x1080x24)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

scripts/setup.sh run
cmake --preset windows >/dev/null
cmake --build --preset windows --target orvanel_scr -j "$(nproc)"
scr="$repo/build/windows/app/orvanel.scr"

export ORVANEL_WINE_ROOT="$repo/build/run-wine"
export ORVANEL_SCREEN="${ORVANEL_SCREEN:-1920x1080x24}"
own_display=1
if [ -n "${DISPLAY:-}" ]; then export ORVANEL_KEEP_DISPLAY=1; own_display=0; fi
. scripts/wine-env.sh
orvanel_wine_up

if [ -x scripts/fleet-settings.sh ] && [ -d fleet ]; then
  scripts/fleet-settings.sh "$(winepath -w "$repo/fleet")"
fi

if [ "$own_display" = 0 ]; then
  echo "Running the screen saver on $DISPLAY: move the mouse, click or press Alt to end it."
  wine "$scr" /S
  exit 0
fi

shots="$repo/screenshots"
rm -rf "$shots"
mkdir -p "$shots"
seconds="${ORVANEL_RUN_SECONDS:-30}"
echo "No display: running on the virtual display $DISPLAY for $seconds s; screenshots go to $shots/"
wine "$scr" /S &
saver=$!
for ((t = 2; t <= seconds; t += 2)); do
  sleep 2
  kill -0 "$saver" 2>/dev/null || { echo "The screen saver ended by itself." >&2; break; }
  import -window root "$shots/$(printf 'scene-%03d' "$t").png"
done
xdotool click 1 2>/dev/null || true  # as a user would end it
wait "$saver" 2>/dev/null || true
ls "$shots"
