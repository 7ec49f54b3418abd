"""Module 1: logging in, and the server's clock."""
from game.transport import command, now_ms

MODULE = 1
LOG_IN, SERVER_TIME, NEWS, WELCOME = 1, 2, 3, 100
BAD_NAME = -10001


@command(MODULE, LOG_IN, needs_login=False)
def log_in(session, request):
    name = request.get("name")
    if not isinstance(name, str) or not 0 < len(name) <= 16:
        return {"result": BAD_NAME}
    session.player = {"id": 1000 + session.client_address[1], "name": name, "gold": 1250}
    session.send(MODULE, WELCOME, {"online": len(session.server.sessions)})
    return {"result": 0, "player": session.player, "time": now_ms()}


@command(MODULE, SERVER_TIME, needs_login=False)
def server_time(session, request):
    return now_ms()


@command(MODULE, NEWS)
def news(session, request):
    """Long enough to travel compressed."""
    return {"result": 0, "items": [{"day": day, "honey": 40 + day * 7 % 23} for day in range(1, 31)]}
