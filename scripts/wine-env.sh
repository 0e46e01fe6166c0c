# Sourced, not run: gives the calling script a Wine prefix of its own and, unless the
# caller keeps DISPLAY, a virtual X display. Call orvanel_wine_up once; it registers a
# trap that takes both down again when the caller exits. orvanel_wine_prefix alone makes
# the prefix, and may run in the background before orvanel_wine_up.
#
#   ORVANEL_WINE_ROOT   folder for the prefix (default: build/wine in the checkout)
#   ORVANEL_KEEP_DISPLAY=1   use $DISPLAY when it is set instead of a private Xvfb
#   ORVANEL_SCREEN      Xvfb screen geometry (default 1280x1024x24)

orvanel_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

orvanel_start_xvfb() {
  # Xvfb chooses a free display itself and writes its number once it takes connections.
  # A number chosen here from the lock files could be taken by another run starting at
  # the same moment: the run whose Xvfb lost would go on with the other's display, and
  # lose it when the other run ends.
  local number
  number=$(mktemp) || return 1
  # -noreset: by default Xvfb starts itself afresh each time its last client leaves, and
  # a connection made during that reset fails ("no X display"), which a test that takes
  # a screenshot between two Wine programs would meet about once in a hundred tries.
  Xvfb -displayfd 3 -noreset -screen 0 "${ORVANEL_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  orvanel_xvfb_pid=$!
  for _ in $(seq 300); do
    if grep -qx '[0-9][0-9]*' "$number"; then
      export DISPLAY=":$(cat "$number")"
      rm -f "$number"
      return 0
    fi
    kill -0 "$orvanel_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number"
  echo "could not start Xvfb" >&2
  return 1
}

orvanel_wine_down() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${orvanel_xvfb_pid:-}" ] && kill "$orvanel_xvfb_pid" 2>/dev/null
  orvanel_xvfb_pid=""
}

orvanel_wine_settings() {
  export WINEPREFIX="${ORVANEL_WINE_ROOT:-$orvanel_repo/build/wine}/prefix"
  export WINEARCH=win64 WINEDEBUG=-all
  # No Mono or Gecko: nothing here needs them, and their installers would prompt. No HID
  # bus either: it looks for game controllers many times a second in every prefix that
  # runs, and a screen saver's keys and pointer come through the X11 driver.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winebus.sys=d"
}

# Makes the prefix unless it is complete, on a display of its own, so that it can be made
# while something else runs (scripts/test.sh makes it during the build).
# The marker is written only once wineboot has finished: a prefix whose making was cut
# short (an interrupted run, a full disk) is made anew instead of being trusted. The
# end-to-end tests, which overwrite the settings, run only in a prefix that has it.
orvanel_wine_prefix() (
  orvanel_wine_settings
  ready="$WINEPREFIX/.orvanel-prefix-ready"
  [ -f "$ready" ] && exit 0
  orvanel_start_xvfb || exit 1
  trap orvanel_wine_down EXIT
  echo "Creating the Wine prefix $WINEPREFIX..." >&2
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  if ! wineboot -i >/dev/null 2>&1 || ! wineserver -w || [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "could not create the Wine prefix $WINEPREFIX" >&2
    exit 1
  fi
  touch "$ready"
)

orvanel_wine_up() {
  orvanel_wine_settings
  orvanel_wine_prefix || return 1
  local managed=Y
  if [ "${ORVANEL_KEEP_DISPLAY:-0}" != 1 ] || [ -z "${DISPLAY:-}" ]; then
    orvanel_start_xvfb || return 1
    managed=N
  fi
  trap orvanel_wine_down EXIT
  # A persistent server: every test's Wine start then takes a fraction of a second.
  wineserver -p >/dev/null 2>&1
  # Unmanaged windows on the private display: it has no window manager, and Wine would
  # wait up to two seconds for one to confirm each window it hides. Without the setting
  # the tests only run slower.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f </dev/null >/dev/null 2>&1 || true
  # Start Wine's own services now: the first program to start them would otherwise hand
  # them its output pipe, and CTest would wait for that pipe to close for ever.
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
