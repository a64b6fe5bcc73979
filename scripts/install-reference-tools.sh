#!/usr/bin/env bash
# Installs R and every package the R scripts load that regenerate the reference values under
# tests/reference/ (gstat and sp for the estimates and variograms, mvtnorm for the bivariate
# normal, spdep for the spatial statistics) and run the timing comparisons under bench/.
# Not needed to build or test; the test reference_tools_listed checks that every package a
# script there loads is listed here. Idempotent: does nothing when all are present.
set -euo pipefail

PACKAGES=(r-base-core r-cran-gstat r-cran-sp r-cran-mvtnorm r-cran-spdep)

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
