# The CPU-bound program the simulator benchmarks share, sourced by them: a sieve of Eratosthenes
# over 8192 flags, repeated, compiled by cc65 for sim65. No I/O; the result is the exit status.
# build_sieve ITERATIONS: in the current directory, writes sieve.c, sieve.prg and sieve.bin (the
# code without its header) and sets load (load address) and reset (start address).
build_sieve() {
  cat > sieve.c <<C
static unsigned char flags[8192];
int main(void) {
  unsigned iter, i, k, count = 0;
  for (iter = 0; iter < $1; ++iter) {
    count = 0;
    for (i = 0; i < 8192; ++i) flags[i] = 1;
    for (i = 2; i < 8192; ++i) {
      if (flags[i]) {
        ++count;
        for (k = i + i; k < 8192; k += i) flags[k] = 0;
      }
    }
  }
  return count == 1028 ? 0 : 1;
}
C
  cl65 -t sim6502 -O -o sieve.prg sieve.c
  # The sim65 header: "sim65", version, CPU, stack-pointer cell, load address, reset address.
  local header
  read -r -a header <<< "$(od -An -tu1 -N12 sieve.prg)"
  if [ "$(head -c5 sieve.prg)" != "sim65" ] || [ "${header[6]}" != 0 ]; then
    echo "unexpected sim65 program header" >&2
    exit 1
  fi
  load=$((header[8] + 256 * header[9]))
  reset=$((header[10] + 256 * header[11]))
  tail -c +13 sieve.prg > sieve.bin
}
