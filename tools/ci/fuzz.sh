#!/usr/bin/env bash
# Short libFuzzer runs over the readers of outside input (clang build in build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${VT_FUZZ_SECONDS:-20}
# Line tables are all a fault's stack trace needs, and build much faster than full debug data.
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DVT_FUZZ=ON -DVT_TESTS=OFF -DVT_WERROR=ON >/dev/null
cmake --build build-fuzz --target fuzz_targets
for fuzzer in build-fuzz/bin/fuzz_*; do
  name=$(basename "$fuzzer")
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  # Seeds: the target's own small inputs, and for the assembler the test fixtures.
  seeds=()
  [ -d "tools/fuzz/seeds/$name" ] && seeds+=("tools/fuzz/seeds/$name")
  [ "$name" = fuzz_vasm_source ] && seeds+=(assembler/tests/fixtures)
  # A dictionary of the format's words, when the target has one.
  dict=()
  [ -f "tools/fuzz/dicts/$name.dict" ] && dict+=("-dict=tools/fuzz/dicts/$name.dict")
  echo "-- $name (${seconds}s)"
  "$fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 -timeout=10 "${dict[@]}" \
    "$corpus" "${seeds[@]}" 2>&1 | tail -2
done
echo "fuzz runs finished without a fault"
