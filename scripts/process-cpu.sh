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

# first_pid_of PATTERN: the first process of pids_of PATTERN, waited for up to 10 s;
# nothing when none started.
first_pid_of() {
  local pid=""
  for _ in $(seq 100); do
    pid=$(pids_of "$1" | sed -n 1p)  # sed reads on: no SIGPIPE under pipefail
    [ -n "$pid" ] && break
    sleep 0.1
  done
  echo "$pid"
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

# cpu_share_report TITLE LABEL PID WARMUP SECONDS: after WARMUP seconds, the CPU time
# of PID (shown as LABEL), of this run's wineserver and of its X server over SECONDS,
# printed as shares of one core under TITLE. Fails when PID ends before the end.
cpu_share_report() {
  local title=$1 label=$2 pid=$3 warmup=$4 seconds=$5
  local server xserver="${orvanel_xvfb_pid:-}" before after start end
  server=$(pids_of '/wineserver' | sed -n 1p)
  sleep "$warmup"
  before=("$(cpu_ticks "$pid")" "$(cpu_ticks $server)" "$(cpu_ticks $xserver)")
  start=$(date +%s.%N)
  sleep "$seconds"
  after=("$(cpu_ticks "$pid")" "$(cpu_ticks $server)" "$(cpu_ticks $xserver)")
  end=$(date +%s.%N)
  [ -r "/proc/$pid/stat" ] || { echo "$label ended during the measurement" >&2; return 1; }

  echo "$title over $(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }') s, of one core ($(nproc) cores: $(lscpu | sed -n 's/^Model name: *//p')):"
  printf '  %-17s%s\n' "$label" "$(share $((after[0] - before[0])) "$start" "$end")" \
    wineserver "$(share $((after[1] - before[1])) "$start" "$end")" \
    Xvfb "$(share $((after[2] - before[2])) "$start" "$end")"
}
