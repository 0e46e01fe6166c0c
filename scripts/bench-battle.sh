#!/usr/bin/env bash
# Whole battles of the sample fleet, headless and optimised (a Release build of its own,
# without the benchmarks' peer libraries), at 1920x1080
# and 3840x2160: the mean, 99th percentile and worst tick time, each as a ratio to one
# memcpy of a frame measured in the same run, and the peak resident memory (from a
# second run that leaves out the presenting copy, see tools/battle_timing_main.cpp).
#   scripts/bench-battle.sh [--ticks=6000] [--seed=1]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh native
build=build/battle-timing
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target orvanel_battle_timing >&2

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
for size in 1920x1080 3840x2160; do
  "$build/tools/orvanel_battle_timing" --size="$size" "$@"
  "$build/tools/orvanel_battle_timing" --size="$size" --memory-only "$@"
done
