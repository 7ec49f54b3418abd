#!/usr/bin/env python3
"""Packs the sample, starts its servers on loopback and runs the client; ./run.sh builds the programs first.

Its first line names the run's log, which keeps all that the packer, the servers and the client write, each line of a
server marked with its name. A tour fails on any warning or error that the packer, the client or a server logs, and
ends with a summary of them. Options that are not listed here go to the client.
"""
import argparse
import contextlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
from pathlib import Path
from urllib.parse import urlsplit

SAMPLE = Path(__file__).resolve().parent
# Steps that end when the player is logged in and the lobby takes clicks.
IN_THE_LOBBY = "0 wait Layer_MENU/LobbyWindow/Player\n0.3 wait-gone Layer_LOADING/WaitingPanel\n"
# A player's quit from the lobby: the window is closed, as a phone's player swipes the game away.
QUIT = "0.5 quit\n"


# Control characters but the line feed and the tab, which could move the console's cursor or recolour it, and so let a
# program's line write over another or pass for one.
CONTROLS = re.compile("[\x00-\x08\x0b-\x1f\x7f-\x9f]")


def escaped(data):
    """Bytes of lines with their control characters written as escapes; bytes that are not UTF-8 stay as they are."""
    text = data.decode(errors="surrogateescape")
    if not CONTROLS.search(text):
        return data
    return CONTROLS.sub(lambda control: f"\\x{ord(control[0]):02x}", text).encode(errors="surrogateescape")


class RunLog(contextlib.AbstractContextManager):
    """The run's log. What the programs that `run` starts write, on either stream, goes to the console and to this file
    in the order written, and each line to `on_line` as text. The servers' lines come in through `server_line`, from
    threads of their own, and go to `on_server_line` too while it is set, under `watch_lock`."""

    def __init__(self, path):
        self.path = Path(path).resolve()
        self.path.parent.mkdir(parents=True, exist_ok=True)
        self.file = open(self.path, "wb")
        self.lock, self.watch_lock = threading.Lock(), threading.Lock()
        self.on_server_line = None
        self.say(f"The run's log is {self.path}")

    def __exit__(self, *_):
        self.file.close()

    def say(self, text):
        """A line of the launcher's own."""
        self.write(f"{text}\n".encode())

    def write(self, data):
        data = escaped(data)
        with self.lock:
            sys.stdout.buffer.write(data)
            sys.stdout.buffer.flush()
            self.file.write(data)
            self.file.flush()

    def server_line(self, server, line):
        """A line of text that a server wrote, as its `Server` gives it."""
        self.write(f"{server.mark(line)}\n".encode())
        with self.watch_lock:
            if watch := self.on_server_line:
                watch(line, server)

    def run(self, command, on_line=None, on_start=None, **options):
        """Runs a program to its end through one pipe for both its streams, and gives its exit code. `on_start` gets
        its `Popen` as it starts."""
        process = subprocess.Popen(list(map(str, command)), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, **options)
        if on_start:
            on_start(process)
        try:
            for line in process.stdout:
                self.write(line)
                if on_line:
                    on_line(line.decode(errors="replace").rstrip("\r\n"))
        except BaseException:  # Such as the user's interrupt, or the launcher's own end: the program goes too.
            process.kill()
            raise
        finally:
            process.stdout.close()
            status = process.wait()
        return status


class ServerDidNotStart(RuntimeError):
    pass


class Server:
    """A running server, whose `address` is the rest of its first line of output that starts with `prefix`. All that it
    writes, on either stream, goes line by line to `log.server_line`; without a log, only its standard error goes to
    ours. Both streams are read until the server ends, so that it never waits for room in a pipe. `warns_on_stderr` says that the server
    writes only warnings on its standard error, as the verifier does; other servers begin a line with "warning: " or
    "error: " to say so."""

    def __init__(self, command, prefix="", name=None, log=None, warns_on_stderr=False):
        scripts = (Path(str(part)).stem for part in command if str(part).endswith(".py"))
        self.name = name or next(scripts, Path(str(command[0])).name)
        self.log, self.warns_on_stderr = log, warns_on_stderr
        self.process = subprocess.Popen(list(map(str, command)), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        self.ended_early = None
        self.address, self.started = "", threading.Event()
        self.readers = [threading.Thread(target=self.read, args=(stream, is_stderr, prefix), daemon=True)
                        for stream, is_stderr in ((self.process.stdout, False), (self.process.stderr, True))]
        for reader in self.readers:
            reader.start()
        self.started.wait()  # Until its address, or the end of its output.
        if not self.address:
            self.stop()
            raise ServerDidNotStart(f"The {self.name} did not start: {' '.join(map(str, command))}")

    def read(self, stream, is_stderr, prefix):
        for data in stream:
            text = data.decode(errors="replace").rstrip("\r\n")
            if not is_stderr and not self.started.is_set() and text.startswith(prefix):
                self.address = text.removeprefix(prefix).strip()
                self.started.set()
            line = f"warning: {text}" if is_stderr and self.warns_on_stderr and text else text
            if self.log:
                self.log.server_line(self, line)
            elif is_stderr:
                sys.stderr.write(f"{self.mark(line)}\n")
        stream.close()
        self.started.set()

    def mark(self, line):
        return f"[{self.name}] {line}"

    def stop(self):
        """Also reads the rest of what it wrote, and keeps in `ended_early` the exit code of a server that had ended by
        itself. Stopping it again does nothing."""
        if self.ended_early is None and self.process.returncode is None:
            self.ended_early = self.process.poll()
        self.process.terminate()
        self.process.wait()
        for reader in self.readers:
            reader.join()


class Sample(contextlib.ExitStack):
    """One installation of the sample in a folder. Leaving its `with` block stops the servers that it has started."""

    def __init__(self, build, folder, log=None):
        """What the servers write goes to the run's `log`, or else their standard error to ours."""
        super().__init__()
        self.build, self.folder, self.log = Path(build).resolve(), Path(folder).resolve(), log
        self.package, self.storage = self.folder / "package", self.folder / "storage"
        self.client = self.build / "bin/zorva-client"
        self.content = SAMPLE / "content"
        self.game_server = self.resource_server = self.verifier = None

    def pack(self, *options, content=SAMPLE / "content", out=None, log=None, on_line=None):
        """Quietly, or into the run's `log`, each line also to `on_line`. Raises CalledProcessError when the packer
        refuses the content. The verifier and the game server that start after it take their tables from the same
        content."""
        self.content = Path(content).resolve()
        command = [self.build / "bin/zorva-pack", "--content", content, "--out", out or self.folder,
                   "--battle-module", self.build / "bin/TDBattle.so", *options]
        if not log:
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        elif status := log.run(command, on_line):
            raise subprocess.CalledProcessError(status, command)

    def serve(self, *command, prefix="", name=None, warns_on_stderr=False):
        server = Server(command, prefix, name, self.log, warns_on_stderr)
        self.callback(server.stop)
        return server

    def serve_script(self, name, *options):
        return self.serve(sys.executable, "-B", SAMPLE / "servers" / name, *options,
                          name=name.removesuffix(".py").replace("_", " "))

    def tables(self):
        """The battle's tables in the packed content."""
        return self.content / "Assets/ResourcesData/GameData"

    def start_verifier(self):
        """It runs in a fresh folder, where it also writes its logs: its program comes from the build, its settings
        from the sample and its tables from the packed content, as the client has them, so that an edited table needs
        no new build."""
        home = self.folder / "verifier"
        shutil.rmtree(home, ignore_errors=True)
        home.mkdir(parents=True)
        shutil.copy2(self.build / "verifier/zorva-verifier", home)
        for name in ("Config.txt", "ServerConfig.txt"):
            shutil.copyfile(SAMPLE / "verifier" / name, home / name)
        tables = [*self.tables().glob("basedb_F/basedata/TD*.json"), self.tables() / "TDBattleData/BattleVersion.txt"]
        for table in tables:
            copy = home / "GameData" / table.relative_to(self.tables())
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(table, copy)
        config = json.loads((home / "Config.txt").read_text())
        (home / "Config.txt").write_text(json.dumps(config | {"port": "0"}))
        self.verifier = self.serve(home / "zorva-verifier", prefix="Listening on ", name="verifier",
                                   warns_on_stderr=True)

    def start_game_server(self, port=0):
        verifier = urlsplit(self.verifier.address).netloc
        self.game_server = self.serve_script("game_server.py", "--port", port, "--verifier", verifier,
                                             "--tables", self.tables() / "basedb_F/basedata")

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


def tour_plan(screens=()):
    """The tour's steps as pieces of whole lines, each with where it comes from: a file of tour/, or else a text that
    names the launcher's own steps. The files are in the order of their names, or only those whose names hold one of
    `screens`. Each begins in the lobby; the tour ends as a player ends the game."""
    files = [file for file in sorted((SAMPLE / "tour").glob("*.input"))
             if not screens or any(screen.lower() in file.stem for screen in screens)]
    pieces = []
    for file in files:
        pieces += [(IN_THE_LOBBY, f"the launcher's way into the lobby, before {shown(file)}"), (f"{read_steps(file)}\n", file)]
    return pieces + [(IN_THE_LOBBY, "the launcher's way into the lobby, at the end"), (QUIT, "the launcher's quit")]


class BadTourFile(ValueError):
    pass


def read_steps(file):
    """The text of a tour file; BadTourFile names the line that is not UTF-8."""
    data = file.read_bytes()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as failure:
        line = data[:failure.start].count(b"\n") + 1
        raise BadTourFile(f"{shown(file)}:{line}: the line is not UTF-8 text") from None


def tour_steps(screens=()):
    """The steps of `tour_plan` as the text of one input file."""
    return "".join(text for text, _ in tour_plan(screens))


def shown(path):
    """A path as short as it can be shown: from the working folder, when it lies below it."""
    return shown_from(path, Path.cwd())


def shown_from(path, folder):
    path = Path(path).resolve()
    return str(path.relative_to(folder)) if path.is_relative_to(folder) else str(path)


class Origins:
    """Where each line of the steps that `tour_plan` makes comes from."""

    def __init__(self, pieces):
        self.lines = []
        for text, source in pieces:
            count = text.count("\n")
            steps = text.split("\n")
            self.lines += [(source, number, steps[number - 1]) for number in range(1, count + 1)]

    def describe(self, line):
        """The place of a line of the steps, as its writer knows it, and the step's text."""
        if not 1 <= line <= len(self.lines):
            return f"line {line} of the steps"
        source, number, step = self.lines[line - 1]
        step = step.strip()
        if isinstance(source, Path):
            return f"{shown(source)}:{number} ({step})"
        return f"{source} ({step})"


# A line that the client logs as a warning, an error or a note, and one that goes on with what the line before it began.
PROBLEM = re.compile(r"^(warning|error|note): (.*)")
GOES_ON = re.compile(r"^(\s|stack traceback:)")
# The end of a script's file name and its line, such as "Lobby.lua:12", and the characters of the name before it.
SCRIPT_LINE_END = re.compile(r"\.lua:\d+")
SCRIPT_NAME = re.compile(r"[\w./-]")
# A frame of a traceback in the content's scripts, and the folder of the helpers that the writer's scripts share.
SCRIPT_FRAME = re.compile(r"^(LuaScript/[\w./-]+\.lua:\d+):")
SHARED_HELPERS = "LuaScript/Common/"
# What a Python program writes of an exception that nothing caught: its first line, the place of each frame, and the
# lines that lead from one exception to the next that it caused.
PYTHON_TRACEBACK = "Traceback (most recent call last):"
PYTHON_FRAME = re.compile(r'^\s+File "(.+)", line (\d+)')
CHAINED = ("During handling of the above exception", "The above exception was the direct cause")
# The verifier frames the lines that it writes of one battle with these, which say nothing of their own.
VERIFIER_FRAME = re.compile(r"^warning: -+(Begin|End)\(\d+\)-+$")
# How the client names the step that failed.
FAILED_STEP = re.compile(r"Line (\d+) of the input file: (.*)")
SHOWN_PROBLEMS = 5
# How long the client has to quit once asked, before it is killed: a script that does not return keeps it from quitting.
QUITTING_SECONDS = 5


class Problem:
    """A warning, an error or a note that a program logged: its lines, where it came from (see `TourWatch`), and for a
    Python traceback the place in the server's code where it was raised."""

    def __init__(self, level, lines, source, place=None):
        self.level, self.lines, self.source, self.place = level, lines, source, place


class TourWatch:
    """Follows the output of the client, and of the other programs of a tour, through it: counts what each logs as
    warnings and errors, with the script's file and line that each names, and names the tour file and line of a step
    that fails. A traceback of a server is an error, at its place in the server's code; a note, which the client logs
    of what may be a mistake, fails nothing. A line comes with where it came from: nothing for the client, else what
    has a `name`, such as a `Server`, or a text that names it. The first script error of the client calls
    `on_script_error` once, when the lines of its traceback are over."""

    def __init__(self, log, origins, on_script_error=None):
        self.log, self.origins, self.on_script_error = log, origins, on_script_error
        self.lock = threading.Lock()  # The servers' lines come from threads of their own.
        self.problems = []
        self.failed_step = None
        self.goes_on = {}  # By where the lines come from, whether the next may go on with the problem before it.
        self.tracebacks = {}  # By where the lines come from, the traceback that they go on with, and its state.
        self.script_error = None  # "begun" once the client has logged a script error, "told" once it is over.

    def __call__(self, line, source=None):
        with self.lock:
            self.follow(line, getattr(source, "name", source))

    @property
    def failures(self):
        return [problem for problem in self.problems if problem.level != "note"]

    def add(self, level, text, source=None):
        """A problem that the launcher found itself, such as a client that was killed."""
        with self.lock:
            self.problems.append(Problem(level, [text], source))

    def follow(self, line, source):
        if source == "verifier" and VERIFIER_FRAME.match(line):
            return
        if source is not None and self.follow_traceback(line, source):
            return
        goes_on = source in self.goes_on and (not line or GOES_ON.match(line))  # Some warnings end in a line feed.
        if problem := PROBLEM.match(line):
            self.problems.append(Problem(problem[1], [problem[2]], source))
            self.goes_on[source] = len(self.problems) - 1
        elif goes_on and line:
            self.problems[self.goes_on[source]].lines.append(line.strip())
        elif not goes_on:
            self.goes_on.pop(source, None)
        if source is None:
            self.follow_client(line, problem, goes_on)

    def follow_client(self, line, problem, goes_on):
        if not self.failed_step and (failed := FAILED_STEP.search(line)):
            self.failed_step = f"The step at {self.origins.describe(int(failed[1]))} failed: {failed[2]}"
        if self.script_error == "begun" and not goes_on:
            self.end_of_script_error()
        if problem and problem[1] == "error" and self.on_script_error and not self.script_error \
                and script_line(problem[2]):
            self.script_error = "begun"
            # Its traceback may still be on its way: the client's next line that does not go on with it ends it, or
            # else this.
            timer = threading.Timer(1, self.script_error_over)
            timer.daemon = True
            timer.start()

    def script_error_over(self):
        with self.lock:
            if self.script_error == "begun":
                self.end_of_script_error()

    def end_of_script_error(self):
        self.script_error = "told"
        self.on_script_error()

    def follow_traceback(self, line, source):
        """Whether the line is of a Python traceback that the server wrote, which is then an error of its own."""
        traceback = self.tracebacks.get(source)
        if line == PYTHON_TRACEBACK:
            if traceback and traceback["chained"]:  # The exception that the one before caused.
                traceback.update(ended=False, chained=False)
            else:
                self.problems.append(Problem("error", [], source))
                self.tracebacks[source] = {"problem": self.problems[-1], "ended": False, "chained": False}
            self.goes_on.pop(source, None)
            return True
        if not traceback:
            return False
        problem = traceback["problem"]
        if not traceback["ended"]:
            if frame := PYTHON_FRAME.match(line):
                path = Path(frame[1])
                # The innermost frame of the server's own code, which is where it called what raised.
                if path.is_relative_to(SAMPLE) or not problem.place:
                    problem.place = f"{shown_from(path, SAMPLE)}:{frame[2]}"
            elif line and not line[0].isspace():
                problem.lines = [line]
                traceback["ended"] = True
            return True
        if not line or line.startswith(CHAINED):
            traceback["chained"] = traceback["chained"] or bool(line)
            return True
        del self.tracebacks[source]
        return False

    def summary(self):
        """Lines that end the tour's output. A problem logged again, with the same words from the same place, is shown
        once with its count. The notes come after the problems."""
        failures, notes = self.failures, [problem for problem in self.problems if problem.level == "note"]
        if not failures:
            lines = ["The tour logged no warning or error."]
        else:
            counts = [(sum(problem.level == kind for problem in failures), kind) for kind in ("error", "warning")]
            counted = " and ".join(f"{count} {kind}{'s' * (count != 1)}" for count, kind in counts if count)
            lines = [f"The tour logged {counted}, which fail it. The first of them:"]
            lines += shown_problems(sorted(failures, key=lambda problem: problem.level != "error"))
        if notes:
            some = f"{len(notes)} notes, which do not" if len(notes) != 1 else "1 note, which does not"
            lines.append(f"The tour logged {some} fail it:")
            lines += shown_problems(notes)
        return lines


def shown_problems(problems):
    shown = {}  # Each shown line, with how many times it was logged, in the order of their first time.
    for problem in problems:
        where = f" at {problem.place}" if problem.place else script_place(problem.lines)
        origin = f" from the {problem.source}" if problem.source else ""
        line = f"  {problem.level}{origin}{cut(where)}: {cut(problem.lines[0] if problem.lines else '')}"
        shown[line] = shown.get(line, 0) + 1
    return [line + (f" ({count} times)" if count > 1 else "") for line, count in list(shown.items())[:SHOWN_PROBLEMS]]


def cut(text, longest=200):
    return text if len(text) <= longest else text[:longest] + "..."


def script_line(text):
    """The first script's file and line that a text names, such as "LuaScript/Lobby.lua:12", or None. Its time grows
    with the text's length, however many names and dots the text holds."""
    for end in SCRIPT_LINE_END.finditer(text):
        start = end.start()
        while start and SCRIPT_NAME.match(text, start - 1):
            start -= 1
        if start < end.start():
            return text[start:end.end()]
    return None


def script_place(text):
    """Where a problem's lines say that it happened, as the summary shows it: the first script line that they name, and
    for a script's error the innermost frame of its traceback that is not in the shared helpers, which is the writer's
    line that called them."""
    raised = next((found for each in text if (found := script_line(each))), None)
    frames = text[text.index("stack traceback:") + 1:] if "stack traceback:" in text else []
    writer = next((found[1] for frame in frames if (found := SCRIPT_FRAME.match(frame))
                   and not found[1].startswith(SHARED_HELPERS)), raised)
    if not writer:
        return ""
    return f" at {writer}" + (f" (raised at {raised})" if raised and writer != raised else "")


def play_tour(sample, screens, client_options, log, before=(), keep_going=False):
    """`before` are the lines that the packer and the servers wrote before the tour, each with where it came from: their
    warnings fail the tour as the client's do. The tour ends at the client's first script error, unless `keep_going`."""
    shots = sample.folder / "screenshots"
    for folder in (sample.storage, shots):
        shutil.rmtree(folder, ignore_errors=True)
    shots.mkdir()
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    plan = tour_plan(screens)
    client, ended = [], threading.Event()

    def end_client():
        ended.set()
        log.say("The tour ends at the client's first script error (--keep-going plays on)")
        with contextlib.suppress(ProcessLookupError):
            client[0].terminate()

        def kill():
            if client[0].poll() is None:
                log.say(f"The client had not quit {QUITTING_SECONDS} s after it was asked to, and is killed")
                client[0].kill()

        killer = threading.Timer(QUITTING_SECONDS, kill)
        killer.daemon = True
        killer.start()

    watch = TourWatch(log, Origins(plan), None if keep_going else end_client)
    with log.watch_lock:
        for line, source in before:
            watch(line, source)
        log.on_server_line = watch
    log.say("Playing the tour")
    status = log.run(sample.replay_command(tour_steps(screens), *client_options), watch, client.append, cwd=shots)
    servers = [sample.resource_server, sample.verifier, sample.game_server]
    sample.close()  # The servers stop, and all that they wrote is counted.
    for server in servers:
        if server and server.ended_early is not None:
            watch.add("error", f"it ended during the tour with exit code {server.ended_early}", server.name)
    if status < 0 and not ended.is_set():
        name = next((each.name for each in signal.Signals if each == -status), f"number {-status}")
        watch.add("error", f"the client was ended by the signal {name} (exit code {status})")
    elif status and not ended.is_set() and not watch.failed_step:
        watch.add("error", f"the client ended with exit code {status}")
    log.say(f"The screenshots are in {shots}")
    for line in ([watch.failed_step] if watch.failed_step else []) + watch.summary():
        log.say(line)
    if status < 0 and not ended.is_set():
        return 128 - status
    return (status if not ended.is_set() else 0) or int(bool(watch.failures))


def play(sample, client_options, log):
    """Content that was edited without a new version would go unnoticed, so the client is then asked for a repair."""
    packed, last_played = sample.package / "Resources/Version.txt", sample.folder / "last-played.txt"
    command = sample.client_command(*client_options)
    if last_played.exists() and last_played.read_bytes() != packed.read_bytes():
        (sample.storage / "FixGame.txt").write_text("fixgame")
    shutil.copyfile(packed, last_played)
    return log.run(command)


def run_folder(build, tours):
    """Runs of the sample beside the build's sources go to the build's "tour" and "play" folders; those of a copy
    elsewhere, into the copy, so that copies can run at once and go with it."""
    beside = Path(build).resolve().is_relative_to(SAMPLE.parent)
    return (Path(build) if beside else SAMPLE / "runs") / ("tour" if tours else "play")


def main():
    parser = argparse.ArgumentParser(description=__doc__, allow_abbrev=False)
    parser.add_argument("--build", type=Path, default=SAMPLE.parent / "build/release", metavar="DIR")
    parser.add_argument("--tour", nargs="*", metavar="SCREEN", help="play the tour, or these screens' parts, off screen")
    parser.add_argument("--keep-going", action="store_true", help="play the tour on to its end past a script error")
    options, client_options = parser.parse_known_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # So that the servers are stopped.
    has_display = os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")
    tours = options.tour is not None or not has_display

    folder = run_folder(options.build, tours)
    with RunLog(folder / "run.log") as log, Sample(options.build, folder, log) as sample:
        try:
            before = []  # What the packer and the servers write before a tour begins, each line with where it came from.
            sample.pack(log=log, on_line=lambda line: before.append((line, "packer")))
            if tours:
                log.on_server_line = lambda line, server: before.append((line, server))
            sample.start_servers()
            if tours:
                return play_tour(sample, options.tour, client_options, log, before, options.keep_going)
            return play(sample, client_options, log)
        except subprocess.CalledProcessError as failure:  # The packer has said why.
            return failure.returncode
        except BadTourFile as failure:
            log.say(str(failure))
            return 1
        except ServerDidNotStart as failure:  # A server that did not start, whose own lines above say why.
            log.say(str(failure))
            return 1
        except KeyboardInterrupt:
            signal.signal(signal.SIGINT, signal.SIG_IGN)  # Another Ctrl-C would cut the stopping short.
            sample.close()
            log.say("Stopped at the user's Ctrl-C, with the client and the servers")
            return 130


if __name__ == "__main__":
    sys.exit(main())
