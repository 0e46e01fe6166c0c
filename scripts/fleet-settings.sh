#!/usr/bin/env bash
# Points the screen saver of a Wine prefix at a fleet folder: writes the settings under
# HKCU\Software\Kestwick\Orvanel Screen Saver with every ship file and planet picture
# of the folder in the lists, sounds on, two ships the same off, star-field backdrop,
# every pixel as it is (actual pixels), the other monitors black.
#
#   scripts/fleet-settings.sh 'Z:\work\main\fleet'       (run, with WINEPREFIX set)
#   . scripts/fleet-settings.sh; orvanel_fleet_settings 'Z:\...\fleet'   (sourced)
#
# The folder is given as Windows sees it; give it without a trailing backslash (the
# program adds one when it reads the setting).

orvanel_fleet_settings() {
  local winDir=${1:?usage: orvanel_fleet_settings WINDOWS_PATH_OF_FLEET_FOLDER}
  local key='HKCU\Software\Kestwick\Orvanel Screen Saver'
  local unixDir
  unixDir=$(winepath -u "$winDir" 2>/dev/null) || { echo "winepath cannot map $winDir" >&2; return 1; }
  [ -d "$unixDir/Ships" ] && [ -d "$unixDir/Planets" ] || { echo "$unixDir has no Ships and Planets folders" >&2; return 1; }

  wine reg add "$key" /v "Ship Dir" /t REG_SZ /d "$winDir" /f >/dev/null
  wine reg add "$key" /v "Allow Same" /t REG_DWORD /d 0 /f >/dev/null
  wine reg add "$key" /v "Sounds On" /t REG_DWORD /d 1 /f >/dev/null
  wine reg add "$key" /v "Background" /t REG_DWORD /d 0 /f >/dev/null
  wine reg add "$key" /v "Size" /t REG_DWORD /d 0 /f >/dev/null
  wine reg add "$key" /v "Other Monitors" /t REG_DWORD /d 0 /f >/dev/null

  # Lists are numbered from 1 without gaps; old entries must not linger past the end.
  local list subkey prefix pattern folder n file
  for list in "Ship Files:Ship:*.shp:Ships" "Planets:Planet:*.bmp:Planets"; do
    IFS=: read -r subkey prefix pattern folder <<<"$list"
    wine reg delete "$key\\$subkey" /f >/dev/null 2>&1 || true
    wine reg add "$key\\$subkey" /f >/dev/null
    n=0
    while IFS= read -r file; do
      n=$((n + 1))
      wine reg add "$key\\$subkey" /v "$prefix$n" /t REG_SZ /d "$file" /f >/dev/null
    done < <(cd "$unixDir/$folder" && find . -maxdepth 1 -type f -iname "$pattern" -printf '%f\n' | LC_ALL=C sort)
  done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  orvanel_fleet_settings "$@"
fi
