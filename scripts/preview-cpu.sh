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

scripts/setup.sh run
cmake --preset windows >/dev/null
cmake --build --preset windows --target orvanel_scr preview_host -j2 >&2
scr="$repo/build/windows/app/orvanel.scr"
host="$repo/build/windows/tests/app/preview_host.exe"

export ORVANEL_WINE_ROOT="$repo/build/cpu-wine"
. scripts/wine-env.sh
orvanel_wine_up

. scripts/process-cpu.sh

wine "$host" "$scr" $((warmup + seconds + 2)) &
host_job=$!

preview=$(first_pid_of 'orvanel\.scr /P')
[ -n "$preview" ] || { echo "the preview did not start" >&2; exit 1; }
cpu_share_report "Preview CPU share" "orvanel.scr /P" "$preview" "$warmup" "$seconds"

if wait "$host_job"; then
  echo "The preview ended with its window."
else
  echo "The preview did not end with its window." >&2
  exit 1
fi
