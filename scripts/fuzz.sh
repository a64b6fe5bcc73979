#!/usr/bin/env bash
# Builds the fuzzing targets with clang's libFuzzer (AddressSanitizer and UBSan on) and
# runs each for FUZZ_SECONDS (60 by default) over its corpus under tests/fuzz/. New
# inputs go to a scratch corpus; a crash leaves its input in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
jobs="${JOBS:-$(nproc)}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVA_FUZZ=ON
targets=(fuzz_csv_reader:csv fuzz_project_open:project fuzz_estimation_parameters:estimation)
cmake --build "$build" -j "$jobs" --target kova_data "${targets[@]%%:*}"

mkdir -p "$build/findings"
status=0
for entry in "${targets[@]}"; do
  target="${entry%%:*}" corpus="$root/tests/fuzz/${entry##*:}"
  scratch="$build/corpus/${entry##*:}"
  mkdir -p "$scratch"
  echo "== $target ($seconds s)"
  if ! (cd "$build" && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        "./bin/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        -artifact_prefix="$build/findings/$target-" "$scratch" "$corpus"); then
    status=1
  fi
done
exit $status
