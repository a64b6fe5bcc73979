#!/usr/bin/env bash
# Runs the whole-chain benchmark of ordinary kriging on 10,000 samples (200 x 200 blocks,
# 32 neighbours) and gstat's krige on the same samples, model and neighbourhood, and
# prints both times and the largest difference of the estimates. The gstat side runs only
# when Rscript is installed.
# Usage: bench/estimation/chain_gstat_compare.sh <build folder> [samples.csv]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?build folder}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
samples="${2:-}"
if [ -z "$samples" ]; then
  if ! command -v Rscript > /dev/null; then
    "$build/bin/bench_estimation"
    exit 0
  fi
  samples="$work/samples.csv"
  Rscript "$here/../gislib/gstat_compare.R" make 10000 "$samples"
fi
"$build/bin/bench_estimation" --samples="$samples" --write="$work/ours.csv" --benchmark_format=csv > "$work/bench.csv"
cat "$work/bench.csv"
if command -v Rscript > /dev/null; then
  seconds=$(awk -F, '/BM_OrdinaryKrigingMap/ {print $3 / 1000}' "$work/bench.csv")
  cpu=$(awk -F, 'NR == 1 {for (i = 1; i <= NF; ++i) if ($i ~ /process_cpu/) c = i} /BM_OrdinaryKrigingMap/ {print $c}' "$work/bench.csv")
  Rscript "$here/../gislib/gstat_compare.R" compare "$samples" "$work/ours.csv" "$seconds" "$cpu" 32 1e6
fi
