#!/usr/bin/env python3
# Writes the prop templates content/Prefabs/Levels/{Box,Bone,Balloon,BalloonBunch,BalloonPair,Mushroom,Bubble,
# Dandelion,IronWheel,Fireworks,Fish,FishSchool,HangingChain}.json and their animation clips under
# content/Animations/Levels/.
# Usage: scripts/level-content/prop_templates.py (from the repository root)
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import obj, saver, sprites, write

ANIM = 'content/Animations/Levels/'
spr = sprites('Textures/Props#')
save = saver('content/Prefabs/Levels/')


def body(kind="Dynamic", **kw):
    d = {"type": "Rigidbody2D", "_BodyType": kind}
    d.update(kw)
    return d


def clip(name, length, curves, events=(), loop=False):
    d = {"length": length, "loop": loop, "curves": curves}
    if events: d["events"] = list(events)
    write(ANIM + name + '.json', d)


def curve(path, prop, keys, ease=None):
    c = {"path": path, "property": prop, "keys": [{"t": t, "v": v} for t, v in keys]}
    if ease: c["ease"] = ease
    return c


def event(t, function, text=""):
    return {"t": t, "function": function, "text": text}


# Knock-through props: a box and a bone standing on the road; the car shoves them, then drives through.
save(obj('Box', comps=[
    spr('Box', 9), {"type": "BoxCollider2D", "_Size": [1.0, 1.0]}, body(_Mass=60, _LinearDrag=4, _AngularDrag=3), {"type": "Box"}],
    layer="Props"))
save(obj('Bone', comps=[
    spr('Bone', 9), {"type": "BoxCollider2D", "_Size": [1.5, 0.5]}, body(_Mass=30, _LinearDrag=4, _AngularDrag=3),
    {"type": "Box", "_IsBox": False}], layer="Props"))

# A balloon floating at the height of the car's body: a knock sends it up and away.
save(obj('Balloon', comps=[
    spr('Balloon0', 12), {"type": "CircleCollider2D", "_Radius": 0.45, "_Offset": [0, 0.45]},
    body(_Mass=1, _GravityScale=0, _LinearDrag=0.6, _AngularDrag=2), {"type": "BallFly"}], layer="Props"))


# Leashed balloons: each bobs up on its string and is put back near its owner when it strays.
def leashed(name, kind, sprites, spots, scale, order):
    balloons = [obj('Balloon %d' % i, spots[i], [
        spr(s, order), {"type": "CircleCollider2D", "_Radius": 0.42, "_Offset": [0, 0.45]},
        body(_Mass=1, _GravityScale=-0.15, _LinearDrag=1.5, _AngularDrag=3)], scale=[scale, scale, 1], layer="Fuck")
        for i, s in enumerate(sprites)]
    return obj(name, comps=[{"type": kind, "_Fucks": ["./Balloon %d" % i for i in range(len(sprites))]}],
               children=[obj('Knot', [0, 0, 0], [spr('MushroomItem1', order + 1)], scale=[0.35, 0.35, 1])] + balloons)


save(leashed('BalloonBunch', 'BallFuck', ['Balloon0', 'Balloon1', 'Balloon2'],
             [[-0.6, 1.5, 0], [0, 1.7, 0], [0.6, 1.4, 0]], 1.0, 3))
save(leashed('BalloonPair', 'Fuck', ['Balloon2', 'Balloon0'], [[-0.25, 0.6, 0], [0.25, 0.55, 0]], 0.5, 3))

# The springy mushroom: it stands behind the road, big enough to be seen over the car; its pad lies on
# the road in front of it. "Open" squashes and stretches the cap and bursts at 0.2 s (the pad jumps,
# the items fly out of the cap).
CAP_Y = 2.45
save(obj('Mushroom', comps=[
    {"type": "Animator", "_DefaultState": "Idle", "_States": [
        {"_Name": "Idle"}, {"_Name": "Open", "_Clip": "Animations/Levels/MushroomOpen"}]},
    {"type": "MoGu", "_Items": ["./Items/Item 0", "./Items/Item 1", "./Items/Item 2"], "_Land": "./Land"}],
    children=[
    obj('Stem', [0, 1.0, 0], [spr('MushroomStem', 3)], scale=[1.5, 1.5, 1]),
    obj('Cap', [0, CAP_Y, 0], [spr('MushroomCap', 4)], scale=[1.5, 1.5, 1]),
    obj('Items', [0, CAP_Y + 0.5, 0], children=[
        obj('Item %d' % i, [0.6 * (i - 1), 0, 0], [spr('MushroomItem%d' % i, 14, _Color="#FFFFFF00"),
                                                  body("Kinematic", _Mass=1)]) for i in range(3)]),
    obj('Land', [0, 0, 0], [
        spr('MushroomLand', 9), body("Kinematic", _Mass=20000, _FreezeRotation=True),
        {"type": "PolygonCollider2D", "_Points": [[-1.2, -0.16], [1.2, -0.16], [0.9, 0.14], [-0.9, 0.14]]}],
        tag="Terrain", layer="Terrain")]))
clip('MushroomOpen', 0.6, [
    curve('Cap', 'scale', [(0, [1.5, 1.5, 1]), (0.15, [1.7, 1.1, 1]), (0.3, [1.35, 1.85, 1]), (0.6, [1.5, 1.5, 1])],
          'easeInOutSine'),
    curve('Cap', 'position.y', [(0, CAP_Y), (0.15, CAP_Y - 0.25), (0.3, CAP_Y + 0.4), (0.6, CAP_Y)],
          'easeInOutSine')],
    [event(0.2, 'Burst')])

# The bubble: it waits at its spot (bobbing), floats up and to the right, bursts (End) and comes back
# fresh (Arm). Its picture is a child so the bubble itself never changes size with the car in it.
R = 2.7
BUBBLE_T = 11.0
clip('BubbleFloat', BUBBLE_T, [
    curve('', 'position.x', [(0, 0), (4.5, 0), (9.0, 9.0), (9.3, 9.0), (9.31, 0), (BUBBLE_T, 0)], 'easeInOutSine'),
    curve('', 'position.y', [(0, 0), (1.5, 0.25), (3.0, 0), (4.5, 0.2), (9.0, 5.5), (9.3, 5.5), (9.31, 0),
                             (BUBBLE_T, 0)], 'easeInOutSine'),
    curve('Look', 'scale', [(0, [0.1, 0.1, 1]), (0.6, [1.9, 1.9, 1]), (2.0, [1.95, 1.85, 1]), (3.5, [1.9, 1.9, 1]),
                            (9.0, [1.9, 1.9, 1]), (9.3, [2.4, 2.4, 1]), (BUBBLE_T, [0.1, 0.1, 1])]),
    curve('Look', 'alpha', [(0, 1), (9.0, 1), (9.3, 0), (10.4, 0), (10.41, 1), (BUBBLE_T, 1)])],
    [event(0.6, 'Arm'), event(9.0, 'End')], loop=True)
save(obj('Bubble', children=[
    obj('Paopao', [0, 0, 0], [
        {"type": "CircleCollider2D", "_IsTrigger": True, "_Radius": R},
        body("Kinematic"),
        {"type": "SpringJoint2D", "enabled": False, "_Distance": 0.2, "_AutoConfigureDistance": False,
         "_Frequency": 2.0, "_DampingRatio": 0.9},
        {"type": "Animator", "_States": [{"_Name": "Float", "_Clip": "Animations/Levels/BubbleFloat"}]},
        {"type": "Paopao", "_Delay": 2.5}], children=[
        obj('Look', [0, 0, 0], [spr('Bubble', 62)], scale=[1.9, 1.9, 1])], layer="Trigger")]))

# The dandelion: the car's body in its trigger blows the seeds one of five ways ("FlyType"); "Idle"
# puts them back on the head.
SEEDS = [(-0.3, 0.95, 40), (-0.1, 1.1, 15), (0.12, 1.1, -15), (0.32, 0.95, -40), (0.0, 0.8, 0)]
idle = [curve('Seed %d' % i, 'position', [(0, [x, y, 0])]) for i, (x, y, _) in enumerate(SEEDS)]
idle += [curve('Seed %d' % i, 'alpha', [(0, 1)]) for i in range(len(SEEDS))]
idle += [curve('', 'alpha', [(0, 1)])]
clip('DandelionIdle', 0.1, idle)
clip('DandelionReFly', 0.3, [curve('', 'rotation', [(0, 0), (0.1, -6), (0.2, 4), (0.3, 0)])])
WAYS = {1: (4, 3), 2: (5, 1), 3: (3, 5), 4: (-2, 4), 5: (6, 4.5)}
for way, (dx, dy) in WAYS.items():
    cs = []
    for i, (x, y, _) in enumerate(SEEDS):
        sx, sy = dx * (1 + 0.15 * i), dy * (1 + 0.1 * (i % 3))
        cs.append(curve('Seed %d' % i, 'position', [(0, [x, y, 0]), (1.0, [x + sx * 0.45, y + sy * 0.55, 0]),
                                                    (2.0, [x + sx, y + sy, 0])], 'easeOutSine'))
        cs.append(curve('Seed %d' % i, 'alpha', [(0, 1), (1.4, 1), (2.0, 0)]))
    clip('DandelionFly%d' % way, 2.0, cs, [event(2.0, 'End')])
save(obj('Dandelion', children=[
    obj('Flower', [0, 1.3, 0], [
        spr('Dandelion', 3),
        {"type": "Animator", "_DefaultState": "Idle",
         "_States": [{"_Name": "Idle", "_Clip": "Animations/Levels/DandelionIdle"},
                     {"_Name": "ReFly", "_Clip": "Animations/Levels/DandelionReFly"}] +
                    [{"_Name": "Fly%d" % w, "_Clip": "Animations/Levels/DandelionFly%d" % w} for w in WAYS],
         "_Parameters": [{"_Name": "FlyType", "_Type": "Int", "_Default": 0}],
         "_Transitions": [{"_From": "ReFly", "_To": "Fly%d" % w, "_HasExitTime": True, "_ExitTime": 1,
                           "_Conditions": [{"_Parameter": "FlyType", "_Mode": "Equals", "_Threshold": w}]}
                          for w in WAYS]},
        {"type": "PuGongYing", "_EnterTri": "Dandelion/Enter"}],
        children=[obj('Seed %d' % i, [x, y, 0], [spr('DandelionSeed', 3)], rotation=a)
                  for i, (x, y, a) in enumerate(SEEDS)]),
    obj('Enter', [0, 1.6, 0], [{"type": "BoxCollider2D", "_IsTrigger": True, "_Size": [0.6, 3]}],
        layer="Trigger")]))

# The creaking wheel: it turns on its axle over the road; its lowest gondola brushes the car's roof.
GONDOLAS = [[round(1.12 * math.cos(math.radians(a)), 3), round(1.12 * math.sin(math.radians(a)), 3)]
            for a in range(0, 360, 45)]
save(obj('IronWheel', children=[
    obj('Post', [0, 1.6, 0], [{"type": "SpriteRenderer", "_Sprite": "Textures/Mechanisms#Post",
                               "_SortingOrder": 3}], scale=[1, 1.1, 1]),
    obj('Wheel', [0, 3.05, 0], [
        spr('IronWheel', 4), body(_Mass=40, _AngularDrag=1.5),
        {"type": "HingeJoint2D"}, {"type": "FengChe"}] +
        [{"type": "BoxCollider2D", "_Size": [0.26, 0.26], "_Offset": g} for g in GONDOLAS], layer="Props")]))

# Fireworks beside the road: the car passing the trigger shoots three bursts of sparks into the sky.
COLOURS = ['#FF5A5A', '#FFD23C', '#4CC2FF', '#C77DFF']
bursts = [obj('Burst %d' % i, p, [{
    "type": "ParticleSystem", "_Duration": 0.4, "_Looping": False, "_PlayOnAwake": False, "_EmissionRate": 0,
    "_Burst": 60, "_StartLifetime": 1.3, "_StartSpeed": 3.6, "_StartSize": 0.5, "_EndSize": 0.25, "_EndAlpha": 0,
    "_StartColor": COLOURS[i], "_SpreadAngle": 180, "_GravityModifier": 0.2, "_WorldSpace": True,
    "_MaxParticles": 70, "_Texture": "Area Paint/Particles/Sparkle"}]) for i, p in
    enumerate([[7.0, 5.2, 0], [10.0, 6.4, 0], [13.0, 5.0, 0], [16.0, 6.0, 0]])]
save(obj('Fireworks', comps=[
    {"type": "BoxCollider2D", "_IsTrigger": True, "_Size": [1, 8], "_Offset": [0, 3]}, {"type": "Firework"}],
    layer="Trigger", children=[obj('Box', [-1.2, 0.62, 0], [spr('FireworkBox', 3)])] + bursts))

# Fish: a lone fish, and a school of a mother with her young (the young swim on their own, beside her).
save(obj('Fish', comps=[spr('Fish0', 28), {"type": "Fish", "_MaxRange": [5, 0.3], "_MinRange": [-5, -0.3]}]))
save(obj('FishSchool', children=[
    obj('Mother', [0, 0, 0], [spr('FishMother', 30), {"type": "Fish", "_IsMother": True, "_Children": "FishSchool/Young",
                                                    "_MaxRange": [4, 0.3], "_MinRange": [-4, -0.3]}]),
    # The young's own size (0.3 to 0.5) would make tiny dots of the small pictures: the group doubles them.
    obj('Young', scale=[2, 2, 1], children=[
        obj('Young %d' % i, p, [spr('Fish%d' % (i % 3), 29), {"type": "ChildFish"}], scale=[0.4, 0.4, 1])
        for i, p in enumerate([[-0.55, 0.12, 0], [-0.7, -0.1, 0], [-1.0, 0.02, 0]])])]))

# A chain hanging from an arch with a sweet at its end; it exists only while its marker is in view.
# Placed with its beam HEIGHT above the road.
LINKS = 7
HEIGHT = 6.8
links = []
for i in range(LINKS):
    links.append(obj('Link %d' % i, [0, -0.3 - 0.42 * i, 0], children=[
        obj('Look', comps=[{"type": "SpriteRenderer", "_Sprite": "Textures/Level/Objects#ChainLink", "_SortingOrder": 7}],
            rotation=90)], comps=[{"type": "BoxCollider2D", "_Size": [0.14, 0.4]}, body(_Mass=2, _AngularDrag=0.5),
        {"type": "HingeJoint2D", "_Anchor": [0, 0.21], "_ConnectedBody": "HangingChain/Link %d" % (i - 1) if i else None}],
        layer="Props"))
save(obj('HangingChain', comps=[{"type": "LianZi", "_Alpha": "./Marker"}], children=[
    obj('Marker', [0, -1.6, 0], [spr('Fence', 0, _Color="#FFFFFF00")], scale=[1.5, 3.2, 1]),
    obj('Beam', [0, 0, 0], [{"type": "SpriteRenderer", "_Sprite": "Textures/Mechanisms#Deck", "_SortingOrder": 6}],
        scale=[0.62, 0.6, 1])] + [
    obj('Post %d' % i, [x, -HEIGHT / 2, 0], [{"type": "SpriteRenderer", "_Sprite": "Textures/Mechanisms#Post",
                                             "_SortingOrder": 5}], scale=[0.7, HEIGHT / 3.0, 1])
    for i, x in enumerate([-1.15, 1.15])] + links + [
    obj('Sweet', [0, -0.3 - 0.42 * LINKS - 0.1, 0], [
        spr('Candy', 8), {"type": "CircleCollider2D", "_Radius": 0.28}, body(_Mass=3, _AngularDrag=1),
        {"type": "HingeJoint2D", "_Anchor": [0, 0.25], "_ConnectedBody": "HangingChain/Link %d" % (LINKS - 1)}],
        tag="candy", layer="Props")]))

# A pin and a sweet on a rope between them, for the finger to drag: the sweet hangs where the rope
# left it until a finger first pulls it, then swings loose; the pin stays wherever it is put.
ROPE = 2.2
save(obj('PinAndSweet', comps=[{
    "type": "RuntimeRope", "chainObject": "Prefabs/Levels/Ropes/RopeLink", "pointA": "PinAndSweet/Pin",
    "pointB": "PinAndSweet/Sweet", "buildOnStart": True, "useKeys": False, "delay": 0, "hideEndChains": False,
    "useLineRenderer": True, "ropeMat": "Textures/Ropes/RopeLine", "ropeWidth": 0.12}], children=[
    obj('Pin', [0, 0, 0], [spr('Tack', 14), {"type": "CircleCollider2D", "_Radius": 0.32, "_Offset": [0, 0.15]},
                           body("Kinematic", _Mass=2),
                           {"type": "DistanceJoint2D", "enabled": False, "_AutoConfigureDistance": False}],
        tag="tack", layer="Props"),
    obj('Sweet', [0.9, -ROPE, 0], [spr('Candy', 14), {"type": "CircleCollider2D", "_Radius": 0.3},
                                   body(_Mass=1, _AngularDrag=1)], tag="candy", layer="Props")]))
# A loose pin without a body: the finger moves it straight.
save(obj('Pin', comps=[spr('Tack', 14), {"type": "CircleCollider2D", "_Radius": 0.32, "_Offset": [0, 0.15]}],
                tag="tack", layer="Props"))
# The finger-drag tool of a level: it picks pins and sweets (the layer "Props") under a finger.
save(obj('DragHand', comps=[{"type": "Drag", "forTouchScreen": True, "layerMask": 1 << 11}]))
