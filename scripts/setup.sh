#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build and the tests need.
# Idempotent and quiet when everything is already there; run by scripts/run.sh
# and scripts/test.sh so that a fresh machine needs nothing else.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libfuzzer-14-dev
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  googletest libgtest-dev libbenchmark-dev
  wine wine64 xvfb xauth xdotool imagemagick x11-utils
  python3 python3-pytest python3-pil tesseract-ocr tesseract-ocr-eng
  fonts-liberation  # Arial and Courier New metrics under Wine: the dialogs' texts fit as on Windows
  nsis
)
# Peers measured by the benchmarks only.
if [ "${ORVANEL_BENCH:-0}" = 1 ]; then
  packages+=(libpixman-1-dev libyuv-dev libopencv-dev libsdl2-dev libagg-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
