#!/usr/bin/env python3
# Lays out the rope level's map content/Levels/exp8.tmj on the first level's map: ropes hanging over
# the road, a curtain of chains the car breaks through, and the rope gate the child cuts to go on.
# The map is the source once written; run levelconv after it (docs/LEVELS.md).
# Usage: scripts/level-content/rope_level.py (from the repository root)
import copy, json, math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import Map, polyline
base = json.load(open('content/Levels/exp1.tmj'))
OX, OY = -32, 15

GATE_X, SLOT_HALF, SLOT_DEPTH = 66.0, 0.3, 6.5
def ground(x):
    # Flat road with one gentle hill (about 11 degrees at most) and a shallow dip before the gate.
    if 22 <= x <= 38: return 1.6 * (1 - math.cos((x - 22) / 16 * 2 * math.pi)) / 2
    if 86 <= x <= 96: return -0.8 * (1 - math.cos((x - 86) / 10 * 2 * math.pi)) / 2
    return 0.0
def ground_line():
    pts, x = [], -30.0
    while x <= 160:
        if abs(x - GATE_X) < 1.0:
            x = GATE_X + 1.0
            continue
        pts.append((x, ground(x)))
        if x == GATE_X - 1.0:
            pts += [(GATE_X - SLOT_HALF, 0), (GATE_X - SLOT_HALF, -SLOT_DEPTH), (GATE_X + SLOT_HALF, -SLOT_DEPTH),
                    (GATE_X + SLOT_HALF, 0)]
        x += 1.0
    return polyline(pts)

# The first level's map, its objects numbered from 2 (as this level's first layout was).
level = Map('exp1', (OX, OY), first_id=2)
m, nid, px, py = level.m, level.take, level.px, level.py
m['properties'] = [{"name": "OriginX", "type": "float", "value": OX}, {"name": "OriginY", "type": "float", "value": OY},
                   {"name": "card", "type": "string", "value": "Textures/UI/Garage#Card7"}]
m['width'] = 200
layers = {l['name']: l for l in m['layers']}
DEST, PREEND, WALL_R = 114, 100, 143

level.set_view_end(DEST)
for o in layers['Terrain']['objects']:
    if o['name'] == 'Ground': o['polyline'] = ground_line()
    if o['name'] == 'Wall Right': o['polyline'] = [{"x": WALL_R * 100, "y": 200}, {"x": WALL_R * 100, "y": -4000}]

# Background hill bands along the whole level.
hills = layers['Background']['objects']
band = hills[0]
layers['Background']['objects'] = []
for i in range(11):
    h = copy.deepcopy(band); h['id'] = nid(); h['name'] = 'Hills Near %d' % i; h['x'] = round(200 + 1536 * i, 1)
    layers['Background']['objects'].append(h)

# Scenery from the first level, kept where it stands clear of the gate and set on this ground.
def exp1_ground(x):
    g = next(o for o in base['layers'][2]['objects'] if o['name'] == 'Ground')
    pts = [((g['x'] + p['x']) / 100 + OX, OY - (g['y'] + p['y']) / 100) for p in g['polyline']]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1: return y0 + (y1 - y0) * (x - x0) / max(x1 - x0, 1e-6)
    return 0.0
scenery = []
for o in next(l for l in base['layers'] if l['name'] == 'Scenery')['objects']:
    x = o['x'] / 100 + OX + o['width'] / 200
    if abs(x - GATE_X) < 4 or abs(x - 46) < 3 or x > WALL_R - 2: continue
    s = copy.deepcopy(o); s['id'] = nid()
    s['y'] = round(o['y'] - (ground(x) - exp1_ground(x)) * 100, 1)
    scenery.append(s)
layers['Scenery']['objects'] = scenery

# Coins about 1.6 above the road, where the car's body passes.
coin = copy.deepcopy(layers['Coins']['objects'][0])
layers['Coins']['objects'] = []
for i, x in enumerate([6, 8, 10, 26, 28, 30, 32, 52, 54, 56, 72, 74, 76, 78, 90, 92]):
    c = copy.deepcopy(coin); c['id'] = nid(); c['name'] = 'Coin %d' % i
    c['x'] = px(x) - 50; c['y'] = py(ground(x) + 1.6) + 50
    layers['Coins']['objects'].append(c)

mech = {"id": 90, "name": "Mechanisms", "objects": [
    level.point('HangingRopes 0', 'Prefabs/Levels/HangingRopes', 14, 0),
    level.point('ChainCurtain 0', 'Prefabs/Levels/ChainCurtain', 46, 0),
    level.point('RopeGate 0', 'Prefabs/Levels/RopeGate', GATE_X, 0),
    level.point('HangingRopes 1', 'Prefabs/Levels/HangingRopes', 82, 0),
    level.point('Rope Cutter', 'Prefabs/Levels/Ropes/RopeCutter', 0, 0, swipeOnly=True),
], "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0, "draworder": "topdown"}
idx = next(i for i, l in enumerate(m['layers']) if l['name'] == 'Coins')
m['layers'].insert(idx, mech)

level.set_goal('exp8', PREEND, DEST)
nid()  # the first layout left one id unused before the next free one
level.save('exp8')
