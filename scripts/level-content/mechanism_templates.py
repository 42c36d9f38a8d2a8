#!/usr/bin/env python3
# Writes the track mechanism templates content/Prefabs/Levels/{AccPad,LiftBridge,SpringBridge,Seesaw,Plank,Bridge,Loop,MagnetLoop,MagnetRun}.json.
# Usage: scripts/level-content/mechanism_templates.py (from the repository root)
import json, math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_kit import box, obj, saver, sprites, trig, write
OUT = 'content/Prefabs/Levels/'
spr = sprites('Textures/Mechanisms#')
def arc(a0, a1, r, cx=0.0, cy=0.0, step=6):
    n = max(2, int(abs(a1 - a0) / step) + 1)
    return [[round(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / (n - 1))), 3),
             round(cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / (n - 1))), 3)] for i in range(n)]
REFS = {"_PreAcc", "_Move", "_Left", "_Right", "_Wheels", "_LeftSprings", "_RightSprings", "_EnterTri", "_Bottom",
        "_Bridge", "_BridgeSprite", "_Ball", "_Body", "_Ignore", "_LeftTri", "_Pole", "_PoleModeTriLeft",
        "_PoleModeTriRight", "_EnterTrigger", "_ExitTriLeft", "_ExitTriRight", "_PreEnterTriLeft",
        "_PreEnterTriRight", "_Road", "_ExitTri", "_ExitTri2"}
save = saver(OUT, REFS)


def main():
    # Accelerator pad: its top 0.05 above the road, the pressing strip before it.
    save(obj('AccPad', comps=[
        spr('AccPad', 7), box([2.2, 0.2], offset=[0, -0.05]),
        {"type": "AccObject", "_PreAcc": "PreAcc"}], children=[
        obj('PreAcc', [-2.3, -0.08, 0], [box([2.2, 0.2])])], tag="Terrain", layer="Terrain"))

    # Lift bridge: the platform's top is level with the road when down; the upper road starts 3.3 right
    # of the shaft at height 4 (the level's ground makes that step).
    H = 4.0
    def gate(name, x, angle):
        return obj(name, [x, 0.25, 0], [box([0.3, 1.8], offset=[0, 0.9])],
                   [obj('Picture', [0, 0.9, 0], [spr('LiftGate', 9)])], rotation=angle)
    save(obj('LiftBridge', comps=[
        {"type": "Bridge3", "_Move": "Move", "_Left": "Move/GateLeft", "_Right": "Move/GateRight",
         "_DownPos": [0, -0.25, 0], "_UpPos": [0, H - 0.25, 0], "_Wheels": ["PulleyLeft", "PulleyRight"]}],
        children=[
        obj('PostLeft', [-3.5, H / 2 + 0.6, 0], [spr('Post', 3)], scale=[1, (H + 1.2) / 3.0, 1]),
        obj('PostRight', [3.5, H / 2 + 0.6, 0], [spr('Post', 3)], scale=[1, (H + 1.2) / 3.0, 1]),
        obj('PulleyLeft', [-3.5, H + 1.3, 0], [spr('Pulley', 4)]),
        obj('PulleyRight', [3.5, H + 1.3, 0], [spr('Pulley', 4)]),
        obj('Move', [0, -0.25, 0], [{"type": "Rigidbody2D", "_BodyType": "Kinematic"}, box([6.4, 0.5])],
            [obj('Picture', [0, 0, 0], [spr('LiftPlatform', 9)], scale=[2, 1, 1]),
             gate('GateLeft', -3.05, 90), gate('GateRight', 3.05, 0)], layer="Terrain")]))

    # Spring bridge: a deck hung on two springs over a pit 1.6 deep (the level's ground makes the pit).
    coils = lambda x: [obj('Coil%d' % i, [x, -0.4 - 0.3 * i, 0], [spr('Coil', 4)]) for i in range(4)]
    save(obj('SpringBridge', comps=[
        {"type": "SpringBridge", "_LeftSprings": ["Left/Coil0", "Left/Coil1", "Left/Coil2", "Left/Coil3"],
         "_RightSprings": ["Right/Coil0", "Right/Coil1", "Right/Coil2", "Right/Coil3"],
         "_EnterTri": "Enter", "_Bottom": "Bottom", "_Bridge": "Deck", "_BridgeSprite": "Deck",
         "_AddForce": [12000, 52000], "_DownTri": True}], children=[
        obj('Left', children=coils(-1.5)), obj('Right', children=coils(1.5)),
        obj('Bottom', [0, -1.6, 0]),
        trig('Enter', [-1.6, 1.6, 0], [0.6, 3]),
        obj('Deck', [0, -0.22, 0], [
            spr('Deck', 9), box([4.2, 0.44]),
            {"type": "Rigidbody2D", "_Mass": 300, "_FreezeRotation": True},
            {"type": "SpringJoint2D", "_Anchor": [-1.5, 0], "_Distance": 0.0, "_AutoConfigureDistance": False,
             "_DampingRatio": 0.4, "_Frequency": 2.5},
            {"type": "SpringJoint2D", "_Anchor": [1.5, 0], "_Distance": 0.0, "_AutoConfigureDistance": False,
             "_DampingRatio": 0.4, "_Frequency": 2.5}], layer="Terrain")]))

    # Seesaw: the beam turns on a pivot 0.65 above the road, its left end resting near the road; the rock
    # waits above the right end, parked, and the trigger sits well before the seesaw so the rock is down before a car at full speed.
    save(obj('Seesaw', comps=[
        {"type": "Seesaw", "_EnterTri": "Enter", "_Ball": "Rock", "_Body": "Beam"}], children=[
        obj('Pivot', [0, 0.3, 0], [spr('SeesawPivot', 6)], scale=[0.6, 0.6, 1]),
        obj('Beam', [0, 0.65, 0], [
            spr('SeesawBeam', 9), box([5.2, 0.3]),
            {"type": "Rigidbody2D", "_Mass": 400},
            {"type": "HingeJoint2D", "_UseLimits": True, "_Limits": {"_Min": -28, "_Max": 0}}],
            rotation=14, layer="Terrain"),
        obj('Rock', [2.0, 7.5, 0], [
            spr('RockBall', 10, _Color="#FFFFFF00"),
            {"type": "CircleCollider2D", "enabled": False, "_Radius": 0.5},
            {"type": "Rigidbody2D", "_BodyType": "Kinematic", "_Mass": 3000}]),
        trig('Enter', [-13, 1.6, 0], [0.6, 3])]))

    # Tipping plank: hinged at its left end at the road's edge; the road continues 1.8 lower beyond it.
    save(obj('Plank', children=[
        obj('Board', [2, -0.2, 0], [
            spr('Plank', 9), box([4.0, 0.4]),
            {"type": "Rigidbody2D", "_Mass": 300, "_GravityScale": 0},
            {"type": "HingeJoint2D", "_Anchor": [-2, 0], "_UseLimits": True, "_Limits": {"_Min": -28, "_Max": 0}},
            {"type": "SingleBridge", "_Ignore": "Lip", "_LeftTri": "Drop"}], tag="SingleBridge", layer="Terrain"),
        obj('Lip', [0, -0.3, 0], [box([0.4, 0.6])], tag="Terrain", layer="Terrain"),
        trig('Drop', [-3, 1.6, 0], [0.6, 3])]))

    # Plain bridge: a deck over a gap.
    save(obj('Bridge', comps=[{"type": "Bridge1"}], children=[
        obj('Deck', [0, -0.22, 0], [spr('Deck', 9), box([4.2, 0.44])], tag="Terrain", layer="Terrain")]))

    # Loop: the ring's inside is the road for the wheels (the body passes through it). The upper half
    # stays; the two lower quarters are on the flap, which turns them in and out of the ring (at 19
    # degrees the rising right quarter is there, at 147 the falling left one).
    R = 4.6
    def flap_piece(name, world0, world1, at):
        return obj(name, comps=[{"type": "EdgeCollider2D", "_Points": arc(world0 - at, world1 - at, R)}])
    save(obj('Loop', comps=[
        {"type": "CircleRoad", "_Pole": "Pole", "_PoleModeTriLeft": "PoleLeft", "_PoleModeTriRight": "PoleRight",
         "_EnterTrigger": "Enter", "_ExitTriLeft": "ExitLeft", "_ExitTriRight": "ExitRight",
         "_PreEnterTriLeft": "PreEnterLeft", "_PreEnterTriRight": "PreEnterRight", "_Road": "Road"}], children=[
        obj('Picture', [0, R, 0], [{"type": "SpriteRenderer", "_Sprite": "Textures/Level/Loop", "_SortingOrder": 7}],
            scale=[2 * (R + 0.2) / 8.4, 2 * (R + 0.2) / 8.4, 1]),
        obj('Road', [0, R, 0], [{"type": "EdgeCollider2D", "_Points": arc(-5, 185, R)}]),
        obj('Pole', [0, R, 0], [], [flap_piece('Rising', 268, 358, 19), flap_piece('Falling', 182, 272, 147)],
            rotation=19),
        trig('PreEnterLeft', [-8, 1.5, 0], [0.6, 3]),
        trig('PreEnterRight', [8, 1.5, 0], [0.6, 3]),
        trig('ExitLeft', [-6.5, 1.2, 0], [0.6, 2.4]),
        trig('ExitRight', [6.5, 1.2, 0], [0.6, 2.4]),
        trig('Enter', [0, 0.8, 0], [0.6, 1.6]),
        trig('PoleLeft', [-3.2, R + 3.2, 0], [1.6, 1.6]),
        trig('PoleRight', [3.2, R + 3.2, 0], [1.6, 1.6])]))

    # The loop with a magnet over its top: the car hangs upside down on it with its hum; the magnet's
    # exits stand with the loop's, so gravity comes back only where the loop gives it back.
    loop = json.load(open(OUT + 'Loop.json'))
    loop["name"] = "MagnetLoop"
    def rename(o):
        for c in o.get("components", []):
            for k, v in list(c.items()):
                if isinstance(v, str) and v.startswith("Loop/"): c[k] = "MagnetLoop/" + v[5:]
        for ch in o.get("children", []): rename(ch)
    rename(loop)
    loop["children"].append(obj('Magnet', [0, R + 3.4, 0], [box([7.4, 2.6], True),
        {"type": "CiTie1", "_ExitTri": "MagnetLoop/Magnet/ExitRight", "_ExitTri2": "MagnetLoop/Magnet/ExitLeft"}],
        [obj('Track', [0, R - 3.55, 0], [spr('MagnetTrack', 8)], scale=[1.1, 0.5, 1]),
         trig('ExitRight', [6.5, 1.2 - (R + 3.4), 0], [0.6, 2.4]),
         trig('ExitLeft', [-6.5, 1.2 - (R + 3.4), 0], [0.6, 2.4])], layer="Trigger"))
    write(OUT + 'MagnetLoop.json', loop)

    # Magnetic run-out on a flat road: the car clings while on it and coasts on after it; the far
    # end's trigger brakes a car that gets there under the child's control.
    save(obj('MagnetRun', comps=[
        box([6.0, 3.0], True, offset=[0, 1.5]), {"type": "CiTie", "_ExitTri": "Exit"}], children=[
        obj('Track', [0, -0.1, 0], [spr('MagnetTrack', 6)], scale=[2.3, 1, 1]),
        trig('Exit', [12, 1.5, 0], [0.6, 3])], layer="Trigger"))


if __name__ == '__main__':
    main()
