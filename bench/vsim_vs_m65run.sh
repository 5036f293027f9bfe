#!/usr/bin/env bash
# vsim's GO against m65run's run and cc65's sim65 on the same CPU-bound machine code.
# Usage: bench/vsim_vs_m65run.sh [path/to/vsim] [path/to/m65run] [iterations]
# The program is loaded into vsim as an Intel hex file with an undefined opcode at its exit,
# so GO ends there with no breakpoint hook installed. Skips when cc65 is not available.
set -euo pipefail

vsim=${1:-build/bin/vsim}
m65run=${2:-build/bin/m65run}
iterations=${3:-100}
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

# The processor time (user and system) of a command's processes, in seconds: wall time on a
# shared virtual machine varies by half between runs, processor time much less.
cpu_seconds() {
  ( "$@" >/dev/null; times ) | tail -1 | awk '{
    split($1, u, "m"); split($2, s, "m"); sub("s", "", u[2]); sub("s", "", s[2])
    print u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}

run_vsim() {
  printf 'mk 0, 0\nmp %x\nmr SP, ff\nus %s\ngo\n' "$reset" "$1" > go.scf
  PPTERM=script PPLOG= PPKEYS= SIM_ACF= VSIM_ACF= "$vsim" -s go.scf sieve.hex </dev/null >/dev/null
}
run_m65run() {
  printf 'chip 6502\nstackcheck off\nundo %s\nload sieve.bin %x\nreg pc=%x s=ff\nrun until=fff9\nregs\n' \
    "$1" "$load" "$reset" | "$m65run"
}
best() {  # the best of five processor times of a command
  local best_time=""
  for _ in 1 2 3 4 5; do
    local t
    t=$(cpu_seconds "$@")
    if [ -z "$best_time" ] || awk -v a="$t" -v b="$best_time" 'BEGIN { exit !(a < b) }'; then best_time=$t; fi
  done
  echo "$best_time"
}

regs=$(run_m65run off)
case "$regs" in *"PC=FFF9 A=00"*) ;; *) echo "m65run did not finish the program: $regs" >&2; exit 1 ;; esac
cycles=$(printf '%s\n' "$regs" | sed -n 's/.*CYC=\([0-9]*\).*/\1/p')
sim_out=$(sim65 -c sieve.prg 2>&1 || true)
sim_cycles=$(printf '%s\n' "$sim_out" | awk '/cycles/ { print $1 }' | tail -1)

sim_time=$(best sim65 -c sieve.prg)
m_off=$(best run_m65run off)
v_off=$(best run_vsim 0)
v_on=$(best run_vsim 500)

printf '%-22s %12s %9s %10s\n' "simulator" "cycles" "seconds" "Mcycles/s"
for row in "sim65|$sim_cycles|$sim_time" "m65run (undo off)|$cycles|$m_off" "vsim GO (undo off)|$cycles|$v_off" \
           "vsim GO (us 500)|$cycles|$v_on"; do
  IFS='|' read -r name c t <<< "$row"
  awk -v n="$name" -v c="$c" -v t="$t" 'BEGIN { printf "%-22s %12s %9.3f %10.1f\n", n, c, t, c / t / 1e6 }'
done
awk -v m="$m_off" -v v="$v_off" -v o="$v_on" -v s="$sim_time" -v sc="$sim_cycles" -v c="$cycles" 'BEGIN {
  printf "vsim (undo off) speed / m65run (undo off) speed: %.2f\n", m / v
  printf "vsim (us 500) speed / sim65 speed: %.2f\n", (c / o) / (sc / s)
}'
