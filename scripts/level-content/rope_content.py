#!/usr/bin/env python3
# Writes the rope and chain templates content/Prefabs/Levels/Ropes/*.json and the rope test scene
# content/Scenes/ropetest.json (the climbing monkey, chains built with C and removed with R).
# Usage: scripts/level-content/rope_content.py (from the repository root)
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import obj, sprites, write as save
PRE = 'content/Prefabs/Levels/Ropes/'
R = 'Textures/Ropes#'
os.makedirs(PRE, exist_ok=True)
spr = sprites('', 12)
def link(name, sprite, size, mass, layer="Ropes", extra=()):
    # A link lies along x; its hinge (off until a chain joins it) holds the next link.
    return obj(name, comps=[
        spr(sprite, 12),
        {"type": "Rigidbody2D", "_Mass": mass, "_LinearDrag": 0.2, "_AngularDrag": 0.5},
        {"type": "BoxCollider2D", "_Size": size, "_Friction": 0.6},
        {"type": "HingeJoint2D", "_UseLimits": True, "_Limits": {"_Min": -60, "_Max": 60}},
        *extra], tag="rope2D", layer=layer)

# Links: rope (for lines and climbing), chain, and a chain that breaks when bent or pulled too far.
save(PRE + 'RopeLink.json', link('RopeLink', R + 'RopeLink', [0.34, 0.12], 0.3))
save(PRE + 'ChainLink.json', link('ChainLink', 'Textures/Level/Objects#ChainLink', [0.42, 0.2], 0.6))
save(PRE + 'BreakableLink.json', link('BreakableLink', 'Textures/Level/Objects#ChainLink', [0.42, 0.2], 0.6,
    layer="Default", extra=[{"type": "Breakable", "breakAngle": 40, "breakDistance": 0.9,
                             "chainBreakSound": "Audios/chain_break", "breakFX": "Prefabs/Levels/Ropes/CutPuff",
                             "limitBreakCount": True, "maxBreakCount": 2}]))

# The burst at a cut or broken link (removed after a second by whoever spawned it).
save(PRE + 'CutPuff.json', obj('CutPuff', scale=[1.4, 1.4, 1], comps=[
    spr('Textures/Effects#Spark', 60, _Color="#FFF2A8")]))

# The cutter: follows the finger, a short white trail behind it.
save(PRE + 'RopeCutter.json', obj('Rope Cutter', [0, 0, -1], comps=[
    {"type": "Rigidbody2D", "_BodyType": "Kinematic"},
    {"type": "CircleCollider2D", "_IsTrigger": True, "_Radius": 0.3},
    {"type": "TrailRenderer", "_Time": 0.25, "_StartWidth": 0.22, "_EndWidth": 0, "_MinVertexDistance": 0.05,
     "_StartColor": "#FFFFFF", "_EndColor": "#FFFFFF00", "_SortingOrder": 70},
    {"type": "AudioSource", "_PlayOnAwake": False},
    {"type": "RopeCutter", "useTouch": True, "cutSound": "Audios/rope_cut", "cutFX": "Prefabs/Levels/Ropes/CutPuff"}]))

# The climbing monkey: walks and jumps on the ground, grabs a rope it jumps into.
save(PRE + 'Climber.json', obj('Climber', comps=[
    spr(R + 'Monkey', 40),
    {"type": "Rigidbody2D", "_Mass": 2.5, "_GravityScale": 2, "_FreezeRotation": True},
    {"type": "BoxCollider2D", "_Size": [0.6, 1.1], "_Friction": 0.2},
    {"type": "PlayerControl", "moveForce": 120, "maxSpeed": 4, "jumpForce": 1000, "jumpClips": ["cartoon_pop_1"]},
    {"type": "RopeControl", "climbUpInterval": 0.12, "climbDownInterval": 0.1, "swingForce": 6}],
    children=[obj('groundCheck', [0, -0.62, 0])]))

def rope(name, a, b, chain, **settings):
    # A RuntimeRope with its two anchor hooks as children.
    s = {"type": "RuntimeRope", "chainObject": chain, "pointA": name + "/A", "pointB": name + "/B", "buildOnStart": True}
    s.update(settings)
    return obj(name, comps=[s], children=[
        obj('A', a, [spr(R + 'Hook', 13)]), obj('B', b, [spr(R + 'Hook', 13)] if settings.get("connectToB", True) else [])])

# ---- The rope test scene ----
def key(name, sprite, keyName, pos):
    return obj(name, pos, [{"type": "UISprite", "_Sprite": R + sprite, "_Depth": 50}, {"type": "KeyButton", "_Key": keyName}],
               scale=[0.6, 0.6, 1])
def anchor(name, side, offset, keys):
    return obj(name, comps=[{"type": "UIAnchor", "_Side": side, "_Offset": offset}], children=keys)
ground = [[-22, 12], [-22, 0], [22, 0], [22, 12]]
scene = {"objects": [
    obj('Main Camera', [0, 3, -10], [{"type": "Camera", "_OrthographicSize": 6, "_BackgroundColor": "#8FD3FF"}], tag="MainCamera"),
    obj('Ground', comps=[{"type": "EdgeCollider2D", "_Points": ground, "_Friction": 1},
                         {"type": "TerrainRenderer", "_Points": ground[1:3], "_TopTexture": "Textures/Level/GrassTop",
                          "_TopWidth": 0.5, "_SortingOrder": 5, "_Depth": 6}], tag="Terrain", layer="Terrain"),
    obj('Gantry', children=[
        obj('Beam', [0, 7.2, 0], [spr(R + 'Beam', 8)], scale=[4.2, 1, 1]),
        obj('Post Left', [-6.6, 3.6, 0], [spr(R + 'TallPost', 7)], scale=[1, 1.42, 1]),
        obj('Post Right', [6.6, 3.6, 0], [spr(R + 'TallPost', 7)], scale=[1, 1.42, 1])]),
    # Ropes to climb: drawn as one line, and a chain drawn link by link that breaks when swung too hard.
    rope('Climbing Rope', [-3, 7, 0], [-3, 2.2, 0], "Prefabs/Levels/Ropes/RopeLink", connectToB=False,
         useLineRenderer=True, ropeMat="Textures/Ropes/RopeLine", ropeWidth=0.16, hideEndChains=False),
    rope('Climbing Chain', [2.5, 7, 0], [2.5, 2.6, 0], "Prefabs/Levels/Ropes/BreakableLink", connectToB=False,
         hideEndChains=False),
    rope('Swing Rope', [5.2, 7, 0], [5.2, 3.0, 0], "Prefabs/Levels/Ropes/RopeLink", connectToB=False,
         useLineRenderer=True, ropeMat="Textures/Ropes/RopeLine", ropeWidth=0.16, hideEndChains=False),
    # A closed path of chains through three hooks.
    obj('Chain Triangle', comps=[{"type": "RuntimeRope", "chainObject": "Prefabs/Levels/Ropes/ChainLink",
                                  "pointsHolder": "Chain Triangle/Points", "buildOnStart": True}],
        children=[obj('Points', children=[obj('P%d' % i, p, [spr(R + 'Hook', 13)]) for i, p in
                                          enumerate([[-5.6, 6.2, 0], [-4.4, 4.4, 0], [-6.4, 4.0, 0]])])]),
    dict(obj('Climber', [-1, 0.6, 0]), template="Prefabs/Levels/Ropes/Climber"),
    dict(obj('Rope Cutter'), template="Prefabs/Levels/Ropes/RopeCutter"),
    obj('Keys UI', comps=[{"type": "UIRoot"}], layer="UI", children=[
        anchor('Move Keys', [-1, -1], [70, 70], [
            key('Left', 'KeyLeft', 'Left', [0, 0, 0]), key('Right', 'KeyRight', 'Right', [170, 0, 0])]),
        anchor('Climb Keys', [1, -1], [-70, 70], [
            key('Down', 'KeyDown', 'Down', [0, 0, 0]), key('Up', 'KeyUp', 'Up', [0, 85, 0]),
            key('Jump', 'KeyJump', 'Space', [-170, 0, 0])]),
        anchor('Chain Keys', [1, 1], [-70, -70], [
            key('Build', 'KeyC', 'C', [-85, 0, 0]), key('Remove', 'KeyR', 'R', [0, 0, 0])])]),
]}
save('content/Scenes/ropetest.json', scene)

# ---- Rope level pieces (content/Prefabs/Levels/) ----
LV = 'content/Prefabs/Levels/'
def runtime_rope(root, name, x, top, bottom, chain, **settings):
    s = {"type": "RuntimeRope", "chainObject": chain, "pointA": root + "/" + name + "/A",
         "pointB": root + "/" + name + "/B", "buildOnStart": True, "useKeys": False, "delay": 0, "connectToB": False}
    s.update(settings)
    return obj(name, [x, 0, 0], [s], children=[obj('A', [0, top, 0], [spr(R + 'Hook', 13)]), obj('B', [0, bottom, 0])])
def gantry(width, height, posts=True):
    parts = [obj('Beam', [0, height + 0.2, 0], [spr(R + 'Beam', 8)], scale=[width / 3.2, 1, 1])]
    if posts:
        parts += [obj('Post %d' % i, [x, (height + 0.2) / 2, 0], [spr(R + 'TallPost', 7)], scale=[1, (height + 0.4) / 5.2, 1])
                  for i, x in enumerate([-width / 2 + 0.3, width / 2 - 0.3])]
    return parts

# Ropes hanging from a gantry over the road, drawn as lines; the car passes through them (layer
# "Ropes" does not meet the car), and a swipe cuts them.
save(LV + 'HangingRopes.json', obj('HangingRopes', children=gantry(7, 7.4) + [
    runtime_rope('HangingRopes', 'Rope %d' % i, x, 7.4, b, "Prefabs/Levels/Ropes/RopeLink", useLineRenderer=True,
                 ropeMat="Textures/Ropes/RopeLine", ropeWidth=0.16, hideEndChains=False)
    for i, (x, b) in enumerate([(-2, 3.4), (0, 2.6), (2, 3.8)])]))

# A curtain of chains down to the road: the car pushes through, and links bent or pulled too far break.
save(LV + 'ChainCurtain.json', obj('ChainCurtain', children=gantry(5, 5.6) + [
    runtime_rope('ChainCurtain', 'Chain %d' % i, x, 5.6, 0.5, "Prefabs/Levels/Ropes/BreakableLink", hideEndChains=False)
    for i, x in enumerate([-1.2, 0, 1.2])]))

# The rope gate: a barrier board standing in a slot in the road, hung from a gantry by a rope. The
# car cannot pass it (it stands fast while the rope holds); cut the rope and the board drops into the
# slot, its top just under the road.
# The level's ground has the slot: 0.6 wide and GateHeight + 0.1 deep (its top stands too high for the car to climb over) at the copy's x.
GateHeight, GateTop, Top, LinkStep = 6.4, 4.6, 7.4, 0.342
gate_links, n = [], int(round((Top - GateTop) / LinkStep))
step = (Top - GateTop) / n
for k in range(n + 1):
    y = Top - k * step
    comps = [spr(R + 'RopeLink', 12, enabled=False),
             {"type": "Rigidbody2D", "_Mass": 2, "_LinearDrag": 0.2, "_AngularDrag": 0.5,
              **({"_BodyType": "Kinematic"} if k == 0 else {})},
             {"type": "BoxCollider2D", "_Size": [0.34, 0.12], **({"_IsTrigger": True} if k == 0 else {})}]
    last = k == n
    comps.append({"type": "HingeJoint2D", "_ConnectedBody": "RopeGate/Gate" if last else "RopeGate/Rope/chain %d" % (k + 2),
                  "_Anchor": [0, 0] if last else [step / 2, 0],
                  "_ConnectedAnchor": [0, GateHeight / 2] if last else [-step / 2, 0],
                  "_AutoConfigureConnectedAnchor": False})
    gate_links.append(obj('chain %d' % (k + 1), [0, y, 0], comps, rotation=-90, tag="rope2D", layer="Ropes"))
save(LV + 'RopeGate.json', obj('RopeGate', children=gantry(3.2, Top, posts=False) + [
    obj('Post', [1.3, (Top + 0.2) / 2, 0], [spr(R + 'TallPost', 7)], scale=[1, (Top + 0.4) / 5.2, 1]),
    obj('Hook', [0, Top, 0], [spr(R + 'Hook', 13)]),
    obj('Rope', comps=[{"type": "UseLineRenderer", "ropeMaterial": "Textures/Ropes/RopeLine", "width": 0.18}],
        children=gate_links),
    obj('Gate', [0, GateTop - GateHeight / 2, 0], [
        {"type": "Rigidbody2D", "_Mass": 10, "_FreezeRotation": True},
        {"type": "BoxCollider2D", "_Size": [0.5, GateHeight], "_Friction": 0},
        {"type": "DropGate", "_Rope": "RopeGate/Rope"}],
        [obj('Picture', comps=[spr(R + 'DropGate', 4)], scale=[1, GateHeight / 2.2, 1])],
        tag="Terrain", layer="Terrain")]))
