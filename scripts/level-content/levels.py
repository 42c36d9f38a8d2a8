#!/usr/bin/env python3
# Lays out the driving levels exp1..exp3 (content/Scenes/expN.json): hills as raised-cosine bumps
# (slopes kept at 21 degrees or less, well inside what a held finger climbs at any frame rate), coins over the road, scenery, clouds, the
# pre-end trigger and the gate. Usage: scripts/level-content/levels.py content/Scenes
# This made the first layouts; the level maps (content/Levels, docs/LEVELS.md) are the source now. A
# rerun writes scenes: take them into the maps with import-scenes.py, which replaces the maps.
import json, math, random, sys

def r2(v): return round(v, 3)

def sprite(name, pos, spr, layer="Default", order=0, scale=None, color=None, flip=False):
    c = {"type": "SpriteRenderer", "_Sprite": spr, "_SortingLayer": layer, "_SortingOrder": order}
    if color: c["_Color"] = color
    if flip: c["_FlipX"] = True
    o = {"name": name, "position": [r2(pos[0]), r2(pos[1]), r2(pos[2]) if len(pos) > 2 else 0], "components": [c]}
    if scale: o["scale"] = scale
    return o

def quad(name, pos, tex, w, h, layer="Background", order=0, color=None):
    # Large pictures go out as textured meshes: the software renderer fills only the pixels on screen.
    c = {"type": "MeshRenderer", "_Texture": tex, "_SortingLayer": layer, "_SortingOrder": order,
         "_Vertices": [[r2(-w / 2), r2(-h / 2)], [r2(w / 2), r2(-h / 2)], [r2(w / 2), r2(h / 2)], [r2(-w / 2), r2(h / 2)]],
         "_UVs": [[0, 0], [1, 0], [1, 1], [0, 1]], "_Triangles": [0, 1, 3, 1, 2, 3]}
    if color: c["_Color"] = color
    return {"name": name, "position": [r2(pos[0]), r2(pos[1]), r2(pos[2]) if len(pos) > 2 else 0], "components": [c]}

def level(name, length, height_fn, seed, coins_at, kinds, cloud_speed=(0.3, 0.8)):
    rnd = random.Random(seed)
    x0, x1 = -30, length + 30
    xs = [x0 + i * 1.0 for i in range(int(x1 - x0) + 1)]
    def h(x):
        if x < 8 or x > length - 24: return 0.0
        return height_fn(x)
    # Smooth the joins into the flat start and end.
    pts = [[x, r2(h(x))] for x in xs]
    # Slope check.
    steep = max(abs(pts[i+1][1]-pts[i][1]) for i in range(len(pts)-1))
    print(name, "max slope deg", round(math.degrees(math.atan(steep)), 1), file=sys.stderr)
    def gy(x):
        i = int(math.floor(x - x0)); i = max(0, min(len(pts) - 2, i))
        t = x - pts[i][0]
        return pts[i][1] * (1 - t) + pts[i+1][1] * t
    objs = []
    halfw43 = 6.5 * 4 / 3
    cam = {
        "name": "Main Camera", "tag": "MainCamera", "position": [0, 2, -10],
        "components": [
            {"type": "Camera", "_OrthographicSize": 6.5, "_BackgroundColor": "#7FC8FA"},
            {"type": "CameraFollow", "_YOffset": 1.8, "_MinXAndY": [r2(-22 + halfw43), 1.8],
             "_MaxXAndY": [r2(length + 25 - halfw43), 14]},
        ],
        "children": [
            # Three tiles: wide enough for a 21:9 screen (the view is 30.3 units wide there).
            quad("Hills Far %d" % i, (r2((i - 1) * 15.36), -4.3, 15), "Textures/Level/HillsFar", 15.38, 4.7, order=1)
            for i in range(3)
        ] + [
            {"name": "Drifting Cloud %d" % i, "position": [r2(-9 + 9 * i), r2(4.2 + (i % 2) * 1.0), 18],
             "components": [
                 {"type": "SpriteRenderer", "_Sprite": "Textures/Level/Clouds#Cloud%d" % ((i + 2) % 4), "_SortingLayer": "Background", "_SortingOrder": 2, "_Color": [1, 1, 1, 0.9]},
                 {"type": "CloudMove", "_MoveWidth": 32, "_MinSpeed": 0.15, "_MaxSpeed": 0.4}]}
            for i in range(2)
        ],
    }
    objs.append(cam)
    # Near hills along the level, behind the ground.
    x = -30.0
    i = 0
    while x < length + 40:
        objs.append(quad("Hills Near %d" % i, (x, 1.0), "Textures/Level/HillsNear", 15.38, 6.4, order=4))
        x += 15.36
        i += 1
    # Clouds that follow the camera.
    for i in range(3):
        objs.append({"name": "Cloud %d" % i, "position": [r2(-8 + i * 11), r2(7 + rnd.uniform(-1, 2)), 0],
                     "components": [
                         {"type": "SpriteRenderer", "_Sprite": "Textures/Level/Clouds#Cloud%d" % i, "_SortingLayer": "Background", "_SortingOrder": 3},
                         {"type": "CloudSmartMove", "_MoveWidth": 30, "_MinSpeed": cloud_speed[0], "_MaxSpeed": cloud_speed[1]}]})
    # The ground.
    objs.append({"name": "Ground", "tag": "Terrain", "layer": "Terrain", "components": [
        {"type": "EdgeCollider2D", "_Points": pts, "_Friction": 1},
        {"type": "TerrainRenderer", "_TopTexture": "Textures/Level/GrassTop", "_TopWidth": 0.5, "_SortingOrder": 5, "_Depth": 14}],
        "children": [
            {"name": "Wall Left", "tag": "Terrain", "layer": "Terrain", "components": [{"type": "EdgeCollider2D", "_Points": [[-22, -2], [-22, 40]]}]},
            {"name": "Wall Right", "tag": "Terrain", "layer": "Terrain", "components": [{"type": "EdgeCollider2D", "_Points": [[length + 25, -2], [length + 25, 40]]}]},
        ]})
    # Scenery behind the road.
    props = []
    x = -18.0
    n = 0
    while x < length + 22:
        kind = rnd.choice(kinds)
        if kind == "Flower":
            for k in range(rnd.randint(2, 4)):
                fx = x + k * 0.6
                props.append(sprite("Flower %d" % n, (fx, gy(fx) + 0.45), "Textures/Props#Flower%d" % rnd.randint(0, 3), order=3)); n += 1
        else:
            sizes = {"Tree": 1.45, "Bush": 0.4, "Rock": 0.35, "Fence": 0.45}
            dy = sizes[kind.rstrip("0123456789")]
            s = rnd.uniform(0.85, 1.15)
            props.append(sprite("%s %d" % (kind, n), (x, gy(x) + dy * s), "Textures/Props#" + kind, order=2 if kind.startswith("Tree") else 3,
                                scale=[r2(s), r2(s), 1], flip=rnd.random() < 0.5)); n += 1
        x += rnd.uniform(4, 9)
    # Grass tufts in front of the road's edge.
    x = -16.0
    while x < length + 22:
        props.append(sprite("Grass %d" % n, (x, gy(x) + 0.1), "Textures/Props#Grass", order=6)); n += 1
        x += rnd.uniform(6, 14)
    props.append(sprite("Start Sign", (5, gy(5) + 0.9), "Textures/Props#SignArrow", order=3))
    objs.append({"name": "Scenery", "children": props})
    # Coins.
    coins = []
    for i, cx in enumerate(coins_at):
        coins.append({"name": "Coin %d" % i, "template": "Prefabs/Levels/Coin", "position": [r2(cx), r2(gy(cx) + 1.6), 0]})
    objs.append({"name": "Coins", "children": coins})
    # The end: pre-end trigger, the gate with the destination trigger, the flag.
    pre_x = length - 18
    end_x = length - 4
    objs.append({"name": "PreEnd", "layer": "Trigger", "position": [pre_x, 3, 0],
                 "components": [{"type": "BoxCollider2D", "_IsTrigger": True, "_Size": [1, 12]}]})
    objs.append({"name": "Destination", "layer": "Trigger", "position": [end_x, 1.75, 0],
                 "components": [
                     {"type": "BoxCollider2D", "_IsTrigger": True, "_Size": [1, 12]},
                     {"type": "Destnation", "_PreEndTri": "PreEnd", "_SceneName": name}],
                 "children": [
                     {"name": "Gate", "position": [0, 0.05, 0], "components": [{"type": "SpriteRenderer", "_Sprite": "Textures/Level/Objects#Gate", "_SortingOrder": 4}]},
                     {"name": "Flag", "position": [4.2, 0.05, 0], "components": [{"type": "SpriteRenderer", "_Sprite": "Textures/Level/Objects#Flag", "_SortingOrder": 4}], "scale": [0.9, 0.9, 1]},
                 ]})
    # The controller and the start point.
    objs.append({"name": "Level", "components": [
        {"type": "MS_Exp", "_CarPrefabs": ["Prefabs/Cars/Car0", "Prefabs/Cars/Car1", "Prefabs/Cars/Car2", "Prefabs/Cars/Car3"], "_CarPos": "Level/CarPos"}],
        "children": [{"name": "CarPos", "position": [0, 1.4, 0]}]})
    return {"objects": objs}

def bumps(hills):
    # hills: list of (centre, half width, height): raised-cosine hills (negative heights are dips).
    def f(x):
        y = 0.0
        for c, w, a in hills:
            d = abs(x - c)
            if d < w: y += a * 0.5 * (1 + math.cos(math.pi * d / w))
        return y
    return f

levels = {
    "exp1": dict(length=110, height_fn=bumps([(22, 7, 1.6), (38, 10, 2.3), (55, 6, 1.2), (68, 11, 2.5), (80, 6, 1.4)]),
                 seed=1, coins_at=[20, 22, 24, 36, 38, 40, 54, 66, 68, 70, 80], kinds=["Tree0", "Tree2", "Bush0", "Bush1", "Flower", "Flower", "Tree0", "Rock0"]),
    "exp2": dict(length=130, height_fn=bumps([(20, 9, 2.0), (32, 5, -1.0), (52, 15, 3.4), (70, 7, 1.6), (80, 7, 1.6), (92, 11, 2.5)]),
                 seed=2, coins_at=[18, 20, 22, 32, 50, 52, 54, 70, 80, 90, 92, 94], kinds=["Tree1", "Tree1", "Fence", "Bush0", "Flower", "Rock1", "Tree2"]),
}
# exp3 and later carry track mechanisms: scripts/level-content/mechanism_levels.py lays them out.

def write(out, name, doc):
    with open("%s/%s.json" % (out, name), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

if __name__ == "__main__":
    out = sys.argv[1]
    for name, args in levels.items():
        write(out, name, level(name, **args))
