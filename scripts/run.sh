#!/usr/bin/env bash
# Starts the program. Without a display it runs under a virtual X server, saves a
# screenshot of the screen to <build>/screenshot.png after a few seconds and stops.
set -euo pipefail
build=${1:-build}
exe="$build/bin/KOVA4"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "${@:2}"
fi
shot="$build/screenshot.png"
echo "No display found: starting KOVA4 under xvfb-run; a screenshot goes to $shot"
xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
  "$1" & pid=$!
  sleep 6
  import -window root "$2" || true
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
' _ "$exe" "$shot"
echo "Screenshot saved to $shot"
