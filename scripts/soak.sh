#!/usr/bin/env bash
# Soak run: 24 hours of scene time (1,728,000 ticks of 50 ms) headless, battle after
# battle over random fleets that mix the sample fleet with broken pictures, broken ship
# files and extreme values, at small and large screen sizes, under ASan and UBSan (the
# native preset). Prints one line per fleet (ticks, battles, recovered ticks, trails,
# resident and peak memory) and a summary; exits non-zero on any fault. Not part of
# scripts/test.sh (a short version is: battle_tools_tests, Soak). Hours on a busy machine:
# run it in the background.
#
# A fleet that left a trail is named with the tick and state of its first trail; the
# same seed with --first-fleet=N --ticks=20000 replays that fleet alone.
#
#   scripts/soak.sh [--ticks=1728000] [--sizes=320x200,97x61,640x360,1920x1080] [--seed=1]
#                   [--first-fleet=0]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh native
cmake --preset native >/dev/null
cmake --build --preset native --target orvanel_soak -j2 >&2
exec build/native/tools/orvanel_soak --sizes=320x200,97x61,640x360,1920x1080 "$@"
