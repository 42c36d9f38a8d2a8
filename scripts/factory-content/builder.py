#!/usr/bin/env python3
# Lays out the factory: the scene content/Scenes/builder.json, one car model template per body
# (content/Prefabs/Factory/CarModel0..3, from the mount points in Jsons/CarBodies.json), the shelf
# wheels and station decorations (Prefabs/Factory/...), the factory's driver and its "AT" clip.
# The JSON it writes is the content; edit it by hand or rerun this.
# Usage: scripts/factory-content/builder.py
import json, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'car-content'))
from jsonfmt import fmt
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
bodies = json.load(open(root + '/Jsons/CarBodies.json'))['bodies']

def write(path, doc):
    full = os.path.join(root, path + '.json')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write(fmt(doc))
        f.write('\n')

def r3(v): return round(v, 3)
def L(p):  # body picture pixels -> body local units
    return [r3((p[0] - 256) / 100), r3((128 - p[1]) / 100)]
def sprite(name, pos, spr, order, scale=None, layer='Default'):
    o = {'name': name, 'position': [r3(pos[0]), r3(pos[1])],
         'components': [{'type': 'SpriteRenderer', '_Sprite': spr, '_SortingLayer': layer, '_SortingOrder': order}]}
    if scale: o['scale'] = [scale, scale, 1]
    return o

N_WHEELS, N_ROCKETS, N_SMOKES, N_PROPS, N_LIGHTS = 8, 3, 3, 8, 4
STICKERS = ['Star', 'Heart', 'Flower', 'Smile', 'Bolt', 'Flame', 'Rainbow', 'Moon', 'Note', 'Paw', 'Seven', 'Flag']

# ---- The factory's parts ----
# A shelf wheel: the holder, with the wheel standing in its stand (`_Bottom`). Kinematic and a
# trigger on the shelf; mounting makes it a real wheel.
for k in range(N_WHEELS):
    write(f'Prefabs/Factory/Wheels/Wheel{k}', {
        'name': f'Wheel{k}',
        'children': [
            {'name': 'Wheel', 'template': f'Prefabs/Cars/Wheels/Wheel{k}', 'position': [0, 0.86],
             'components': [
                 {'type': 'Rigidbody2D', '_BodyType': 'Kinematic'},
                 {'type': 'CircleCollider2D', '_IsTrigger': True},
                 {'type': 'Wheel', '_ID': k, '_Bottom': f'Wheel{k}/Bottom'}]},
            sprite('Bottom', (0, 0), 'Textures/Factory/Parts#WheelStand', 15),
        ]})

# A decoration: what the finger presses is a trigger the size of its picture on the root (drawn above
# the body, so it wins the press over the body it sits on); the recognition point is a small trigger
# at its middle, the range a larger one around it. The snapping rays look for the body's layer.
CAR_LAYER_MASK = 1 << 8
DECORATION_SIZE = {'Rocket': [1.4, 0.6], 'Smoke': [1.0, 0.64], 'Prop': [1.1, 1.1], 'TopLight': [1.1, 0.8]}
def decoration(kind, base, k, rec_range):
    return {'template': f'Prefabs/Cars/{base}s/{base}{k}',
            'components': [{'type': 'BoxCollider2D', '_IsTrigger': True, '_Size': DECORATION_SIZE[base]},
                           {'type': 'Decorate', '_Type': kind, '_ID': k, '_LayerMask': CAR_LAYER_MASK,
                            '_RecPos': f'{base}{k}/RecPos', '_RecRange': f'{base}{k}/RecRange'}],
            'children': [
                {'name': 'RecPos', 'components': [{'type': 'CircleCollider2D', '_IsTrigger': True, '_Radius': 0.12}]},
                {'name': 'RecRange', 'components': [{'type': 'CircleCollider2D', '_IsTrigger': True, '_Radius': rec_range}]},
            ]}
for k in range(N_ROCKETS): write(f'Prefabs/Factory/Rockets/Rocket{k}', decoration('Rocket', 'Rocket', k, 0.6))
for k in range(N_SMOKES): write(f'Prefabs/Factory/Smokes/Smoke{k}', decoration('Smoke', 'Smoke', k, 0.5))
for k in range(N_PROPS): write(f'Prefabs/Factory/Props/Prop{k}', decoration('prop', 'Prop', k, 0.55))
for k in range(N_LIGHTS): write(f'Prefabs/Factory/TopLights/TopLight{k}', decoration('Toplight', 'TopLight', k, 0.5))

# The factory's driver: waits in "Default" and flinches ("AT") when a paint stroke passes over him.
write('Animations/Driver/AT', {
    'length': 0.8, 'loop': False,
    'curves': [{'path': '', 'property': 'sprite',
                'keys': [{'t': r3(i * 0.1), 'v': f'Textures/Driver#AT_{i % 2}'} for i in range(8)]}],
    'events': [{'t': 0.02, 'function': 'PlayOneShotIfVisible', 'text': 'driver_at'}]})
moods = ['Laugh', 'AO', 'Doubt', 'AT', 'Surprise', 'Happy']
back = [{'_From': s, '_To': 'Default', '_HasExitTime': True, '_ExitTime': 1} for s in moods]
back.append({'_From': 'Sleep', '_To': 'Default', '_HasExitTime': True, '_ExitTime': 3})
write('Prefabs/Factory/Driver', {
    'name': 'Driver',
    'components': [
        {'type': 'SpriteRenderer', '_Sprite': 'Textures/Driver#Default_0', '_SortingOrder': 20},
        {'type': 'Animator', '_DefaultState': 'Default',
         '_States': [{'_Name': s, '_Clip': f'Animations/Driver/{s}'} for s in ['Default', 'Sleep'] + moods],
         '_Parameters': [{'_Name': 'IsDriving', '_Type': 'Bool', '_Default': 0}],
         '_Transitions': back},
        {'type': 'AE_Audio'},
        # Drags over the driver are noticed (a paint stroke across him).
        {'type': 'BoxCollider2D', '_IsTrigger': True, '_Size': [1.3, 1.4]},
    ]})

# ---- One car model per body ----
MODEL_Y = 0.05
for b in bodies:
    n = b['id']
    name = f'CarModel{n}'
    back_w, front_w = L(b['backWheel']), L(b['frontWheel'])
    lift = 0.04
    anchors = [[back_w[0], r3(back_w[1] + lift)], [front_w[0], r3(front_w[1] + lift)]]
    outline = [L(p) for p in b['outline']]
    seat = L(b['seat'])
    high = [p for p in b['outline'] if p[1] == min(q[1] for q in b['outline'])]
    light = L(b['topLight']) if b['topLight'] else L([sum(p[0] for p in high) / len(high), high[0][1]])
    joints = [{'type': 'WheelJoint2D', '_ConnectedBody': f'{name}/{side}', '_Anchor': anchors[i],
               '_AutoConfigureConnectedAnchor': False, '_ConnectedAnchor': [0, 0],
               '_Suspension': {'_DampingRatio': 0.8, '_Frequency': 4.5, '_Angle': 90}}
              for i, side in enumerate(['WheelL', 'WheelR'])]
    springs = [{'type': 'HingeJoint2D', 'enabled': False, '_ConnectedBody': f'{name}/{side}', '_Anchor': anchors[i],
                '_AutoConfigureConnectedAnchor': False, '_ConnectedAnchor': [0, 0]}
               for i, side in enumerate(['WheelL', 'WheelR'])]
    placeholder = lambda side, pos: {
        'name': side, 'template': 'Prefabs/Cars/Wheels/Wheel0', 'position': pos,
        'components': [{'type': 'Wheel', '_ID': 0}]}
    write(f'Prefabs/Factory/{name}', {
        'name': name, 'tag': 'Car', 'layer': 'Car', 'position': [0, MODEL_Y],
        'components': [
            {'type': 'Rigidbody2D', '_Mass': 4000, '_AngularDrag': 0.8, '_AutoCenterOfMass': False},
            *joints, *springs,
            {'type': 'CarModel',
             '_LeftWheel': f'{name}/WheelL', '_RightWheel': f'{name}/WheelR',
             '_GCenter': f'{name}/GCenter', '_TopLightPos': f'{name}/TopLightPos',
             '_TopLightHint': f'{name}/TopLightPos/TopLightHint', '_ZuboPrefab': 'Prefabs/Factory/Driver',
             '_Rocker': f'{name}/Rocker', '_Body': f'{name}/CarBody', '_AreaPaint': f'{name}/CarBody'},
        ],
        'children': [
            # The body picture and the shape stickers and decorations meet.
            {'name': 'CarBody', 'tag': 'Car', 'layer': 'Car',
             'components': [{'type': 'SpriteRenderer', '_Sprite': b['picture'], '_SortingOrder': 30},
                            {'type': 'PolygonCollider2D', '_Points': outline, '_Friction': 0.5},
                            {'type': 'AreaPaint', '_PaintTex': b['picture']}]},
            {'name': 'GCenter', 'position': [0.0, -0.45]},
            placeholder('WheelL', anchors[0]),
            placeholder('WheelR', anchors[1]),
            {'name': 'TopLightPos', 'position': [light[0], r3(light[1] + 0.36)],
             'children': [dict(sprite('TopLightHint', (0, 0), 'Textures/Decorations#TopLightHint', 33), active=False)]},
            # The driver sits at the rocker's offset (-3.54, -1.58): the rocker stands off the seat by as much.
            {'name': 'Rocker', 'position': [r3(seat[0] + 3.54), r3(seat[1] + 1.58)]},
        ]})

# ---- The scene ----
ORTHO = 5.5
SPACING = 24            # carry units between two stations
STATION_Y = -5.8        # where the current station's centre stands
BELT_TOP = -1.2         # the car's wheels stand here
FLOOR_TOP = -2.3
VIEW_HALF = 13.0        # a little over half the widest view (21:9 at this camera size)
TRAVEL = 3 * SPACING

def local(y):  # world y -> carry local y (the carry stands at STATION_Y)
    return r3(y - STATION_Y)

def tiles(prefix, spr, y, w, x0, x1, order, layer='Background', h=None, parent_y=0):
    out, x, i = [], x0 + w / 2, 0
    while x - w / 2 < x1:
        o = sprite(f'{prefix} {i}', (x, y - parent_y), spr, order, layer=layer)
        o['scale'] = [1.004, 1.0 if h is None else 1.004, 1]
        out.append(o)
        x += w
        i += 1
    return out

camera = {'name': 'Main Camera', 'tag': 'MainCamera', 'position': [0, 0, -10],
          'components': [{'type': 'Camera', '_OrthographicSize': ORTHO, '_BackgroundColor': '#CFE3F5'}]}

wall = {'name': 'Wall', 'position': [0, 0, 20], 'children': [
    o for row in range(3) for o in tiles(f'Wall {row}', 'Textures/Factory/Wall', -5.12 + row * 5.12, 5.12,
                                         -VIEW_HALF - 1, VIEW_HALF + TRAVEL / 20 + 1, 0, h=True)]}
bg1 = {'name': 'BG1', 'position': [0, 3.0, 15],
       'children': tiles('Windows', 'Textures/Factory/BG1', 0, 10.24, -VIEW_HALF - 1, VIEW_HALF + TRAVEL / 10 + 1, 1)}
bg2 = {'name': 'BG2', 'position': [0, 0.9, 10],
       'children': tiles('Machines', 'Textures/Factory/BG2', 0, 10.24, -VIEW_HALF - 1, VIEW_HALF + TRAVEL / 5 + 1, 2)}
gears = {'name': 'Gears', 'position': [0, -2.05, 0], 'children': [
    sprite(f'Gear {i}', (-VIEW_HALF + i * 1.5, 0), 'Textures/Factory/Parts#Gear', 6, scale=1.1)
    for i in range(int((2 * VIEW_HALF + TRAVEL * 0.25) / 1.5) + 2)]}
# The car stands on a floor of its own: the line's colliders are switched off while it moves.
belt_floor = {'name': 'Belt Floor', 'position': [0, BELT_TOP - 0.5],
              'components': [{'type': 'BoxCollider2D', '_Size': [2 * VIEW_HALF + 10, 1.0], '_Friction': 1.0}]}

def station_sign(k):
    return sprite('Sign', (0, local(4.25)), f'Textures/Factory/Parts#Station{k}', 16, scale=0.85)

def hexcolor(c): return '#%02X%02X%02X%02X' % tuple(c)
palette = json.load(open(root + '/Jsons/PaintColors.json'))['colors']
PAINT = 'Carry/Paint Station'
# Placed so that a 4:3 tablet still shows all of them beside the colour bar.
BRUSHES = [('Pencil', -6.55, None), ('Brush', -5.25, 'Area Paint/Brushes/Brush'),
           ('Spray', 5.25, 'Area Paint/Brushes/Spray'), ('Scatter', 6.55, 'Area Paint/Brushes/Scatter')]

def paint_station():
    items = []
    for i in range(len(palette)):
        o = sprite(f'Color {i}', (r3(-4.29 + i * 0.78), 0), f'Textures/Factory/Parts#Color{i}', 15)
        o['components'].append({'type': 'CircleCollider2D', '_Radius': 0.38})
        items.append(o)
    items.append(sprite('Marker', (-4.29, 0), 'Textures/Factory/Parts#ColorMarker', 16))
    bar = sprite('Colour Bar', (0, local(-4.25)), 'Textures/Factory/Parts#ColorBar', 14, scale=0.9)
    bar['components'].append({
        'type': 'ColorBar', '_ColoItems': [f'{PAINT}/Colour Bar/Color {i}' for i in range(len(palette))],
        '_Colors': [hexcolor(c['color']) for c in palette],
        '_SubColors': [{'_Colors': [hexcolor(x) for x in c['sub']]} for c in palette],
        '_CurrentItem': f'{PAINT}/Colour Bar/Marker'})
    bar['children'] = items
    brushes = []
    for tool, x, brush in BRUSHES:
        o = sprite(f'Brush {tool}', (x, local(-4.0)), f'Textures/Factory/Parts#Brush{tool}', 15, scale=0.85)
        button = {'type': 'BrushButton', '_DrawMode': tool, '_ColorSprites': [f'{PAINT}/Brush {tool}/Tint']}
        if brush: button['_Brush'] = brush
        o['components'] += [{'type': 'BoxCollider2D', '_Size': [1.4, 2.0]}, button]
        o['children'] = [sprite('Tint', (0, 0), f'Textures/Factory/Parts#Brush{tool}Color', 16)]
        brushes.append(o)
    return {'name': 'Paint Station', 'position': [0, 0], 'children': [station_sign(0), bar] + brushes}

def wheel_station():
    slots = []
    for k in range(N_WHEELS):
        x = r3((k - (N_WHEELS - 1) / 2) * 1.7)
        slots.append({'name': f'Slot {k}', 'position': [x, local(-4.0)],
                      'children': [{'name': f'Wheel{k}', 'template': f'Prefabs/Factory/Wheels/Wheel{k}'}]})
    shelf = {'name': 'Shelves', 'children': [
        sprite('Shelf L', (-3.4, local(-4.72)), 'Textures/Factory/Parts#Shelf', 14, scale=1.15),
        sprite('Shelf R', (3.4, local(-4.72)), 'Textures/Factory/Parts#Shelf', 14, scale=1.15)]}
    return {'name': 'Wheel Station', 'position': [SPACING, 0], 'children': [station_sign(1), shelf] + slots}

# A sticker: a trigger the size of its picture on a kinematic body (so it meets the car body while
# held), and the picture it prints.
def sticker(i, s):
    o = sprite(f'Sticker {s}', (r3((i - 5.5) * 1.2), local(-3.75)), f'Textures/Stickers/{s}', 15, scale=0.7)
    o['components'] += [{'type': 'Rigidbody2D', '_BodyType': 'Kinematic'},
                        {'type': 'BoxCollider2D', '_IsTrigger': True, '_Size': [1.1, 1.1]},
                        {'type': 'Paster', '_Texture': f'Textures/Stickers/{s}'}]
    return o

def sticker_station():
    stickers = [sticker(i, s) for i, s in enumerate(STICKERS)]
    shelf = {'name': 'Shelves', 'children': [
        sprite('Shelf L', (-3.6, local(-4.6)), 'Textures/Factory/Parts#Shelf', 14, scale=1.2),
        sprite('Shelf R', (3.6, local(-4.6)), 'Textures/Factory/Parts#Shelf', 14, scale=1.2)]}
    return {'name': 'Sticker Station', 'position': [2 * SPACING, 0],
            'children': [station_sign(2), shelf, {'name': 'Stickers', 'children': stickers}]}

def decoration_station():
    names = ['Rockets', 'Smokes', 'Props', 'Top Lights']
    row = {'name': 'Decoration Row', 'position': [0, local(-3.95)],
           'components': [{'type': 'UIGrid', '_CellWidth': 3.4, '_CellHeight': 2, '_Pivot': [0.5, 0.5]}],
           'children': [{'name': names[k], 'position': [r3((k - 1.5) * 3.4), 0],
                         'children': [sprite('Pedestal', (0, -1.05), 'Textures/Factory/Parts#Pedestal', 14)]}
                        for k in range(4)]}
    return {'name': 'Decoration Station', 'position': [3 * SPACING, 0], 'children': [station_sign(3), row]}

carry = {'name': 'Carry', 'position': [0, STATION_Y], 'children':
         tiles('Belt', 'Textures/Factory/Parts#Belt', local(BELT_TOP - 0.32), 2.56, -VIEW_HALF - 1,
               TRAVEL + VIEW_HALF + 1, 8, layer='Default') +
         [dict(t, scale=[1.004, 1.4, 1]) for t in
          tiles('Floor', 'Textures/Factory/Floor', local(FLOOR_TOP - 1.28 * 1.4), 5.12, -VIEW_HALF - 1,
                TRAVEL + VIEW_HALF + 1, 10, layer='Default')] +
         [paint_station(), wheel_station(), sticker_station(), decoration_station()]}

def button(name, x, y, spr, scale=1.0):
    o = {'name': name, 'position': [x, y], 'components': [
        {'type': 'UISprite', '_Sprite': f'Textures/UI/Buttons#{spr}', '_Width': 1.25, '_Height': 1.25, '_Depth': 5},
        {'type': 'CircleCollider2D', '_Radius': 0.6}]}
    if scale != 1: o['scale'] = [scale, scale, 1]
    return o
# The buttons hang from anchors at the screen's left and right edges (the layout is 1024 units across
# on every screen); under them one unit is 100 layout units.
ui = {'name': 'UI Root', 'components': [{'type': 'UIRoot'}], 'children': [
    {'name': 'Left Anchor', 'position': [-512, 40], 'scale': [100, 100, 1],
     'children': [button('Previous Step', 1.0, 0, 'Previous')]},
    {'name': 'Right Anchor', 'position': [512, 40], 'scale': [100, 100, 1],
     'children': [button('Next Step', -1.0, 0, 'Next'), button('Finish', -1.0, 6.6, 'Finish', 0.6)]},
]}

builder = {'name': 'Builder', 'components': [{
    'type': 'MS_Builder',
    '_ModeCenters': ['Carry/Paint Station', 'Carry/Wheel Station', 'Carry/Sticker Station', 'Carry/Decoration Station'],
    '_LeftModeButton': 'UI Root/Left Anchor/Previous Step',
    '_RightModeButton': 'UI Root/Right Anchor/Next Step',
    '_NextLevel': 'UI Root/Right Anchor/Finish',
    '_ColorBar': f'{PAINT}/Colour Bar',
    '_BrushButtons': [f'{PAINT}/Brush {t}' for t, _, _ in BRUSHES],
    '_Carry': 'Carry', '_Wall': 'Wall', '_BG1': 'BG1', '_BG2': 'BG2', '_Wheel': 'Gears',
    '_WheelPoses': [f'Carry/Wheel Station/Slot {k}' for k in range(N_WHEELS)],
    '_WheelPrefabs': [f'Prefabs/Factory/Wheels/Wheel{k}' for k in range(N_WHEELS)],
    '_DecoratePoses': [f'Carry/Decoration Station/Decoration Row/{n}' for n in ['Rockets', 'Smokes', 'Props', 'Top Lights']],
    '_CarModelsPrefabs': [f'Prefabs/Factory/CarModel{n}' for n in range(len(bodies))],
    '_RocketsPrefabs': [f'Prefabs/Factory/Rockets/Rocket{k}' for k in range(N_ROCKETS)],
    '_SmokesPrefabs': [f'Prefabs/Factory/Smokes/Smoke{k}' for k in range(N_SMOKES)],
    '_PropsPrefabs': [f'Prefabs/Factory/Props/Prop{k}' for k in range(N_PROPS)],
    '_TopLightsPrefabs': [f'Prefabs/Factory/TopLights/TopLight{k}' for k in range(N_LIGHTS)],
}]}

# The way back to the garage: the home button in the top-left corner and the back key (leaving saves
# the car, as every scene change does).
home = {'name': 'Home UI', 'template': 'Prefabs/UI/HomeButton'}
back_key = {'name': 'Back Key', 'template': 'Prefabs/UI/BackKey',
            'components': [{'type': 'QuitApp', '_BackType': 'Defult', 'LevelName': 'newcar'}]}

write('Scenes/builder', {'objects': [camera, wall, bg1, bg2, gears, belt_floor, carry, ui, builder, home, back_key]})
