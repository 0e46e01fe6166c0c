#!/usr/bin/env bash
# Installs, from Debian's packages, what one of the project's commands needs, so that
# a fresh machine needs nothing else. Idempotent and quiet when everything is there.
#
#   scripts/setup.sh test    build both targets, run every test (scripts/test.sh)
#   scripts/setup.sh test-build
#                            build both targets for the tests: what scripts/test.sh needs
#                            before it starts building (the rest installs meanwhile)
#   scripts/setup.sh native  the Linux build alone (scripts/soak.sh, bench-battle.sh)
#   scripts/setup.sh render  render a battle to pictures (scripts/render-battle.sh)
#   scripts/setup.sh run     build orvanel.scr and run it under Wine (scripts/run.sh)
#   scripts/setup.sh art     regenerate the art (scripts/make-art.sh)
#   scripts/setup.sh bench   benchmarks and the peer libraries (scripts/bench.sh)
#   scripts/setup.sh fuzz    clang and libFuzzer (scripts/fuzz.sh)
#   scripts/setup.sh package the hack's Debian package (scripts/make-deb.sh and
#                            scripts/check-deb.sh)
set -euo pipefail

# The Linux build makes the xscreensaver hack too: X11 with MIT-SHM, FreeType and
# fontconfig for its text, ALSA for its sounds.
build=(cmake ninja-build g++ libx11-dev libxext-dev libfreetype-dev libfontconfig-dev libasound2-dev)
# The native preset builds the tests, with GoogleTest prebuilt; CMake looks for Python,
# which runs the script tests.
native=(libgtest-dev python3)
# Wine draws the program's "MS Sans Serif" and the dialogs' Arial with Liberation Sans
# (without it, with whatever sans serif font fontconfig offers): the texts fit as on
# Windows, and the OCR of the end-to-end tests is tuned to it.
# wine64-preloader (only suggested by wine64) reserves the addresses Wine needs before
# anything else is placed: without it, about one start in several thousand fails at
# once with exit status 1 ("failed to map the shared user data", an error that
# WINEDEBUG=-all hides), when the randomly placed heap of the 64-bit loader happens to
# cover the shared user data's fixed address.
# The Windows preset builds GoogleTest from Debian's sources with MinGW-w64, and looks for
# Python too.
windows_build=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis googletest python3)
windows=("${windows_build[@]}" wine wine64 wine64-preloader xvfb fonts-liberation)
case "${1:-}" in
  test)
    packages=("${build[@]}" "${native[@]}" "${windows[@]}"
              python3-pytest python3-pil xdotool libx11-6 libxfixes3
              tesseract-ocr tesseract-ocr-eng
              imagemagick  # shows a known picture as the desktop to capture
              xserver-xephyr  # two monitors side by side for Wine, inside Xvfb
              xscreensaver python3-xlib fonts-dejavu-core) ;;  # the hack under xscreensaver
  test-build) packages=("${build[@]}" "${native[@]}" "${windows_build[@]}") ;;
  native) packages=("${build[@]}" "${native[@]}") ;;
  # ImageMagick makes the animation; DejaVu labels the contact sheet.
  render) packages=("${build[@]}" "${native[@]}" imagemagick fonts-dejavu-core) ;;
  run) packages=("${build[@]}" "${windows[@]}" xdotool imagemagick xserver-xephyr) ;;
  art) packages=("${build[@]}" imagemagick) ;;
  bench) packages=("${build[@]}" libbenchmark-dev libpixman-1-dev libyuv-dev libopencv-dev libsdl2-dev libagg-dev) ;;
  fuzz) packages=(cmake ninja-build clang libfuzzer-14-dev) ;;
  # dpkg-shlibdeps finds the package's library dependencies; xscreensaver and Xvfb run the
  # installed hack.
  package) packages=("${build[@]}" dpkg-dev lintian xscreensaver xvfb x11-utils imagemagick) ;;
  *) echo "usage: scripts/setup.sh test|test-build|native|render|run|art|bench|fuzz|package" >&2; exit 2 ;;
esac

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
