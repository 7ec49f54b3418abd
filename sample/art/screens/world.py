"""The world map: its atlas, its scene, and the window that lies over it."""
import json

from kit import figures, files
from kit.palette import *
from kit.picture import Picture
from kit.shapes import arc, box, circle, ellipse, line, polygon, union
from kit.texts import save_texts
from kit.ui import *

FOLDER = f"{ASSETS}/Scenes/World_A"
ATLAS_WIDTH, ATLAS_HEIGHT, SLOT = 1024, 512, 128
TILE_WIDTH, TILE_HEIGHT = 240, 120
GROUND, ROUTES, THINGS, ARMIES, FOG = range(5)  # Sorting orders.

TEXTS = {
    "title": ("World", "世界", "العالم"),
    "hint": ("Drag to look around. Tap to send your bees.", "拖动查看地图，点击派出蜜蜂。", "اسحب للاستكشاف وانقر لإرسال النحل"),
    "marching": ("Your bees are flying to [&0&]", "蜜蜂正飞往 [&0&]", "النحل يطير إلى [&0&]"),
    "arrived": ("Your bees have scouted [&0&]", "蜜蜂已侦察 [&0&]", "استكشف النحل [&0&]"),
}


def ground(color, detail):
    """The colour reaches past the diamond, so that filtering shows no seams."""
    def paint(pen):
        pen.fill(box(0, 0, 2 * SLOT, SLOT), color)
        corners = [(0, -TILE_HEIGHT / 2), (TILE_WIDTH / 2, 0), (0, TILE_HEIGHT / 2), (-TILE_WIDTH / 2, 0)]
        pen.fill(polygon(corners).edge(3), "#FFFFFF24")
        for x, y in ((-52, 2), (8, -26), (46, 8), (-6, 28)):
            detail(pen.at(x, y))
    return paint


def tuft(pen):
    pen.fill(union(line([(0, 3), (lean, -5)], 2.2) for lean in (-5, 0, 5)), LEAF_DARK + "66")


def ripple(pen):
    pen.fill(arc(-6, -6, 8, 40, 140, 2.4) | arc(6, -6, 8, 40, 140, 2.4), "#FFFFFF99")


def pebble(pen):
    pen.fill(ellipse(0, 0, 5, 2.5), WOOD + "44")


def tree(pen):
    pen.inked(box(0, 32, 16, 36, 5), (WOOD, WOOD_DARK))
    pen.inked(circle(0, -22, 28) | circle(-23, 2, 22) | circle(23, 2, 22) | circle(0, 6, 22), (LEAF, LEAF_DARK))
    pen.fill(arc(0, -22, 19, 205, 260, 5), "#FFFFFF55")


def anthill(pen):
    pen.fill(line([(2, -20), (2, -54)], 4), INK)
    pen.inked(polygon([(5, -54), (30, -46), (5, -38)]), BERRY, line=2.2)
    pen.inked(polygon([(-46, 42), (-10, -14), (10, -14), (46, 42)]).grown(8), ("#D9A066", WOOD))
    pen.fill(circle(0, 40, 15) & box(0, 30, 40, 40), INK)
    for x, y in ((-12, 8), (18, 16), (-28, 32)):
        pen.fill(ellipse(x, y, 5, 3.5), WOOD_DARK)


def swaying_flower(lean):
    def paint(pen):
        stem = pen.at(0, 48, angle=lean)
        stem.inked(line([(0, 0), (0, -50)], 5) | ellipse(15, -16, 13, 6, -30), LEAF, line=2.5)
        figures.flower(stem.at(0, -64, 0.7))
    return paint


def standing(figure, scale=1, hop=0):
    """With its feet, and its shadow, 48 pixels below the middle."""
    def paint(pen):
        figures.shadow(pen.at(0, 48, scale))
        figure(pen.at(0, 48 * (1 - scale) - hop, scale))
    return paint


TILES = {"grass": ground("#93D35C", tuft), "meadow": ground("#86CA53", tuft), "water": ground(SKY, ripple),
         "sand": ground(SAND, pebble)}
SPRITES = {
    "hive": standing(figures.hive), "anthill": standing(anthill), "tree": standing(tree),
    "mushroom": standing(figures.mushroom, 0.55),
    **{f"flower{frame}": standing(swaying_flower(lean), 0.8) for frame, lean in enumerate((0, 7, 0, -7))},
    **{f"{name}{frame}": standing(figure, 0.8, rise + 5 * frame) for frame in range(2)
       for name, figure, rise in (("bee", figures.bee, 14), ("ant", figures.ant, -4), ("ladybird", figures.ladybird, -4))},
}


def save_atlas():
    """Gives the description. The tiles fill the first row, the sprites the others."""
    picture, frames = Picture(ATLAS_WIDTH, ATLAS_HEIGHT), {}

    def add(name, paint, x, y, width, height):
        paint(picture.at(x, y))
        frames[name] = {"frame": {"x": x - width // 2, "y": y - height // 2, "w": width, "h": height},
                        "spriteSourceSize": {"x": 0, "y": 0}, "sourceSize": {"w": width, "h": height},
                        "rotated": False, "trimmed": False}

    for index, (name, paint) in enumerate(TILES.items()):
        add(name, paint, SLOT * (2 * index + 1), SLOT // 2, TILE_WIDTH, TILE_HEIGHT)
    for index, (name, paint) in enumerate(SPRITES.items()):
        row, column = divmod(index, ATLAS_WIDTH // SLOT)
        add(name, paint, SLOT * column + SLOT // 2, SLOT * (row + 1) + SLOT // 2, SLOT - 4, SLOT - 4)
    picture.save(f"{FOLDER}/MapAtlas.png")
    return json.dumps({"frames": frames, "meta": {"size": {"w": ATLAS_WIDTH, "h": ATLAS_HEIGHT}}}, separators=(",", ":"))


def save_material(name, shader, texture, **properties):
    path = f"{FOLDER}/{name}.mat"
    files.write_json(path, {"shader": f"builtin:{shader}", "properties": {"_MainTex": f"./{texture}.png", **properties}})
    return path


def save_route_material():
    """Four bands of one arrow each; line type 1 is the lowest."""
    picture = Picture(32, 128)
    for band, color in enumerate((WHITE, HONEY_LIGHT, PLUM, BERRY)):
        picture.at(16, 16 + 32 * band).inked(line([(-5, -8), (4, 0), (-5, 8)], 6), color, line=2)
    picture.save(f"{FOLDER}/Arrows.png")
    return save_material("Route", "Map/MarchLine", "Arrows")


def save_fog_material():
    picture = Picture(128, 128)
    picture.centered().fill(ellipse(0, 8, 44, 30) | circle(-16, -12, 26) | circle(20, -6, 22), WHITE, blur=16)
    picture.save(f"{FOLDER}/Puff.png")
    return save_material("Fog", "Map/Fog", "Puff", _Color=[0.93, 0.96, 1, 0.6])


def drawn(order, material=None):
    materials = {"sharedMaterials": [material]} if material else {}
    return [component("Engine.MeshFilter"), component("Engine.MeshRenderer", sortingOrder=order, **materials)]


def save_scene():
    camera = node(
        "WorldCamera", component("Engine.Transform", localPosition=[12, -10, -20]),
        component("Engine.Camera", orthographic=True, orthographicSize=3.4, depth=1, backgroundColor=SKY, cullingMask=-33),
        component("SceneMove", minFov=2.5, maxFov=4.6, maxField=4.6, sensitivity=-4, minX=7, maxX=21, minY=-17, maxY=-5),
        component("WaterWaveEffect", shader="builtin:Effects/WaterWave", waveLifeTime=0.6, waveWidth=0.08, enabled=False),
        tag="MainCamera")
    army = node("ArmyObject", *drawn(ARMIES),
                component("QuadSprite", TexturePackPrefab="@../../Atlas", SourceOrigin=[62, 110], FPS=6))
    models = node(
        "Models",
        node("Atlas", component("TexturePackMaterial", material=save_material("MapSprites", "Sprites/Default", "MapAtlas"),
                                textureJsonConfig=save_atlas())),
        node("Tile", *drawn(GROUND), component("QuadTile")),
        node("Thing", *drawn(THINGS), component("QuadSprite", FPS=3)),
        node("Route", *drawn(ROUTES, save_route_material()),
             component("LineSegmentSetting", LineHeight=0.28, VisibleCon=False), army),
        node("Fog", component("Engine.Transform", localScale=[3.2, 2, 1]), *drawn(FOG, save_fog_material()),
             component("FogElementSetting", mValue=1)),
        active=False)
    controller = component("WorldMapController", TileQuad="@Models/Tile", TileQuadDec="@Models/Thing",
                           TileBuilding="@Models/Thing")
    files.write_json(f"{ASSETS}/Scenes/World.scene", {"objects": [node("WorldMap", controller, camera, models)]})


def globe(pen):
    pen.inked(circle(0, 0, 50), (SKY_LIGHT, SKY), line=5)
    land = ellipse(-22, -18, 22, 17, -25) | circle(-12, 4, 11) | ellipse(24, 22, 20, 14, -30) | circle(34, -26, 14)
    pen.fill(land & circle(0, 0, 50), (LEAF_LIGHT, LEAF_DARK))


def build():
    save_scene()
    save_window(
        "World",
        panel("Heading", at(150, -56, 240, 76, TOP_LEFT),
              label("Title", stretch(12, 10, 12, 2), ("World", "title"), size=34, outlined=True), look="Leaf"),
        panel("Status", at(0, 54, 800, 72, BOTTOM), label("StatusText", stretch(20, 10, 20, 6), size=26)),
        close_button(at(-60, -56, 72, 72, TOP_RIGHT)))
    save_icon("World", globe)
    save_texts("World", TEXTS)
