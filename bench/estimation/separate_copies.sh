#!/usr/bin/env bash
# What this machine's processors do to one map's processor time when all of them work, with
# nothing shared at all: per round and path (the program's own, through the work files, then in
# process), the clustered map of bench_estimation on one core alone; then one copy of it on
# every core at once, each its own process with one thread; then one process with a thread on
# every core. Prints each figure's processor seconds per map. When the separate copies cost as
# much more as the threads do, the extra is the machine's.
# Usage: bench/estimation/separate_copies.sh <build folder> [rounds]
set -euo pipefail
build="${1:?build folder}"
rounds="${2:-3}"
bench="$build/bin/bench_estimation"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cpus=$(nproc)

# The processor seconds per map of one run on the cores given ($1) through the path given ($2:
# 0 the work files, 1 in process): the median of six repetitions, so that the copies run side
# by side for seconds rather than start and end apart.
cpu_per_map() {
  taskset -c "$1" "$bench" --benchmark_filter="in_process:$2/clustered:1" --benchmark_repetitions=6 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2> /dev/null |
    awk -F, '/^name,/ {for (i = 1; i <= NF; ++i) if ($i ~ /process_cpu_s_per_map/) c = i}
             /_median"/ {print $c}'
}

for round in $(seq "$rounds"); do
  for path in 0 1; do
    alone=$(cpu_per_map 0 "$path")
    for cpu in $(seq 0 $((cpus - 1))); do
      cpu_per_map "$cpu" "$path" > "$work/copy-$cpu.txt" &
    done
    wait
    copies=$(sort -n "$work"/copy-*.txt | tr '\n' ' ')
    mean=$(cat "$work"/copy-*.txt | awk '{s += $1} END {printf "%.3f", s / NR}')
    threads=$(cpu_per_map "0-$((cpus - 1))" "$path")
    name=$([ "$path" = 0 ] && echo "work files" || echo "in process")
    echo "round $round, $name: one core alone $alone s; $cpus separate one-thread copies at once:" \
      "$copies(mean $mean s); one process on $cpus cores $threads s"
  done
done
