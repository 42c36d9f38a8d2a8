#!/usr/bin/env bash
# Configures and builds the game, its tools, tests and benchmarks into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default ${TOYCARS_CMAKE_ARGS:-}
cmake --build --preset default -j "$(nproc)"
