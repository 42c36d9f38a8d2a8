#!/usr/bin/env python3
# Writes the transport mechanism templates content/Prefabs/Levels/{Boat,ShipStage,Lock,Door,PipeIn,PipeOut,PipeTube}.json.
# Usage: scripts/level-content/transport_templates.py (from the repository root); the lock's water
# bodies are built from tools/waterbuild/waters.json (scripts/gen-water.sh).
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import box, obj, saver, sprites, trig

REFS = {"_ExitTri", "_Left", "_Right", "_Water", "_UpTri", "_DownTri", "_WaterTri", "_Doors",
        "_LeftJoint", "_RightJoint"}
spr = sprites('Textures/Mechanisms#')
save = saver('content/Prefabs/Levels/', REFS)


# The boat: its origin is the middle of its deck's top. Laden with a car it floats with the deck 0.6
# above the water (lift at 60% of its box under water), so the banks stand 0.6 above the river; its
# ends tuck under them (the map lists the ground in `_Ignores`). Drawn behind the water, which tints
# the hull, and behind the ground. The map sets the docks (`_MinX`, `_MaxX`, 4.4 in from each bank).
BOAT_MASS, CAR_MASS = 7000, 5600
save(obj('Boat', comps=[
    {"type": "Rigidbody2D", "_BodyType": "Static", "_Mass": BOAT_MASS, "_FreezeRotation": True},
    box([9.6, 1.5], offset=[0, -0.75], _Friction=0.9),
    {"type": "FloatingObject", "_Center": [0, -0.75], "_Size": [9.6, 1.5],
     "_Density": round(0.6 * BOAT_MASS / (BOAT_MASS + CAR_MASS), 3), "_FixRotation": True},
    {"type": "Ship", "_ExitTri": "Stage", "_Left": "BoardLeft", "_Right": "BoardRight"}], children=[
    obj('Picture', [0, -0.48, 0], [spr('Boat', 3)], scale=[2.2, 1.3, 1]),
    # Near the end the car drives on from, so it stops on the deck.
    trig('BoardRight', [-3, 1.2, 0], [0.4, 2.4]),
    trig('BoardLeft', [3, 1.2, 0], [0.4, 2.4]),
    trig('Stage', [0, 1.0, 0], [0.4, 1.6])], layer="Terrain"))

# A landing-stage marker over the river: the boat ties up where its "Stage" trigger leaves it, and a
# car rushing right while the boat is in it is held back. The map sizes it.
save(obj('ShipStage', comps=[box([15, 3], True)], tag="ShipPos", layer="Trigger"))

# The canal lock: its origin is on the lower road under the gate. The chamber runs 9 to the right to
# the wall of the upper road (3.5 up, part of the level's ground). The gate hangs open over the road
# and drops behind a car that reached "WaterTri"; the water and the chamber's floor then rise 3.5 in
# 5 s. The canals before the gate and beyond the chamber each meet the chamber's water end to end
# (overlapping, the see-through waters would show a darker stripe), and the map's ground banks their
# far ends. The upper canal is part of the chamber's water, placed for the high water: while the
# chamber is low it lies hidden in the upper road (water is drawn behind the ground), and it comes up
# level with the chamber as that fills, so it never stands open over the chamber's wall. It is short,
# so that its bank is behind the car driving out of the lock slowly, before the rocket on the road.
L, H = 9.0, 3.5
# The shut gate stands a little over the full chamber's water (0.88 over the high road).
GATE_STRETCH = 1.4
GATE_H = round(3.2 * GATE_STRETCH, 3)
WATER_H = 4.6
save(obj('Lock', comps=[
    {"type": "ShuiZha", "_Water": "Water", "_UpTri": "UpTri", "_DownTri": "DownTri", "_Doors": ["Gate"],
     "_WaterTri": "WaterTri", "_WaterUpPos": H - 0.02, "_WaterDownPos": -0.02, "_WaterMidPos": H / 2 - 0.02,
     "_DoorUpPos": 5.6, "_DoorDownPos": round(GATE_H / 2, 3)}], children=[
    obj('PostLeft', [-0.2, 4.1, 0], [spr('Post', 3)], scale=[0.6, 2.8, 1]),
    obj('PostRight', [0.8, 4.1, 0], [spr('Post', 3)], scale=[0.6, 2.8, 1]),
    obj('Lintel', [0.3, 8.3, 0], [spr('Deck', 9)], scale=[0.4, 1, 1]),
    obj('Gate', [0.3, 5.6, 0], [box([0.6, GATE_H])], [
        obj('Picture', comps=[spr('LockDoor', 8)], scale=[1, GATE_STRETCH, 1])], layer="Terrain"),
    obj('Canal', [-3.7, 0.88 - 0.8, 0], template="Prefabs/Levels/Water/Canal"),
    obj('Water', [0, -0.02, 0], children=[
        obj('Surface', [round((0.6 + L + 0.3) / 2, 3), round(0.9 - WATER_H / 2, 3), 0],
            template="Prefabs/Levels/Water/Lock"),
        obj('Floor', [round((0.7 + L - 0.02) / 2, 3), -0.2, 0], [box([round(L - 0.72, 3), 0.4])],
            layer="Terrain"),
        obj('UpperCanal', [round(L + 0.3 + 2.2, 3), round(H + 0.88 - 0.8 - (H - 0.02), 3), 0],
            template="Prefabs/Levels/Water/UpperCanal")]),
    trig('DownTri', [-12, 2, 0], [0.6, 4]),
    trig('WaterTri', [L - 2.2, 1.5, 0], [0.6, 3]),
    trig('UpTri', [L + 6, H + 2, 0], [0.6, 4])]))

# The swinging double door: its origin on the road. The upper wing hangs from the lintel, the lower
# one stands on the road; both swing away to the right when a slow car pushes them (the lower one
# into the road, so the map lists the ground in `_IgnoreColliders`).
WING = 1.6
def wing(name, y, anchor):
    return obj(name, [0, y, 0], [
        {"type": "Rigidbody2D", "_Mass": 600, "_AngularDrag": 1},
        box([0.3, WING]),
        {"type": "HingeJoint2D", "_Anchor": [0, anchor], "_UseLimits": True, "_Limits": {"_Min": 0, "_Max": 0}}],
        [obj('Picture', comps=[spr('DoorWing', 45)], scale=[1, round(WING / 2.2, 3), 1])])
save(obj('Door', comps=[
    box([8, 4], True, [0, 2]),
    {"type": "DouDoor", "_LeftJoint": "Upper", "_RightJoint": "Lower"}], children=[
    obj('PostBack', [-0.35, 1.7, 0], [spr('Post', 3)], scale=[0.5, 1.2, 1]),
    obj('Lintel', [0, 3.4, 0], [spr('Plank', 46)], scale=[0.3, 1, 1]),
    wing('Upper', 2 * WING - WING / 2, WING / 2),
    wing('Lower', WING / 2, -WING / 2)], layer="Trigger"))

# The glass pipe along the road, 15.36 long from its origin, and its two mouths with the triggers
# that calm the water the map names (`_Water`) while the car's body is inside.
PIPE_H = 3.3
save(obj('PipeTube', children=[
    obj('Glass %d' % i, [1.28 + 2.56 * i, PIPE_H / 2, 0], [spr('PipeBody', 62)], scale=[1.002, 3.0, 1])
    for i in range(6)]))
save(obj('PipeIn', comps=[box([1.2, 3], True, [0.2, 1.5]), {"type": "EnterGuanDao"}], children=[
    obj('Mouth', [0, PIPE_H / 2 + 0.05, 0], [spr('PipeEnd', 63)], scale=[1.2, 2.3, 1])], layer="Trigger"))
save(obj('PipeOut', comps=[box([1.2, 3], True, [-0.2, 1.5]), {"type": "ExitGuanDao"}], children=[
    obj('Mouth', [0, PIPE_H / 2 + 0.05, 0], [spr('PipeEnd', 63, _FlipX=True)], scale=[1.2, 2.3, 1])],
    layer="Trigger"))
