#!/usr/bin/env bash
# Builds the game and plays it in a window. Extra arguments go to the game (e.g. --scene sandbox).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/app/toycars "$@"
