#!/usr/bin/env bash
# Runs a Windows executable under Wine: CTest's emulator for the Windows build. The
# test script provides the prefix and the display; run alone, this makes its own.
#
# Wine's own error messages are kept (WINEDEBUG=err+all) and shown after the program's
# output, with the exit status when it is not 0: a start that fails inside Wine, before
# the program runs, says why instead of ending silently.
if [ -z "${WINEPREFIX:-}" ]; then
  . "$(dirname "$0")/wine-env.sh"
  orvanel_wine_up || exit 1
fi
errors=$(mktemp) || exit 1
WINEDEBUG=-all,err+all wine "$@" 2>"$errors"
status=$?
[ "$status" -eq 0 ] || echo "wine $1: exit status $status; Wine's errors and the program's own:" >&2
cat "$errors" >&2
rm -f "$errors"
exit "$status"
