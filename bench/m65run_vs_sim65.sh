#!/usr/bin/env bash
# Simulated cycles per second of m65run against cc65's sim65 on the same CPU-bound machine code.
# Usage: bench/m65run_vs_sim65.sh [path/to/m65run] [iterations] [rounds]
# Each round runs sim65, m65run with undo off and with undo on, one after the other; the speeds
# are the medians over the rounds of each run's processor time. Every run must reach the
# program's end with the right result and cycle count, or no ratio is printed.
# Installs cc65 with apt-get when it is missing and that is possible; otherwise it skips.
set -euo pipefail

m65run=${1:-build/bin/m65run}
iterations=${2:-100}
rounds=${3:-7}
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
source "$(dirname "$0")/sim_runs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

build_sieve "$iterations"

# The C runtime leaves through the exit hook at 0xFFF9.
run_m65run() {
  printf 'chip 6502\nstackcheck off\nundo %s\nload sieve.bin %x\nreg pc=%x s=ff\nrun until=fff9\nregs\n' \
    "$1" "$load" "$reset" | "$m65run"
}

sim_times=() off_times=() on_times=()
cycles=""
for _ in $(seq "$rounds"); do
  sim_times+=("$(timed sim.out run_sim65)")
  off_times+=("$(timed off.out run_m65run off)")
  on_times+=("$(timed on.out run_m65run on)")
  off_cycles=$(m65run_end off.out "m65run (undo off)")
  on_cycles=$(m65run_end on.out "m65run (undo on)")
  sim_cycles=$(sim65_end sim.out)
  [ -n "$cycles" ] || cycles=$off_cycles
  [ "$off_cycles" = "$cycles" ] || fail "m65run (undo off) counted $off_cycles cycles, before $cycles"
  [ "$on_cycles" = "$cycles" ] || fail "m65run (undo on) counted $on_cycles cycles, undo off $cycles"
  check_sim65_cycles "$sim_cycles" "$cycles"
done

sim_time=$(median "${sim_times[@]}")
off_time=$(median "${off_times[@]}")
on_time=$(median "${on_times[@]}")
echo "median processor time of $rounds rounds"
printf '%-20s %12s %9s %10s\n' "simulator" "cycles" "seconds" "Mcycles/s"
for row in "sim65|$sim_cycles|$sim_time" "m65run (undo off)|$cycles|$off_time" "m65run (undo on)|$cycles|$on_time"; do
  IFS='|' read -r name c t <<< "$row"
  awk -v n="$name" -v c="$c" -v t="$t" 'BEGIN { printf "%-20s %12s %9.3f %10.1f\n", n, c, t, c / t / 1e6 }'
done
awk -v s="$sim_time" -v a="$off_time" -v b="$on_time" -v sc="$sim_cycles" -v c="$cycles" \
  'BEGIN { printf "m65run speed / sim65 speed: %.2f (undo off), %.2f (undo on)\n", (c / a) / (sc / s), (c / b) / (sc / s) }'
