#!/usr/bin/env bash
# Regenerates every generated picture and sound under content/ from the generators in tools/, and the
# level scenes from their maps (content/Levels/*.tmj, see docs/LEVELS.md).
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
# The development ad server's sample catalogue pictures (tools/adserver).
rm -rf "$root/tools/adserver/catalogue/Texture"
"$build/artgen" --ad-catalogue "$root/tools/adserver/catalogue"
"$build/soundgen" "$root/content"
# The level converter needs the engine and the game's type registry, so it is built in the whole project.
levels_build="$root/build-levelconv"
cmake -S "$root" -B "$levels_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOYCARS_TESTS=OFF -DTOYCARS_BENCH=OFF >/dev/null
cmake --build "$levels_build" --target levelconv
rm -rf "$root/content/Levels/Tiles"
"$levels_build/tools/levelconv" "$root/content"
