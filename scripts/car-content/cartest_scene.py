# Writes content/Scenes/cartest.json: a test strip for the car (flat start, a gentle hill, bumps,
# a steeper hill, walls at both ends) with the follow camera.
import json, math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfmt import fmt

# Terrain profile of the test strip: flat start, a long hill, bumps, a steep hill, flat run-out.
pts = []
def add(x, y):
    if not pts or pts[-1][0] < x - 1e-6: pts.append([round(x, 3), round(y, 3)])
add(-30, 0)
add(10, 0)
for i in range(1, 21):  # gentle hill up to 3
    t = i / 20; add(10 + 20 * t, 3 * (1 - math.cos(math.pi * t)) / 2)
add(38, 3)
for i in range(1, 17):
    t = i / 16; add(38 + 17 * t, 3 * (1 + math.cos(math.pi * t)) / 2)
add(60, 0)
for i in range(1, 41):  # ordinary bumps
    t = i / 40; add(60 + 20 * t, 0.35 * math.sin(math.pi * 2 * 5 * t) ** 2)
add(90, 0)
for i in range(1, 21):  # a steeper hill up to 5
    t = i / 20; add(90 + 14 * t, 5 * (1 - math.cos(math.pi * t)) / 2)
add(108, 5)
for i in range(1, 21):
    t = i / 20; add(108 + 14 * t, 5 * (1 + math.cos(math.pi * t)) / 2)
add(160, 0)
scene = {'objects': [
    {'name': 'Main Camera', 'tag': 'MainCamera', 'position': [0, 2, -10],
     'components': [
         {'type': 'Camera', '_OrthographicSize': 6.5, '_BackgroundColor': [0.55, 0.8, 0.98, 1]},
         {'type': 'CameraFollow', '_Target': 'Car', '_YOffset': 1.5,
          '_MinXAndY': [-14, -2], '_MaxXAndY': [150, 12]}],
     'children': [
         *[{'name': f'Hills{i}', 'position': [-15.36 + 15.36 * i, -2.4, 15], 'scale': [1.5, 2.6, 1],
            'components': [{'type': 'SpriteRenderer', '_Sprite': 'Textures/Level/HillsFar',
                            '_SortingLayer': 'Background', '_SortingOrder': 1}]} for i in range(3)]]},
    {'name': 'Ground', 'tag': 'Terrain', 'layer': 'Terrain',
     'components': [
         {'type': 'EdgeCollider2D', '_Points': pts, '_Friction': 0.8},
         {'type': 'TerrainRenderer', '_Depth': 12, '_TopTexture': 'Textures/Level/GrassTop', '_TopWidth': 0.64,
          '_SortingOrder': -10}],
     'children': [
         {'name': 'WallLeft', 'tag': 'Terrain', 'components': [{'type': 'EdgeCollider2D', '_Points': [[-30, 0], [-30, 30]]}]},
         {'name': 'WallRight', 'tag': 'Terrain', 'components': [{'type': 'EdgeCollider2D', '_Points': [[160, 0], [160, 30]]}]}]},
    {'name': 'Car', 'template': 'Prefabs/Cars/Car0', 'position': [0, 1.4, 0]},
]}
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'Scenes', 'cartest.json'), 'w') as f:
    f.write(fmt(scene) + '\n')
