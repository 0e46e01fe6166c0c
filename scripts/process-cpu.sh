# Sourced, not run: CPU time of this run's Wine processes, for the CPU share scripts.
# Needs WINEPREFIX (from scripts/wine-env.sh).

# The Linux processes of this run's Wine prefix whose command line holds $1.
pids_of() {
  local pid
  for pid in $(pgrep -f -- "$1" || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
  return 0  # the last process may be another prefix's: not a failure under set -e and pipefail
}

# User plus system CPU time of processes, in clock ticks.
cpu_ticks() {
  local pid total=0
  for pid in "$@"; do
    [ -r "/proc/$pid/stat" ] || continue
    # Fields after the command name, which may hold blanks: utime and stime are 12 and 13.
    total=$((total + $(sed 's/.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}')))
  done
  echo "$total"
}

# share TICKS START END: TICKS of CPU time over the wall time from START to END (date
# +%s.%N), as a percentage of one core.
share() {
  awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" -v e="$3" 'BEGIN { printf "%.2f%%", 100 * t / hz / (e - s) }'
}
