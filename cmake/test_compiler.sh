#!/bin/sh
# Compiles one of the tests' own sources with another compiler than the
# build's (AVIORA_TEST_CXX): run as the compile's launcher, it is handed the
# build's compiler, the one to use instead, then the compile as CMake wrote
# it (any further launcher first, e.g. ccache), and swaps the two.
#
#   test_compiler.sh BUILD_COMPILER TEST_COMPILER [launcher...] BUILD_COMPILER args...
build=$1 test=$2
shift 2
for arg do
  shift
  if [ -n "$build" ] && [ "$arg" = "$build" ]; then
    set -- "$@" "$test"
    build=
  else
    set -- "$@" "$arg"
  fi
done
exec "$@"
