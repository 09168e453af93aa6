#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
build=${VEXO_TEST_BUILD:-build-test}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVEXO_SANITIZE=ON -DCMAKE_CXX_FLAGS="-O1" >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300

# Bounded fuzzing of the file parsers: a clang build of the libFuzzer targets only.
fuzz_build=${VEXO_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_FUZZ=ON -DVEXO_TESTS=OFF >/dev/null
cmake --build "$fuzz_build" --target vexo_fuzzers -j "$(nproc)"
for fuzzer in $(find "$fuzz_build/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' | sort); do
  echo "fuzzing $(basename "$fuzzer") for ${VEXO_FUZZ_SECONDS:-30} s"
  if ! "$fuzzer" -max_total_time="${VEXO_FUZZ_SECONDS:-30}" -artifact_prefix="$fuzz_build/" \
      >"$fuzz_build/$(basename "$fuzzer").log" 2>&1; then
    tail -40 "$fuzz_build/$(basename "$fuzzer").log"
    exit 1
  fi
done
