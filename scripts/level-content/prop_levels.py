#!/usr/bin/env python3
# Lays out the prop levels content/Levels/exp9.tmj (the park: boxes, balloons, the mushroom,
# dandelions, the bubble, the creaking wheel, leashed balloons, fireworks) and exp10.tmj (the pond:
# fish, chains with sweets, pins, more props), and adds a "Props" layer of fish to exp2 and of a few
# props to exp1. The camera, far hills, clouds and the level objects come from exp4's map. The maps
# are the source afterwards: run levelconv (scripts/gen-content.sh) to make their scenes.
# Usage: scripts/level-content/prop_levels.py (from the repository root)
import json, math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import Map, point_object, polyline, prop, write

LEVELS = 'content/Levels/'
ORIGIN = (-32.0, 14.0)
PROPS = json.load(open(LEVELS + 'Props.tsj'))
GID = {t['image'].split('/')[-1][:-4]: PROPS_FIRST + t['id'] for PROPS_FIRST in [1] for t in PROPS['tiles']}
LEVEL_GID = {'Coin': 39, 'Gate': 45}


def tile(m, name, kind, picture, x, y, scale=1.0, flip=False, gids=None, **props):
    """A tile object of `m` showing `picture` (of the props' tile set, or of `gids`) at world (x, y)."""
    gid = (gids or GID)[picture]
    tiles = PROPS['tiles'] if gids is None else None
    w = h = 100
    if tiles:
        t = next(t for t in tiles if t['image'].endswith('/' + picture + '.png'))
        w, h = t['imagewidth'] * scale, t['imageheight'] * scale
    o = {'gid': gid | (0x80000000 if flip else 0), 'height': h, 'id': m.take(), 'name': name, 'rotation': 0,
         'type': kind, 'visible': True, 'width': w, 'x': m.px(x), 'y': m.py(y)}
    if props: o['properties'] = [prop(k, v) for k, v in props.items()]
    return o


def bump(x, at, height, width):
    """A smooth hill (positive) or dip (negative) centred at `at`."""
    d = abs(x - at)
    return height * 0.5 * (1 + math.cos(math.pi * d / (width / 2))) if d < width / 2 else 0.0


def build(name, base, end, ground, props, scenery, coins, extra_layers=()):
    """A level from `base`'s map: ground y = ground(x) from -30 to end + 40, the gate at `end`."""
    m = Map(base, ORIGIN)
    number = int(name[3:])
    for p in m.m['properties']:
        if p['name'] == 'card': p['value'] = 'Textures/UI/Garage#Card%d' % (number - 1)
    xs = [float(x) for x in range(-30, int(end + 40) + 1)]
    terrain = m.layer('Terrain')['objects']
    for o in terrain:
        if o['name'] == 'Ground': o['polyline'] = polyline([(x, ground(x)) for x in xs])
        if o['name'] == 'Wall Right': o['polyline'] = [{'x': m.px(end + 13) - 3200, 'y': 200},
                                                        {'x': m.px(end + 13) - 3200, 'y': -4000}]
    m.set_view_end(end)
    m.m['width'] = int(end + 70)
    m.set_goal(name, end - 14, end, ground(end - 14) + 3, ground(end) + 1.75)
    layers = []
    for layer in m.m['layers']:
        if layer['name'] == 'Scenery':
            layer['objects'] = [tile(m, '%s %d' % (pic, i), 'SpriteRenderer', pic, x, ground(x) + dy, s, flip,
                                     _SortingOrder=order)
                                for i, (pic, x, dy, s, flip, order) in enumerate(scenery)]
        if layer['name'] == 'Coins':
            layer['objects'] = [tile(m, 'Coin %d' % i, 'Prefabs/Levels/Coin', 'Coin', x, ground(x) + 1.6,
                                     gids=LEVEL_GID) for i, x in enumerate(coins)]
        if layer['name'] == 'Mechanisms':
            layer['name'] = 'Props'
            layer['objects'] = [make(m) for make in props]
        layers.append(layer)
    level_layer = layers.pop(next(i for i, layer in enumerate(layers) if layer['name'] == 'Level'))
    for make_layer in extra_layers:
        layers.append(make_layer(m))
    layers.append(level_layer)
    m.m['layers'] = layers
    m.save(name)


def place(kind, name, x, y, **props):
    return lambda m: m.point(name, 'Prefabs/Levels/' + kind, x, y, **props)


def picture(kind, name, pic, x, y, **props):
    return lambda m: tile(m, name, 'Prefabs/Levels/' + kind, pic, x, y, **props)


def trees(spots, ground):
    out = []
    for i, x in enumerate(spots):
        pic = ['Tree0', 'Bush0', 'Tree2', 'Flower0', 'Bush1', 'Tree1', 'Flower2', 'Rock1', 'Bush0', 'Flower3'][i % 10]
        size = {'Tree0': (1.6, 0.9), 'Tree1': (1.5, 0.85), 'Tree2': (1.55, 0.9), 'Bush0': (0.45, 0.9),
                'Bush1': (0.45, 0.85), 'Flower0': (0.5, 1.0), 'Flower2': (0.5, 1.0), 'Flower3': (0.5, 1.0),
                'Rock1': (0.5, 0.9), 'Grass': (0.25, 1.0)}[pic]
        out.append((pic, x, size[0] * size[1] * (1 if pic.startswith('T') else 1) - 0.05, size[1], i % 3 == 1,
                    2 if pic.startswith('Tree') else 3))
    return out


# ---- exp9: the park ----
def park_ground(x):
    return bump(x, 38, 0.6, 10) + bump(x, 96, -0.5, 10)


E9 = 160
park = [
    place('Box', 'Box 0', 14, 0.5), place('Box', 'Box 1', 15.05, 0.5), place('Box', 'Box 2', 14.5, 1.52),
    picture('Balloon', 'Balloon 0', 'Balloon0', 24, 1.7), picture('Balloon', 'Balloon 1', 'Balloon1', 26.5, 2.4,
                                                                 _Sprite='Textures/Props/Toys#Balloon1'),
    picture('Balloon', 'Balloon 2', 'Balloon2', 29, 1.6, _Sprite='Textures/Props/Toys#Balloon2'),
    place('Mushroom', 'Mushroom 0', 50, 0),
    place('Dandelion', 'Dandelion 0', 59, 0), place('Dandelion', 'Dandelion 1', 62.5, 0),
    place('Bone', 'Bone 0', 70, 0.3),
    place('Bubble', 'Bubble 0', 80, 1.6),
    place('IronWheel', 'IronWheel 0', 108, 0),
    place('BalloonBunch', 'BalloonBunch 0', 118, 0.1), place('BalloonBunch', 'BalloonBunch 1', 119.2, 0.1),
    place('BalloonPair', 'BalloonPair 0', 126, 1.9),
    place('Fireworks', 'Fireworks 0', 136, 0),
]
park_scenery = trees([4, 9, 19, 33, 44, 55, 66, 76, 88, 101, 113, 130, 142, 150], park_ground) + [
    ('Sign', 126, 1.0, 1.0, False, 3)]
build('exp9', 'exp4', E9, park_ground, park, park_scenery,
      [8, 10, 20, 33, 38, 43, 55, 66, 74, 100, 103, 112, 131, 141, 146])


# ---- exp10: the pond ----
POND_X = 44.0


def pond_ground(x):
    # The pond's basin under the water template (9.6 x 1.1, its top at the road).
    return bump(x, POND_X, -0.95, 10) + bump(x, 90, 0.5, 10)


E10 = 170
pond = [
    place('Box', 'Box 0', 12, 0.5), place('Bone', 'Bone 0', 19, 0.3),
    place('HangingChain', 'HangingChain 0', 27, 6.8), place('HangingChain', 'HangingChain 1', 31, 6.8),
    place('Mushroom', 'Mushroom 0', 62, 0),
    place('Bubble', 'Bubble 0', 74, 1.6),
    # Pins and sweets high up, for a finger to drag (out of the way of a finger held to drive).
    place('DragHand', 'DragHand', 0, 0),
    place('PinAndSweet', 'PinAndSweet 0', 95, 8.0), place('PinAndSweet', 'PinAndSweet 1', 99.5, 7.7),
    place('Pin', 'Pin 0', 103, 7.9),
    place('Dandelion', 'Dandelion 0', 106, 0),
    picture('Balloon', 'Balloon 0', 'Balloon1', 112, 1.8, _Sprite='Textures/Props/Toys#Balloon1'),
    picture('Balloon', 'Balloon 1', 'Balloon0', 114, 2.5),
    place('BalloonBunch', 'BalloonBunch 0', 124, 0.1),
    place('Fireworks', 'Fireworks 0', 134, 0), place('Fireworks', 'Fireworks 1', 146, 0),
]


def pond_water(m):
    return {'draworder': 'topdown', 'id': 90, 'name': 'Water', 'objects': [
        m.point('Pond', 'Prefabs/Levels/Water/Pond', POND_X, -0.55),
        m.point('FishSchool 0', 'Prefabs/Levels/FishSchool', POND_X - 0.3, -0.5),
        m.point('Fish 0', 'Prefabs/Levels/Fish', POND_X + 1.8, -0.65)],
        'opacity': 1, 'type': 'objectgroup', 'visible': True, 'x': 0, 'y': 0}


pond_scenery = trees([5, 10, 22, 34, 53, 67, 82, 97, 118, 130, 141, 150], pond_ground) + [
    ('Fence', 27.2, 0.5, 1.0, False, 3)]
build('exp10', 'exp4', E10, pond_ground, pond, pond_scenery,
      [8, 16, 24, 36, 52, 58, 67, 86, 90, 94, 108, 120, 140, 152],
      extra_layers=[pond_water])


# ---- exp2: fish in its pond (the map is otherwise left as it is) ----
def add_fish(name, layer_name, spots):
    path = LEVELS + name + '.tmj'
    m = json.load(open(path))
    ox = next(p['value'] for p in m['properties'] if p['name'] == 'OriginX')
    oy = next(p['value'] for p in m['properties'] if p['name'] == 'OriginY')
    old = [o['id'] for layer in m['layers'] if layer['name'] == layer_name for o in layer['objects']]
    layers = [layer for layer in m['layers'] if layer['name'] != layer_name]
    # Run again, it lays the same objects out under the same ids.
    next_id = min(old) if old else m['nextobjectid']
    objects = []
    for kind, x, y in spots:
        objects.append(point_object(next_id, '%s %d' % (kind, len(objects)), 'Prefabs/Levels/' + kind,
                                    round((x - ox) * 100, 1), round((oy - y) * 100, 1)))
        next_id += 1
    at = next(i for i, layer in enumerate(layers) if layer['name'] == 'Level')
    layers.insert(at, {'draworder': 'topdown', 'id': max(layer['id'] for layer in layers) + 1, 'name': layer_name,
                       'objects': objects, 'opacity': 1, 'type': 'objectgroup', 'visible': True, 'x': 0, 'y': 0})
    m['layers'] = layers
    m['nextobjectid'] = next_id
    m['nextlayerid'] = max(layer['id'] for layer in layers) + 1
    write(path, m)


# The pond's water spans x 27.6..37.2 with its top at the road and a basin 1 deep.
add_fish('exp2', 'Fish', [('FishSchool', 32.0, -0.5), ('Fish', 34.5, -0.6)])
