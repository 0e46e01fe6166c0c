#!/usr/bin/env bash
# Regenerates every picture, sound, cursor and icon in resources/art/, the sample fleet
# in fleet/, and the contact sheets in docs/images/. Deterministic: running it again
# leaves the committed files byte for byte unchanged.
#
#   scripts/make-art.sh
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
scripts/setup.sh art

build=build/artgen
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF >/dev/null
cmake --build "$build" --target orvanel_artgen -j 2

sheets=$(mktemp -d)
trap 'rm -rf "$sheets"' EXIT
"$build/resources/orvanel_artgen" --art resources/art --fleet fleet --sheets "$sheets"

# PNGs without time stamps, so that they too come out the same on every run.
mkdir -p docs/images
for sheet in effects fleet dialog-art; do
  convert "$sheets/$sheet.bmp" -strip -define png:exclude-chunks=date,time "docs/images/$sheet.png"
done
echo "resources/art/, fleet/ and docs/images/ regenerated"
