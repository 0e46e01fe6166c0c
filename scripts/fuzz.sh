#!/usr/bin/env bash
# Builds one libFuzzer target with the `fuzz` preset and runs it on its seed corpus.
#
#   scripts/fuzz.sh <target> [seconds]        e.g. scripts/fuzz.sh bmp_reader_fuzzer 600
#
# Seeds come from fuzz/corpus/<first word of the target's name>/ (bmp_reader_fuzzer:
# fuzz/corpus/bmp/) and are only read; the inputs the fuzzer finds go to a working
# corpus in the build folder, and a crashing input to <build>/fuzz-findings/<target>/.
# ORVANEL_FUZZ_BUILD chooses the build folder (default build/fuzz). Limits: 1 GB of
# memory in all, 256 MB in one allocation, 10 s for one input. Exits non-zero when
# the fuzzer finds something.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

target=${1:?usage: scripts/fuzz.sh <target> [seconds]}
seconds=${2:-60}
build=${ORVANEL_FUZZ_BUILD:-build/fuzz}
seeds=fuzz/corpus/${target%%_*}
[ -d "$seeds" ] || { echo "no seed corpus $seeds" >&2; exit 2; }

scripts/setup.sh fuzz

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j 2 --target "$target"

work="$build/fuzz-corpus/$target"
findings="$build/fuzz-findings/$target"
mkdir -p "$work" "$findings"
exec "$build/fuzz/$target" "$work" "$seeds" \
  -max_total_time="$seconds" -rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=10 \
  -artifact_prefix="$findings/" -print_final_stats=1
