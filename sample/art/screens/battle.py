"""The battle: the field's scene with a model for each unit, and the window with the cards and the result."""
import json
import random
from pathlib import Path

from kit import figures, files
from kit.palette import *
from kit.picture import Picture
from kit.shapes import arc, box, circle, ellipse, line, polygon, star
from kit.sounds import notes, save_bank
from kit.texts import save_texts
from kit.ui import *

TEXTS = {
    "title": ("Battle", "战斗", "المعركة"),
    "level": ("The meadow", "草地", "المرج"),
    "hint": ("Drag a card onto the lawn, and tap the honey.\nThe strawberry gives a guard its big skill.",
             "把卡片拖到草地上，点击收集蜂蜜。\n草莓能让守卫使出大招。",
             "اسحب بطاقة إلى العشب واجمع العسل\nالفراولة تمنح الحارس مهارته الكبرى"),
    "start": ("Start", "开始", "ابدأ"),
    "wave": ("Wave [&0&]/[&1&]", "第 [&0&]/[&1&] 波", "الموجة [&0&] من [&1&]"),
    "result": ("Result", "结果", "النتيجة"),
    "won": ("The hive is safe!", "蜂巢守住了！", "الخلية بأمان"),
    "lost": ("They got the honey!", "蜂蜜被抢走了！", "لقد أخذوا العسل"),
    "accepted": ("Verified by the server", "已通过服务器校验", "أكد الخادم النتيجة"),
    "refused": ("The server could not verify this battle", "服务器未能校验这场战斗", "لم يؤكد الخادم النتيجة"),
    "leave": ("Back", "返回", "رجوع"),
}
SOUNDS = {"Place": notes([-9, -2], 0.05, 0.15), "Honey": notes([10, 15], 0.05, 0.2), "Hit": notes([-17], ring=0.06),
          "Refuse": notes([-14, -15], 0.09, 0.15), "Won": notes([3, 7, 10, 15], 0.12, 0.5),
          "Lost": notes([-2, -3, -6, -11], 0.18, 0.5)}

CELL = 96  # Pixels. A cell is one unit of the world, where the field's top left corner is the origin.
ROWS, LAWN = 5, range(1, 9)
FIELD_WIDTH, FIELD_HEIGHT, FIELD_MIDDLE = 1500, 900, (5.4, -2.0)
GRUB = ("#C9B8F0", PLUM)
STEEL = ("#E4EAF0", "#8FA0B0")


def shooter(pen, shell=(LEAF_LIGHT, LEAF_DARK)):
    pen.inked(box(-6, 32, 88, 20, 10) | box(24, 12, 24, 44, 12), (CREAM, SAND))
    pen.inked(circle(-20, 2, 31), shell)
    pen.fill(arc(-20, 2, 19, -60, 200, 3.5) | arc(-22, -2, 9, 130, 380, 3.5), INK)
    pen.inked(box(48, -2, 20, 15, 5), shell)
    figures.head(pen.at(24, -10, 0.85), (CREAM, SAND))


def weevil(pen):
    figures.ant(pen.at(0, 4))
    acorn(pen.at(-32, -22, 0.6, -20))


def acorn(pen):
    pen.inked(ellipse(0, 10, 26, 32), ("#F0B66A", WOOD), line=5)
    pen.inked(box(0, -14, 64, 26, 13) | box(0, -32, 9, 18, 4), (WOOD, WOOD_DARK), line=5)


def strawberry(pen):
    pen.inked(polygon([(-20, -8), (20, -8), (0, 30)]).grown(20), ("#FF8068", BERRY), line=5)
    pen.inked(star(0, -30, [24, 10], 5), LEAF, line=4)
    for x, y in ((-22, 2), (0, 4), (22, 2), (-10, 22), (10, 22)):
        pen.fill(ellipse(x, y, 2.5, 4), CREAM)


def grub(pen, color=GRUB):
    """A raider, who faces the hive."""
    for x, y, radius in ((44, 28, 14), (24, 22, 20), (-2, 18, 24)):
        pen.inked(circle(x, y, radius), color)
    pen.inked(circle(-26, -6, 27), color)
    for x, slant in ((-37, 1), (-17, -1)):
        pen.inked(circle(x, -9, 6.5), WHITE, line=1.5)
        pen.fill(circle(x - 2, -8, 3.2) | line([(x - 7 * slant, -21), (x + 6 * slant, -15)], 3.5), INK)
    pen.fill(box(-28, 9, 22, 9, 4), INK)
    pen.fill(box(-33, 7, 5, 5) | box(-23, 7, 5, 5), WHITE)


def pail_head(pen):
    grub(pen)
    pen.inked(polygon([(-52, -24), (-44, -54), (-8, -54), (0, -24)]).grown(2), STEEL)


def giant(pen):
    grub(pen, ("#A58F78", "#6E5A48"))
    pen.inked(box(-26, -40, 46, 28, 5), (WOOD, WOOD_DARK))
    pen.inked(ellipse(-26, -53, 23, 6), SAND, line=2)


def thorn(pen):
    pen.inked(polygon([(-36, -16), (48, 0), (-36, 16)]).grown(4), (LEAF_LIGHT, LEAF_DARK), line=8)


def dew(pen):
    pen.inked(circle(0, 0, 34), (SKY_LIGHT, SKY), line=8)


def spark(pen):
    pen.fill(star(0, 0, [58, 22], 7), WHITE)


# By the id of the row in TDHero: the figure, and its height in cells.
GUARDS = {101: (figures.bee, 1), 102: (shooter, 1), 103: (figures.ladybird, 1), 104: (weevil, 1),
          105: (lambda pen: shooter(pen, (SKY_LIGHT, "#3F9BD8")), 1), 199: (strawberry, 0.8)}
RAIDERS = {201: (grub, 1), 202: (pail_head, 1), 203: (lambda pen: grub(pen, ("#FFB0A0", BERRY)), 0.85), 204: (giant, 1.45)}
THINGS = {301: (thorn, 0.32), 302: (acorn, 0.45), 303: (dew, 0.32), 1001: (figures.honey_drop, 0.7), "Spark": (spark, 0.5)}


def field():
    picture = Picture(FIELD_WIDTH, FIELD_HEIGHT)
    picture.fill(box(FIELD_WIDTH / 2, FIELD_HEIGHT / 2, FIELD_WIDTH + 4, FIELD_HEIGHT + 4), ("#4FA548", LEAF_DARK))
    pen = picture.at(FIELD_WIDTH / 2 - FIELD_MIDDLE[0] * CELL, FIELD_HEIGHT / 2 + FIELD_MIDDLE[1] * CELL)
    pen.inked(box(8 * CELL, ROWS * CELL / 2, 16 * CELL, ROWS * CELL + 12, 22), ("#E3C58C", "#D2AE72"), ink=WOOD_DARK)
    chance = random.Random(5)
    for _ in range(40):
        x, y = chance.uniform(9.2, 13) * CELL, chance.uniform(0.1, 4.9) * CELL
        pen.fill(ellipse(x, y, chance.uniform(4, 9), 3.5), WOOD + "66")
    pen.inked(box(5 * CELL, ROWS * CELL / 2, len(LAWN) * CELL, ROWS * CELL), LEAF, line=3, ink="#2F7535")
    for row in range(ROWS):
        y = (row + 0.5) * CELL
        for column in LAWN:
            pen.fill(box((column + 0.5) * CELL, y, CELL, CELL), "#9BD95E" if (row + column) % 2 else "#88CC52")
        figures.shadow(pen.at(CELL / 2, y + 34, 0.7))
        figures.hive(pen.at(CELL / 2, y, 0.68))
    for index in range(22):
        figures.flower(pen.at((index * 0.7 - 1.8) * CELL, ROWS * CELL + chance.uniform(22, 30), 0.26),
                       (BLOSSOM, WHITE, PLUM)[index % 3])
    picture.save(asset("Battle", "Field.png"), pixelsPerUnit=CELL)
    return asset("Battle", "Field.png")


def place(x=0, y=0, z=0, width=1, height=None):
    return component("Engine.Transform", localPosition=[x, y, z], localScale=[width, height or width, 1])


def sprite(name, where, picture, order, *parts, color=WHITE, **settings):
    renderer = component("Engine.SpriteRenderer", sprite=picture, sortingOrder=order, color=color)
    return node(name, where, renderer, *parts, **settings)


def plain_sprites():
    """A white square of one unit, whose pivot is on its left side, and a shadow."""
    square = Picture(4, 4)
    square.fill(box(2, 2, 8, 8), WHITE)
    square.save(asset("Battle", "Square.png"), pixelsPerUnit=4, pivot=[0, 0.5])
    return asset("Battle", "Square.png"), save_figure(asset("Battle", "Shadow.png"), figures.shadow)


def model(key, figure, height, order, *parts, picture=None):
    picture = picture or save_figure(asset("Battle", f"{key}.png"), figure)
    lift = max(height - 1, 0) * 0.35
    return node(str(key), node("Pose", sprite("Body", place(y=lift, width=round(height / 1.28, 3)), picture, order)), *parts)


def brought_units():
    """The hero ids of the units that the levels of the tables bring: their cards and the monsters of their waves,
    each with the unit type of its kind."""
    # The committed tables, which the generator does not write.
    tables = Path(__file__).resolve().parents[2] / "content" / ASSETS / "GameData/basedb_F/basedata"
    read = lambda name: {row["id"]: row for row in json.loads((tables / f"{name}_json.json").read_text("utf-8"))}
    heroes, kinds, monsters, waves = read("TDHero"), read("TDHeroAttribute"), read("TDMonster"), read("TDWavesUnit")
    ids = lambda text, separator: [int(item) for item in str(text).split(separator) if item]
    brought = set()
    for level in read("TDLevelData").values():
        brought.update(ids(level.get("emBattleUnit", ""), "|"))
        for wave in ids(level.get("zombiesWaves", ""), "_"):
            brought.update(monsters[army]["monsterid"] for army in ids(waves.get(wave, {}).get("armyIds", ""), "_")
                           if army in monsters)
    return {hero: kinds.get(heroes.get(hero, {}).get("tdHeroAttributeId"), {}).get("unitType") for hero in brought}


# The look that a unit without one of its own borrows, by its unit type: a plant, a zombie, a bullet, a drop.
BORROWED_LOOKS = {1: 101, 2: 201, 3: 301, 4: 1001, 7: 199}


def scene():
    square, shadow = plain_sprites()
    health = node("Health", place(-0.32, 0.5), sprite("Frame", place(-0.02, width=0.68, height=0.11), square, 4, color=INK),
                  sprite("Bar", place(width=0.64, height=0.07), square, 5, color=LEAF_LIGHT), active=False)
    ground = sprite("Shadow", place(y=-0.34, width=0.75), shadow, 2)
    models = [model(key, *look, 3, ground, health) for key, look in (GUARDS | RAIDERS).items()]
    models += [model(key, *look, 6) for key, look in THINGS.items()]
    # The showcases of the battle's own tests bring further kinds, which borrow the look of one of their type.
    looks = GUARDS | RAIDERS | THINGS
    for hero, unit_type in sorted(brought_units().items()):
        if hero in looks:
            continue
        like = BORROWED_LOOKS.get(unit_type, 101)
        order, parts = (6, ()) if like in THINGS else (3, (ground, health))
        models.append(model(hero, None, looks[like][1], order, *parts, picture=asset("Battle", f"{like}.png")))
    camera = component("Engine.Camera", orthographic=True, clearFlags="SolidColor", backgroundColor=LEAF_DARK, cullingMask=1)
    files.write_json(f"{ASSETS}/Scenes/Battle.scene", {"objects": [node(
        "Scene", component("ClientLuaScene", luaPath="LuaScript/Screens/Battle/BattleScene.lua"),
        node("Camera", place(*FIELD_MIDDLE, -10), camera, tag="MainCamera"),
        sprite("Field", place(*FIELD_MIDDLE), field(), 0, component("TDBattle.FadeBlackEffect", interval=0.6)),
        sprite("Marker", place(), square, 1, color="#FFFFFF77", active=False),
        node("UnitC", node("Plants"), node("Zombies"), node("Bullets")), node("DragItem"),
        node("Models", *models, active=False))]})


def card(key):
    cooling = graphic(sprite=asset("Battle", "Square.png"), color=SHADE, imageType="Filled", fillMethod="Vertical",
                      fillOrigin=1, fillAmount=0, raycastTarget=False)
    return panel(f"Card{key}", at(0, 0, 104, 120, LEFT), image("Figure", at(0, 16, 84, 84), asset("Battle", f"{key}.png")),
                 label("Price", at(0, 22, 100, 30, BOTTOM), size=24), node("Cooling", stretch(4, 4, 4, 4), cooling),
                 look="Well", active=False)


def window():
    store = panel("Store", at(86, -74, 140, 120, TOP_LEFT), *pressable(),
                  image("Drop", at(0, 22, 64, 64), f"{STYLE}/HoneyDrop.png"),
                  label("Honey", at(0, 30, 130, 36, BOTTOM), size=30, outlined=True), look="Honey")
    waves = panel("Waves", at(-346, -74, 210, 52, TOP_RIGHT), label("Wave", stretch(), size=24, color=CREAM), look="Pill",
                  color=INK + "CC")
    intro = dialog(("Battle", "level"), 780, 340, label("Hint", at(0, 36, 700, 100), ("Battle", "hint"), size=26),
                   # Hidden until the battle is ready, so that nobody can press it early; the window's script shows it.
                   button("Start", at(0, 82, 240, 76, BOTTOM), ("Battle", "start"), look="Leaf", active=False),
                   closable=False)
    verdicts = [label(name, at(0, -34, 620, 40), ("Battle", name.lower()), size=26, color=color, active=False)
                for name, color in (("Accepted", LEAF_DARK), ("Refused", BERRY))]
    result = dialog(("Battle", "result"), 680, 460, image("Winner", at(0, 112, 128, 128), asset("Battle", "101.png")),
                    image("Loser", at(0, 112, 128, 128), asset("Battle", "201.png")),
                    label("Outcome", at(0, 20, 620, 56), size=42), *verdicts,
                    button("Leave", at(0, 86, 240, 76, BOTTOM), ("Battle", "leave")), closable=False)
    save_window("Battle", store, node("Cards", at(226, -74, 0, 0, TOP_LEFT), *map(card, GUARDS)), waves,
                button("Speed", at(-170, -74, 104, 72, TOP_RIGHT), "x1", look="Leaf"),
                node("Intro", stretch(), intro), node("Result", stretch(), result, active=False),
                close_button(at(-60, -74, 72, 72, TOP_RIGHT)), keepTime=0)


def build():
    scene()
    window()
    save_icon("Battle", shooter)
    save_texts("Battle", TEXTS)
    save_bank("Battle", SOUNDS)
