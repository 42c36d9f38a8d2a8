"""What the level-content scripts build their templates and level layouts from.

Templates: objects, pictures, colliders and triggers as the template JSON writes them, and the
writing itself (`indent=1` and a final newline, as every committed template has). Layouts: the
ground cut to a level's mechanisms on a levels.py scene, and a level map (content/Levels/*.tmj)
taken from another one, with its objects numbered afresh and new ones placed in world units.
"""
import json
import math
import os

from levels import bumps, level, r2


# ---- Templates ----

def write(path, o):
    with open(path, 'w') as f:
        json.dump(o, f, indent=1)
        f.write('\n')


CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')


def sheet_of(family, region):
    """The sheet of the picture family `family` ('Textures/Props') that holds `region`: a family is
    split into sheets by use, the shared one named after the family and the others under its folder."""
    folder = os.path.join(CONTENT, family)
    sheets = [family]
    if os.path.isdir(folder):
        sheets += sorted(family + '/' + f[:-len('.atlas.json')] for f in os.listdir(folder) if f.endswith('.atlas.json'))
    for sheet in sheets:
        with open(os.path.join(CONTENT, sheet + '.atlas.json')) as f:
            if region in json.load(f)['regions']:
                return sheet
    raise KeyError('no sheet of %s has %s' % (family, region))


def sprites(atlas, default_order=8):
    """A maker of SpriteRenderer components for pictures of `atlas` ('Textures/Props#'), each from
    the family's sheet that holds it."""
    family = atlas.rstrip('#')

    def spr(name, order=default_order, **kw):
        d = {"type": "SpriteRenderer", "_Sprite": sheet_of(family, name) + '#' + name, "_SortingOrder": order}
        d.update(kw)
        return d
    return spr


def box(size, trigger=False, offset=None, **kw):
    d = {"type": "BoxCollider2D", "_Size": size}
    if trigger: d["_IsTrigger"] = True
    if offset: d["_Offset"] = offset
    d.update(kw)
    return d


def obj(name, pos=None, comps=(), children=(), **kw):
    o = {"name": name}
    o.update(kw)
    if pos is not None: o["position"] = list(pos)
    if comps: o["components"] = list(comps)
    if children: o["children"] = list(children)
    return o


def trig(name, pos, size):
    return obj(name, pos, [box(size, True)], layer="Trigger")


def rooted(o, root, refs):
    """Fields named in `refs` hold paths from the template's own object: they get `root` in front."""
    for c in o.get("components", []):
        for k, v in c.items():
            if k in refs:
                c[k] = [root + "/" + x for x in v] if isinstance(v, list) else root + "/" + v
    for ch in o.get("children", []):
        rooted(ch, root, refs)


def saver(folder, refs=()):
    """A writer of templates into `folder` under their own names, their `refs` fields rooted."""
    def save(o):
        if refs: rooted(o, o["name"], refs)
        write(folder + o["name"] + '.json', o)
    return save


# ---- Levels laid out on levels.py scenes ----

def ramp(x0, x1, y0, y1):
    """A raised-cosine slope from (x0, y0) to (x1, y1), sampled every unit."""
    n = max(2, int(x1 - x0) + 1)
    return [[r2(x0 + (x1 - x0) * i / (n - 1)), r2(y0 + (y1 - y0) * 0.5 * (1 - math.cos(math.pi * i / (n - 1))))]
            for i in range(n)]


def ground_at(pts, x, beyond):
    """The height of the ground line `pts` at `x`; `beyond` past its ends."""
    for a, b in zip(pts, pts[1:]):
        if a[0] <= x <= b[0] and b[0] > a[0]:
            return a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
    return beyond


def cut_level(name, length, hills, seed, coins_at, kinds, sites):
    """A levels.py scene whose ground gives way to `sites`, (x0, x1, points) pieces replacing the
    hills between x0 and x1, with no scenery left standing in or within 2 of one.
    Returns the scene, its ground points and its scenery."""
    doc = level(name, length, bumps(hills), seed, coins_at, kinds)
    objs = doc["objects"]
    ground = next(o for o in objs if o["name"] == "Ground")
    pts = ground["components"][0]["_Points"]
    for x0, x1, piece in sites:
        pts = [p for p in pts if p[0] < x0] + piece + [p for p in pts if p[0] > x1]
    ground["components"][0]["_Points"] = pts
    scenery = next(o for o in objs if o["name"] == "Scenery")
    clear = lambda x: all(not (x0 - 2 <= x <= x1 + 2) for x0, x1, _ in sites)
    scenery["children"] = [p for p in scenery["children"] if clear(p["position"][0])]
    return doc, pts, scenery


# ---- Level maps ----

def prop(kind, value):
    t = {bool: 'bool', int: 'int', float: 'float', str: 'string'}[type(value)]
    return {'name': kind, 'type': t, 'value': value}


def point_object(id, name, kind, x, y, props=()):
    """A map's point object at map pixels (x, y)."""
    o = {'height': 0, 'id': id, 'name': name, 'point': True, 'rotation': 0, 'type': kind, 'visible': True,
         'width': 0, 'x': x, 'y': y}
    if props: o['properties'] = list(props)
    return o


def polyline(pts):
    """Ground points (world x, y) as a map polyline from the origin."""
    return [{'x': round(x * 100, 1), 'y': round(-y * 100, 1)} for x, y in pts]


class Map:
    """The map `base` (content/Levels/BASE.tmj) to make another level of: its objects numbered
    afresh from `first_id`, world units placed from the map's origin (`origin`, world x, y)."""

    def __init__(self, base, origin, first_id=1):
        self.m = json.load(open('content/Levels/' + base + '.tmj'))
        self.origin_x, self.origin_y = origin
        self.next = first_id
        for layer in self.m['layers']:
            for o in layer.get('objects', []):
                o['id'] = self.take()

    def take(self):
        self.next += 1
        return self.next - 1

    def px(self, x):
        return round((x - self.origin_x) * 100, 1)

    def py(self, y):
        return round((self.origin_y - y) * 100, 1)

    def layer(self, name):
        return next(layer for layer in self.m['layers'] if layer['name'] == name)

    def point(self, name, kind, x, y, **props):
        return point_object(self.take(), name, kind, self.px(x), self.py(y), [prop(k, v) for k, v in props.items()])

    def set_view_end(self, x):
        """The camera follows the car up to `x` (world)."""
        for o in self.layer('View')['objects']:
            for p in o.get('properties', []):
                if p['name'] == '_MaxXAndY': p['value']['x'] = round(x + 20.333, 3)

    def set_goal(self, scene, pre_x, dest_x, pre_y=None, dest_y=None):
        """The pre-end trigger and the gate moved to world `pre_x` and `dest_x` (and the heights, when
        given); the gate names the trigger and `scene` as its own."""
        objects = self.layer('Level')['objects']
        pre = next(o for o in objects if o['name'] == 'PreEnd')
        dest = next(o for o in objects if o['name'] == 'Destination')
        pre['x'], dest['x'] = self.px(pre_x), self.px(dest_x)
        if pre_y is not None: pre['y'] = self.py(pre_y)
        if dest_y is not None: dest['y'] = self.py(dest_y)
        for p in dest.get('properties', []):
            if p['name'] == '_SceneName': p['value'] = scene
            if p['name'] == '_PreEndTri': p['value'] = pre['id']

    def save(self, name):
        """Writes the map as content/Levels/NAME.tmj, with the next free object and layer ids."""
        self.m['nextobjectid'] = self.next
        self.m['nextlayerid'] = max(layer['id'] for layer in self.m['layers']) + 1
        write('content/Levels/' + name + '.tmj', self.m)
