#!/usr/bin/env bash
# Heap allocations per physics step (--stats' steps_allocs) of every level, driven 12 s with a finger
# held right of the car: started directly (--scene, no preload: a sound's first play reads its clip
# mid-level) and the way a child gets there, from the level select through "Loading". The cards sit
# two to a page; a swipe turns a page. Usage: scripts/measure-step-allocs.sh [path/to/toycars]
set -euo pipefail
cd "$(dirname "$0")/.."
toycars=${1:-build/app/toycars}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo '{"t": 0.5, "event": "down", "x": 0.9, "y": 0.5}' >"$work/hold-right.jsonl"
direct="direct" loading="through Loading"
for n in 1 2 3 4 5 6 7 8 9 10; do
  level=exp$n
  allocs() { grep "^stats $level " | sed 's/.*steps_allocs=//'; }
  direct+=" $("$toycars" --headless --scene "$level" --fixed-dt 0.02 --seconds 12 --stats \
    --script "$work/hold-right.jsonl" --data-dir "$work/d$n" 2>/dev/null | allocs)"
  # Swipes to the card's page a second apart, the tap, and the finger down 0.5 s after the level
  # shows (the change to it takes 2.86 s from the tap at these frames).
  page=$(((n - 1) / 2)) x=$([ $((n % 2)) = 1 ] && echo 0.30 || echo 0.70)
  : >"$work/select$n.jsonl"
  for ((s = 0; s < page; ++s)); do
    t=$((1 + s))
    printf '{"t": %s.00, "event": "down", "x": 0.8, "y": 0.5}\n{"t": %s.02, "event": "move", "x": 0.6, "y": 0.5}\n{"t": %s.04, "event": "move", "x": 0.3, "y": 0.5}\n{"t": %s.06, "event": "up", "x": 0.3, "y": 0.5}\n' \
      $t $t $t $t >>"$work/select$n.jsonl"
  done
  tap=$((1 + page))
  printf '{"t": %s.0, "event": "down", "x": %s, "y": 0.43}\n{"t": %s.1, "event": "up", "x": %s, "y": 0.43}\n{"t": %s.36, "event": "down", "x": 0.9, "y": 0.5}\n' \
    $tap $x $tap $x $((tap + 3)) >>"$work/select$n.jsonl"
  loading+=" $("$toycars" --headless --scene selectexp --fixed-dt 0.02 --seconds $((tap + 14)).86 --stats \
    --script "$work/select$n.jsonl" --data-dir "$work/l$n" 2>/dev/null | allocs)"
done
echo "$direct"
echo "$loading"
