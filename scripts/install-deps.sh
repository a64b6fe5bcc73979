#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: does nothing when all packages are present; runs apt-get update once otherwise.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev qt6-svg-dev
  libgl-dev libglu1-mesa-dev libegl-dev libgl1-mesa-dri
  libsqlite3-dev sqlite3 libssl-dev
  mdbtools mdbtools-dev
  libeigen3-dev libboost-dev libboost-math-dev libcgal-dev libgmp-dev libmpfr-dev
  libgdal-dev libshp-dev libxlsxwriter-dev libminizip-dev libturbojpeg0-dev zlib1g-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libpoppler-private-dev
  xvfb xauth x11-utils imagemagick fonts-liberation2 fonts-dejavu-core
  gdal-bin python3 python3-html5lib python3-openpyxl poppler-utils
  locales eatmydata
)
# `install-deps.sh fuzz` adds clang and its libFuzzer runtime for `make fuzz`.
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check that numbers are stored with a point under a locale whose decimal
# separator is a comma, so one such locale must exist.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
