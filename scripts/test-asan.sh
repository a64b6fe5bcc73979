#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs the whole test suite. Any
# memory error or undefined behaviour ends the test that met it in a failure. Leaks are not
# checked: the program deliberately keeps its windows alive until the process ends. The
# drawing tests of the 3D viewer need the off-screen display as in `make test`
# (KOVA_REQUIRE_3D_DISPLAY). A whole run with the compiler cache warm takes about 28 minutes
# at 13 jobs and about 230 processor-minutes, so about two hours on 2 cores.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-asan}"
jobs="${2:-$(nproc)}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVA_SANITIZE=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$root/scripts/asan-suppressions.txt"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j "$jobs" --timeout 2700
