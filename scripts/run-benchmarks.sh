#!/usr/bin/env bash
# Runs every benchmark executable that the build made (bench_*).
set -euo pipefail
build=${1:-build}
for b in "$build"/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  # The 3D viewer's drawing boxes and the designs' progress window need a display; without
  # one they run on a virtual one.
  if [[ "$(basename "$b")" == @(bench_viewer3d*|bench_rankeddesigns) && -z "${DISPLAY:-}" ]] &&
    command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1600x1200x24" "$b"
  else
    "$b"
  fi
done
