"""Module 4: the world map. Cell (x, y) exists where x + y is even, lies at (x, -y / 2), and has the key x << 16 | y."""
import math
import random

from game.transport import command, now_ms

MODULE = 4
MAP_MOVE, MARCH = 1, 2
BAD_CELL = -10002

WIDTH, HEIGHT = 29, 45
HOME = (12, 20)
CITIES = {HOME: "hive", (16, 16): "anthill", (8, 24): "hive", (21, 27): "anthill", (6, 10): "anthill", (22, 8): "hive"}
PONDS = [((15, 25), 1.3), ((7, 15), 1.2), ((22, 15), 2.1), ((10, 35), 2.3)]
WILDLIFE = ["tree"] * 4 + ["flower"] * 3 + ["mushroom"] * 2 + ["ladybird"] + [None] * 16
HOME_SIGHT, SCOUT_SIGHT = 7, 4
BEE_SPEED, ANT_SPEED = 3, 0.3  # Cells a second.


def key_of(cell):
    return cell[0] << 16 | cell[1]


CELLS = {key_of((x, y)): (x, y) for x in range(WIDTH) for y in range(HEIGHT) if (x + y) % 2 == 0}


def distance(a, b):
    """Over the ground, which the map shows at a slant."""
    return math.hypot(a[0] - b[0], (a[1] - b[1]) * 0.75)


def keys_around(middle, reach):
    return {key for key, cell in CELLS.items() if distance(cell, middle) <= reach}


def terrain_of(cell):
    x, y = cell
    to_water = min(x - 0.5, WIDTH - 1.5 - x, (y - 1) * 0.75, (HEIGHT - 2 - y) * 0.75,
                   *(distance(cell, middle) - radius for middle, radius in PONDS))
    return "water" if to_water <= 0 else "sand" if to_water < 0.8 else ("grass", "meadow")[x % 2]


def describe(key, scouted):
    cell = CELLS[key]
    terrain = terrain_of(cell)
    is_wild = terrain in ("grass", "meadow") and all(distance(cell, city) > 1.6 for city in CITIES)
    thing = random.Random(key).choice(WILDLIFE) if is_wild else CITIES.get(cell)
    return {"key": key, "terrain": terrain, "isFogged": key not in scouted, **({"thing": thing} if thing else {})}


def new_march(army, start, end, cells_per_second):
    """The client wants the speed in cells per hour."""
    now = now_ms()
    return {"army": army, "from": key_of(start), "to": key_of(end), "speed": cells_per_second * 3600,
            "startTime": now, "endTime": now + 1000 * math.dist(start, end) / cells_per_second}


def scouted_by(session):
    return vars(session).setdefault("scouted", keys_around(HOME, HOME_SIGHT))


@command(MODULE, MAP_MOVE)
def map_move(session, request):
    """Describes the wanted cells that exist. Whoever opens the map sees some ants set out."""
    cells = [describe(key, scouted_by(session)) for key in request["coordIds"] if key in CELLS]
    marches = [] if request["onlyElems"] else [new_march("ant", (16, 16), (6, 10), ANT_SPEED)]
    return {"result": 0, "time": now_ms(), "cells": cells, "marches": marches}


@command(MODULE, MARCH)
def march(session, request):
    target = CELLS.get(request.get("key"))
    if target in (None, HOME):
        return {"result": BAD_CELL}
    seen = keys_around(target, SCOUT_SIGHT)
    scouted_by(session).update(seen)
    return {"result": 0, "time": now_ms(), "march": {**new_march("bee", HOME, target, BEE_SPEED), "reveals": sorted(seen)}}
