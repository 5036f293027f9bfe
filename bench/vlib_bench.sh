#!/usr/bin/env bash
# Time vlib on a library of 500 modules assembled by vasm: building it in one command line
# (500 "add" commands, and one "add all" of a packed file of 500 modules), then listing every
# module's globals to disk. Prints the best of five runs of each. The runs are headless
# (PPTERM=script) with the transcript in /dev/null: after each command the directory window is
# drawn again, and the headless backend writes each of its lines to the transcript.
# Usage: bench/vlib_bench.sh [path/to/vlib] [path/to/vasm]
set -euo pipefail

vlib=${1:-build/bin/vlib}
vasm=${2:-build/bin/vasm}
for p in "$vlib" "$vasm"; do
  if [ ! -x "$p" ]; then
    echo "'$p' not found (build it first)" >&2
    exit 1
  fi
done
vlib=$(cd "$(dirname "$vlib")" && pwd)/$(basename "$vlib")
vasm=$(cd "$(dirname "$vasm")" && pwd)/$(basename "$vasm")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

modules=500
args=()
body() {
  echo "CODE    SECTION"
  echo "        XDEF entry$1,loop$1,done$1"
  echo "        XREF entry$((($1 + 1) % modules))"
  echo "entry$1 LDX #10"
  echo "loop$1  JSR entry$((($1 + 1) % modules))"
  echo "        DEX"
  echo "        BNE loop$1"
  echo "done$1  RTS"
}
for i in $(seq 0 $((modules - 1))); do
  { body "$i"; echo "        END"; } >"m$i.asm"
  { echo "        MODULE m$i"; body "$i"; echo "        ENDMOD"; } >>pack.asm
  args+=("add m$i m$i.obj")
done
echo "        END" >>pack.asm
printf '%s\n' m*.asm pack.asm | xargs -P 4 -n 1 "$vasm" -q >/dev/null

export PPTERM=script PPLOG=/dev/null
unset PANELS SIM_EXIT PPKEYS
best() {
  local best_ms=""
  for _ in 1 2 3 4 5; do
    rm -f big.lib big.lst
    [ "$1" = list ] && cp built.lib big.lib
    local start end ms
    start=$(date +%s%N)
    case $1 in
      build) "$vlib" big "${args[@]}" exit ;;
      pack) "$vlib" big "add all pack.pak" exit ;;
      list) "$vlib" big "list all disk" exit ;;
    esac
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
    [ "$1" = build ] && cp big.lib built.lib
  done
  echo "$best_ms"
}
pack_ms=$(best pack)
build_ms=$(best build)
list_ms=$(best list)
echo "vlib: $modules modules from one packed file (add all): ${pack_ms} ms"
echo "vlib: $modules modules by $modules add commands in one command line: ${build_ms} ms ($(stat -c %s built.lib) bytes)"
echo "vlib: every module's globals listed to disk: ${list_ms} ms ($(wc -l <big.lst) lines)"
