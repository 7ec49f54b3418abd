"""The siege: a field that runs along z to the blue ants' wall, the fighters' templates, and the window over them."""
import json
import math
import random

from kit import figures, files
from kit.palette import *
from kit.shapes import box, polygon, union
from kit.texts import save_texts
from kit.ui import *
from screens import ant_soldier
from screens.ant_soldier import compact_json, cross, normalized, subtract

TEXTS = {
    "title": ("Siege", "攻城", "الحصار"),
    "red": ("Red ants", "红蚁", "النمل الأحمر"),
    "blue": ("Blue ants", "蓝蚁", "النمل الأزرق"),
    "won": ("The honey is ours!", "蜂蜜归我们了！", "العسل لنا!"),
    "lost": ("The wall holds", "城墙守住了", "صمد السور"),
    "pause": ("Pause", "暂停", "إيقاف"),
}
WALL_Z, WALL_HEIGHT = 7.6, 1.3
TOWARDS_SUN = normalized((0.45, 0.8, -0.4))
STONE, GRASS, EARTH = "#D9C9A8", "#7FC850", "#E3C588"


class Solid:
    """A mesh of flat faces with the sunlight painted in, so that it needs neither texture nor light."""

    def __init__(self):
        self.vertices, self.colors, self.triangles = [], [], []

    def face(self, corners, color):
        """The corners go clockwise as seen from outside."""
        normal = normalized(cross(subtract(corners[2], corners[0]), subtract(corners[-1], corners[1])))
        light = min(1, 0.72 + 0.35 * sum(a * b for a, b in zip(normal, TOWARDS_SUN)))
        first = len(self.vertices)
        self.vertices += corners
        self.colors += [[round(part / 255 * light, 2) for part in bytes.fromhex(color[1:])] + [1]] * len(corners)
        for index in range(first + 2, len(self.vertices)):
            self.triangles += [first, index - 1, index]

    def tower(self, rings, color):
        """Joins rings of points, given clockwise from above and from the bottom up, and closes the top."""
        for lower, upper in zip(rings, rings[1:]):
            for index in range(len(lower)):
                self.face([lower[index], upper[index], upper[index - 1], lower[index - 1]], color)
        self.face(rings[-1], color)
        return self

    def turned(self, x, z, profile, color, sides=8):
        """`profile` is pairs of a radius and a height."""
        angles = [-math.tau * side / sides for side in range(sides)]
        return self.tower([[(x + radius * math.cos(angle), y, z + radius * math.sin(angle)) for angle in angles]
                           for radius, y in profile], color)

    def block(self, x, z, width, depth, bottom, top, color):
        corners = [(-1, -1), (-1, 1), (1, 1), (1, -1)]
        return self.tower([[(x + a * width / 2, y, z + b * depth / 2) for a, b in corners] for y in (bottom, top)], color)

    def save(self, name):
        """Gives the components that draw it."""
        path = asset("Siege", f"{name}.mesh")
        files.write(path, compact_json(vars(self)))
        return [component("Engine.MeshFilter", sharedMesh=path),
                component("Engine.MeshRenderer", sharedMaterials=["builtin:Unlit/Texture"])]


def place(position=(0, 0, 0), scale=1, rotation=(0, 0, 0)):
    return component("Engine.Transform", localPosition=position, localRotation=rotation, localScale=[scale] * 3)


def scenery():
    chance = random.Random(3)
    ground = Solid()
    for index in range(26):
        x, z = chance.choice((-1, 1)) * chance.uniform(5.5, 13), chance.uniform(-14, 16)
        ground.turned(x, z, [(chance.uniform(0.7, 1.6), -0.1 + index / 1000)], chance.choice(("#8FD45C", "#72BC48")))
    for z in range(-16, 14, 3):
        ground.turned(chance.uniform(-0.5, 0.5), z, [(chance.uniform(4, 4.7), -0.02)], EARTH, sides=12)
    for _ in range(22):
        ground.turned(chance.uniform(-4, 4), chance.uniform(-12, 6), [(chance.uniform(0.08, 0.2), -0.01)], "#CDAC6C", 5)

    mushroom = Solid().turned(0, 0, [(0.2, 0), (0.15, 0.6)], CREAM) \
        .turned(0, 0, [(0.6, 0.55), (0.5, 0.8), (0.2, 0.98)], BERRY).save("Mushroom")
    bush = Solid().turned(0, 0, [(0.6, 0), (0.85, 0.45), (0.7, 0.9), (0.3, 1.15)], LEAF_DARK, 7).save("Bush")
    plants = [node("Plant", place((side * chance.uniform(5.8, 8), 0, z), round(chance.uniform(0.7, 1.1 - side * 0.3), 2)),
                   *chance.choice((mushroom, bush)))
              for side in (-1, 1) for z in (-12, -9.5, -7, -4.5, -2, 0.5, 3, 5, 11, 13)]

    fort = Solid()
    for side in (-1, 1):
        fort.turned(side * 4.6, WALL_Z, [(0.95, 0), (0.8, 2)], STONE)
        fort.turned(side * 4.6, WALL_Z, [(1.1, 2), (0.02, 3.2)], "#4F94E8")
        fort.block(side * 11, WALL_Z, 12, 0.8, 0, 1.1, STONE)
    for ring, radius in enumerate((1.3, 1.5, 1.35, 1, 0.55)):
        bulge = [(radius - 0.15, ring / 2), (radius, ring / 2 + 0.25), (radius - 0.15, ring / 2 + 0.5)]
        fort.turned(0, WALL_Z + 3.6, bulge, (HONEY, HONEY_LIGHT)[ring % 2], sides=10)
    fort.block(0, WALL_Z + 2.25, 0.7, 0.4, 0, 0.8, INK)
    return [node("Ground", *ground.save("Ground")), node("Fort", *fort.save("Fort")), *plants]


def wall():
    solid = Solid().block(0, 0, 7.8, 1, 0, WALL_HEIGHT, STONE).block(0, -0.5, 1.7, 0.16, 0, 1.1, WOOD_DARK)
    for x in range(-3, 4):
        solid.block(x * 1.1, -0.42, 0.55, 0.2, WALL_HEIGHT, WALL_HEIGHT + 0.25, STONE)
    flash = component("ShaderMotionControl", shaderMotionProtertys=["_FillPhase"], shaderMotionProtertyTypes=["Float"])
    return node("Wall", place((0, 0, WALL_Z)), *solid.save("Wall"), flash, component("SiegeWallBehavior"))


def camera_rig():
    camera = component("Engine.Camera", fieldOfView=32, depth=1, nearClipPlane=2, farClipPlane=80, cullingMask=-33,
                       clearFlags="SolidColor", backgroundColor=GRASS)
    follow = component("SiegeCameraControler", lookAtTarget="@../Pivot", lookAtTargetMoveSmooth=1.5)
    return [node("Pivot", place((0, 0.4, -1))),
            node("Rig", place((13, 11, -9)), follow, node("CameraNeck", camera))]


def model(kind, team, *parts):
    """The ant's own template, in a team's colours."""
    text = json.dumps(ant_soldier.build_templates()[f"Ant{kind}"])
    ant = json.loads(text.replace("./Red", f"./{team}").replace('"./', f'"{ant_soldier.FOLDER}/'))
    return node("Model", *ant["components"], *parts, *ant.get("children", []))


def fighter(view, body, *parts, **tuning):
    knock_back = component("Engine.TweenAnimation", isRelative=True, autoPlay=False, duration=0.45,
                           onComplete=[{"target": f"@#{view}", "method": "ImpactEndCallBack"}])
    soldier = component(view, deadDestoryTime=1.5, deadDownYPos=-4, deadFlyDistance=0.5, moveSpeedDampTime=6, **tuning)
    return [soldier, knock_back, body, *parts]


def fighters():
    shadow = node("Shadow", *Solid().turned(0, 0, [(0.27, 0.005)], "#BFA06A").save("Shadow"))
    for team in ant_soldier.TEAMS:
        yield f"{team}Spear", fighter("SiegeArmyBehavior", model("Gpu", team), shadow, maxAttackDistance=0.55, attackCD=0.8)
        yield f"{team}Archer", fighter("SiegeCompatibleArmyBehavior", model("Baked", team), shadow,
                                       node("Bow", place((0, 0.7, 0.3))), maxAttackDistance=8, attackCD=1.1)
    events = component("SiegeAnimatorEventTriger", trigerObj="@..")
    yield "Champion", [place(scale=2.8), *fighter(
        "SiegeCompatibleBossBehavior", model("Animator", "Blue", events), shadow, node("Chest", place((0, 0.5, 0))),
        _anims=["@Model"], hitPositions=["@Chest"], hitPositionOffset=0.3, canGetHit=True, hitColor="#FFB0A0",
        maxAttackDistance=2.6, attackCD=1.3)]


def arrow():
    shaft = Solid().block(0, 0, 0.05, 0.5, -0.025, 0.025, WOOD_DARK).block(0, 0.28, 0.11, 0.14, -0.05, 0.05, LEAF_DARK)
    tail = node("Tail", component("Engine.MeshFilter"), component("Engine.MeshRenderer", sharedMaterials=["builtin:Unlit/Texture"]))
    bullet = component("SiegeBulletBase", bulletType="Arrow", tail="@Tail", gravity=-16, flyTimeDamp=0.32)
    return node("Arrow", bullet, *shaft.save("Shaft"), tail)


def strength_bar(team, x, color):
    fill = panel(f"{team}Strength", stretch(5, 5, 5, 5), look="Pill", color=color, blocks=False)
    return panel(f"{team}Bar", at(x, -48, 380, 48, TOP), fill,
                 label(f"{team}Name", stretch(), ("Siege", team.lower()), size=24, outlined=True), look="Pill", color=INK)


def castle(pen):
    keep = union([box(0, 20, 84, 62, 4), *(box(x, -18, 20, 30, 3) for x in (-32, 0, 32))])
    pen.inked(box(0, -40, 3, 30), WOOD_DARK, line=2)
    pen.inked(polygon([(2, -57), (30, -48), (2, -39)]), BERRY, line=3)
    pen.inked(keep, (CREAM, SAND), line=5)
    pen.fill(box(0, 32, 28, 38, 13) | box(0, 43, 28, 16), WOOD_DARK)


def build():
    sun = node("Sun", place(rotation=(52, -48, 0)), component("Engine.Light", intensity=0.75))
    save_template(asset("Siege", "Field.prefab"), node("Field", sun, *camera_rig(), wall(), *scenery()))
    for name, parts in fighters():
        save_template(asset("Siege", f"{name}.prefab"), node(name, *parts))
    save_template(asset("Siege", "Arrow.prefab"), arrow())

    save_window(
        "Siege", strength_bar("Red", -240, BERRY), strength_bar("Blue", 240, "#4F94E8"),
        image("Prize", at(0, -48, 76, 76, TOP), save_figure(asset("Siege", "Prize.png"), figures.honey_drop)),
        button("Pause", at(110, 56, 170, 72, BOTTOM_LEFT), ("Siege", "pause")),
        button("Speed", at(270, 56, 120, 72, BOTTOM_LEFT), "", look="Leaf"),
        panel("Result", at(0, 90, 560, 110, BOTTOM), label("Verdict", stretch(), size=40), active=False),
        close_button(at(-56, -52, 72, 72, TOP_RIGHT)))
    save_icon("Siege", castle)
    save_texts("Siege", TEXTS)
