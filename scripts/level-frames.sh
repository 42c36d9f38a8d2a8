#!/usr/bin/env bash
# What every level's frames cost on both drawing paths, as --stats reports them: each level played
# for eight seconds with a finger held right of the car, on the software renderer at 1280x720 and on
# OpenGL ES 2 (off screen) at 2340x1080. Usage: scripts/level-frames.sh [path/to/toycars] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
toycars=${1:-build/app/toycars}
runs=${2:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo '{"t": 0.5, "event": "down", "x": 0.9, "y": 0.5}' >"$work/hold-right.jsonl"
for run in $(seq "$runs"); do
  for map in content/Levels/*.tmj; do
    level=$(basename "$map" .tmj)
    for path in "software 1280x720" "opengles2 2340x1080"; do
      set -- $path
      # Mesa's software GL would take every core of a shared machine; two stand in for a phone's GPU.
      line=$(LP_NUM_THREADS=2 "$toycars" --headless --renderer "$1" --size "$2" --scene "$level" \
        --seconds 8 --fixed-dt 0.016667 --script "$work/hold-right.jsonl" --data-dir "$work/data" \
        --stats 2>/dev/null | grep "^stats $level ")
      echo "$1 $2 $line"
    done
  done
done
