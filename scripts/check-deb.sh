#!/usr/bin/env bash
# Installs the hack's Debian package on this machine (dpkg with apt for its
# dependencies), runs the installed hack from xscreensaver's list on a private Xvfb
# display (as the user nobody: xscreensaver runs no hacks as root), and removes the
# package again. Prints what it saw; exit status 0 when the battle showed and
# `xscreensaver-command -deactivate` ended the hack.
#
#   scripts/check-deb.sh [package.deb]    (default: the one scripts/make-deb.sh made)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "${1:-$(ls "$repo"/build/package/orvanel_*.deb)}")
"$repo/scripts/setup.sh" package

sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
as_user=(); [ "$(id -u)" -eq 0 ] && as_user=(runuser -u nobody --)
work=$(mktemp -d /tmp/orvanel-deb-XXXX)
chmod 755 "$work"
xvfb=""; daemon=""
cleanup() {
  [ -n "$daemon" ] && kill "$daemon" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  $sudo dpkg -r orvanel >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== installing $(basename "$deb")"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
dpkg -s orvanel | grep -E '^(Status|Version|Depends)'
ls -l /usr/libexec/xscreensaver/orvanel /usr/share/xscreensaver/config/orvanel.xml
ls /usr/share/orvanel/fleet/Ships | tr '\n' ' '; echo

echo "== xscreensaver runs the installed hack from its list"
# The hack by its name alone: xscreensaver finds it in its hacks' folder.
printf 'mode:\tone\nselected:\t0\nlock:\tFalse\nfade:\tFalse\nunfade:\tFalse\nsplash:\tFalse\ntimeout:\t0:30:00\nprograms:\torvanel --root\t\\n\n' \
  > "$work/.xscreensaver"
[ ${#as_user[@]} -gt 0 ] && chown nobody "$work" "$work/.xscreensaver"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
export DISPLAY=":$(cat "$work/display")"
"${as_user[@]}" env HOME="$work" xscreensaver -no-splash >"$work/xscreensaver.log" 2>&1 & daemon=$!
for _ in $(seq 50); do "${as_user[@]}" env HOME="$work" xscreensaver-command -activate >/dev/null 2>&1 && break; sleep 0.2; done

hack=""
for _ in $(seq 100); do hack=$(pgrep -x orvanel || true); [ -n "$hack" ] && break; sleep 0.2; done
[ -n "$hack" ] || { echo "FAILED: xscreensaver did not start the hack"; cat "$work/xscreensaver.log"; exit 1; }
echo "the hack runs: $(ps -o pid=,user=,args= -p "$hack")"

lit() { import -window root -colorspace gray -format '%[fx:mean>0.002]' info:; }
for _ in $(seq 100); do [ "$(lit)" = 1 ] && break; sleep 0.2; done
import -window root "$work/first.png"
# The ships move: wait for the screen to change, for up to 20 s.
moved=0
for _ in $(seq 100); do
  import -window root "$work/later.png"
  moved=$(compare -metric AE "$work/first.png" "$work/later.png" null: 2>&1 || true)
  [ "${moved%% *}" != 0 ] && break
  sleep 0.2
done
mkdir -p "$repo/build/package"
cp "$work/later.png" "$repo/build/package/installed-hack.png"
echo "lit screen: $(lit), pixels changed since: $moved (screenshot: build/package/installed-hack.png)"
[ "$(lit)" = 1 ] && [ "${moved%% *}" != 0 ] || { echo "FAILED: no battle on the screen"; cat "$work/xscreensaver.log"; exit 1; }

"${as_user[@]}" env HOME="$work" xscreensaver-command -deactivate >/dev/null
for _ in $(seq 100); do kill -0 "$hack" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$hack" 2>/dev/null; then echo "FAILED: the hack still runs after -deactivate"; exit 1; fi
echo "-deactivate ended the hack"
echo "PASSED"
