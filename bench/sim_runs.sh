# Timing and checking of whole simulator runs, sourced by the simulator benchmarks: a run's
# processor time, the end each simulator reached (its address, exit value and cycle count), and
# medians. A benchmark prints a ratio only for runs that all reached the program's end.

# timed OUT CMD...: runs CMD with its standard output (and error) in OUT; prints the processor
# time (user and system) of its processes in seconds. Wall time on a shared machine varies by
# half between runs, processor time much less.
timed() {
  local out=$1
  shift
  ( "$@" >"$out" 2>&1; times ) | tail -1 | awk '{
    split($1, u, "m"); split($2, s, "m"); sub("s", "", u[2]); sub("s", "", s[2])
    print u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}

# median VALUES...: the middle value (the mean of the two middle ones for an even count).
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# fail TEXT: the run did not reach the program's end; no ratio is printed.
fail() {
  echo "$1: no ratio printed" >&2
  exit 1
}

# m65run_end OUT WHO: the cycle count of an m65run run whose "regs" line shows it stopped at the
# exit hook 0xFFF9 with A = 0 (the program's result: right).
m65run_end() {
  local regs
  regs=$(grep '^PC=' "$1" | tail -1 || true)
  case "$regs" in
    "PC=FFF9 A=00 "*CYC=*) printf '%s\n' "$regs" | sed -n 's/.*CYC=\([0-9]*\).*/\1/p' ;;
    *) fail "$2 did not finish the program (${regs:-no registers shown})" ;;
  esac
}

# sim65_end OUT: the cycle count sim65 -c printed, after an exit status of 0 (see run_sim65).
sim65_end() {
  grep -q '^exit status 0$' "$1" || fail "sim65 did not finish the program right ($(tail -1 "$1"))"
  local cycles
  cycles=$(awk '/cycles/ { print $1 }' "$1" | tail -1)
  [ -n "$cycles" ] || fail "sim65 printed no cycle count"
  echo "$cycles"
}

run_sim65() {
  local status=0
  sim65 -c sieve.prg || status=$?
  echo "exit status $status"
}

# sim65 stops inside the JMP to its exit hook and does not count that instruction's 3 cycles;
# the other simulators count it and stop at the hook.
check_sim65_cycles() {
  [ "$1" = $(($2 - 3)) ] || fail "sim65 counted $1 cycles, the others $2 (3 more expected)"
}
