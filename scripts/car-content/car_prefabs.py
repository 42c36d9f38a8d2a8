# Lays out the car templates under content/Prefabs/Cars/ (bodies, wheels, top lights, decorations,
# the driver) and the driver's and flames' clips under content/Animations/ from the body mount points
# in content/Jsons/CarBodies.json. The JSON it writes is the content; edit it by hand or rerun this.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfmt import fmt
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
bodies = json.load(open(root + '/Jsons/CarBodies.json'))['bodies']

def L(p):  # picture pixels -> body local units
    return [round((p[0] - 256) / 100, 3), round((128 - p[1]) / 100, 3)]

def write(path, doc):
    full = os.path.join(root, path + '.json')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write(fmt(doc))
        f.write('\n')

# Drawing orders: driver behind the body, top light 34 and decorations from 35 (as the factory
# stores them), wheels in front of all.
ORD_DRIVER, ORD_FLAME, ORD_BODY, ORD_TOPLIGHT, ORD_WHEEL = 20, 29, 30, 34, 60

for k in range(8):
    write(f'Prefabs/Cars/Wheels/Wheel{k}', {
        'name': f'Wheel{k}', 'tag': 'Car', 'layer': 'Wheel',
        'components': [
            {'type': 'Rigidbody2D', '_Mass': 800, '_AngularDrag': 0.05},
            {'type': 'CircleCollider2D', '_Radius': 0.55, '_Friction': 1.2},
            {'type': 'SpriteRenderer', '_Sprite': f'Textures/Wheels#Wheel{k}', '_SortingOrder': ORD_WHEEL},
        ]})

for k in range(4):
    write(f'Prefabs/Cars/TopLights/TopLight{k}', {
        'name': f'TopLight{k}',
        'components': [{'type': 'SpriteRenderer', '_Sprite': f'Textures/Decorations#TopLight{k}',
                        '_SortingOrder': ORD_TOPLIGHT}]})

for k in range(3):
    write(f'Prefabs/Cars/Rockets/Rocket{k}', {
        'name': f'Rocket{k}',
        'components': [{'type': 'SpriteRenderer', '_Sprite': f'Textures/Rockets#Rocket{k}', '_SortingOrder': 35}],
        'children': [{
            'name': 'Flame', 'position': [-0.7, 0],
            'components': [
                {'type': 'SpriteRenderer', '_Sprite': 'Textures/Rockets#RocketFlame_0', '_SortingOrder': 34},
                {'type': 'Animator', '_States': [{'_Name': 'Burn', '_Clip': 'Animations/Car/RocketFlame'}]},
            ]}]})

for k in range(3):
    write(f'Prefabs/Cars/Smokes/Smoke{k}', {
        'name': f'Smoke{k}',
        'components': [{'type': 'SpriteRenderer', '_Sprite': f'Textures/Decorations#Smoke{k}', '_SortingOrder': 35},
                       {'type': 'Smoke'}],
        'children': [{
            'name': 'Puff', 'position': [-0.5, 0.05], 'rotation': 65,
            'components': [{'type': 'ParticleSystem', '_StartLifetime': 1.4, '_StartSpeed': 1.6, '_StartSize': 0.35,
                            '_EndSize': 3.2, '_EndAlpha': 0, '_StartColor': [0.93, 0.93, 0.96, 0.75],
                            '_EmissionRate': 5, '_SpreadAngle': 18, '_GravityModifier': -0.03, '_WorldSpace': True,
                            '_MaxParticles': 30, '_SortingOrder': 33}]}]})

for k in range(8):
    write(f'Prefabs/Cars/Props/Prop{k}', {
        'name': f'Prop{k}',
        'components': [{'type': 'SpriteRenderer', '_Sprite': f'Textures/Decorations#Prop{k}', '_SortingOrder': 35}]})

# The driver and its moods: one clip per animator state, from the driver's frame runs.
frames = {'Drive': 2, 'Surprise': 2, 'Happy': 2, 'Laugh': 3, 'Wind': 2, 'AO': 2, 'Sleep': 2, 'Doubt': 2, 'Default': 2}
timing = {  # (seconds a frame, frames shown, loops)
    'Default': (0.5, 4, True), 'Drive': (0.35, 4, True), 'Surprise': (0.15, 8, False), 'Happy': (0.2, 8, False),
    'Laugh': (0.15, 12, False), 'Wind': (0.12, 8, True), 'AO': (0.2, 6, False), 'Sleep': (0.8, 4, True),
    'Doubt': (0.4, 4, False)}
# The moods say something as they start; the voice stays quiet while the driver is off screen.
voices = {'Surprise': 'driver_surprise', 'Happy': 'driver_happy', 'Laugh': 'driver_laugh', 'Wind': 'driver_wind',
          'AO': 'driver_ao', 'Sleep': 'driver_sleep', 'Doubt': 'driver_doubt'}
for state, n in frames.items():
    step, shown, loop = timing[state]
    keys = [{'t': round(i * step, 3), 'v': f'Textures/Driver#{state}_{i % n}'} for i in range(shown)]
    clip = {'length': round(shown * step, 3), 'loop': loop,
            'curves': [{'path': '', 'property': 'sprite', 'keys': keys}]}
    if state in voices:
        clip['events'] = [{'t': 0.02, 'function': 'PlayOneShotIfVisible', 'text': voices[state]}]
    write(f'Animations/Driver/{state}', clip)
back = [{'_From': s, '_To': 'Drive', '_HasExitTime': True, '_ExitTime': 1}
        for s in ['Surprise', 'Happy', 'Laugh', 'AO', 'Doubt', 'Wind']]
back.append({'_From': 'Sleep', '_To': 'Drive', '_Conditions': [{'_Parameter': 'IsDriving', '_Mode': 'If'}]})
write('Prefabs/Cars/Driver', {
    'name': 'Driver',
    'components': [
        {'type': 'SpriteRenderer', '_Sprite': 'Textures/Driver#Drive_0', '_SortingOrder': ORD_DRIVER},
        {'type': 'Animator', '_DefaultState': 'Drive',
         '_States': [{'_Name': s, '_Clip': f'Animations/Driver/{s}'} for s in
                     ['Drive', 'Surprise', 'Happy', 'Laugh', 'Wind', 'AO', 'Sleep', 'Doubt', 'Default']],
         '_Parameters': [{'_Name': 'IsDriving', '_Type': 'Bool', '_Default': 0}],
         '_Transitions': back},
        {'type': 'AE_Audio'},
    ]})

write('Animations/Car/RocketFlame', {
    'length': 0.32, 'loop': True,
    'curves': [{'path': '', 'property': 'sprite',
                'keys': [{'t': i * 0.08, 'v': f'Textures/Rockets#RocketFlame_{i}'} for i in range(4)]}]})
write('Animations/Car/Boost', {
    'length': 0.32, 'loop': True,
    'curves': [{'path': '', 'property': 'sprite',
                'keys': [{'t': i * 0.08, 'v': f'Textures/BoostFlame#Boost_{i}'} for i in range(4)]}]})

for b in bodies:
    n = b['id']
    name = f'Car{n}'
    back_w, front_w = L(b['backWheel']), L(b['frontWheel'])
    # Suspension anchors a little above where the wheel sits under the car's weight.
    lift = 0.04
    anchors = [[back_w[0], back_w[1] + lift], [front_w[0], front_w[1] + lift]]
    outline = [L(p) for p in b['outline']]
    top = max(p[1] for p in outline)
    xs = [p[0] for p in outline]
    seat = L(b['seat'])
    # A body without a roof mount (the racer) carries its top light on the highest part of its outline.
    high = [p for p in b['outline'] if p[1] == min(q[1] for q in b['outline'])]
    light = L(b['topLight']) if b['topLight'] else L([sum(p[0] for p in high) / len(high), high[0][1]])
    joints = []
    for i, side in enumerate(['WheelL', 'WheelR']):
        joints.append({'type': 'WheelJoint2D', '_ConnectedBody': f'{name}/{side}', '_Anchor': anchors[i],
                       '_AutoConfigureConnectedAnchor': False, '_ConnectedAnchor': [0, 0],
                       '_Suspension': {'_DampingRatio': 0.8, '_Frequency': 4.5, '_Angle': 90}})
    hinges = []
    for i, side in enumerate(['WheelL', 'WheelR']):
        # Kept for the mechanisms that pin a wheel; off while driving so the suspension works.
        hinges.append({'type': 'HingeJoint2D', 'enabled': False, '_ConnectedBody': f'{name}/{side}',
                       '_Anchor': anchors[i], '_AutoConfigureConnectedAnchor': False, '_ConnectedAnchor': [0, 0]})
    car = {
        'name': name, 'tag': 'Car', 'layer': 'Car',
        'components': [
            {'type': 'Rigidbody2D', '_Mass': 4000, '_AngularDrag': 0.8, '_AutoCenterOfMass': False},
            *joints, *hinges,
            {'type': 'Car',
             '_WheelPrefabs': [f'Prefabs/Cars/Wheels/Wheel{k}' for k in range(8)],
             '_TopLightPrefabs': [f'Prefabs/Cars/TopLights/TopLight{k}' for k in range(4)],
             '_RocketPrefabs': [f'Prefabs/Cars/Rockets/Rocket{k}' for k in range(3)],
             '_SmokePrefabs': [f'Prefabs/Cars/Smokes/Smoke{k}' for k in range(3)],
             '_PropPrefabs': [f'Prefabs/Cars/Props/Prop{k}' for k in range(8)],
             '_ZuboPrefab': 'Prefabs/Cars/Driver',
             '_TerrainDetection': f'{name}/TerrainDetection',
             '_LeftWheel': f'{name}/WheelL', '_RightWheel': f'{name}/WheelR',
             '_TopLight': f'{name}/TopLightPos/TopLight', '_TopLightPos': f'{name}/TopLightPos',
             '_GCenter': f'{name}/GCenter', '_Body': f'{name}/Body', '_BodyCollider': f'{name}/BodyCollider',
             '_Rocker': f'{name}/Rocker', '_HuoYan': f'{name}/HuoYan'},
        ],
        'children': [
            {'name': 'Body', 'tag': 'Car', 'layer': 'Car',
             'components': [{'type': 'SpriteRenderer', '_Sprite': b['picture'], '_SortingOrder': ORD_BODY}]},
            {'name': 'BodyCollider', 'tag': 'Car', 'layer': 'Car',
             'components': [{'type': 'PolygonCollider2D', '_Points': outline, '_Friction': 0.5}]},
            # Low centre of mass: a child's car shrugs off ordinary bumps.
            {'name': 'GCenter', 'position': [0.0, -0.45]},
            # On the roof: it touches terrain only when the car lies upside down.
            {'name': 'TerrainDetection', 'layer': 'Car', 'position': [round((min(xs) + max(xs)) / 2, 3), round(top + 0.08, 3)],
             'components': [{'type': 'BoxCollider2D', '_IsTrigger': True, '_Size': [2.2, 0.3]}]},
            {'name': 'WheelL', 'template': 'Prefabs/Cars/Wheels/Wheel0', 'position': anchors[0]},
            {'name': 'WheelR', 'template': 'Prefabs/Cars/Wheels/Wheel0', 'position': anchors[1]},
            {'name': 'TopLightPos', 'position': [light[0], round(light[1] + 0.36, 3)],
             'children': [{'name': 'TopLight'}]},
            # The driver sits at the rocker's offset (-3.54, -1.58): the rocker stands off the seat by as much.
            {'name': 'Rocker', 'position': [round(seat[0] + 3.54, 3), round(seat[1] + 1.58, 3)]},
            {'name': 'HuoYan', 'position': [round(min(xs) + 0.1, 3), -0.25], 'scale': [0, 1, 2.5],
             'children': [{'name': 'Flame', 'scale': [0.4, 0.4, 1],
                           'components': [
                               {'type': 'SpriteRenderer', '_Sprite': 'Textures/BoostFlame#Boost_0', '_SortingOrder': ORD_FLAME},
                               {'type': 'Animator', '_States': [{'_Name': 'Burn', '_Clip': 'Animations/Car/Boost'}]}]}]},
        ]}
    write(f'Prefabs/Cars/{name}', car)
