#!/usr/bin/env bash
# Runs the whole-chain benchmark of ordinary kriging (20,000 samples spread evenly and
# 20,000 clustered, 200 x 200 blocks, 32 neighbours, through the work files and in process)
# and gstat's krige on the same samples, model and neighbourhood in the same run, and
# prints per data set and path the processor times, their ratio and the largest
# differences of the estimates and variances. The gstat side runs only when Rscript is
# installed (scripts/install-reference-tools.sh).
# Usage: bench/estimation/chain_gstat_compare.sh <build folder> [benchmark flags]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?build folder}"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bin/bench_estimation" --write="$work" --benchmark_format=csv "$@" > "$work/bench.csv"
cat "$work/bench.csv"
if ! command -v Rscript > /dev/null; then
  echo "Rscript is not installed: no comparison with gstat"
  exit 0
fi
# The processor seconds per map of the benchmark line for this path and data set.
cpu_of() {
  awk -F, -v name="\"BM_OrdinaryKrigingMap/in_process:$1/clustered:$2/iterations:3/real_time\"" '
    /^name,/ {for (i = 1; i <= NF; ++i) if ($i ~ /process_cpu_s_per_map/) c = i}
    $1 == name {print $c}' "$work/bench.csv"
}
for set in uniform clustered; do
  clustered=$([ "$set" = clustered ] && echo 1 || echo 0)
  [ -f "$work/samples_$set.csv" ] || continue
  Rscript "$here/../gislib/gstat_compare.R" chain "$set" "$work/samples_$set.csv" \
    "$work/estimates_${set}_files.csv" "$(cpu_of 0 "$clustered")" \
    "$work/estimates_${set}_inprocess.csv" "$(cpu_of 1 "$clustered")"
done
