#!/usr/bin/env bash
# Builds the fuzzing targets with clang's libFuzzer (AddressSanitizer and UBSan on) and
# runs each for FUZZ_SECONDS (60 by default) over its corpus under tests/fuzz/. New
# inputs go to a scratch corpus; a crash leaves its input in build-fuzz/findings/.
# The compiler is the clang that `install-deps.sh fuzz` installs (Debian's); CC and CXX
# choose another.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
jobs="${JOBS:-$(nproc)}"

CC="${CC:-clang}" CXX="${CXX:-clang++}" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVA_FUZZ=ON
# target:corpus[:longest input]; database files and workbooks are larger than libFuzzer's
# default bound of 4 KB; the variogram fit's work files are kept to 1 KB (a fit of twenty
# lags takes seconds under the sanitizers).
targets=(fuzz_csv_reader:csv fuzz_project_open:project fuzz_stored_pages:pages fuzz_estimation_parameters:estimation
         fuzz_dxf_reader:dxf fuzz_shape_overlay:shape fuzz_risk_databases:riskdb:65536
         fuzz_custom_values:custom fuzz_view_files:views fuzz_xlsx_range:xlsx:16384
         fuzz_idw_grid:idw fuzz_variogram_fit:variofit:1024 fuzz_image_texture:texture
         fuzz_access_databases:access:131072 fuzz_ecological_databases:ecological:32768
         fuzz_marssim_setup:marssim:8192)
cmake --build "$build" -j "$jobs" --target kova_data "${targets[@]%%:*}"

mkdir -p "$build/findings"
status=0
for entry in "${targets[@]}"; do
  IFS=: read -r target name longest <<<"$entry"
  corpus="$root/tests/fuzz/$name" scratch="$build/corpus/$name"
  mkdir -p "$scratch"
  limits=()
  if [ -n "$longest" ]; then limits=(-max_len="$longest"); fi
  echo "== $target ($seconds s)"
  if ! (cd "$build" && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        "./bin/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 "${limits[@]}" \
        -artifact_prefix="$build/findings/$target-" "$scratch" "$corpus"); then
    status=1
  fi
done
exit $status
