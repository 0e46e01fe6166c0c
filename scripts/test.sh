#!/usr/bin/env bash
# Builds both targets and runs every test: the native unit tests (under ASan and
# UBSan), then under Wine on a private Xvfb display the Windows tests, the core tests
# again as Windows programs, and the end-to-end tests of the real orvanel.scr. The pixel
# tests run once for each path of the pixel operations (scalar, sse2, avx2, avx512) that
# the processor has; CTest lists the others as skipped.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

scripts/setup.sh test
jobs=$(nproc)

echo "== native build and unit tests"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

echo "== windows build and tests under Wine"
. scripts/wine-env.sh
orvanel_wine_up
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
# Tests that share the display or the settings in the registry hold a CTest resource
# lock; the others run beside them.
ctest --preset windows -j "$jobs"
