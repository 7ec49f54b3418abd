"""The ant soldier: its meshes, palettes, clips and baked skinning data, and a template for each way of animating it.

It is about 1 high and faces +z.
"""
import json
import math
import struct
from collections import namedtuple

from kit import files
from kit.picture import Picture

FOLDER = f"{files.ASSETS}/Models/Ant"
FPS = 20
BAKED_MESH_FRAME_TIME = 0.033
TEXTURE_WIDTH = 64

# Vectors are tuples; a rotation is (x, y, z, w); a placement is (position, rotation).


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def scaled(vector, factor):
    return tuple(x * factor for x in vector)


def subtract(a, b):
    return add(a, scaled(b, -1))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalized(vector):
    return scaled(vector, 1 / math.hypot(*vector))


def rotate(rotation, vector):
    twice = scaled(cross(rotation[:3], vector), 2)
    return add(add(vector, scaled(twice, rotation[3])), cross(rotation[:3], twice))


def compose(outer, inner):
    axis = add(add(scaled(inner[:3], outer[3]), scaled(outer[:3], inner[3])), cross(outer[:3], inner[:3]))
    return (*axis, outer[3] * inner[3] - sum(a * b for a, b in zip(outer[:3], inner[:3])))


AXES = ((1, 0, 0), (0, 1, 0), (0, 0, 1))


def euler(degrees):
    """As the engine has it: about z, then x, then y."""
    halves = [math.radians(angle) / 2 for angle in degrees]
    x, y, z = ((*scaled(axis, math.sin(half)), math.cos(half)) for axis, half in zip(AXES, halves))
    return compose(y, compose(x, z))


# The skeleton: each bone's parent and where it is at rest, when none is turned. Parents come first.

Bone = namedtuple("Bone", "parent rest")
BONES = {
    "Hips": Bone(None, (0, 0.3, 0)),
    "Tail": Bone("Hips", (0, 0.3, -0.06)),
    "LegL": Bone("Hips", (-0.07, 0.28, 0)),
    "LegR": Bone("Hips", (0.07, 0.28, 0)),
    "Chest": Bone("Hips", (0, 0.36, 0)),
    "Head": Bone("Chest", (0, 0.56, 0.01)),
    "Feelers": Bone("Head", (0, 0.88, 0.08)),
    "ArmL": Bone("Chest", (-0.09, 0.5, 0)),
    "ArmR": Bone("Chest", (0.09, 0.5, 0)),
    "Hand": Bone("ArmR", (0.26, 0.42, 0.12)),
}
EXPOSED_BONE = "Hand"
HOLDER = "Holder"  # The baked-mesh template's node that follows that bone.


def bone_index(name):
    return list(BONES).index(name)


def bone_path(name):
    parent = BONES[name].parent
    return f"{bone_path(parent)}/{name}" if parent else name


def rest_offset(name):
    bone = BONES[name]
    return subtract(bone.rest, BONES[bone.parent].rest) if bone.parent else bone.rest


# The shape. Every part takes one colour from a palette, so a team is a texture.

COLOURS = {"shell": None, "limb": None, "white": "FFFFFF", "black": "241A1C", "acorn": "C89A52", "wood": "7A5230",
           "leaf": "63BE4A", "cheek": "FFB0A0"}
TEAMS = {"Red": {"shell": "E8623C", "limb": "A53D28"}, "Blue": {"shell": "4F94E8", "limb": "2F59A5"}}


class Shape:
    def __init__(self, sides):
        self.sides = sides
        self.channels = {"vertices": [], "normals": [], "uv": [], "uv3": [], "uv4": []}
        self.triangles = []

    def ball(self, bone, colour, centre, radii):
        sides = self.sides if max(radii) > 0.08 else max(self.sides * 2 // 3, 4)
        bands = max(sides * 2 // 3, 2)
        rings = []
        for band in range(bands + 1):
            height, width = math.cos(math.pi * band / bands), math.sin(math.pi * band / bands)
            turns = [2 * math.pi * side / sides for side in range(sides if 0 < band < bands else 1)]
            points = [(width * math.cos(turn), height, width * math.sin(turn)) for turn in turns]
            rings.append([self._vertex(add(centre, [p * r for p, r in zip(point, radii)]),
                                       [p / r for p, r in zip(point, radii)], colour, {bone: 1}) for point in points])
        self._join(rings, sides)

    def stick(self, colour, radius, *joints):
        """Through joints of (point, weights by bone)."""
        sides = max(self.sides // 2, 3)
        along = normalized(subtract(joints[-1][0], joints[0][0]))
        across = normalized(cross(along, (0.1, 0.2, 1)))
        turns = [2 * math.pi * side / sides for side in range(sides)]
        normals = [add(scaled(across, math.cos(turn)), scaled(cross(along, across), math.sin(turn))) for turn in turns]
        self._join([[self._vertex(add(point, scaled(normal, radius)), normal, colour, weights) for normal in normals]
                    for point, weights in joints], sides)

    def _vertex(self, position, normal, colour, weights):
        padding = [0] * (4 - len(weights))
        values = (position, normalized(normal), ((list(COLOURS).index(colour) + 0.5) / len(COLOURS), 0.5),
                  [bone_index(bone) for bone in weights] + padding, list(weights.values()) + padding)
        for channel, value in zip(self.channels.values(), values):
            channel.append(value)
        return len(self.channels["vertices"]) - 1

    def _join(self, rings, sides):
        for upper, lower in zip(rings, rings[1:]):
            for side in range(sides):
                a, b = (upper[(side + step) % len(upper)] for step in (0, 1))
                c, d = (lower[(side + step) % len(lower)] for step in (0, 1))
                self._face(a, b, c)
                self._face(b, d, c)

    def _face(self, a, b, c):
        if len({a, b, c}) < 3:
            return
        points = self.channels["vertices"]
        facing = cross(subtract(points[b], points[a]), subtract(points[c], points[a]))
        is_clockwise = sum(f * n for f, n in zip(facing, self.channels["normals"][a])) > 0
        self.triangles += (a, b, c) if is_clockwise else (a, c, b)


def add_side(shape, x, side):
    """`x` is -1 on the left and 1 on the right."""
    arm, leg = "Arm" + side, "Leg" + side
    shape.ball("Head", "white", (0.075 * x, 0.73, 0.15), (0.062, 0.075, 0.045))
    shape.ball("Head", "black", (0.07 * x, 0.725, 0.183), (0.032, 0.042, 0.022))
    shape.ball("Head", "cheek", (0.125 * x, 0.645, 0.125), (0.033, 0.024, 0.025))
    shape.stick("limb", 0.011, ((0.06 * x, 0.84, 0.08), {"Head": 1}),
                ((0.1 * x, 0.98, 0.09), {"Head": 0.4, "Feelers": 0.6}), ((0.17 * x, 1.05, 0.16), {"Feelers": 1}))
    shape.ball("Feelers", "shell", (0.17 * x, 1.05, 0.16), (0.03, 0.03, 0.03))
    shape.stick("limb", 0.022, ((0.07 * x, 0.5, 0), {"Chest": 0.5, arm: 0.5}), ((0.2 * x, 0.43, 0), {arm: 1}),
                ((0.26 * x, 0.42, 0.12), {arm: 1}))
    shape.ball(arm, "shell", (0.26 * x, 0.42, 0.12), (0.04, 0.04, 0.04))
    shape.stick("limb", 0.018, ((0.06 * x, 0.41, 0), {"Chest": 1}), ((0.17 * x, 0.34, 0), {"Chest": 0.5, "Hips": 0.5}),
                ((0.08 * x, 0.31, 0.05), {"Hips": 1}))
    shape.stick("limb", 0.026, ((0.05 * x, 0.3, 0), {"Hips": 0.5, leg: 0.5}), ((0.11 * x, 0.17, 0.04), {leg: 1}),
                ((0.1 * x, 0.03, 0), {leg: 1}))
    shape.ball(leg, "shell", (0.1 * x, 0.035, 0.03), (0.05, 0.035, 0.078))


def build_mesh(sides):
    shape = Shape(sides)
    shape.ball("Tail", "shell", (0, 0.29, -0.2), (0.14, 0.135, 0.19))
    shape.ball("Hips", "limb", (0, 0.31, 0), (0.075, 0.07, 0.075))
    shape.ball("Chest", "shell", (0, 0.45, 0), (0.105, 0.125, 0.1))
    shape.ball("Head", "shell", (0, 0.7, 0.02), (0.185, 0.165, 0.16))
    shape.ball("Head", "acorn", (0, 0.82, 0), (0.185, 0.085, 0.17))
    shape.stick("black", 0.009, *(((x, 0.615 + 9 * x * x, 0.163 - 1.2 * x * x), {"Head": 1})
                                  for x in (-0.05, -0.02, 0.02, 0.05)))
    add_side(shape, -1, "L")
    add_side(shape, 1, "R")
    shape.ball("ArmL", "leaf", (-0.27, 0.41, 0.165), (0.115, 0.165, 0.022))
    shape.stick("wood", 0.014, ((0.26, 0.12, 0.12), {"Hand": 1}), ((0.26, 0.86, 0.12), {"Hand": 1}))
    shape.ball("Hand", "leaf", (0.26, 0.93, 0.12), (0.04, 0.11, 0.02))
    return {**shape.channels, "triangles": shape.triangles}


# The motions. Each gives, for a phase from 0 to 1, how far the hips are moved and the bones' angles.


def wave(phase, rounds=1, lag=0.0):
    return math.sin(2 * math.pi * (phase * rounds - lag))


def ease(phase, *keys):
    """A smooth curve through keys of (phase, value)."""
    for (start, low), (end, high) in zip(keys, keys[1:]):
        if phase <= end:
            t = (phase - start) / (end - start)
            return low + (high - low) * t * t * (3 - 2 * t)
    return keys[-1][1]


def stand(phase):
    breath = wave(phase)
    return (0, 0.006 * breath, 0), {"Chest": (2 * breath, 0, 0), "Head": (0, 0, 4 * wave(phase, lag=0.25)),
                                    "Feelers": (12 * wave(phase, lag=0.15), 0, 0), "Tail": (-5 * breath, 0, 0),
                                    "ArmL": (4 * breath, 0, 0)}


def run(phase):
    stride = wave(phase)
    return (0, 0.045 * abs(stride), 0), {
        "Hips": (10, 8 * stride, 0), "Chest": (6, -14 * stride, 0), "Head": (-12, 6 * stride, 0),
        "LegL": (48 * stride - 10, 0, 0), "LegR": (-48 * stride - 10, 0, 0), "ArmL": (-25 * stride, 0, 0),
        "ArmR": (20 * stride, 0, 0), "Hand": (20, 0, 0), "Tail": (0, -14 * stride, 0),
        "Feelers": (-25 + 12 * wave(phase, 2), 0, 0)}


def attack(phase):
    thrust = ease(phase, (0, 0), (0.3, -0.7), (0.45, 1), (0.6, 1), (0.93, 0))
    aim = ease(phase, (0, 0), (0.25, 1), (0.65, 1), (0.93, 0))
    return (0, 0, 0.12 * thrust), {
        "Chest": (14 * thrust, -32 * thrust, 0), "Head": (-10 * thrust, 28 * thrust, 0), "ArmR": (0, -25 * thrust, 0),
        "Hand": (80 * aim, 55 * thrust, 0), "LegL": (-25 * thrust, 0, 0), "LegR": (25 * thrust, 0, 0),
        "Feelers": (-25 * thrust, 0, 0)}


def hit(phase):
    jolt = ease(phase, (0, 0), (0.2, 1), (0.9, 0))
    return (0, 0, -0.08 * jolt), {"Chest": (-24 * jolt, 0, 0), "Head": (-16 * jolt, 0, 8 * jolt),
                                  "Feelers": (40 * jolt, 0, 0), "ArmL": (-35 * jolt, 0, 0), "Tail": (15 * jolt, 0, 0)}


def die(phase):
    fall = ease(phase, (0, 0), (0.55, 1))
    height = ease(phase, (0, 0), (0.2, 0.1), (0.55, -0.19), (0.68, -0.14), (0.8, -0.18))
    return (0, height, -0.15 * fall), {
        "Hips": (-82 * fall, 0, 0), "Tail": (-80 * fall, 0, 0), "Head": (0, 25 * fall, 0),
        "LegL": (-50 * fall, 0, -20 * fall), "LegR": (-25 * fall, 0, 20 * fall), "ArmL": (0, -35 * fall, 0),
        "ArmR": (0, 35 * fall, 0), "Hand": (0, 0, -30 * fall), "Feelers": (50 * fall, 0, 0)}


def win(phase):
    hop = abs(wave(phase))
    return (0, 0.16 * hop, 0), {
        "Hips": (0, 15 * wave(phase), 0), "Head": (-14 * hop, 0, 0), "ArmL": (0, 0, -35 - 35 * hop),
        "ArmR": (0, 0, 35 + 35 * hop), "Hand": (0, 0, -45 - 35 * hop), "LegL": (0, 0, -22 * hop),
        "LegR": (0, 0, 22 * hop), "Feelers": (25 * wave(phase, 2), 0, 0), "Tail": (20 * hop, 0, 0)}


# `number` is what a soldier puts into the animator's "curMotion". Events are (phase, id).
Motion = namedtuple("Motion", "pose number length loops events")
BACK_TO_STAND, BLOW_LANDS = 1, 2
MOTIONS = {
    "stand": Motion(stand, 0, 1.5, True, ()),
    "attack": Motion(attack, 1, 0.75, False, ((0.47, BLOW_LANDS), (0.94, BACK_TO_STAND))),
    "run": Motion(run, 2, 0.5, True, ()),
    "die": Motion(die, 3, 1.0, False, ()),
    "win": Motion(win, 4, 1.0, True, ()),
    "hit": Motion(hit, 6, 0.5, False, ((0.9, BACK_TO_STAND),)),
}


def frame_count(motion):
    return round(motion.length * FPS)


def wrap_mode(motion):
    return "Loop" if motion.loops else "Once"


def local_placements(motion, frame):
    shift, angles = motion.pose(frame / frame_count(motion))
    return {name: (rest_offset(name) if bone.parent else add(bone.rest, shift), euler(angles.get(name, (0, 0, 0))))
            for name, bone in BONES.items()}


def skinning_matrices(motion, frame):
    """For each bone, the columns of the matrix from the mesh at rest to the pose."""
    placed = {None: ((0, 0, 0), (0, 0, 0, 1))}
    matrices = []
    for name, (offset, turn) in local_placements(motion, frame).items():
        origin, parent_turn = placed[BONES[name].parent]
        position, rotation = placed[name] = add(origin, rotate(parent_turn, offset)), compose(parent_turn, turn)
        shift = subtract(position, rotate(rotation, BONES[name].rest))
        matrices.append([(*rotate(rotation, axis), 0) for axis in AXES] + [(*shift, 1)])
    return matrices


def bindpose(name):
    return [(*axis, 0) for axis in AXES] + [(*scaled(BONES[name].rest, -1), 1)]


def build_clip(motion):
    frames = range(frame_count(motion) + 1)
    poses = [local_placements(motion, frame) for frame in frames]
    tracks = [{"path": bone_path(name), "times": [frame / FPS for frame in frames],
               "rotations": [pose[name][1] for pose in poses]} for name in BONES]
    tracks[0]["positions"] = [pose["Hips"][0] for pose in poses]
    events = [{"time": phase * motion.length, "functionName": "OnAnimEvent", "stringParameter": str(event)}
              for phase, event in motion.events]
    return {"length": motion.length, "wrapMode": wrap_mode(motion), "events": events, "tracks": tracks}


def build_controller():
    states = [{"name": name, "clip": f"./{name}.anim", "speedParameter": "runMotionSpeed" if name == "run" else ""}
              for name in MOTIONS]
    requests = [{"to": name, "duration": 0.08,
                 "conditions": [{"parameter": "curMotion", "mode": "Equals", "threshold": motion.number}]}
                for name, motion in MOTIONS.items()]
    returns = [{"from": name, "to": "stand", "exitTime": 1, "duration": 0.08} for name in ("attack", "hit")]
    return {"parameters": [{"name": "curMotion", "kind": "Int", "value": -1}, {"name": "runMotionSpeed", "value": 1}],
            "states": states, "transitions": requests + returns}


def bake():
    """The skinning asset, and its matrix texture: three rows of four half floats for each bone of each frame."""
    pixels, clips = [], []
    for name, motion in MOTIONS.items():
        frames = [skinning_matrices(motion, frame) for frame in range(frame_count(motion))]
        clips.append({"name": name, "length": motion.length, "fps": FPS, "wrapMode": wrap_mode(motion),
                      "pixelSegmentation": len(pixels),
                      "events": [{"frameIndex": int(phase * len(frames)), "eventId": event}
                                 for phase, event in motion.events],
                      "frames": [{"matrices": matrices} for matrices in frames]})
        pixels += [struct.pack("<4e", *(column[row] for column in matrix))
                   for matrices in frames for matrix in matrices for row in range(3)]
    height = math.ceil(len(pixels) / TEXTURE_WIDTH)
    bones = [{"name": name, "guid": f"Ant/{name}", "bindpose": bindpose(name), "isExposed": name == EXPOSED_BONE,
              "parentBoneIndex": bone_index(bone.parent) if bone.parent else -1} for name, bone in BONES.items()]
    asset = {"type": "GPUSkinningAnimation", "guid": "Ant", "totalBonesNum": len(BONES), "rootBoneIndex": 0,
             "textureWidth": TEXTURE_WIDTH, "textureHeight": height, "sphereRadius": 1.5, "lodDistances": [30],
             "lodMeshes": ["./AntFar.mesh"], "bones": bones, "clips": clips}
    return asset, b"".join(pixels).ljust(TEXTURE_WIDTH * height * 8, b"\0")


# The templates.


def skinned_model(components, *more_children):
    def bone_object(name):
        return {"name": name, "components": [{"type": "Engine.Transform", "localPosition": rest_offset(name)}],
                "children": [bone_object(child) for child, bone in BONES.items() if bone.parent == name]}

    renderer = {"type": "Engine.SkinnedMeshRenderer", "sharedMesh": "./Ant.mesh", "sharedMaterials": ["./RedPosed.mat"],
                "bones": [f"@../{bone_path(name)}" for name in BONES], "bindposes": [bindpose(name) for name in BONES]}
    return {"components": components,
            "children": [{"name": "Body", "components": [renderer]}, bone_object("Hips"), *more_children]}


def dictionary(entries):
    return {"_keys": list(entries), "_values": list(entries.values())}


def build_templates():
    events = {f"Ant@{name}": dictionary({int(phase * motion.length / BAKED_MESH_FRAME_TIME): str(event)
                                         for phase, event in motion.events})
              for name, motion in MOTIONS.items() if motion.events}
    baked = [{"type": "Engine.Animation", "clips": [f"./{name}.anim" for name in MOTIONS]},
             {"type": "DynamicBakeMesh", "curAnimationName": "Ant", "bakeOneFrameTime": BAKED_MESH_FRAME_TIME,
              "destoryList": ["@Hips"], "_animationEvent": dictionary(events),
              "_bindBoneNode": dictionary({f"@{HOLDER}": f"@{bone_path(EXPOSED_BONE)}"})}]
    player = {"type": "GPUSkinningPlayerMono", "anim": "./AntSkinning.asset", "mesh": "./Ant.mesh",
              "mtrl": "./RedGpu.mat", "textureRawData": "./AntMatrices.bytes"}
    return {"AntGpu": {"components": [player]},
            "AntBaked": skinned_model(baked, {"name": HOLDER}),
            "AntAnimator": skinned_model([{"type": "Engine.Animator", "controller": "./Ant.controller"}])}


def palette(team):
    picture = Picture(len(COLOURS), 1)
    picture.rows = [[(*(part / 255 for part in bytes.fromhex(colour)), 1) for colour in {**COLOURS, **team}.values()]]
    return picture


def rounded(value):
    if isinstance(value, dict):
        return {key: rounded(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [rounded(item) for item in value]
    if isinstance(value, float):
        value = round(value, 4)
        return int(value) if value.is_integer() else value
    return value


def compact_json(members):
    """A line for each member: these files are mostly numbers."""
    lines = (f'"{key}": ' + json.dumps(rounded(value), separators=(",", ":")) for key, value in members.items())
    return "{\n" + ",\n".join(lines) + "\n}\n"


def build():
    skinning, matrices = bake()
    described = {"Ant.mesh": build_mesh(10), "AntFar.mesh": build_mesh(5), "Ant.controller": build_controller(),
                 "AntSkinning.asset": skinning}
    described.update({f"{name}.anim": build_clip(motion) for name, motion in MOTIONS.items()})
    described.update({f"{name}.prefab": template for name, template in build_templates().items()})
    for team, colours in TEAMS.items():
        palette(colours).save(f"{FOLDER}/{team}.png")
        properties = {"_MainTex": f"./{team}.png"}
        described[f"{team}Gpu.mat"] = {"shader": "builtin:Character/GPUSkinning", "properties": properties}
        described[f"{team}Posed.mat"] = {"shader": "builtin:Character/Posed", "properties": properties}
    files.write(f"{FOLDER}/AntMatrices.bytes", matrices)
    for name, members in described.items():
        files.write(f"{FOLDER}/{name}", compact_json(members))
