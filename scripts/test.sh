#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
TOYCARS_CMAKE_ARGS="-DTOYCARS_WERROR=ON ${TOYCARS_CMAKE_ARGS:-}" bash scripts/build.sh
ctest --preset default -j "$(nproc)"
