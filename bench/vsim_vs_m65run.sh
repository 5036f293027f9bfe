#!/usr/bin/env bash
# vsim's GO against m65run's run and cc65's sim65 on the same CPU-bound machine code.
# Usage: bench/vsim_vs_m65run.sh [path/to/vsim] [path/to/m65run] [iterations] [rounds]
# The program is loaded into vsim as an Intel hex file with an undefined opcode at its exit,
# so GO ends there with no breakpoint hook installed. vsim runs headless; its key script holds
# only a BREAK-AFTER-POLLS stop far beyond the run, so that the end of the keys does not stop GO
# at its first poll. Each round runs sim65, m65run, vsim with undo off and with "us 500", one
# after the other; the speeds are the medians over the rounds of each run's processor time.
# Every run must reach the program's end (vsim: the undefined opcode at 0xFFF9) with the right
# result and cycle count, or no ratio is printed. Skips when cc65 is not available.
set -euo pipefail

vsim=${1:-build/bin/vsim}
m65run=${2:-build/bin/m65run}
iterations=${3:-100}
rounds=${4:-7}
for p in "$vsim" "$m65run"; do
  if [ ! -x "$p" ]; then
    echo "'$p' not found (build it first)" >&2
    exit 1
  fi
done
vsim=$(cd "$(dirname "$vsim")" && pwd)/$(basename "$vsim")
m65run=$(cd "$(dirname "$m65run")" && pwd)/$(basename "$m65run")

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

# Intel hex: 16-byte data records from the load address, the undefined opcode 02 at the exit
# hook 0xFFF9, the reset vector, the end record.
od -An -v -tu1 sieve.bin | tr -s ' ' '\n' | grep -v '^$' | awk -v base="$load" -v reset="$reset" '
  function record(addr, n, bytes,   sum, i, line) {
    sum = n + int(addr / 256) + addr % 256
    line = sprintf(":%02X%04X00", n, addr)
    for (i = 0; i < n; ++i) { line = line sprintf("%02X", bytes[i]); sum += bytes[i] }
    printf "%s%02X\r\n", line, (256 - sum % 256) % 256
  }
  { b[count % 16] = $1; ++count; if (count % 16 == 0) { record(base + count - 16, 16, b) } }
  END {
    if (count % 16) record(base + count - count % 16, count % 16, b)
    e[0] = 2; record(65529, 1, e)
    v[0] = reset % 256; v[1] = int(reset / 256); record(65532, 2, v)
    print ":00000001FF\r"
  }' > sieve.hex

echo "BREAK-AFTER-POLLS 1000000000" > go.keys
run_vsim() {
  printf 'mk 0, 0\nmp %x\nmr SP, ff\nus %s\ngo\n' "$reset" "$1" > go.scf
  rm -f vsim.log
  env -u SIM_ACF -u VSIM_ACF PPTERM=script PPLOG=vsim.log PPKEYS=go.keys "$vsim" -s go.scf sieve.hex </dev/null
}
run_m65run() {
  printf 'chip 6502\nstackcheck off\nundo %s\nload sieve.bin %x\nreg pc=%x s=ff\nrun until=fff9\nregs\n' \
    "$1" "$load" "$reset" | "$m65run"
}
# The last text the transcript put into a field of the assembly screen.
last_put() { sed -n "s/^PUT vsimp\.$1 \"\(.*\)\"\$/\1/p" vsim.log | tail -1 | tr -d ' '; }
# vsim's cycle count after a GO that ran to the undefined opcode at the exit hook with A = 0.
vsim_end() {
  grep -q '^MSG " *Illegal Opcode"$' vsim.log || fail "$1 did not stop at an undefined opcode"
  [ "$(last_put 3)" = fff9 ] || fail "$1 stopped at $(last_put 3), not at the exit hook fff9"
  [ "$(last_put 5)" = 00 ] || fail "$1 ended with A = $(last_put 5), not 00"
  last_put 22
}

sim_times=() m_times=() off_times=() on_times=()
cycles=""
for _ in $(seq "$rounds"); do
  sim_times+=("$(timed sim.out run_sim65)")
  m_times+=("$(timed m.out run_m65run off)")
  sim_cycles=$(sim65_end sim.out)
  m_cycles=$(m65run_end m.out "m65run (undo off)")
  [ -n "$cycles" ] || cycles=$m_cycles
  [ "$m_cycles" = "$cycles" ] || fail "m65run counted $m_cycles cycles, before $cycles"
  check_sim65_cycles "$sim_cycles" "$cycles"
  for undo in 0 500; do
    t=$(timed vsim.out run_vsim "$undo")
    if [ "$undo" = 0 ]; then off_times+=("$t"); name="vsim GO (undo off)"; else on_times+=("$t"); name="vsim GO (us 500)"; fi
    v_cycles=$(vsim_end "$name")
    [ "$v_cycles" = "$cycles" ] || fail "$name counted $v_cycles cycles, m65run $cycles"
  done
done

sim_time=$(median "${sim_times[@]}")
m_off=$(median "${m_times[@]}")
v_off=$(median "${off_times[@]}")
v_on=$(median "${on_times[@]}")
echo "median processor time of $rounds rounds"
printf '%-22s %12s %9s %10s\n' "simulator" "cycles" "seconds" "Mcycles/s"
for row in "sim65|$sim_cycles|$sim_time" "m65run (undo off)|$cycles|$m_off" "vsim GO (undo off)|$cycles|$v_off" \
           "vsim GO (us 500)|$cycles|$v_on"; do
  IFS='|' read -r name c t <<< "$row"
  awk -v n="$name" -v c="$c" -v t="$t" 'BEGIN { printf "%-22s %12s %9.3f %10.1f\n", n, c, t, c / t / 1e6 }'
done
awk -v m="$m_off" -v v="$v_off" -v o="$v_on" -v s="$sim_time" -v sc="$sim_cycles" -v c="$cycles" 'BEGIN {
  r = sc / s
  printf "speed / sim65 speed: m65run %.2f, vsim GO (undo off) %.2f, vsim GO (us 500) %.2f\n", (c / m) / r, (c / v) / r, (c / o) / r
  printf "vsim (undo off) speed / m65run (undo off) speed: %.2f\n", m / v
}'
