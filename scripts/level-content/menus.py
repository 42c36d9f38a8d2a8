#!/usr/bin/env python3
# Lays out the level select "selectexp" and the garage stand-in "newcar" (content/Scenes/).
# Usage: scripts/level-content/menus.py content/Scenes
import json, sys
def r2(v): return round(v, 3)
def quad(name, pos, tex, w, h, layer="Background", order=0):
    return {"name": name, "position": list(pos), "components": [{"type": "MeshRenderer", "_Texture": tex, "_SortingLayer": layer, "_SortingOrder": order,
        "_Vertices": [[r2(-w/2), r2(-h/2)], [r2(w/2), r2(-h/2)], [r2(w/2), r2(h/2)], [r2(-w/2), r2(h/2)]],
        "_UVs": [[0, 0], [1, 0], [1, 1], [0, 1]], "_Triangles": [0, 1, 3, 1, 2, 3]}]}
def sprite(name, pos, spr, order=0, scale=None, layer="Default"):
    o = {"name": name, "position": list(pos), "components": [{"type": "SpriteRenderer", "_Sprite": spr, "_SortingLayer": layer, "_SortingOrder": order}]}
    if scale: o["scale"] = [scale, scale, 1]
    return o
def backdrop():
    # Three tiles a band: a 21:9 screen is 35.8 units wide at this camera size.
    objs = [quad("Hills Far %d" % i, (r2((i - 1) * 15.36), -3.6, 15), "Textures/Level/HillsFar", 15.38, 4.5, order=1) for i in range(3)]
    objs += [quad("Hills Near %d" % i, (r2((i - 1) * 15.36), -4.6, 10), "Textures/Level/HillsNear", 15.38, 4.5, order=4) for i in range(3)]
    objs.append({"name": "Ground", "position": [0, -6.3, 0], "components": [{"type": "TerrainRenderer", "_Points": [[x, 0] for x in range(-24, 25, 2)],
        "_TopTexture": "Textures/Level/GrassTop", "_TopWidth": 0.5, "_SortingOrder": 5, "_Depth": 3}]})
    for i, (x, y) in enumerate([(-9, 5.6), (0.5, 6.4), (9.5, 5.2)]):
        objs.append({"name": "Cloud %d" % i, "position": [x, y, 0], "components": [
            {"type": "SpriteRenderer", "_Sprite": "Textures/Level/Clouds#Cloud%d" % i, "_SortingLayer": "Background", "_SortingOrder": 3},
            {"type": "CloudMove", "_MoveWidth": 32, "_MinSpeed": 0.2, "_MaxSpeed": 0.5}]})
    for i, (x, spr) in enumerate([(-11, "Bush0"), (-8.5, "Flower1"), (-7.9, "Flower2"), (6.5, "Flower0"), (9.8, "Bush1"), (12, "Flower3")]):
        big = spr.startswith("Bush")
        objs.append(sprite("Plant %d" % i, (x, -6.3 + (0.45 if big else 0.5), 0), "Textures/Props#" + spr, order=3))
    return objs
camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
          "components": [{"type": "Camera", "_OrthographicSize": 7.68, "_BackgroundColor": "#7FC8FA"}]}

# Level select. Its cards come from the level maps: tools/levelconv fills "Grid" (run it after this).
cards = []
select = {"objects": [camera] + backdrop() + [
    {"name": "Grid", "position": [0, 0.9, 0], "components": [
        {"type": "Grid", "_CellNumX": 2, "_CellNumY": 1, "_CellWidth": 11, "_CellHeight": 6},
        {"type": "PageDrag"}], "children": cards},
    {"name": "Page Dots", "position": [0, -3.6, 0], "scale": [1.6, 1.6, 1], "components": [
        {"type": "Points", "_Point": "Prefabs/UI/Dot"},
        {"type": "UIGrid", "_CellWidth": 0.7, "_CellHeight": 0.7, "_Pivot": [0.5, 0.5]}]},
    {"name": "Level Select", "components": [{"type": "MS_SE", "_Grid": "Grid", "_Points": "Page Dots"}]},
]}
# The stand-in garage.
newcar = {"objects": [camera] + backdrop() + [
    sprite("Car", (-2.2, -4.6, 0), "Textures/Title/TitleCar", order=10, scale=1.3),
    {"name": "Drive Button", "position": [7.6, -1.6, 0], "scale": [1.5, 1.5, 1], "components": [
        {"type": "SpriteRenderer", "_Sprite": "Textures/UI/Buttons#Next", "_SortingLayer": "UI", "_SortingOrder": 10},
        {"type": "CircleCollider2D", "_Radius": 0.8},
        {"type": "SceneButton", "_SceneName": "selectexp", "_Delay": 0.3}]},
    {"name": "Garage", "components": [{"type": "MS_Placeholder", "_Music": "index_loop5_kids-having-a-good-time"}]},
]}
out = sys.argv[1]
for name, doc in (("selectexp", select), ("newcar", newcar)):
    with open("%s/%s.json" % (out, name), "w") as f:
        json.dump(doc, f, indent=1); f.write("\n")
