#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Sized for a small machine as well: clang compiles the sanitized build in about half the
# time gcc takes (the fuzzers need it anyway), Ninja keeps every core busy across the
# libraries' boundaries, lld links the large sanitized test programs, line tables are all
# the debug information a sanitizer's report needs, the libraries and the test programs
# each share one precompiled header, and the fuzzers share one budget of wall time however
# many cores there are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cores=$(nproc)
build=${VEXO_TEST_BUILD:-build-test}
# A folder configured before keeps its generator.
generator() { [ -f "$1/CMakeCache.txt" ] || echo "-GNinja"; }
CC=clang CXX=clang++ cmake -S . -B "$build" $(generator "$build") -DCMAKE_BUILD_TYPE=Debug -DVEXO_SANITIZE=ON -DCMAKE_CXX_FLAGS="-O1" \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld" -DVEXO_PCH=ON >/dev/null
cmake --build "$build" -j "$cores"

# Bounded fuzzing of the file parsers: a clang build of the libFuzzer targets only, run as
# many at a time as there are cores. The fuzzers share VEXO_FUZZ_SECONDS of wall time (20
# seconds each on eight cores, less on fewer), so no fuzzer waits for a core: its
# -timeout, like its time limit, counts wall time.
fuzz_build=${VEXO_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" $(generator "$fuzz_build") -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_FUZZ=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DVEXO_TESTS=OFF >/dev/null
cmake --build "$fuzz_build" --target vexo_fuzzers -j "$cores"
fuzzers=$(find "$fuzz_build/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' | sort)
count=$(echo "$fuzzers" | wc -w)
rounds=$(((count + cores - 1) / cores))
seconds=$((${VEXO_FUZZ_SECONDS:-60} / rounds))
((seconds >= 1)) || seconds=1
failed=0
# A single input running past 10 seconds is a finding: a hang.
echo "$fuzzers" | xargs -P "$cores" -I{} sh -c \
  '"$1" -max_total_time="$2" -timeout=10 -artifact_prefix="$3/" >"$3/$(basename "$1").log" 2>&1' \
  fuzz {} "$seconds" "$fuzz_build" || failed=1
for fuzzer in $fuzzers; do
  if ! grep -q 'Done [0-9]* runs' "$fuzz_build/$(basename "$fuzzer").log"; then
    echo "fuzzing $(basename "$fuzzer") found a problem:"; tail -40 "$fuzz_build/$(basename "$fuzzer").log"
  fi
done
[ "$failed" = 0 ] || exit 1
echo "fuzzed $count parsers for ${seconds} s each without a finding"

ctest --test-dir "$build" --output-on-failure -j "$cores" --timeout 300
