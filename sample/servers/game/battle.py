"""Module 2: hands out battles, and has their reports replayed by the verifier (docs/verifier.md)."""
import functools
import http.client
import itertools
import json
import struct
from pathlib import Path

from game.transport import Refusal, State, command, warn

MODULE = 2
BEGIN, FINISH = 1, 2
FIRST_LEVEL, CARDS = 1, (101, 102, 103, 104, 105, 199)
# Attack, defence, health, attack interval and speed in hundredths, and the discount.
HERO = {"1": 5000, "2": 0, "3": 30000, "4": 100, "5": 100, "99": 0}
REPORT_HEAD = struct.Struct(">qhhi")  # battle id, claimed result, score marker, and on a level without score the seed
REPLAY_CODES = {True: 1, False: 2}  # The replay ended in the report's last frame: won, or lost.
STANDS = 1  # The verifier's result for a battle whose outcome stands: it was won, and the replay won too.
VERDICTS = {
    0: "the verifier did not replay it", 1: "the replay won", 2: "the replay lost",
    3: "the report cannot be read", 4: "the verifier's tables have no row for the report's level",
    6: "the replay failed after the report was read", 7: "the replay ended at another frame than the report",
    **dict.fromkeys(range(8, 17), "the battle refuses an operation that the report holds"),
    101: "the verifier's tables have another basedata_id than the report",
    102: "the verifier's battle code has another dll_version_id than the report",
    203: "the report's level is not the one that was dealt",
}

battle_ids = itertools.count(1)


@functools.cache
def levels_in(tables):
    """The ids of the rows of TDLevelData in the folder of the battle's tables."""
    return {row["id"] for row in json.loads((Path(tables) / "TDLevelData_json.json").read_text("utf-8"))}


@command(MODULE, BEGIN)
def begin(session, request):
    """Deals the level that the request names, level 1 when it names none. A real server draws the seed. This one
    counts, so that the tour plays the same battle every time."""
    level = request.get("level", FIRST_LEVEL)
    if type(level) is not int or level not in levels_in(session.server.options.tables):
        raise Refusal(State.UNPARSABLE, f"there is no level {json.dumps(level)} in the tables")
    battle_id = next(battle_ids)
    session.battle = {"id": battle_id, "seed": battle_id, "level": level, "heroes": {str(card): HERO for card in CARDS}}
    return session.battle


@command(MODULE, FINISH)
def finish(session, request):
    """A battle can be reported once. One that is not accepted is logged with the reason."""
    battle = vars(session).pop("battle", None)
    try:
        report = bytes.fromhex(request["report"])
        battle_id, claim, _, seed = REPORT_HEAD.unpack_from(report)
    except (KeyError, TypeError, ValueError, struct.error):
        return refuse(session, battle, "its report cannot be read")
    # The verifier takes the report's word for the seed.
    if battle is None or (battle_id, seed) != (battle["id"], battle["seed"]):
        return refuse(session, battle, f"its report is of battle {battle_id} with seed {seed}, which was not dealt")
    result, code, failure = replay(session, battle, report)
    if code is None:
        return refuse(session, battle, failure)
    meaning = f"the verifier's code {code}: {VERDICTS.get(code, 'a code of its own')}"
    if code != REPLAY_CODES[claim == 1]:
        claimed = "a win" if claim == 1 else "a loss"
        return refuse(session, battle, f"{meaning}, where the report claims {claimed}")
    # The verifier's result is the verdict, the one that its own log gives too.
    if result != STANDS:
        return refuse(session, battle, f"it was lost, and so was its replay: {meaning}, with the result {result}, "
                                       f"its log's \"结果错误:{result}\"")
    return {"accepted": True}


def refuse(session, battle, reason):
    dealt = f"battle {battle['id']} of level {battle['level']}" if battle else "a battle that was not dealt"
    warn(f"{dealt} of player {session.player['id']} is not accepted: {reason}")
    return {"accepted": False}


def replay(session, battle, report):
    """The verifier's result and code, or None for both and why it gives none."""
    if not session.server.options.verifier:
        return None, None, "there is no verifier"
    ext = {"playerId": str(session.player["id"]), "battleLevelId": battle["level"], "random": battle["seed"],
           "heroAttrMap": battle["heroes"]}
    verifier = http.client.HTTPConnection(session.server.options.verifier, timeout=60)
    try:
        verifier.request("POST", "/", report, {"Ext": json.dumps(ext)})
        answer = verifier.getresponse().read().decode(errors="replace")
    except (OSError, http.client.HTTPException) as failure:
        # It gives no verdict when the replay throws; its own warning, "exception:5>>>>>>>...", tells why.
        return None, None, f"the verifier gave no verdict ({failure or type(failure).__name__}); its warnings say why"
    finally:
        verifier.close()
    try:
        result, code = map(int, answer.split("_")[:2])
        return result, code, ""
    except ValueError:
        return None, None, f"the verifier answered {answer[:100]!r}"
