"""Module 5: the hive's chat. What a player says goes to every player who has logged in, as a push."""
from game.transport import command

MODULE = 5
SAY, HISTORY, HEARD = 1, 2, 100
LONGEST = 200
BAD_TEXT = -10005

# The hive's own lines are markup; what players say is plain text, which each client escapes.
HISTORY_LINES = [
    {"name": "", "text": "#[orange]Queen:#n #1 Welcome! #h#cE88F12#uThe meadow{meadow}#h is in bloom, come and see."},
    {"name": "", "text": "#[teal]Scout:#n 今天的花蜜很甜，#2 everyone bring a basket to the east field."},
]


@command(MODULE, HISTORY)
def history(session, request):
    return {"result": 0, "lines": HISTORY_LINES}


@command(MODULE, SAY)
def say(session, request):
    text = request.get("text")
    if not isinstance(text, str) or not 0 < len(text) <= LONGEST:
        return {"result": BAD_TEXT}
    session.server.push_to_all(MODULE, HEARD, {"name": session.player["name"], "text": text})
    return {"result": 0}
