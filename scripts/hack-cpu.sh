#!/usr/bin/env bash
# The CPU share of the xscreensaver hack at 1920x1080: the optimised hack (linux preset)
# draws on the root window of a private Xvfb display for a while (120 s by default,
# several battles with their backdrop changes), and its user plus system CPU time is
# divided by the wall time. The X server's share is shown beside it. CPU time, not wall
# time, is what counts on a machine busy with other work; the load is printed too.
#
#   scripts/hack-cpu.sh [seconds]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
seconds="${1:-120}"

scripts/setup.sh native
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" >/dev/null
. scripts/process-cpu.sh

work=$(mktemp -d)
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
export DISPLAY=":$(cat "$work/display")"

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
build/linux/app/orvanel -root &
hack=$!
start=$(date +%s.%N)
x_before=$(cpu_ticks "$xvfb")
sleep "$seconds"
hack_ticks=$(cpu_ticks "$hack")
x_ticks=$(( $(cpu_ticks "$xvfb") - x_before ))
end=$(date +%s.%N)
kill -TERM "$hack"
wait "$hack"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "orvanel -root at 1920x1080 for $seconds s: $(share "$hack_ticks" "$start" "$end") of one core" \
     "(the X server: $(share "$x_ticks" "$start" "$end"))"
