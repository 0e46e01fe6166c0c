#!/usr/bin/env bash
# Runs a command with Wine's system at another DPI: CTest's command for the dialogs'
# tests at 150% and 200%, and the one that takes the README's screenshots at 150%.
#
#   scripts/wine-dpi.sh 144 wine program.exe [arguments...]
#
# Wine takes the system's DPI from LogPixels under HKCU\Control Panel\Desktop as a
# program starts, for the whole prefix. So that the tests running beside this one keep
# 96 DPI, the program runs in a prefix of its own for that DPI, beside the run's prefix
# ($WINEPREFIX-dpiN): a copy of it whose files are hard links and whose registry is its
# own, made once and made again when the run's prefix is new. Its Wine server ends with
# the command. Run alone (no WINEPREFIX), it sets up the run's prefix and display first
# and takes them down after.
set -euo pipefail
dpi=$1
shift

here=$(cd "$(dirname "$0")" && pwd)
alone=0
if [ -z "${WINEPREFIX:-}" ]; then
  . "$here/wine-env.sh"
  orvanel_wine_up || exit 1
  alone=1
fi
export WINEDEBUG=-all
main=$WINEPREFIX
prefix="$main-dpi$dpi"
ready="$prefix/.orvanel-prefix-ready"

if [ ! -f "$ready" ] || [ "$main/.orvanel-prefix-ready" -nt "$ready" ]; then
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  rm -rf "$prefix"
  cp -al "$main" "$prefix"
  # The registry is the prefix's own (the Wine server replaces these files as it saves).
  rm -f "$prefix"/*.reg "$prefix/wineserver" "$ready"
  cp "$main"/*.reg "$prefix"/
  WINEPREFIX="$prefix" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null 2>&1
  WINEPREFIX="$prefix" wineserver -w
  touch "$ready"
fi

export WINEPREFIX="$prefix"
# This prefix's Wine server ends with the command; run alone, so do the run's prefix's
# server and the display that orvanel_wine_up started (this trap replaces its own).
trap 'wineserver -k >/dev/null 2>&1 || true; if [ "$alone" = 1 ]; then WINEPREFIX="$main" orvanel_wine_down; fi' EXIT
# Wine's own services first, with their output apart from the command's (see wine-env.sh).
wine cmd /c exit </dev/null >/dev/null 2>&1
"$@"
