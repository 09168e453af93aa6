#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
build=${VEXO_TEST_BUILD:-build-test}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVEXO_SANITIZE=ON -DCMAKE_CXX_FLAGS="-O1" >/dev/null
cmake --build "$build" -j "$(nproc)"

# Bounded fuzzing of the file parsers: a clang build of the libFuzzer targets only, every
# target at once for a fixed time.
fuzz_build=${VEXO_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_FUZZ=ON -DVEXO_TESTS=OFF >/dev/null
cmake --build "$fuzz_build" --target vexo_fuzzers -j "$(nproc)"
pids=()
fuzzers=$(find "$fuzz_build/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' | sort)
for fuzzer in $fuzzers; do
  "$fuzzer" -max_total_time="${VEXO_FUZZ_SECONDS:-20}" -timeout=10 -artifact_prefix="$fuzz_build/" \
    >"$fuzz_build/$(basename "$fuzzer").log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=1
done
for fuzzer in $fuzzers; do
  if ! grep -q 'Done [0-9]* runs' "$fuzz_build/$(basename "$fuzzer").log"; then
    echo "fuzzing $(basename "$fuzzer") found a problem:"; tail -40 "$fuzz_build/$(basename "$fuzzer").log"
  fi
done
[ "$failed" = 0 ] || exit 1
echo "fuzzed $(echo "$fuzzers" | wc -w) parsers without a finding"

ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
