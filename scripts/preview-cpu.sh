#!/usr/bin/env bash
# Measures the CPU share of the preview (orvanel.scr /P) under Wine: a stand-in for the
# display settings (preview_host) opens a 152 x 112 preview area and starts the preview
# in it; after a warm-up, the CPU time of the preview's process, of this run's
# wineserver and of its X server is read from /proc over a window of wall time. Shares
# are of one core. A measurement, not a test: the figure depends on the machine and its
# load.
#
#   scripts/preview-cpu.sh [seconds]    (default 10)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
seconds="${1:-10}"
warmup=3

scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target orvanel_scr preview_host -j2 >&2
scr="$repo/build/windows/app/orvanel.scr"
host="$repo/build/windows/tests/app/preview_host.exe"

export ORVANEL_WINE_ROOT="$repo/build/cpu-wine"
. scripts/wine-env.sh
orvanel_wine_up

# The Linux processes of this run's Wine prefix whose command line holds $1.
pids_of() {
  local pid
  for pid in $(pgrep -f -- "$1" || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
}

# User plus system CPU time of processes, in clock ticks.
cpu_ticks() {
  local pid total=0
  for pid in "$@"; do
    [ -r "/proc/$pid/stat" ] || continue
    # Fields after the command name, which may hold blanks: utime and stime are 12 and 13.
    total=$((total + $(sed 's/.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}')))
  done
  echo "$total"
}

wine "$host" "$scr" $((warmup + seconds + 2)) &
host_job=$!

preview=""
for _ in $(seq 100); do
  preview=$(pids_of 'orvanel\.scr /P' | head -n1)
  [ -n "$preview" ] && break
  sleep 0.1
done
[ -n "$preview" ] || { echo "the preview did not start" >&2; exit 1; }
server=$(pids_of '/wineserver' | head -n1)
xserver="${orvanel_xvfb_pid:-}"

sleep "$warmup"
before=("$(cpu_ticks "$preview")" "$(cpu_ticks $server)" "$(cpu_ticks $xserver)")
start=$(date +%s.%N)
sleep "$seconds"
after=("$(cpu_ticks "$preview")" "$(cpu_ticks $server)" "$(cpu_ticks $xserver)")
end=$(date +%s.%N)

hz=$(getconf CLK_TCK)
share() { awk -v t="$1" -v hz="$hz" -v s="$start" -v e="$end" 'BEGIN { printf "%.1f%%", 100 * t / hz / (e - s) }'; }
echo "Preview CPU share over $(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }') s, of one core ($(nproc) cores: $(lscpu | sed -n 's/^Model name: *//p')):"
echo "  orvanel.scr /P   $(share $((after[0] - before[0])))"
echo "  wineserver       $(share $((after[1] - before[1])))"
echo "  Xvfb             $(share $((after[2] - before[2])))"

if wait "$host_job"; then
  echo "The preview ended with its window."
else
  echo "The preview did not end with its window." >&2
  exit 1
fi
