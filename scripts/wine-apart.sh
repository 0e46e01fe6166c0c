#!/usr/bin/env bash
# Runs a command in a Wine prefix and on an X display of its own, so that it can run at
# the same time as every other test: CTest's command for the tests that use the display
# (windows, the pointer and the keyboard, screenshots) or the settings in the prefix's
# registry, the dialogs' tests at 150% and 200% among them, and the one that takes the
# README's screenshots at 150%.
#
#   scripts/wine-apart.sh [--dpi N] NAME command [arguments...]
#
# The prefix ($WINEPREFIX-NAME) is a copy of the run's prefix made afresh for each run:
# its files are hard links to the run's, save those a program may rewrite in place (the
# registry, the .ini files), which are its own. It is left behind for a look after a
# failure and made again by the next run. With --dpi, Wine's system in that prefix has
# that DPI (Wine reads it from LogPixels, for the whole prefix, as a program starts).
# The prefix's Wine server and the display end with the command. Run alone (no
# WINEPREFIX), it sets up the run's prefix first and takes it down after.
set -euo pipefail
dpi=""
if [ "${1:-}" = --dpi ]; then
  dpi=$2
  shift 2
fi
name=$1
shift

here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
alone=0
if [ -z "${WINEPREFIX:-}" ]; then
  orvanel_wine_up || exit 1
  alone=1
fi
export WINEDEBUG=-all
main=$WINEPREFIX
prefix="$main-$name"

WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
rm -rf "$prefix"
cp -al "$main" "$prefix"
while IFS= read -r -d '' file; do
  cp --remove-destination "$file" "$file.own" && mv "$file.own" "$file"
done < <(find "$prefix" -type f \( -name '*.reg' -o -iname '*.ini' \) -print0)

main_xvfb=${orvanel_xvfb_pid:-}
apart_down() {
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  [ -z "${orvanel_xvfb_pid:-}" ] || kill "$orvanel_xvfb_pid" 2>/dev/null || true
  if [ "$alone" = 1 ]; then
    orvanel_xvfb_pid=$main_xvfb WINEPREFIX="$main" orvanel_wine_down
  fi
}
trap apart_down EXIT
orvanel_xvfb_pid=""
orvanel_start_xvfb
export WINEPREFIX="$prefix"
# A persistent server for the command's many starts of Wine.
wineserver -p >/dev/null 2>&1
# The first program also starts Wine's own services, here with their output apart from
# the command's (see wine-env.sh). The run's prefix may not have saved the first setting
# to its files yet (its server saves the registry now and then); a program takes the DPI
# as it starts.
settings=$(mktemp --suffix=.reg)
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n\r\n'
  [ -z "$dpi" ] || printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n\r\n' "$dpi"
} >"$settings"
wine regedit /s "Z:${settings//\//\\}" </dev/null >/dev/null 2>&1
rm -f "$settings"
"$@"
