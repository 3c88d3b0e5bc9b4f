#!/usr/bin/env bash
# The second half of continuous integration: one clang build with the
# address and undefined-behaviour sanitizers, every report fatal, that
# serves both
#   - the fuzz targets: each runs for a short time from its seeds, and every
#     corpus is replayed once through its target;
#   - the tests of the readers of outside input and of the flight model
#     (those labelled "sanitize").
# Everything else is tested by the ordinary build (tools/run-tests.sh).
#
#   bash tools/sanitize.sh [seconds per fuzz target, default 10] [build|fuzz|replays|tests]
# (one step; all four without)
set -euo pipefail
cd "$(dirname "$0")/.."
EACH=${1:-10}
STEP=${2:-all}
step() { [ "$STEP" = all ] || [ "$STEP" = "$1" ]; }
BUILD=${SANITIZE_BUILD_DIR:-build-sanitize}
GEN=()
if [ ! -e "$BUILD/CMakeCache.txt" ] && command -v ninja >/dev/null; then GEN=(-G Ninja); fi
if step build; then
  # -O1, as the sanitizers advise, and line tables only: the reports still
  # name file and line, and the build compiles in less time than at -O2 -g.
  # The headers every test includes are compiled once, as a precompiled
  # header, as in the ordinary build.
  opt="-O1 -gline-tables-only -DNDEBUG"
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="$opt" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$opt" \
    -DAVIORA_SANITIZE=ON -DAVIORA_FUZZ=ON -DAVIORA_TESTS=ON -DAVIORA_BENCHMARKS=OFF \
    -DAVIORA_TEST_PCH=ON ${CMAKE_ARGS:-} >/dev/null
  # The data tree's generators run during the build; what they leave to the
  # end of their short lives is not a fault of the programs.
  ASAN_OPTIONS=detect_leaks=0 cmake --build "$BUILD" -j"$(nproc)" \
    --target fuzz_targets fuzz_replays sanitized_tests
fi

if step fuzz; then FUZZ_BUILD_DIR="$BUILD" bash tools/fuzz.sh "$EACH"; fi

export SDL_AUDIODRIVER=dummy AVIORA_NO_DISPLAY=1
cd "$BUILD"
if [ "$STEP" = all ]; then
  ctest --output-on-failure -j"$(nproc)" --timeout 300 -L 'sanitize|fuzz'
elif [ "$STEP" = replays ]; then
  ctest --output-on-failure -j"$(nproc)" --timeout 300 -L fuzz
elif [ "$STEP" = tests ]; then
  ctest --output-on-failure -j"$(nproc)" --timeout 300 -L sanitize -LE fuzz
fi
