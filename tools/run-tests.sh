#!/usr/bin/env bash
# Builds everything and runs the whole test suite. Tests that draw need an X
# display: without one, a virtual display is started for the run.
#
#   bash tools/run-tests.sh [configure|build|test]   (one step; all three without)
set -euo pipefail
cd "$(dirname "$0")/.."
STEP=${1:-all}
BUILD=${BUILD_DIR:-build}
# Ninja when it is there (a build tree keeps the generator it was made with).
GEN=()
if [ ! -e "$BUILD/CMakeCache.txt" ] && command -v ninja >/dev/null; then GEN=(-G Ninja); fi
if [ "$STEP" = all ] || [ "$STEP" = configure ]; then
  cmake -S . -B "$BUILD" "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} >/dev/null
fi
if [ "$STEP" = all ] || [ "$STEP" = build ]; then
  cmake --build "$BUILD" -j"$(nproc)"
fi
if [ "$STEP" != all ] && [ "$STEP" != test ]; then exit 0; fi

export SDL_AUDIODRIVER=dummy
# The software rasteriser draws in the program's own thread: the tests run
# side by side on every core already, and its worker threads would only add
# the cost of handing each frame's tiles between them (about a sixth of a
# drawn pass's CPU time); the pictures are the same.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
xvfb_pid="" xvfb_n=""
trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then
      Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$! xvfb_n=$n
      export DISPLAY=:$n
      break
    fi
  done
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$xvfb_n" ] && break; sleep 0.1; done
  # Without a display every test that draws would fail; say why once instead.
  if [ -z "$xvfb_pid" ] || [ ! -e "/tmp/.X11-unix/X$xvfb_n" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "run-tests.sh: the virtual display (Xvfb) did not come up" >&2
    exit 1
  fi
fi

cd "$BUILD"
ctest --output-on-failure -j"$(nproc)" --timeout 300
