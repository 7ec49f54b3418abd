"""The pictures that all screens share: frames, buttons and the garden."""
import random

from kit import figures
from kit.palette import *
from kit.picture import Picture
from kit.shapes import box, circle, line, polygon, union
from kit.ui import GARDEN, STYLE, save_figure

BUTTONS = {"Honey": (HONEY_LIGHT, HONEY, HONEY_DARK), "Leaf": (LEAF_LIGHT, LEAF, LEAF_DARK),
           "Berry": ("#FF8F7A", BERRY, "#C23B3B")}


def frames():
    for name, (light, color, dark) in BUTTONS.items():
        picture = Picture(64, 64)
        picture.inked(box(32, 32, 56, 56, 20), dark)
        picture.fill(box(32, 28.5, 56, 49, 20), (light, color))
        picture.save(f"{STYLE}/{name}.png", border=[26, 30, 26, 26])

    picture = Picture(112, 112)
    picture.inked(box(56, 56, 103, 103, 34), WOOD, line=4)
    picture.inked(box(56, 55, 84, 82, 24), CREAM, line=2, ink=WOOD_DARK)
    picture.save(f"{STYLE}/Panel.png", border=[44] * 4)

    picture = Picture(48, 48)
    picture.inked(box(24, 24, 42, 42, 14), SAND, line=2, ink="#DDBF80")
    picture.save(f"{STYLE}/Well.png", border=[20] * 4)

    picture = Picture(48, 48)
    picture.fill(box(24, 24, 46, 46, 22), WHITE)
    picture.save(f"{STYLE}/Pill.png", border=[23] * 4)


def close(pen):
    pen.inked(circle(0, 0, 54), BUTTONS["Berry"][:2], line=6)
    pen.inked(line([(-19, -19), (19, 19)], 15) | line([(19, -19), (-19, 19)], 15), WHITE, line=4)


def meadow(picture):
    picture.fill(box(850, 330, 1700, 660), (SKY, SKY_LIGHT))
    picture.fill(circle(390, 330, 110), "#FFF7C8AA", blur=90)
    picture.fill(circle(390, 330, 58), "#FFF3B0")
    for x, y, scale in ((250, 410, 1.3), (560, 270, 1.0), (1090, 410, 1.1), (1430, 310, 1.5), (900, 70, 1.4)):
        figures.cloud(picture.at(x, y, scale))
    picture.fill(circle(380, 1340, 860) | circle(1350, 1420, 950), ("#B5E3A0", "#5FB070"))
    picture.fill(circle(930, 2060, 1540) | circle(0, 1250, 720), ("#9FD873", "#3F9440"))
    picture.fill(circle(850, 8610, 8000) & box(850, 800, 1800, 402), ("#8FD157", "#55A843"))


def fence(picture):
    for y in (590, 628):
        picture.inked(box(850, y, 1800, 11), SAND, line=2, ink=WOOD)
    picket = polygon([(-11, 46), (-11, -34), (0, -48), (11, -34), (11, 46)]).grown(2)
    for x in range(20, 1700, 58):
        picture.inked(picket.placed(x, 606), (WHITE, CREAM), line=2, ink=WOOD)
    bush = union(circle(*ball) for ball in ((-62, 8, 34), (-20, -14, 44), (30, -4, 38), (68, 12, 28)))
    for x in (40, 300, 640, 1120, 1400, 1660):
        picture.inked((bush & box(0, -30, 240, 100, 8)).placed(x, 640), (LEAF, LEAF_DARK), line=2.5, ink="#2F7535")


def flowers(picture):
    chance = random.Random(3)
    for _ in range(90):
        x, y = chance.uniform(0, 1700), chance.uniform(690, 1000)
        picture.fill(line([(x - 7, y - 9), (x, y), (x + 1, y - 14)], 3) | line([(x, y), (x + 9, y - 9)], 3), "#3F944099")
    beds = ((110, 720, 0.7), (235, 730, 0.85), (335, 700, 0.55), (1365, 705, 0.6), (1465, 720, 0.9), (1590, 715, 0.7))
    for (x, y, scale), color in zip(beds, (PLUM, BLOSSOM, WHITE, BLOSSOM, WHITE, PLUM)):
        pen = picture.at(x, y, scale)
        figures.shadow(pen)
        pen.inked(line([(0, 0), (3, -70), (-2, -140)], 7), LEAF)
        figures.leaf(pen.at(32, -50, 0.6, -35))
        figures.flower(pen.at(-2, -150), color)
    figures.mushroom(picture.at(265, 815, 0.7))
    figures.mushroom(picture.at(1450, 820, 0.55, flip=True))


def build():
    frames()
    save_figure(f"{STYLE}/Close.png", close, 96)
    save_figure(f"{STYLE}/Bee.png", figures.bee, 192)
    save_figure(f"{STYLE}/HoneyDrop.png", figures.honey_drop, 96)
    save_figure(f"{STYLE}/Honeycomb.png", figures.honeycomb, 256)
    picture = Picture(1700, 1000)
    meadow(picture)
    fence(picture)
    flowers(picture)
    picture.save(GARDEN)
