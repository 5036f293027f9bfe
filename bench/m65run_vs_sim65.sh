#!/usr/bin/env bash
# Simulated cycles per second of m65run against cc65's sim65 on the same CPU-bound machine code.
# Usage: bench/m65run_vs_sim65.sh [path/to/m65run] [iterations]
# Installs cc65 with apt-get when it is missing and that is possible; otherwise it skips.
set -euo pipefail

m65run=${1:-build/bin/m65run}
iterations=${2:-100}
if [ ! -x "$m65run" ]; then
  echo "m65run not found at '$m65run' (build it first)" >&2
  exit 1
fi
m65run=$(cd "$(dirname "$m65run")" && pwd)/$(basename "$m65run")

if ! command -v cl65 >/dev/null || ! command -v sim65 >/dev/null; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "installing cc65"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq cc65 >/dev/null || true
  fi
fi
if ! command -v cl65 >/dev/null || ! command -v sim65 >/dev/null; then
  echo "skipped: cc65 (cl65, sim65) is not available"
  exit 0
fi

source "$(dirname "$0")/sieve_program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

build_sieve "$iterations"
# The C runtime leaves through the exit hook at 0xFFF9.
exit_hook=fff9

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { print b - a }'; }
rate() { awk -v c="$1" -v t="$2" 'BEGIN { printf "%.1f", c / t / 1e6 }'; }

start=$(now)
sim_out=$(sim65 -c sieve.prg 2>&1 || true)
stop=$(now)
sim_cycles=$(printf '%s\n' "$sim_out" | awk '/cycles/ { print $1 }' | tail -1)
sim_time=$(elapsed "$start" "$stop")

run_m65run() {
  printf 'chip 6502\nstackcheck off\nundo %s\nload sieve.bin %x\nreg pc=%x s=ff\nrun until=%s\nregs\nerror\n' \
    "$1" "$load" "$reset" "$exit_hook" | "$m65run"
}

start=$(now)
out_off=$(run_m65run off)
stop=$(now)
off_time=$(elapsed "$start" "$stop")
off_cycles=$(printf '%s\n' "$out_off" | sed -n 's/.*CYC=\([0-9]*\).*/\1/p')

start=$(now)
out_on=$(run_m65run on)
stop=$(now)
on_time=$(elapsed "$start" "$stop")
on_cycles=$(printf '%s\n' "$out_on" | sed -n 's/.*CYC=\([0-9]*\).*/\1/p')

case "$out_off" in *"PC=FFF9 A=00"*) ;; *) echo "m65run did not finish the program: $out_off" >&2; exit 1 ;; esac

printf '%-20s %12s %9s %10s\n' "simulator" "cycles" "seconds" "Mcycles/s"
printf '%-20s %12s %9.3f %10s\n' "sim65" "$sim_cycles" "$sim_time" "$(rate "$sim_cycles" "$sim_time")"
printf '%-20s %12s %9.3f %10s\n' "m65run (undo off)" "$off_cycles" "$off_time" "$(rate "$off_cycles" "$off_time")"
printf '%-20s %12s %9.3f %10s\n' "m65run (undo on)" "$on_cycles" "$on_time" "$(rate "$on_cycles" "$on_time")"
awk -v s="$sim_time" -v a="$off_time" -v b="$on_time" -v sc="$sim_cycles" -v ac="$off_cycles" -v bc="$on_cycles" \
  'BEGIN { printf "m65run speed / sim65 speed: %.2f (undo off), %.2f (undo on)\n", (ac / a) / (sc / s), (bc / b) / (sc / s) }'
