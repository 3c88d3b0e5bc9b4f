#!/bin/sh
# Compiles one of the tests' own sources with another compiler than the
# build's (AVIORA_TEST_CXX): run as the compile's launcher, it is handed the
# build's compiler, the one to use instead, then the compile as CMake wrote
# it (any further launcher first, e.g. ccache), and swaps the two.
#
#   test_compiler.sh BUILD_COMPILER TEST_COMPILER [launcher...] BUILD_COMPILER args...
#
# The precompiled header is compiled with its own header named in -include,
# as g++ wants it: clang would read the header it is about to replace, left
# by the last build, and stop at it (stale, or g++'s), so that one goes first.
build=$1 test=$2
shift 2
header=no prev=
for arg do
  shift
  if [ -n "$build" ] && [ "$arg" = "$build" ]; then
    set -- "$@" "$test"
    build=
  else
    set -- "$@" "$arg"
  fi
  if [ "$prev" = -x ] && [ "$arg" = c++-header ]; then
    header=yes
  elif [ "$prev" = -o ]; then
    out=$arg
  fi
  prev=$arg
done
if [ "$header" = yes ] && [ -n "${out:-}" ]; then
  rm -f "$out"
fi
exec "$@"
