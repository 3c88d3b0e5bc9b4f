#!/usr/bin/env bash
# The flight model's cost in instructions, counted by valgrind's callgrind
# (the same on every machine, unlike a time): one sub-step of the trainer in
# turbulent cruise (flight_model_bench, SubStepBesideWind) beside one
# evaluation of the wind at a point in the same run, and one whole frame of
# the first flight (first_flight_frame_bench, FirstFlightFrame: the flight
# loop with both sub-steps, in calm air) with the calm sub-step inside it.
# Aims: a sub-step at most 60,000 instructions, a frame at most 130,000.
# Symbols are bound at load (LD_BIND_NOW), so that the first call's lookups
# in the shared libraries are not counted as the flight model's.
#
#   bash tools/flight_instructions.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
BENCH="$BUILD/simulator/flight/tests"
for b in flight_model_bench first_flight_frame_bench; do
  if [ ! -x "$BENCH/$b" ]; then
    echo "flight_instructions.sh: $BENCH/$b is not built" >&2
    exit 1
  fi
done
if ! command -v valgrind >/dev/null || ! command -v callgrind_annotate >/dev/null; then
  echo "flight_instructions.sh: valgrind (callgrind) is needed" >&2
  exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Inclusive instructions of `callee` per call from the caller whose name
# holds `caller`, read off callgrind's caller tree.
per_call() {
  callgrind_annotate --tree=caller --inclusive=yes --threshold=100 "$1" 2>/dev/null | awk -v callee="$2" -v caller="$3" '
    { lines[NR] = $0 }
    !done && index($0, "*  ") && index($0, callee) {
      for (k = NR - 1; k > 0 && index(lines[k], "< ") && !done; k--)
        if (index(lines[k], caller)) {
          cost = lines[k]; sub(/^ */, "", cost); sub(/ .*/, "", cost); gsub(",", "", cost)
          n = lines[k]; sub(/.*\(/, "", n); sub(/x\).*/, "", n); gsub(",", "", n)
          if (n > 0) { printf "%.0f\n", cost / n; done = 1 }
        }
    }'
}

LD_BIND_NOW=1 valgrind --tool=callgrind --callgrind-out-file="$out/substep" "$BENCH/flight_model_bench" \
  --benchmark_filter='^SubStepBesideWind$' --benchmark_min_time=0.02 >/dev/null 2>&1
LD_BIND_NOW=1 valgrind --tool=callgrind --callgrind-out-file="$out/frame" "$BENCH/first_flight_frame_bench" \
  --benchmark_filter='^FirstFlightFrame$' --benchmark_min_time=0.2 >/dev/null 2>&1

substep=$(per_call "$out/substep" "set_vel_flight(int)" "measure(")
wind=$(per_call "$out/substep" "ret_wind_spds_wrl(" "measure(")
frame=$(per_call "$out/frame" "PLANE_math_in_flight(int)" "FirstFlightFrame")
calm=$(per_call "$out/frame" "set_vel_flight(int)" "update_with_fullsim2(")
if [ -z "$substep" ] || [ -z "$wind" ] || [ -z "$frame" ] || [ -z "$calm" ]; then
  echo "flight_instructions.sh: the counts were not found in callgrind's output" >&2
  exit 1
fi
printf 'trainer sub-step        %8d instructions in turbulence (aim at most 60000)\n' "$substep"
printf 'calm sub-step           %8d instructions (first flight)\n' "$calm"
printf 'one wind evaluation     %8d instructions\n' "$wind"
printf 'sub-step / wind         %8.1f\n' "$(echo "$substep / $wind" | bc -l)"
printf 'first-flight frame      %8d instructions (aim at most 130000)\n' "$frame"
