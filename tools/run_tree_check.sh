#!/usr/bin/env bash
# The tests work in copies of the data tree and must leave the build's own
# (build/run, where a user may also have flown and saved) exactly as it was.
# "record" lists every entry under the tree with its size and modification
# time before the suite; "compare" lists it again after the suite and fails,
# showing the difference, when anything was added, removed or changed.
set -euo pipefail
mode=$1 tree=$2 listing=$3
list() { (cd "$tree" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort); }
case $mode in
  record) list >"$listing" ;;
  compare)
    if ! diff <(cat "$listing") <(list) >"$listing.diff"; then
      echo "The tests changed the data tree $tree (< before, > after):"
      cat "$listing.diff"
      exit 1
    fi
    ;;
  *) echo "usage: $0 record|compare TREE LISTING" >&2; exit 2 ;;
esac
