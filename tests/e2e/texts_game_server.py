#!/usr/bin/env python3
"""The sample's game server, with texts as a hostile one may send them: the player's name in the login answer, and a
chat line pushed as the chat window asks for its history. Each is read from a file, as UTF-8."""
import argparse
import importlib
import pkgutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sample" / "servers"))
import game  # noqa: E402
from game import account, chat  # noqa: E402
from game.transport import COMMANDS, GameServer, command  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--verifier", metavar="HOST:PORT")
    parser.add_argument("--name", type=Path, help="the name that the login answer gives the player")
    parser.add_argument("--line", type=Path, help="the text of a chat line")
    parser.add_argument("--times", type=int, default=1, help="how many times the line is pushed")
    options = parser.parse_args()
    for module in pkgutil.iter_modules(game.__path__):
        importlib.import_module(f"game.{module.name}")
    name = options.name.read_text("utf-8") if options.name else None
    line = options.line.read_text("utf-8") if options.line else None
    # Their handlers are replaced by those below, which call them.
    log_in, _ = COMMANDS.pop((account.MODULE, account.LOG_IN))
    history, _ = COMMANDS.pop((chat.MODULE, chat.HISTORY))

    @command(account.MODULE, account.LOG_IN, needs_login=False)
    def log_in_as_named(session, request):
        answer = log_in(session, request)
        if name is not None and answer.get("result") == 0:
            answer["player"]["name"] = name
        return answer

    @command(chat.MODULE, chat.HISTORY)
    def history_after_a_line(session, request):
        for _ in range(options.times if line is not None else 0):
            session.send(chat.MODULE, chat.HEARD, {"name": "Mallory", "text": line})
        return history(session, request)

    with GameServer(options) as server:
        print(server.server_address[1], flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
