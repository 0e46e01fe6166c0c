#!/usr/bin/env bash
# Benchmarks of the pixel operations against memcpy and the peer libraries.
# One command: installs the peers, builds the bench preset, runs the benchmarks with
# JSON output (kept in the build folder) and prints the markdown table of ratios.
#   scripts/bench.sh [extra Google Benchmark flags, e.g. --benchmark_filter=Mirror]
# ORVANEL_BENCH_DIR chooses the build folder (default build/bench).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh bench

build="${ORVANEL_BENCH_DIR:-build/bench}"
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" -j2 --target orvanel_bench >&2

# Repetitions of all benchmarks run interleaved in random order, so that the changing
# load of a shared machine weighs on the memcpy reference, on ours and on the peers alike.
results="$build/bench-results.json"
"$build/bench/orvanel_bench" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_out="$results" --benchmark_out_format=json "$@" >&2

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
echo
python3 bench/ratio_table.py "$results"
echo
echo "Raw results: $results" >&2
