#!/usr/bin/env bash
# Short libFuzzer runs over the readers of outside input, as many at a time as there are
# processors. The fuzz targets come from the clang build named by VT_FUZZ_BUILD when it was
# configured with -DVT_FUZZ=ON (CI passes its sanitizer build), else from a build of their own
# in build-fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${VT_FUZZ_SECONDS:-20}
jobs=${VT_FUZZ_JOBS:-$(nproc)}
build=${VT_FUZZ_BUILD:-build-fuzz}
if ! grep -qx 'VT_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  build=build-fuzz
  # Line tables are all a fault's stack trace needs, and build much faster than full debug data.
  CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DVT_FUZZ=ON -DVT_TESTS=OFF -DVT_WERROR=ON >/dev/null
fi
cmake --build "$build" --target fuzz_targets

logs=$build/logs
rm -rf "$logs"
mkdir -p "$logs"

# One target's run; its output goes to its log, its exit status to the log's last line.
run_one() {
  local fuzzer=$1 name corpus
  name=$(basename "$fuzzer")
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  # Seeds: the target's own small inputs, for the assembler its test fixtures and for the parser
  # the C corpus.
  local seeds=()
  [ -d "tools/fuzz/seeds/$name" ] && seeds+=("tools/fuzz/seeds/$name")
  [ "$name" = fuzz_vasm_source ] && seeds+=(assembler/tests/fixtures)
  [ "$name" = fuzz_vccpa ] && seeds+=(driver/tests/fixtures/corpus)
  # A dictionary of the format's words, when the target has one.
  local dict=()
  [ -f "tools/fuzz/dicts/$name.dict" ] && dict+=("-dict=tools/fuzz/dicts/$name.dict")
  local status=0
  "$fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 -timeout=10 "${dict[@]}" \
    "$corpus" "${seeds[@]}" >"$logs/$name.log" 2>&1 || status=$?
  echo "exit $status" >>"$logs/$name.log"
}

fuzzers=("$build"/bin/fuzz_*)
running=0
for fuzzer in "${fuzzers[@]}"; do
  run_one "$fuzzer" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=0
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  log=$logs/$name.log
  echo "-- $name (${seconds}s)"
  if [ "$(tail -1 "$log")" = "exit 0" ]; then
    grep -E "^Done [0-9]+ runs" "$log" | tail -1 || true
  else
    cat "$log"
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "a fuzz run found a fault (its whole output is above)"
  exit 1
fi
echo "fuzz runs finished without a fault"
