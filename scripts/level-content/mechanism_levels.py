#!/usr/bin/env python3
# Lays out the levels with track mechanisms (content/Scenes/exp3.json and on) in the same form as
# levels.py: the rolling hills with coins, scenery and the gate, with the ground cut to each
# mechanism's needs (the lift's upper road, the spring bridge's pit and ledge, the plank's drop) and copies of the mechanism templates from "Prefabs/Levels/".
# Usage: scripts/level-content/mechanism_levels.py content/Scenes, then import-scenes.py content exp3 exp4 exp5
# (this made the first layouts; the maps are the source now, and a rerun replaces them).
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import cut_level, ground_at, ramp
from levels import r2, write

def build(name, length, hills, seed, coins_at, kinds, sites, mechanisms):
    """`sites`: (x0, x1, points) pieces of ground replacing the hills between x0 and x1;
    `mechanisms`: (template, x, y, fields) copies."""
    doc, pts, scenery = cut_level(name, length, hills, seed, coins_at, kinds, sites)
    objs = doc["objects"]
    # Coins follow the cut ground.
    for c in next(o for o in objs if o["name"] == "Coins")["children"]:
        c["position"][1] = r2(ground_at(pts, c["position"][0], 0.0) + 1.6)
    track = {"name": "Mechanisms", "children": []}
    for i, (template, x, y, fields) in enumerate(mechanisms):
        o = {"name": template.split("/")[-1] + " %d" % i, "template": "Prefabs/Levels/" + template,
             "position": [r2(x), r2(y), 0]}
        o.update(fields)
        track["children"].append(o)
    objs.insert(objs.index(scenery) + 1, track)
    # The home button and the back key, as on every level.
    objs.append({"name": "Level Home", "template": "Prefabs/Levels/LevelHome"})
    return doc

out = sys.argv[1]

# exp3: the loop, with speed pads before it.
write(out, "exp3", build(
    "exp3", 150, [(18, 5, 1.0), (26, 5, 1.1), (34, 5, 1.0), (96, 12, 2.7), (110, 4, 0.8), (117, 4, 0.9), (124, 4, 0.8)],
    3, [18, 26, 34, 44, 47, 94, 96, 98, 110, 117, 124], ["Rock0", "Rock1", "Rock2", "Tree0", "Tree1", "Bush1", "Flower"],
    [(40, 80, [[40, 0], [80, 0]])],
    [("AccPad", 45, 0, {}), ("AccPad", 50, 0, {}), ("Loop", 62, 0, {})]))

# exp4: the lift bridge up to a high road, the spring bridge onto a ledge, a plain bridge over a gap.
write(out, "exp4", build(
    "exp4", 170, [(16, 6, 1.2)],
    4, [16, 24, 40, 42, 60, 76, 98, 100, 130, 140, 150], ["Tree0", "Tree2", "Bush0", "Flower", "Rock1", "Fence"],
    [(24, 68, [[24, 0], [33.3, 0], [33.3, 4]] + ramp(46, 66, 4, 0)),
     (78, 128, [[78, 0], [82.8, 0], [82.8, -1.6], [87.2, -1.6], [87.2, 0], [94, 0], [94, 3.5]] + ramp(106, 126, 3.5, 0)),
     (134, 146, [[134, 0], [138.2, 0], [138.2, -2], [141.8, -2], [141.8, 0], [146, 0]])],
    [("LiftBridge", 30, 0, {}), ("SpringBridge", 85, 0, {}), ("Bridge", 140, 0, {})]))

# exp5: the seesaw and its rock, the tipping plank down a step, the loop with a magnet over its top,
# the magnetic run-out before the gate.
write(out, "exp5", build(
    "exp5", 170, [(16, 6, 1.0)],
    5, [16, 30, 52, 70, 74, 100, 128, 132, 140], ["Tree1", "Bush1", "Flower", "Rock0", "Tree0", "Rock2"],
    [(8, 50, [[8, 0], [50, 0]]),
     (56, 100, [[56, 0], [62, 0], [62, -1.8], [80, -1.8]] + ramp(81, 100, -1.8, 0)),
     (104, 128, [[104, 0], [128, 0]]),
     (142, 160, [[142, 0], [160, 0]])],
    [("Seesaw", 40, 0, {}), ("Plank", 62, 0, {}), ("MagnetLoop", 116, 0, {}), ("MagnetRun", 146, 0, {})]))
