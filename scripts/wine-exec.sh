#!/usr/bin/env bash
# Runs a Windows executable under Wine: CTest's emulator for the Windows build. The
# test script provides the prefix and the display; run alone, this makes its own.
if [ -z "${WINEPREFIX:-}" ]; then
  . "$(dirname "$0")/wine-env.sh"
  orvanel_wine_up || exit 1
fi
export WINEDEBUG=-all
wine "$@"
