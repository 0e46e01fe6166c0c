#!/usr/bin/env bash
# Measures the CPU share of the battle (orvanel.scr /S) under Wine on two 1920x1080
# monitors side by side, each running a battle of its own, against the same desktop with
# one monitor: Xephyr with one or two Xinerama heads (and no RANDR, so that Wine lists
# them as monitors) inside a private Xvfb, a Wine prefix of its own, the sample fleet on
# the star field. Each figure is read as scripts/scene-cpu.sh reads its own (the
# process, its wineserver, and Xephyr as the X server), over the same wall time.
#
#   scripts/monitors-cpu.sh [seconds]    (default 120)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
seconds="${1:-120}"
warmup=5

scripts/setup.sh run
cmake --preset windows >/dev/null
cmake --build --preset windows --target orvanel_scr -j2 >&2
scr="$repo/build/windows/app/orvanel.scr"

# start_x VARIABLE SERVER ARGS...: starts an X server that chooses its display number
# itself; VARIABLE gets ":N" once it takes connections, x_pid its process.
start_x() {
  local number
  number=$(mktemp)
  "${@:2}" -displayfd 3 -noreset -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  x_pid=$!
  for _ in $(seq 300); do
    grep -qx '[0-9][0-9]*' "$number" && break
    sleep 0.1
  done
  printf -v "$1" ':%s' "$(cat "$number")"
  rm -f "$number"
}

outer_pid="" ephyr_pid=""
stop_displays() {
  [ -n "$ephyr_pid" ] && kill "$ephyr_pid" 2>/dev/null
  [ -n "$outer_pid" ] && kill "$outer_pid" 2>/dev/null
  ephyr_pid="" outer_pid=""
}
end_all() {
  wine taskkill /f /im orvanel.scr >/dev/null 2>&1 || true
  orvanel_wine_down
  stop_displays
}

export ORVANEL_WINE_ROOT="$repo/build/monitors-cpu-wine" ORVANEL_KEEP_DISPLAY=1
. scripts/wine-env.sh
. scripts/process-cpu.sh
. scripts/fleet-settings.sh

# measure HEADS SCREENS...: one run with Xephyr's screens, "Other Monitors" 1.
measure() {
  local heads=$1
  shift
  local outer
  start_x outer Xvfb -screen 0 4000x1200x24
  outer_pid=$x_pid
  export DISPLAY=$outer
  start_x DISPLAY Xephyr +xinerama -extension RANDR "$@"
  ephyr_pid=$x_pid
  # The wineserver reads the monitors when it starts: one per run.
  orvanel_wine_up
  trap end_all EXIT
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  orvanel_fleet_settings "$(winepath -w "$repo/fleet")"
  wine reg add 'HKCU\Software\Kestwick\Orvanel Screen Saver' /v "Other Monitors" /t REG_DWORD /d 1 /f >/dev/null
  wine "$scr" /S >/dev/null 2>&1 &
  local scene
  scene=$(first_pid_of 'orvanel\.scr /S')
  [ -n "$scene" ] || { echo "the scene did not start" >&2; exit 1; }
  orvanel_xvfb_pid=$ephyr_pid cpu_share_report "Scene CPU share on $heads (Xephyr as the X server)" \
    "orvanel.scr /S" "$scene" "$warmup" "$seconds"
  echo "  load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  end_all
}

measure "one 1920x1080 monitor" -screen 1920x1080+0+0
measure "two 1920x1080 monitors" -screen 1920x1080+0+0 -screen 1920x1080+1920+0
