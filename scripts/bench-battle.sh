#!/usr/bin/env bash
# Whole battles, headless and optimised (a Release build of its own, without the
# benchmarks' peer libraries), at 1920x1080 and 3840x2160, and at 3840x2160 with the
# battle fitted to the screen (a 1920x1080 battle shown twice as large), over the sample fleet and over
# a fleet of large pictures (its ten ships stretched to 1200x600), for several seeds: the
# mean, 99th percentile and worst tick time of each battle, each as a ratio to one memcpy
# of a frame of the screen (the whole 3840x2160, also when fitted) measured in the same run, and the peak resident memory (from a second run
# that leaves out the presenting copy, see tools/battle_timing_main.cpp), and beside them
# the 99th percentile and worst tick with the window's scroll counted as the program's
# own memmove rather than the display system's work. The summary
# gives, for each size and fleet, the largest of those over the seeds: the figures of
# the README's table.
#   scripts/bench-battle.sh [--seeds="1 2 3 4 5"] [--fleets="sample large"] [--ticks=6000]
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="1 2 3 4 5"
fleets="sample large"
pass=()
for arg in "$@"; do
  case "$arg" in
    --seeds=*) seeds="${arg#--seeds=}" ;;
    --fleets=*) fleets="${arg#--fleets=}" ;;
    *) pass+=("$arg") ;;
  esac
done

scripts/setup.sh native
build=build/battle-timing
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target orvanel_battle_timing >&2
timing="$build/tools/orvanel_battle_timing"

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for run in 1920x1080 3840x2160 3840x2160:fit; do
  size=${run%%:*}
  sizeArgs=(--size="$size"); [ "$run" != "$size" ] && sizeArgs+=(--fit)
  for fleet in $fleets; do
    case "$fleet" in
      sample) fleetArgs=() ;;
      large) fleetArgs=(--ship-size=1200x600) ;;
      *) echo "unknown fleet $fleet (sample or large)" >&2; exit 2 ;;
    esac
    for seed in $seeds; do
      echo "== $run, $fleet fleet, seed $seed"
      for mode in timing memory; do
        modeArgs=(); [ "$mode" = memory ] && modeArgs=(--memory-only)
        out=$("$timing" "${sizeArgs[@]}" --seed="$seed" "${modeArgs[@]}" "${fleetArgs[@]}" "${pass[@]}")
        echo "$out"
        echo "$fleet $(echo "$out" | sed -n 1p)" >>"$results"
      done
    done
  done
done
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

# Lines: "<fleet> <size> ticks N memcpy_us .. mean_x A p99_x B worst_x C .." and
# "<fleet> <size> ticks N peak_mb P files_mb F".
echo
echo "Largest over the seeds ($seeds), as ratios to a frame memcpy:"
awk '
  function field(name,   i) { for (i = 1; i <= NF; ++i) if ($i == name) return $(i + 1); return "" }
  {
    key = $2 " " $1
    if (!(key in seen)) { seen[key] = 1; order[++n] = key }
    if (field("worst_x") != "") {
      if (field("mean_x") > mean[key]) mean[key] = field("mean_x")
      if (field("p99_x") > p99[key]) p99[key] = field("p99_x")
      if (field("worst_x") > worst[key]) worst[key] = field("worst_x")
      if (field("p99_moved_x") > p99m[key]) p99m[key] = field("p99_moved_x")
      if (field("worst_moved_x") > worstm[key]) worstm[key] = field("worst_moved_x")
    } else {
      if (field("peak_mb") > peak[key]) peak[key] = field("peak_mb")
      files[key] = field("files_mb")
    }
  }
  END {
    for (i = 1; i <= n; ++i) {
      k = order[i]
      printf "  %-22s mean %.2fx  p99 %.2fx  worst %.2fx  (window scroll as our memmove: p99 %.2fx  worst %.2fx)  peak memory %.1f MB (of it %.1f MB the fleet files, on disk in the program)\n", k, mean[k], p99[k], worst[k], p99m[k], worstm[k], peak[k], files[k]
    }
  }' "$results"
