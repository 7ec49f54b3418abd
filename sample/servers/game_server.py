#!/usr/bin/env python3
"""The sample's game server, on loopback only. Its first line of output is the port that it listens on. It writes
warnings, such as each request that it refuses, on its standard error. Two handlers of one command, a module that two
files take and a number that a frame cannot carry stop it as it starts, with a line that names each registration."""
import argparse
import contextlib
import importlib
import pkgutil
import sys
from pathlib import Path

import game
from game.transport import BadRegistration, GameServer, check_modules


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=0, help="by default a free one")
    parser.add_argument("--verifier", metavar="HOST:PORT", help="without one, no battle is accepted")
    parser.add_argument("--tables", type=Path, metavar="DIR", help="the battle's tables, whose levels it deals; by "
                        "default the sample's", default=Path(__file__).resolve().parents[1] /
                        "content/Assets/ResourcesData/GameData/basedb_F/basedata")
    options = parser.parse_args()

    try:
        for module in pkgutil.iter_modules(game.__path__):  # Each registers its commands.
            importlib.import_module(f"game.{module.name}")
        check_modules()
    except BadRegistration as failure:
        sys.exit(f"error: {failure}")
    with GameServer(options) as server, contextlib.suppress(KeyboardInterrupt):
        print(server.server_address[1], flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
