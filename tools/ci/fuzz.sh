#!/usr/bin/env bash
# Short libFuzzer runs over the readers of outside input (clang build in build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${VT_FUZZ_SECONDS:-20}
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_FUZZ=ON -DVT_TESTS=OFF -DVT_WERROR=ON >/dev/null
cmake --build build-fuzz
for fuzzer in build-fuzz/bin/fuzz_*; do
  name=$(basename "$fuzzer")
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=tools/fuzz/seeds/$name
  echo "-- $name (${seconds}s)"
  if [ -d "$seeds" ]; then
    "$fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 -timeout=10 "$corpus" "$seeds" 2>&1 | tail -2
  else
    "$fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 -timeout=10 "$corpus" 2>&1 | tail -2
  fi
done
echo "fuzz runs finished without a fault"
