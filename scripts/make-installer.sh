#!/usr/bin/env bash
# Builds orvanel-setup.exe (orvanel.scr, the sample fleet and an uninstaller in one
# file) with NSIS, and prints where it is.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target orvanel_setup -j "$(nproc)"
echo "$repo/build/windows/installer/orvanel-setup.exe"
