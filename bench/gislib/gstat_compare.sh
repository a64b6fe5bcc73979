#!/usr/bin/env bash
# Compares the library's ordinary kriging with gstat's krige on a 200 × 200 block grid
# (same samples, model and neighbourhood) and prints both times and their ratio; the
# library's processor time over all its threads is printed too, since the wall time of
# a parallel run depends on how busy the machine is.
# Usage: bench/gislib/gstat_compare.sh <build folder>   (needs scripts/install-reference-tools.sh)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?build folder}"
runner="$build/bin/gislib_krige_grid"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for n in 1000 10000; do
  for search in "16 300" "32 1e6"; do
    set -- $search
    Rscript "$here/gstat_compare.R" make "$n" "$work/samples.csv"
    times=$("$runner" "$work/samples.csv" "$work/ours.csv" "$work/run" "$1" "$2")
    Rscript "$here/gstat_compare.R" compare "$work/samples.csv" "$work/ours.csv" $times "$1" "$2"
  done
done
