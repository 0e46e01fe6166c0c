#!/usr/bin/env bash
# Takes the README's screenshots of the configuration dialogs again, at 100% and 150%
# (96 and 144 DPI), from the real orvanel.scr under Wine on a virtual display, into
# docs/images/ (scripts/dialog_screenshots.py says which). The page tabs' stars are new
# at every run; everything else comes out the same.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

scripts/setup.sh test
cmake --preset windows >/dev/null
cmake --build --preset windows --target orvanel_scr -j "$(nproc)"
scr="$repo/build/windows/app/orvanel.scr"

# A prefix of its own, so that the settings of a test run's prefix stay as they are.
export ORVANEL_WINE_ROOT="$repo/build/screenshot-wine"
. scripts/wine-env.sh
orvanel_wine_up

# Debian's Python, which has PIL, as the tests use it.
shoot=(/usr/bin/python3 scripts/dialog_screenshots.py "$scr" "$repo/fleet" "$repo/docs/images")
"${shoot[@]}" 100
scripts/wine-apart.sh --dpi 144 screenshots150 "${shoot[@]}" 150
echo "docs/images/: the configuration's screenshots at 100% and 150%"
