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
trap 'kill "$scene_job" 2>/dev/null; wine taskkill /f /im orvanel.scr >/dev/null 2>&1; orvanel_wine_down' EXIT

scene=""
for _ in $(seq 100); do
  scene=$(pids_of 'orvanel\.scr /S' | sed -n 1p)
  [ -n "$scene" ] && break
  sleep 0.1
done
[ -n "$scene" ] || { echo "the scene did not start" >&2; exit 1; }
server=$(pids_of '/wineserver' | sed -n 1p)  # sed reads on: no SIGPIPE under pipefail
xserver="${orvanel_xvfb_pid:-}"

sleep "$warmup"
before=("$(cpu_ticks "$scene")" "$(cpu_ticks $server)" "$(cpu_ticks $xserver)")
start=$(date +%s.%N)
sleep "$seconds"
after=("$(cpu_ticks "$scene")" "$(cpu_ticks $server)" "$(cpu_ticks $xserver)")
end=$(date +%s.%N)
[ -r "/proc/$scene/stat" ] || { echo "the scene ended during the measurement" >&2; exit 1; }

echo "Scene CPU share at 1920x1080 over $(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }') s, of one core ($(nproc) cores: $(lscpu | sed -n 's/^Model name: *//p')):"
echo "  orvanel.scr /S   $(share $((after[0] - before[0])) "$start" "$end")"
echo "  wineserver       $(share $((after[1] - before[1])) "$start" "$end")"
echo "  Xvfb             $(share $((after[2] - before[2])) "$start" "$end")"
