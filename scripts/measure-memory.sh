#!/usr/bin/env bash
# Peak memory (the kernel's VmHWM: the most resident memory the process ever had) of the game
# playing a level headless at phone size, read when the level asks for the next scene at its gate.
# Each level is measured twice: picked on the level select (swiped to its page, its card tapped) and
# reached through "Loading" as a child does, and started directly. A finger held right of the car
# drives it; exp8's car waits for a rope to be swung, so its figure is read at a tap 40 s into the
# level instead. The software renderer's screen picture is part of the figure. Beside the peak: what
# is resident at the gate, split into the game's own memory (anonymous: heap, pictures, sound, the
# screen) and mapped files (the program and its shared libraries, most of them the desktop system's
# own).
# Usage: scripts/measure-memory.sh [BUILD_DIR] [WIDTHxHEIGHT] [LEVEL...]
#        (defaults: build, 2340x1080, exp1 to exp10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
size=${2:-2340x1080}
levels=("${@:3}")
[[ ${#levels[@]} -gt 0 ]] || levels=(exp1 exp2 exp3 exp4 exp5 exp6 exp7 exp8 exp9 exp10)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$build/app/toycars" "$size" "$work" "${levels[@]}" <<'EOF'
import subprocess, sys
exe, size, work = sys.argv[1:4]
levels = sys.argv[4:]

def hold_right(t):
    return '{"t": %g, "event": "down", "x": 0.92, "y": 0.55, "finger": 0}\n' % t

def tap(t, x, y, finger=0):
    return ('{"t": %g, "event": "down", "x": %g, "y": %g, "finger": %d}\n' % (t, x, y, finger) +
            '{"t": %g, "event": "up", "x": %g, "y": %g, "finger": %d}\n' % (t + 0.1, x, y, finger))

def swipe_left(t):
    # One page of the level select: a finger dragged from right to left across the lower screen.
    steps = [("down", 0.8), ("move", 0.6), ("move", 0.4), ("move", 0.2), ("up", 0.2)]
    return "".join('{"t": %g, "event": "%s", "x": %g, "y": 0.7, "finger": 0}\n' % (t + i * 0.05, e, x)
                   for i, (e, x) in enumerate(steps))

def play(level, t):
    return hold_right(t) + (tap(t + 40, 0.5, 0.1, 1) if level == "exp8" else "")

def through_loading(level):
    # Two cards a page: exp1 and exp2 on the first, exp3 and exp4 on the second, ...
    index = int(level[3:]) - 1
    pages = index // 2
    script = "".join(swipe_left(1 + 1.5 * p) for p in range(pages))
    t = 1.5 + 1.5 * pages
    return script + tap(t, 0.335 if index % 2 == 0 else 0.665, 0.44) + play(level, t + 5)

runs = []
for level in levels:
    runs += [(level, "selectexp", through_loading(level)), (level, level, play(level, 1))]
print("%-6s %-10s %-17s %-14s %s" % ("level", "from", "peak resident MB", "anonymous MB", "files MB"))
for level, start, script in runs:
    path = f"{work}/{level}-{start}.jsonl"
    with open(path, "w") as f:
        f.write(script)
    proc = subprocess.Popen([exe, "--headless", "--size", size, "--scene", start, "--seconds", "90",
                             "--fixed-dt", "0.02", "--trace", "--script", path, "--data-dir", f"{work}/{level}-{start}"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    shown, kb = False, None
    for line in proc.stdout:
        if f"scene-loaded {level}" in line:
            shown = True
        elif shown and ("load-requested" in line or (level == "exp8" and " tap " in line)):
            with open(f"/proc/{proc.pid}/status") as status:
                kb = {l.split(":")[0]: int(l.split()[1]) for l in status if l.startswith(("VmHWM", "RssAnon", "RssFile"))}
            proc.kill()
            break
    proc.wait()
    if kb:
        print("%-6s %-10s %-17.1f %-14.1f %.1f" % (level, start, kb["VmHWM"] / 1024, kb["RssAnon"] / 1024, kb["RssFile"] / 1024))
    else:
        print("%-6s %-10s level not finished" % (level, start))
EOF
