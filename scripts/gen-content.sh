#!/usr/bin/env bash
# Regenerates every generated picture and sound under content/ from the generators in tools/.
# The output is deterministic: running it twice gives the same bytes, and the test
# content_regenerates checks that the committed files match what the generators make.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tools"
cmake -S "$root/tools" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOYCARS_TESTS=OFF >/dev/null
cmake --build "$build" --target artgen soundgen
# Generated folders are rebuilt from scratch so nothing stale stays behind.
rm -rf "$root/content/Textures" "$root/content/Audios" "$root/content/Area Paint/Brushes" \
       "$root/content/Area Paint/Particles" \
       "$root/content/Jsons/CarBodies.json" "$root/content/Jsons/PaintColors.json"
find "$root/content/Area Paint" -maxdepth 1 -name '*.ogg' -delete 2>/dev/null || true
"$build/artgen" "$root/content"
"$build/soundgen" "$root/content"
