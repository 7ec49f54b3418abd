"""Module 2: hands out battles, and has their reports replayed by the verifier (docs/verifier.md)."""
import http.client
import itertools
import json
import struct

from game.transport import command

MODULE = 2
BEGIN, FINISH = 1, 2
LEVEL, CARDS = 1, (101, 102, 103, 104, 105, 199)
# Attack, defence, health, attack interval and speed in hundredths, and the discount.
HERO = {"1": 5000, "2": 0, "3": 30000, "4": 100, "5": 100, "99": 0}
REPORT_HEAD = struct.Struct(">qhhi")  # battle id, claimed result, score marker, and on a level without score the seed
REPLAY_CODES = {True: "1", False: "2"}  # The replay ended in the report's last frame: won, or lost.

battle_ids = itertools.count(1)


@command(MODULE, BEGIN)
def begin(session, request):
    """A real server draws the seed. This one counts, so that the tour plays the same battle every time."""
    battle_id = next(battle_ids)
    session.battle = {"id": battle_id, "seed": battle_id, "level": LEVEL, "heroes": {str(card): HERO for card in CARDS}}
    return session.battle


@command(MODULE, FINISH)
def finish(session, request):
    """A battle can be reported once."""
    battle = vars(session).pop("battle", None)
    try:
        report = bytes.fromhex(request["report"])
        battle_id, claim, _, seed = REPORT_HEAD.unpack_from(report)
    except (KeyError, TypeError, ValueError, struct.error):
        return {"accepted": False}
    # The verifier takes the report's word for the seed.
    is_ours = battle is not None and (battle_id, seed) == (battle["id"], battle["seed"])
    return {"accepted": is_ours and replay(session, battle, report) == REPLAY_CODES[claim == 1]}


def replay(session, battle, report):
    """The verifier's code; None when it gives none."""
    if not session.server.options.verifier:
        return None
    ext = {"playerId": str(session.player["id"]), "battleLevelId": battle["level"], "random": battle["seed"],
           "heroAttrMap": battle["heroes"]}
    verifier = http.client.HTTPConnection(session.server.options.verifier, timeout=60)
    try:
        verifier.request("POST", "/", report, {"Ext": json.dumps(ext)})
        return verifier.getresponse().read().decode().split("_")[1]
    except (OSError, http.client.HTTPException):
        return None
    finally:
        verifier.close()
