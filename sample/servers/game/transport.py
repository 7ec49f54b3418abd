"""Frames, sessions and the table of commands, and the server's log. docs/protocol.md has the wire format."""
import enum
import json
import socketserver
import struct
import sys
import threading
import time
import traceback
import zlib
from pathlib import Path

MAGIC = 0x91201314
HEAD = struct.Struct(">IiI")  # magic, length, checksum
REQUEST = struct.Struct(">iiiBi")  # sn, module, command, format, payload size
RESPONSE = struct.Struct(">iiiBbdd?i")  # sn, module, command, format, state, two stamps, compressed, payload size
LONGEST_REQUEST = 1 << 20
COMPRESS_FROM = 256
SAMPLE = Path(__file__).resolve().parents[2]
# Past this, the reason of a refusal is cut in its first line; the lines that go on with it give it whole.
LONGEST_REASON = 60

COMMANDS = {}


class State(enum.IntEnum):
    ERROR = -1
    SUCCESS = 0
    UNPARSABLE = 2
    NO_RIGHT = 3
    WRONG_CODE = 4
    UNKNOWN_COMMAND = 7


MEANINGS = {
    State.ERROR: "the server failed", State.UNPARSABLE: "the request is not what the command takes",
    State.NO_RIGHT: "the player has not logged in", State.WRONG_CODE: "the frame's checksum is wrong",
    State.UNKNOWN_COMMAND: "the server has no such command",
}


class Refusal(Exception):
    """Answers a request with an error state; `reason`, if any, goes to the log."""

    def __init__(self, state, reason=""):
        super().__init__(reason)
        self.state, self.reason = state, reason


log_lock = threading.Lock()


def warn(text, *more):
    """A warning on the standard error, as the launcher counts it; each of `more` is a line that goes on with it."""
    with log_lock:
        sys.stderr.write("".join([f"warning: {text}\n", *(f"  {line}\n" for line in more)]))
        sys.stderr.flush()


class BadRegistration(Exception):
    """A command that the server could not answer as registered, which stops it as it starts."""


class TwoHandlers(BadRegistration):
    """Two handlers of one module and command: the server would answer with either."""


# Of each command of COMMANDS, its handler's name and the place of its registration, and the file of that place.
REGISTERED_AT = {}
# What a frame's module and command numbers hold.
WIRE_NUMBERS = range(-2**31, 2**31)


def place(file, line):
    """A place of the server's code as its writer finds it: from the sample's folder."""
    path = Path(file).resolve()
    return f"{path.relative_to(SAMPLE) if path.is_relative_to(SAMPLE) else path}:{line}"


def command(module, number, needs_login=True):
    """Registers `handler(session, request)`, whose result is the answer's payload. A module or command that is not a
    whole number that a frame carries raises BadRegistration, and a second handler of the same module and command
    TwoHandlers, naming both registrations."""
    caller = sys._getframe(1)
    registration = place(caller.f_code.co_filename, caller.f_lineno)
    for what, value in (("module", module), ("command", number)):
        if type(value) is not int or value not in WIRE_NUMBERS:
            raise BadRegistration(f"the {what} {value!r} registered at {registration} is not a whole number from "
                                  f"{WIRE_NUMBERS.start} to {WIRE_NUMBERS.stop - 1}, as a frame carries it")

    def register(handler):
        where = f"{handler.__name__} at {registration}"
        if (module, number) in COMMANDS:
            raise TwoHandlers(f"module {module}, command {number} has two handlers: "
                              f"{REGISTERED_AT[module, number][0]} and {where}")
        COMMANDS[module, number] = handler, needs_login
        REGISTERED_AT[module, number] = where, caller.f_code.co_filename
        return handler
    return register


def check_modules():
    """Raises BadRegistration for a module whose commands are registered in two files, naming both."""
    first_of = {}
    for module, number in sorted(COMMANDS):
        where, file = REGISTERED_AT[module, number]
        first, first_file = first_of.setdefault(module, (where, file))
        if first_file != file:
            raise BadRegistration(f"module {module} is taken by two files: {first} and {where}")


class NoAnswer(Exception):
    """A handler's result that the server cannot send."""


def failed_at(failure, module, number):
    """The function and line of the command's handler where it failed: the innermost of its own file, which is where
    it called whatever raised."""
    frames = traceback.extract_tb(failure.__traceback__)
    handler = COMMANDS.get((module, number), (None,))[0]
    own = [frame for frame in frames if handler and frame.filename == handler.__code__.co_filename]
    frame = (own or frames)[-1]
    # A comprehension's frame is named after the function that holds it.
    name = next((each.name for each in reversed(own or frames) if not each.name.startswith("<")), frame.name)
    return f"in {name} at {place(frame.filename, frame.lineno)}"


def encode(payload):
    """Raises TypeError or ValueError for what JSON cannot hold."""
    return json.dumps(payload, ensure_ascii=False, separators=(",", ":"), allow_nan=False).encode()


def now_ms():
    return time.time() * 1000


def checksum(body):
    def signed(word):
        return ((word + 2**31) % 2**32) - 2**31

    word = 0x811C9DC5
    for byte in memoryview(body).cast("b"):
        word = signed((word ^ byte) * 16777619)
    word = signed(word * 8193)
    word = signed((word ^ (word >> 7)) * 9)
    return ((word ^ (word >> 17)) * 33) % 2**32


class Session(socketserver.StreamRequestHandler):
    """One client's connection. `player` is None until it has logged in."""

    disable_nagle_algorithm = True

    def setup(self):
        super().setup()
        self.player = None
        self.write_lock = threading.Lock()
        self.server.sessions.add(self)

    def finish(self):
        self.server.sessions.discard(self)
        super().finish()

    def handle(self):
        try:
            while len(head := self.rfile.read(HEAD.size)) == HEAD.size:
                magic, length, claimed = HEAD.unpack(head)
                if magic != MAGIC or not REQUEST.size <= length - 4 <= LONGEST_REQUEST:
                    return
                body = self.rfile.read(length - 4)
                if len(body) == length - 4:
                    self.answer(body, claimed)
        except ConnectionError:
            pass

    def answer(self, body, claimed):
        received = now_ms()
        sn, module, number, _, _ = REQUEST.unpack_from(body)
        state, data = State.SUCCESS, b""
        try:
            if claimed != checksum(body):
                raise Refusal(State.WRONG_CODE)
            data = self.answer_of(module, number, self.run(module, number, body[REQUEST.size:]))
        except Refusal as refusal:
            state = refusal.state
            self.warn_refused(module, number, state, refusal.reason)
        except NoAnswer as failure:
            state = State.ERROR
            self.warn_refused(module, number, state, str(failure))
        except Exception as failure:
            state = State.ERROR
            lines = "".join(traceback.format_exception(failure)).rstrip("\n").split("\n")
            reason = traceback.format_exception_only(failure)[-1].strip()
            if len(reason) > LONGEST_REASON:
                reason = reason[:LONGEST_REASON] + "..."
            self.warn_refused(module, number, state, f"{reason}, {failed_at(failure, module, number)}", lines)
        self.write(module, number, data, sn, state, received)

    def warn_refused(self, module, number, state, reason, details=()):
        player = f"player {self.player['id']}" if self.player else f"a player at port {self.client_address[1]}"
        because = f": {reason}" if reason else ""
        warn(f"module {module}, command {number} refused {player} with state {int(state)} ({MEANINGS[state]}){because}",
             *details)

    def run(self, module, number, payload):
        if (module, number) not in COMMANDS:
            raise Refusal(State.UNKNOWN_COMMAND)
        handler, needs_login = COMMANDS[module, number]
        if needs_login and self.player is None:
            raise Refusal(State.NO_RIGHT)
        try:
            request = json.loads(payload or "{}")
        except ValueError:
            raise Refusal(State.UNPARSABLE) from None
        return handler(self, request)

    @staticmethod
    def answer_of(module, number, payload):
        """The payload of a handler's answer, or NoAnswer naming the handler when it gave none or not JSON."""
        handler = REGISTERED_AT[module, number][0]
        if payload is None:
            raise NoAnswer(f"it answered nothing (None), in {handler}")
        try:
            return encode(payload)
        except (TypeError, ValueError) as failure:
            raise NoAnswer(f"its answer is not JSON: {failure}, in {handler}") from None

    def send(self, module, number, payload, sn=0, state=State.SUCCESS, received=0):
        """Without an `sn` it is a push; a payload of None is none. Any thread may call it; a client that has gone is not
        an error."""
        self.write(module, number, b"" if payload is None else encode(payload), sn, state, received)

    def write(self, module, number, data, sn=0, state=State.SUCCESS, received=0):
        compressed = len(data) >= COMPRESS_FROM
        if compressed:
            data = zlib.compress(data)
        body = RESPONSE.pack(sn, module, number, 0, state, received, now_ms(), compressed, len(data)) + data
        with self.write_lock:
            try:
                self.request.sendall(HEAD.pack(MAGIC, len(body) + 4, 0) + body)
            except OSError:
                pass


class GameServer(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True

    def __init__(self, options):
        super().__init__(("127.0.0.1", options.port), Session)
        self.options = options
        self.sessions = set()

    def push_to_all(self, module, number, payload):
        for session in list(self.sessions):
            if session.player is not None:
                session.send(module, number, payload)
