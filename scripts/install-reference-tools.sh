#!/usr/bin/env bash
# Installs R and gstat, which regenerate the reference values under tests/reference/gislib/
# and run the timing comparison under bench/gislib/. Not needed to build or test.
# Idempotent: does nothing when both packages are present.
set -euo pipefail

PACKAGES=(r-base-core r-cran-gstat r-cran-sp)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
