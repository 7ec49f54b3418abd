#!/usr/bin/env python3
"""Packs the sample, starts its servers on loopback and runs the client; ./run.sh builds the programs first.

Options that are not listed here go to the client.
"""
import argparse
import contextlib
import json
import os
import shutil
import signal
import subprocess
import sys
from pathlib import Path
from urllib.parse import urlsplit

SAMPLE = Path(__file__).resolve().parent
# Steps that end when the player is logged in and the lobby takes clicks.
IN_THE_LOBBY = "0 wait Layer_MENU/LobbyWindow/Player\n0.3 wait-gone Layer_LOADING/WaitingPanel\n"
# A player's quit from the lobby: the window is closed, as a phone's player swipes the game away.
QUIT = "0.5 quit\n"


class Server:
    """A running server, whose `address` is the rest of its first line of output that starts with `prefix`."""

    def __init__(self, command, prefix=""):
        self.process = subprocess.Popen(list(map(str, command)), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
        lines = (line for line in self.process.stdout if line.startswith(prefix))
        self.address = next(lines, "").removeprefix(prefix).strip()
        if not self.address:
            self.stop()
            raise RuntimeError(f"A server did not start: {' '.join(map(str, command))}")

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


class Sample(contextlib.ExitStack):
    """One installation of the sample in a folder. Leaving its `with` block stops the servers that it has started."""

    def __init__(self, build, folder):
        super().__init__()
        self.build, self.folder = Path(build).resolve(), Path(folder).resolve()
        self.package, self.storage = self.folder / "package", self.folder / "storage"
        self.client = self.build / "bin/zorva-client"
        self.game_server = self.resource_server = self.verifier = None

    def pack(self, *options, content=SAMPLE / "content", out=None):
        command = [self.build / "bin/zorva-pack", "--content", content, "--out", out or self.folder,
                   "--battle-module", self.build / "bin/TDBattle.so", *options]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)

    def serve(self, *command, prefix=""):
        server = Server(command, prefix)
        self.callback(server.stop)
        return server

    def serve_script(self, name, *options):
        return self.serve(sys.executable, "-B", SAMPLE / "servers" / name, *options)

    def start_verifier(self):
        """It runs in a fresh copy of its folder, where it also writes its logs."""
        home = self.folder / "verifier"
        shutil.rmtree(home, ignore_errors=True)
        shutil.copytree(self.build / "verifier", home, ignore=shutil.ignore_patterns("Battle[LRS]*", "zorva-replay"))
        config = json.loads((home / "Config.txt").read_text())
        (home / "Config.txt").write_text(json.dumps(config | {"port": "0"}))
        self.verifier = self.serve(home / "zorva-verifier", prefix="Listening on ")

    def start_game_server(self, port=0):
        verifier = urlsplit(self.verifier.address).netloc
        self.game_server = self.serve_script("game_server.py", "--port", port, "--verifier", verifier)

    def start_resource_server(self):
        self.resource_server = self.serve_script("resource_server.py", "--root", self.folder / "server")

    def start_servers(self):
        self.start_resource_server()
        self.start_verifier()
        self.start_game_server()

    def client_command(self, *options):
        """Also leaves the servers' addresses where the sample's scripts look for them."""
        addresses = {"resourceUrl": self.resource_server.address, "gameHost": "127.0.0.1",
                     "gamePort": int(self.game_server.address)}
        self.storage.mkdir(parents=True, exist_ok=True)
        (self.storage / "servers.json").write_text(json.dumps(addresses))
        return [self.client, "--package", self.package, "--storage", self.storage, *options]

    def replay_command(self, steps, *options, fixed_step=True):
        """For a headless run of an input file with these steps; without `fixed_step`, at the real clock's pace."""
        (self.folder / "steps.input").write_text(steps)
        pace = ["--fixed-step"] if fixed_step else []
        return self.client_command("--headless", *pace, "--input", self.folder / "steps.input", *options)


def tour_steps(screens=()):
    """The files of tour/ in the order of their names, or those whose names hold one of `screens`. Each begins in the lobby.
    The tour ends as a player ends the game."""
    files = [file for file in sorted((SAMPLE / "tour").glob("*.input"))
             if not screens or any(screen.lower() in file.stem for screen in screens)]
    return "".join(f"{IN_THE_LOBBY}{file.read_text()}\n" for file in files) + IN_THE_LOBBY + QUIT


def play_tour(sample, screens, client_options):
    shots = sample.folder / "screenshots"
    for folder in (sample.storage, shots):
        shutil.rmtree(folder, ignore_errors=True)
    shots.mkdir()
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    with open(sample.folder / "client.log", "w") as log:
        print("Playing the tour; the client's log is", log.name, flush=True)
        status = subprocess.call(sample.replay_command(tour_steps(screens), *client_options), cwd=shots, stdout=log)
    print("The screenshots are in", shots)
    return status


def play(sample, client_options):
    """Content that was edited without a new version would go unnoticed, so the client is then asked for a repair."""
    packed, last_played = sample.package / "Resources/Version.txt", sample.folder / "last-played.txt"
    command = sample.client_command(*client_options)
    if last_played.exists() and last_played.read_bytes() != packed.read_bytes():
        (sample.storage / "FixGame.txt").write_text("fixgame")
    shutil.copyfile(packed, last_played)
    return subprocess.call(command)


def main():
    parser = argparse.ArgumentParser(description=__doc__, allow_abbrev=False)
    parser.add_argument("--build", type=Path, default=SAMPLE.parent / "build/release", metavar="DIR")
    parser.add_argument("--tour", nargs="*", metavar="SCREEN", help="play the tour, or these screens' parts, off screen")
    options, client_options = parser.parse_known_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # So that the servers are stopped.
    has_display = os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")
    tours = options.tour is not None or not has_display

    with Sample(options.build, options.build / ("tour" if tours else "play")) as sample:
        try:
            sample.pack()
            sample.start_servers()
            return play_tour(sample, options.tour, client_options) if tours else play(sample, client_options)
        except subprocess.CalledProcessError as failure:  # The packer has said why.
            return failure.returncode
        except KeyboardInterrupt:
            return 130


if __name__ == "__main__":
    sys.exit(main())
