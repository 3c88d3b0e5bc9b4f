#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (with the address and
# undefined-behaviour sanitizers, in a build folder of their own) and runs
# each for a set time, starting from its seed corpus. Inputs that crash a
# target are kept in <build>/fuzz-findings/<target>/; what the fuzzer adds
# to a corpus grows in <build>/fuzz-work/<target>/.
#
#   bash tools/fuzz.sh [seconds per target, default 60] [target...]
#
# CMAKE_ARGS is handed to the configure step (continuous integration gives
# -DAVIORA_DATA_TREE_FROM=build/run, so the data tree's generators are not
# built and run a second time).
# Needs clang and its runtime libraries (Debian: clang libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/.."
EACH=${1:-60}
shift || true
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
GEN=()
if [ ! -e "$BUILD/CMakeCache.txt" ] && command -v ninja >/dev/null; then GEN=(-G Ninja); fi

# A fuzz build made elsewhere (tools/sanitize.sh's, which also builds the
# tests) is used as it is.
if ! grep -q "^AVIORA_FUZZ:BOOL=ON" "$BUILD/CMakeCache.txt" 2>/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAVIORA_FUZZ=ON -DAVIORA_TESTS=OFF -DAVIORA_BENCHMARKS=OFF ${CMAKE_ARGS:-} >/dev/null
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$BUILD"/fuzz/*.corpus; do targets+=("$(basename "$f" .corpus)"); done
fi
build_targets=()
for t in "${targets[@]}"; do build_targets+=("${t}_fuzz"); done
# The data tree's generators run during the build (for the seeds); what they
# leave to the end of their short lives is not a fault of the programs.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$BUILD" -j"$(nproc)" --target "${build_targets[@]}"

status=0
for t in "${targets[@]}"; do
  work="$BUILD/fuzz-work/$t" seeds="$BUILD/fuzz-seeds/$t" findings="$BUILD/fuzz-findings/$t"
  mkdir -p "$work" "$seeds" "$findings"
  # Folders of seeds are read as they are; single seed files are gathered into one.
  corpora=()
  while IFS= read -r c; do
    [ -z "$c" ] && continue
    if [ -d "$c" ]; then corpora+=("$c"); elif [ -f "$c" ]; then cp -f "$c" "$seeds/"; fi
  done <"$BUILD/fuzz/$t.corpus"
  echo "== $t: ${EACH}s"
  if "$BUILD/fuzz/${t}_fuzz" -max_total_time="$EACH" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "$seeds" "${corpora[@]}" >"$BUILD/fuzz-$t.log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$BUILD/fuzz-$t.log" | tr '\n' ' '
    echo "-> nothing found"
  else
    echo "-> FOUND something: see $BUILD/fuzz-$t.log and $findings/"
    status=1
  fi
done
exit $status
