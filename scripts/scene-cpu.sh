#!/usr/bin/env bash
# Measures the CPU share of the battle (orvanel.scr /S) under Wine on a 1920x1080 virtual
# screen with the sample fleet and the star-field backdrop: after a warm-up, the CPU time
# of the scene's process, of this run's wineserver and of its X server is read from /proc
# over a window of wall time long enough for whole battles with their backdrop changes
# (a battle of the sample fleet and its change take 20 to 60 s at this size). Shares are
# of one core. A measurement, not a test: the figure depends on the machine and its load.
#
#   scripts/scene-cpu.sh [seconds]    (default 120)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
seconds="${1:-120}"
warmup=3

scripts/setup.sh run
cmake --preset windows >/dev/null
cmake --build --preset windows --target orvanel_scr -j2 >&2
scr="$repo/build/windows/app/orvanel.scr"

export ORVANEL_WINE_ROOT="$repo/build/cpu-wine" ORVANEL_SCREEN=1920x1080x24
. scripts/wine-env.sh
orvanel_wine_up
. scripts/process-cpu.sh
. scripts/fleet-settings.sh
orvanel_fleet_settings "$(winepath -w "$repo/fleet")"

wine "$scr" /S &
scene_job=$!
trap 'kill "$scene_job" 2>/dev/null || true; wine taskkill /f /im orvanel.scr >/dev/null 2>&1 || true; orvanel_wine_down' EXIT

scene=$(first_pid_of 'orvanel\.scr /S')
[ -n "$scene" ] || { echo "the scene did not start" >&2; exit 1; }
cpu_share_report "Scene CPU share at 1920x1080" "orvanel.scr /S" "$scene" "$warmup" "$seconds"
