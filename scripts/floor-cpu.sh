#!/usr/bin/env bash
# The program beside its floor: each of the three hosts measured together with a
# program that makes a window of the same kind and wakes at the same pace doing
# nothing else (tools/win32/floor_window, tools/x11/floor_client), one after the other
# in one run, in the same way. What counts is what the machine pays: the program's CPU
# time plus its wineserver's plus its X server's, as a share of one core.
#
#   preview   orvanel.scr /P in the stand-in display settings    floor_window /P, 10 ms,
#                                                                and floor_window /P /D
#   scene     orvanel.scr /S at 1920x1080, the sample fleet      floor_window /S, 50 ms
#   hack      orvanel -root at 1920x1080 on Xvfb                 floor_client, 50 ms
#
# Each pair is measured twice: pinned (taskset: every process of the pair, its
# wineserver and its X server on one core) and unpinned. The load is printed before and
# after. A measurement, not a test: the figures depend on the machine and its load.
#
#   scripts/floor-cpu.sh [seconds [pair...]]
#                       seconds: default 90, the scene's share over its battles and
#                       backdrop changes; the preview gets a third
#                       pairs: preview, scene, hack (default all three)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
seconds="${1:-90}"
pairs="${*:2}"
pairs="${pairs:-preview scene hack}"
wanted() { [[ " $pairs " == *" $1 "* ]]; }
preview_seconds=$(( (seconds + 2) / 3 ))
warmup=3
core=$(( $(nproc) - 1 ))
all_cores="0-$core"

scripts/setup.sh run
if wanted preview || wanted scene; then
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target orvanel_scr preview_host floor_window -j2 >&2
fi
if wanted hack; then
  cmake --preset linux >/dev/null
  cmake --build --preset linux --target orvanel_hack floor_client -j2 >&2
fi
scr="$repo/build/windows/app/orvanel.scr"
floor_window="$repo/build/windows/tools/floor_window.exe"
preview_host="$repo/build/windows/tests/app/preview_host.exe"
hack="$repo/build/linux/app/orvanel"
floor_client="$repo/build/linux/tools/floor_client"

. scripts/process-cpu.sh

# measure SECONDS PID SERVER... : the CPU time of PID and of the servers over SECONDS
# after the warm-up, as a share of one core (a plain number, in percent).
measure() {
  local seconds=$1 pid=$2; shift 2
  sleep "$warmup"
  local before start after end
  before=$(( $(cpu_ticks "$pid") + $(cpu_ticks "$@") ))
  start=$(date +%s.%N)
  sleep "$seconds"
  after=$(( $(cpu_ticks "$pid") + $(cpu_ticks "$@") ))
  end=$(date +%s.%N)
  [ -r "/proc/$pid/stat" ] || { echo "process $pid ended during the measurement" >&2; return 1; }
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.2f", 100 * t / hz / (e - s) }'
}

# The cores a command of the pair runs on, and the servers pinned likewise.
runner() { if [ "$1" = pinned ]; then echo "taskset -c $core"; else echo "taskset -c $all_cores"; fi; }
pin() {
  local cores=$1 pid; shift
  for pid in "$@"; do taskset -a -p -c "$cores" "$pid" >/dev/null; done
}

# The Wine pairs: a prefix of their own on a 1920x1080 Xvfb, the sample fleet chosen.
wine_pairs() {
  local mode=$1 cores=$core run server
  [ "$mode" = pinned ] || cores=$all_cores
  run=$(runner "$mode")
  server=$(pids_of '/wineserver' | sed -n 1p)
  pin "$cores" "$server" "$orvanel_xvfb_pid"

  local program pid job switch
  if wanted preview; then
    # The floor that draws: floor_window /D puts a block of the preview picture's size
    # on every tick, as the preview must to show each frame.
    for program in "$scr" "$floor_window" "$floor_window /D"; do
      switch=${program#"${program%% *}"}
      program=${program%% *}
      # shellcheck disable=SC2086  # the switch, when there is one, is a word of its own
      $run wine "$preview_host" "$program" $((warmup + preview_seconds + 2)) $switch &
      job=$!
      pid=$(first_pid_of "$(basename "$program" | sed 's/\./\\./g') /P")
      [ -n "$pid" ] || { echo "$(basename "$program") /P did not start" >&2; return 1; }
      results["preview $mode $(basename "$program")${switch# }"]=$(measure "$preview_seconds" "$pid" "$server" "$orvanel_xvfb_pid")
      wait "$job"
    done
  fi
  wanted scene || return 0
  for program in "$scr" "$floor_window"; do
    $run wine "$program" /S &
    job=$!
    pid=$(first_pid_of "$(basename "$program" | sed 's/\./\\./g') /S")
    [ -n "$pid" ] || { echo "$(basename "$program") /S did not start" >&2; return 1; }
    results["scene $mode $(basename "$program")"]=$(measure "$seconds" "$pid" "$server" "$orvanel_xvfb_pid")
    kill "$pid" 2>/dev/null || true
    wait "$job" || true
  done
}

# The X11 pair: a private 1920x1080 Xvfb of their own.
hack_pair() {
  local mode=$1 run work xvfb display pid program
  run=$(runner "$mode")
  work=$(mktemp -d)
  $run Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
  display=":$(cat "$work/display")"
  for program in "$hack -root" "$floor_client"; do
    DISPLAY=$display $run $program 2>/dev/null &  # the hack says on stderr that there is no sound device
    pid=$!
    results["hack $mode $(basename "${program%% *}")"]=$(measure "$seconds" "$pid" "$xvfb")
    kill -TERM "$pid"
    wait "$pid" || true
  done
  kill "$xvfb"
  wait "$xvfb" || true
  rm -rf "$work"
}

ratio() { awk -v p="$1" -v f="$2" 'BEGIN { if (f > 0) printf "%.2f", p / f; else print "-" }'; }

declare -A results
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
if wanted hack; then
  for mode in pinned unpinned; do hack_pair "$mode"; done
fi
if wanted preview || wanted scene; then
export ORVANEL_WINE_ROOT="$repo/build/cpu-wine" ORVANEL_SCREEN=1920x1080x24
. scripts/wine-env.sh
orvanel_wine_up
. scripts/fleet-settings.sh
orvanel_fleet_settings "$(winepath -w "$repo/fleet")"
for mode in pinned unpinned; do wine_pairs "$mode"; done
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "CPU share of one core, program + its wineserver + its X server ($(nproc) cores:" \
     "$(lscpu | sed -n 's/^Model name: *//p'); ${seconds} s a measurement, the preview ${preview_seconds} s)"
if wanted preview; then
  echo "(preview/D: the preview beside the floor that puts a block of its picture's size every tick)"
fi
printf '%-10s %-9s %10s %10s %7s\n' pair mode program floor ratio
for pair in "preview preview orvanel.scr floor_window.exe" "preview/D preview orvanel.scr floor_window.exe/D" \
            "scene scene orvanel.scr floor_window.exe" "hack hack orvanel floor_client"; do
  read -r label name program floor <<<"$pair"
  wanted "$name" || continue
  for mode in pinned unpinned; do
    p=${results["$name $mode $program"]} f=${results["$name $mode $floor"]}
    printf '%-10s %-9s %9s%% %9s%% %6sx\n' "$label" "$mode" "$p" "$f" "$(ratio "$p" "$f")"
  done
done
