#!/usr/bin/env bash
# Builds the Debian package of the xscreensaver hack (build/package/orvanel_*.deb) with
# the linux preset and checks it with lintian. The tags lintian still gives are
# explained in the README (Linux).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

scripts/setup.sh package
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)"
rm -rf build/package
cpack --config build/linux/CPackConfig.cmake -B build/package >/dev/null
deb=$(ls build/package/orvanel_*.deb)
echo "$deb"
lintian --tag-display-limit 0 "$deb" || true
