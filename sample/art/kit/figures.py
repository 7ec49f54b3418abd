"""The garden's creatures and things. Each is painted about the pen's origin, about 120 pixels across, facing right."""
from kit.palette import *
from kit.shapes import arc, box, circle, ellipse, hexagon, line, polygon, union

GLOSS = "#FFFFFF88"


def face(pen):
    for x in (-9, 9):
        pen.fill(ellipse(x, -3, 3.6, 5), INK)
        pen.fill(circle(x + 1, -5, 1.4), WHITE)
        pen.fill(ellipse(x * 1.7, 6, 4.2, 2.8), BERRY + "77")
    pen.fill(arc(0, 4, 6, 25, 155, 2.4), INK)


def head(pen, color):
    for lean in (-1, 1):
        pen.fill(line([(7 * lean, -18), (10 * lean, -30), (16 * lean, -36)], 3) | circle(17 * lean, -37, 4.5), INK)
    pen.inked(circle(0, 0, 23), color)
    face(pen)


def legs(pen, xs):
    for x in xs:
        pen.fill(line([(x, 20), (x - 2, 40), (x + 4, 42)], 5), INK)


def bee(pen):
    for x, angle in ((-24, -32), (-5, 8)):
        pen.inked(ellipse(x, -28, 13, 23, angle), (WHITE, SKY_LIGHT), line=3)
    body = ellipse(-12, 12, 36, 27)
    pen.fill(polygon([(-46, 5), (-60, 14), (-46, 20)]).grown(1), INK)
    pen.inked(body, (HONEY_LIGHT, HONEY))
    for x in (-2, 19):
        pen.fill(circle(x, 10, 33).edge(9) & body & box(x - 33, 12, 50, 70), INK)
    head(pen.at(28, 4), (HONEY_LIGHT, HONEY))


def ladybird(pen):
    legs(pen, (-34, -14, 6))
    shell = circle(-12, 14, 40) & box(-12, -2, 100, 60, 8)
    pen.inked(shell, ("#FF8068", BERRY))
    for x, y, radius in ((-34, 10, 7), (-14, -8, 8), (-10, 17, 6)):
        pen.fill(circle(x, y, radius), INK)
    pen.fill(arc(-12, 14, 33, 205, 240, 4), GLOSS)
    head(pen.at(28, 10), (CREAM, SAND))


def ant(pen, color=("#E8955A", "#C96B35")):
    legs(pen, (-18, -4, 10))
    pen.inked(ellipse(-34, 8, 23, 18, -15), color)
    pen.inked(circle(-2, 14, 13), color)
    head(pen.at(26, -4), color)


def leaf(pen, color=(LEAF_LIGHT, LEAF)):
    pen.inked(circle(0, 34, 60) & circle(0, -34, 60), color)
    pen.fill(line([(-42, 0), (28, 0)], 3), LEAF_DARK)


def flower(pen, color=BLOSSOM):
    pen.inked(union(circle(0, -27, 19).placed(angle=72 * petal) for petal in range(5)), color)
    pen.inked(circle(0, 0, 15), (HONEY_LIGHT, HONEY), line=3)


def mushroom(pen):
    pen.inked(box(0, 24, 32, 52, 14), (SAND, CREAM))
    cap = ellipse(0, 6, 48, 48) & box(0, -20, 110, 60, 10)
    pen.inked(cap, ("#FF8068", BERRY))
    for x, y, radius in ((-24, -8, 8), (2, -26, 9), (24, -5, 7)):
        pen.fill(circle(x, y, radius), CREAM)


def honey_drop(pen):
    pen.inked(circle(0, 16, 34) | polygon([(-25, -4), (0, -46), (25, -4)]).grown(2), (HONEY_LIGHT, HONEY_DARK), line=6)
    pen.fill(arc(0, 16, 22, 150, 205, 7), GLOSS)


def honeycomb(pen):
    for x, y, color in ((0, -26, HONEY_LIGHT), (-25, 18, HONEY), (25, 18, HONEY)):
        pen.inked(hexagon(x, y, 28), (color, HONEY_DARK))
        pen.fill(line([(x - 14, y - 5), (x - 4, y - 12)], 4), GLOSS)


def hive(pen):
    for y, width in ((-42, 44), (40, 80), (-23, 78), (20, 102), (-2, 98)):
        pen.inked(box(0, y, width, 24, 12), (HONEY_LIGHT, HONEY_DARK), line=2.2)
        pen.fill(line([(14 - width / 2, y - 6), (26 - width / 2, y - 6)], 3), GLOSS)
    pen.inked(circle(0, 18, 12), WOOD_DARK, line=2.2)
    pen.fill(circle(0, 20, 9), INK)


def cloud(pen):
    pen.fill(box(0, 10, 130, 36, 18) | circle(-18, -10, 28) | circle(20, -4, 22), ("#FFFFFFF0", "#FFFFFFC0"))


def shadow(pen):
    pen.fill(ellipse(0, 0, 50, 9), "#1E4A1E40", blur=5)
