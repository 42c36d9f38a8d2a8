#!/usr/bin/env bash
# Reshapes the levels' water bodies from tools/waterbuild/waters.json into their templates under
# content/ (waterbuild links the engine and the game, so it is built with the whole project).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build --preset default --target waterbuild -j4
"$root/build/tools/waterbuild" "$root/tools/waterbuild/waters.json" "$root/content"
