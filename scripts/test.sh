#!/usr/bin/env bash
# Builds both targets and runs every test: the native unit tests (under ASan and
# UBSan), and under Wine the Windows tests, the core tests again as Windows programs, and
# the end-to-end tests of the real orvanel.scr. The pixel tests run once for each path of
# the pixel operations (scalar, sse2, avx2, avx512) that the processor has; CTest lists
# the others as skipped.
#
# The Linux and the Windows halves run side by side, each taking what the other leaves
# free of the processor, and each half's tests start once its build is done. Their output
# goes to build/native.log and build/windows.log, each shown whole as its half ends.
# What only the tests use (Wine, the X servers, the OCR, ...) installs while both build.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

scripts/setup.sh test-build
mkdir -p build
rm -f build/setup.done
# Installing may ask for a password: only then does it hold up the builds.
if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
  scripts/setup.sh test
fi
{ if scripts/setup.sh test >build/setup.log 2>&1; then echo ok; else echo failed; fi >build/setup.done; } &
jobs=$(nproc)

# Waits until the packages the tests use are installed; fails if they could not be.
tests_installed() {
  while [ ! -s build/setup.done ]; do sleep 1; done
  [ "$(cat build/setup.done)" = ok ] || { cat build/setup.log; return 1; }
}

native() {
  echo "== native build and unit tests"
  cmake --preset native >/dev/null
  cmake --build --preset native -j "$jobs"
  tests_installed
  ctest --preset native -j "$jobs"
}

windows() {
  echo "== windows build and tests under Wine"
  . scripts/wine-env.sh
  # A new run's Wine prefix is made while the build runs.
  { tests_installed && orvanel_wine_prefix; } &
  local prefix=$!
  trap 'wait' EXIT
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$jobs"
  wait "$prefix"
  orvanel_wine_up
  # Tests that use the display or the prefix's settings run on a display and in a prefix
  # of their own (scripts/wine-apart.sh), so every test may run beside every other; most
  # of their time is spent waiting for what the screen shows.
  ctest --preset windows -j "$((jobs * 2))"
}

# Each half in a process group of its own, so that an interrupt ends all of it.
set -m
native >build/native.log 2>&1 &
native_pid=$!
windows >build/windows.log 2>&1 &
windows_pid=$!
trap 'kill -- -"$native_pid" -"$windows_pid" 2>/dev/null' INT TERM
echo "Linux and Windows halves started; their output: build/native.log, build/windows.log"

log_of() { if [ "$1" = "$native_pid" ]; then echo build/native.log; else echo build/windows.log; fi; }
status=0
wait -n -p first "$native_pid" "$windows_pid" || status=$?
cat "$(log_of "$first")"
# The half that ended first is no job to wait for any more: only the other one.
if [ "$first" = "$native_pid" ]; then second=$windows_pid; else second=$native_pid; fi
wait "$second" || status=$?
cat "$(log_of "$second")"
exit "$status"
