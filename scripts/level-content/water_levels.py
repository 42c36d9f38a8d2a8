#!/usr/bin/env python3
# Lays out the transport levels exp6 and exp7 (content/Scenes) in the form of levels.py: exp6 a pond
# with crates, the double door and the boat across a river; exp7 the glass pipe through a dome of
# water and the canal lock up to a high road. Rocket pickups on both.
# Usage: scripts/level-content/water_levels.py content/Scenes, then import-scenes.py content exp6 exp7
# (this made the first layouts; the maps are the source now, and a rerun replaces them).
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import cut_level, ground_at, ramp
from levels import r2, write


def dip(x0, x1, depth):
    """A raised-cosine hollow between x0 and x1, sampled every unit."""
    n = int(x1 - x0) + 1
    return [[r2(x0 + i), r2(-depth * 0.5 * (1 - math.cos(2 * math.pi * i / (n - 1))))] for i in range(n)]


# The component of each template whose fields a copy sets.
FIELDS_OF = {"RocketPickup": "Rocket", "Door": "DouDoor", "Boat": "Ship", "ShipStage": "BoxCollider2D", "PipeIn": "EnterGuanDao",
             "PipeOut": "ExitGuanDao", "Destination": "Destnation"}


def copy(template, name, x, y, **fields):
    o = {"name": name, "template": "Prefabs/Levels/" + template, "position": [r2(x), r2(y), 0]}
    if fields:
        o["components"] = [dict(type=FIELDS_OF[template], **fields)]
    return o


def build(name, length, hills, seed, coins_at, kinds, sites, mechanisms, water, decks=()):
    """`sites`: (x0, x1, points) pieces of ground replacing the hills between x0 and x1;
    `mechanisms`, `water`: template copies for the layers "Mechanisms" and "Water"; `decks`: (x0, x1)
    stretches where the car rides a boat at height 0 (coins hang over the deck there)."""
    doc, pts, scenery = cut_level(name, length, hills, seed, coins_at, kinds, sites)
    objs = doc["objects"]
    gy = lambda x: ground_at(pts, x, pts[-1][1])
    for c in next(o for o in objs if o["name"] == "Coins")["children"]:
        x = c["position"][0]
        c["position"][1] = r2((0 if any(a <= x <= b for a, b in decks) else gy(x)) + 1.6)
    at = objs.index(scenery) + 1
    objs.insert(at, {"name": "Mechanisms", "children": mechanisms})
    objs.insert(at + 1, {"name": "Water", "children": water})
    # The gate (with its celebration) from its template, standing on the road where it ends.
    i = next(i for i, o in enumerate(objs) if o["name"] == "Destination")
    x = objs[i]["position"][0]
    objs[i] = copy("Destination", "Destination", x, gy(x) + 1.75, _PreEndTri="PreEnd", _SceneName=name)
    objs.append({"name": "Level Home", "template": "Prefabs/Levels/LevelHome"})
    return doc


out = sys.argv[1]

# exp6: a pond with crates, the double door, the boat across the river (its banks 0.6 over the
# water, the docks 4.4 in from each bank), rockets before and after.
LB, RB = 70, 93
write(out, "exp6", build(
    "exp6", 150, [(14, 6, 1.0), (112, 8, 1.4)],
    6, [14, 33, 44, 50, 62, 80, 100, 112, 114, 124], ["Tree0", "Tree1", "Bush0", "Flower", "Rock1", "Fence"],
    [(27, 39, dip(28, 38, 1.0)),
     (44, 64, [[44, 0], [64, 0]]),
     (66, 97, [[66, 0], [LB, 0], [LB, -3.4], [RB, -3.4], [RB, 0], [97, 0]])],
    [copy("RocketPickup", "Rocket 0", 22, 1.5),
     copy("Door", "Door", 56, 0, _IgnoreColliders=["Ground"]),
     copy("Boat", "Boat", LB + 4.4, 0, _MinX=LB + 4.4, _MaxX=RB - 4.4, _Ignores=["Ground"]),
     copy("ShipStage", "Landing Stage", (LB + 3.0 + RB - 5.0) / 2, 1.0, _Size=[RB - LB - 8.0, 3]),
     copy("RocketPickup", "Rocket 1", 104, 1.5)],
    [copy("Water/Pond", "Pond", 33, -0.55),
     copy("FloatingCrate", "Crate 0", 30.8, 0.6), copy("FloatingCrate", "Crate 1", 35.2, 0.6),
     copy("Water/River", "River", (LB + RB) / 2, -2.1),
     copy("FloatingCrate", "Crate 2", 80, -0.3), copy("FloatingCrate", "Crate 3", 86, -0.3)],
    decks=[(LB, RB)]))

# exp7: the glass pipe through a dome of water on the road, then the canal lock: the gate at 60,
# the chamber's wall at 69, 3.5 up; on the high road a pond of two halves (deep where they meet); the
# road comes down again before the gate. Each canal lies in the ground, its water held by a bank a
# little over it (BANK up): the lower one at its near end, the bank's far side running down under
# the water; the upper one at its far end, a slope out of the water up to the rest of the high road
# (HIGH + BANK), so a car out of the lock climbs it slowly and the rocket and the pond stay on the flat.
GATE, HIGH, BANK = 60, 3.5, 1.0
TOP = HIGH + BANK
write(out, "exp7", build(
    "exp7", 160, [(12, 5, 0.8)],
    7, [12, 20, 30, 44, 80, 84, 88, 120, 130, 140], ["Tree2", "Tree0", "Bush1", "Flower", "Rock0", "Rock2"],
    [(18, 42, [[18, 0], [42, 0]]),
     (44, 119, [[44, 0]] + ramp(GATE - 13.5, GATE - 8.5, 0, BANK) + ramp(GATE - 8, GATE - 3, BANK, 0)
      + [[GATE + 9, 0], [GATE + 9, HIGH]] + ramp(GATE + 9.7, GATE + 14.2, HIGH, TOP)
      + [[x, r2(y + TOP)] for x, y in dip(79, 97, 1.2)] + ramp(100, 119, TOP, 0))],
    [copy("PipeTube", "Pipe", 22, 0),
     copy("PipeIn", "Pipe In", 22, 0, _Water="Water/Dome"),
     copy("PipeOut", "Pipe Out", 37.4, 0, _Water="Water/Dome"),
     copy("Lock", "Lock", GATE, 0),
     copy("RocketPickup", "Rocket 1", 76, TOP + 1.5),
     copy("RocketPickup", "Rocket 2", 124, 1.5, _DoubleDir=False)],
    [copy("Water/Dome", "Dome", 29.7, 2.3),
     copy("FloatingCrate", "Crate 0", GATE - 4.5, 1.0), copy("FloatingCrate", "Crate 1", GATE - 3, 1.0),
     copy("Water/PondLeft", "Pond Left", 83.5, TOP - 0.6), copy("Water/PondRight", "Pond Right", 92.5, TOP - 0.6),
     copy("FloatingCrate", "Crate 2", 84, TOP + 0.3), copy("FloatingCrate", "Crate 3", 91, TOP + 0.3)]))
