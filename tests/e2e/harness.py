"""Runs the real client on the packed sample, with its servers. ZORVA_BUILD names the build."""
import os
import json
import re
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sample"))
from launch import IN_THE_LOBBY, SAMPLE, Sample, tour_steps  # For the tests too.

TIME_LIMIT = 900
# A wait of the steps, and the limit that it may have: a busy machine may need far more than the 60 s that the client
# allows by default, so each wait is given the whole time limit. It still ends a run that hangs.
WAIT = re.compile(r'^(\s*\S+\s+wait(?:-gone)?\s+(?:"[^"]*"|[^\s"#]\S*))(\s+[\d.]+)?(?=\s*(?:#.*)?$)', re.M)


def patient(steps, keep_limits=False):
    """The steps, with the time limit on each wait; with `keep_limits`, only on those that give none of their own."""
    return WAIT.sub(lambda wait: wait[0] if keep_limits and wait[2] else f"{wait[1]} {TIME_LIMIT}", steps)


def pixel(path, across, down):
    """The red, green and blue of a screenshot at a point, which is given in fractions from the top-left corner."""
    data = path.read_bytes()
    width, height, _, color_type = struct.unpack_from(">IIBB", data, 16)
    packed, at = b"", 8
    while at < len(data):
        size, kind = struct.unpack_from(">I4s", data, at)
        packed += data[at + 8:at + 8 + size] if kind == b"IDAT" else b""
        at += size + 12

    step = 4 if color_type == 6 else 3
    lines, line_size, needed = zlib.decompress(packed), 1 + width * step, (int(across * width) + 1) * step
    row = bytearray(step + needed)
    for y in range(int(down * height) + 1):
        method, *deltas = lines[y * line_size:y * line_size + 1 + needed]
        above, row = row, bytearray(step)
        for x, delta in enumerate(deltas):
            left, up, corner = row[x], above[x + step], above[x]
            nearest = min((left, up, corner), key=lambda each: abs(left + up - corner - each))
            row.append((delta + (0, left, up, (left + up) // 2, nearest)[method]) % 256)
    return tuple(row[-step:][:3])


def is_sanitized(program):
    """Whether the program was built with a sanitizer, which makes it many times slower and holds on to freed memory."""
    return bool(re.search(r"lib[at]san", subprocess.run(["ldd", program], capture_output=True, text=True).stdout))


def peak_of(client):
    """Watches a running client; once it has ended, the list gets its highest resident size in MiB, and whether it ran
    under a sanitizer, which holds on to freed memory so that the size says nothing."""
    peak = []

    def watch():
        highest, sanitized = 0, None
        while client.poll() is None:
            try:
                status = Path(f"/proc/{client.pid}/status").read_text()
                highest = max(highest, int(re.search(r"VmHWM:\s+(\d+)", status).group(1)) // 1024)
                # Once the client's program runs, and again until its libraries are all loaded.
                if not sanitized and "python" not in status.partition("\n")[0]:
                    sanitized = bool(re.search(r"lib[at]san", Path(f"/proc/{client.pid}/maps").read_text()))
            except (OSError, AttributeError):
                pass
            time.sleep(0.02)
        peak.extend((highest, sanitized))

    thread = threading.Thread(target=watch, daemon=True)
    thread.start()
    return peak, thread


def watch_main_thread(client):
    """Watches a running client every 0.2 s; the list gets (time, seconds of processor that its main thread has used,
    resident MiB) each time, until the client ends."""
    samples = []

    def watch():
        while client.poll() is None:
            try:
                stat = Path(f"/proc/{client.pid}/task/{client.pid}/stat").read_text().rpartition(")")[2].split()
                status = Path(f"/proc/{client.pid}/status").read_text()
                resident = int(re.search(r"VmRSS:\s+(\d+)", status).group(1)) / 1024
                samples.append((time.monotonic(), (int(stat[11]) + int(stat[12])) / os.sysconf("SC_CLK_TCK"), resident))
            except (OSError, AttributeError):
                pass
            time.sleep(0.2)

    thread = threading.Thread(target=watch, daemon=True)
    thread.start()
    return samples, thread


def frame(module, command, payload, sn=0):
    """A frame of the game server; without `sn` a push. The payload is JSON text, or what json.dumps makes of it."""
    data = payload if isinstance(payload, bytes) else json.dumps(payload, ensure_ascii=False).encode()
    compressed = len(data) >= 256
    data = zlib.compress(data) if compressed else data
    body = struct.pack(">iiiBbdd?i", sn, module, command, 0, 0, 0, 0, compressed, len(data)) + data
    return struct.pack(">IiI", 0x91201314, len(body) + 4, 0) + body


class PushingProxy:
    """Stands between the client and the game server. On each of its first `connections` connections, `delay` seconds
    after the answer to `after`, a module and a command, has gone by, it pushes `burst` at the client; with `instead`,
    `burst(sn)` goes in that answer's place. A list for `burst` is pushed one item each `pace` seconds, beside the
    server's answers, as a server that pushes now and then would; else the burst goes before them. `sent` has the time
    at which each item went. The answer itself is held back `hold` seconds."""

    def __init__(self, test, upstream, burst, after=(1, 1), instead=False, connections=1, delay=0, pace=0, hold=0):
        self.upstream, self.burst, self.after, self.instead, self.connections = upstream, burst, after, instead, 0
        self.pushed, self.delay, self.pace, self.hold, self.sent = connections, delay, pace, hold, []
        self.listener = test.enterContext(socket.create_server(("127.0.0.1", 0)))
        self.listener.settimeout(600)
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        try:
            while True:
                client, _ = self.listener.accept()
                server = socket.create_connection(("127.0.0.1", self.upstream), timeout=600)
                self.connections += 1
                threading.Thread(target=self.forward, args=(client, server), daemon=True).start()
                threading.Thread(target=self.answer, args=(server, client, self.connections <= self.pushed), daemon=True).start()
        except OSError:
            pass

    @staticmethod
    def forward(source, target):
        try:
            while data := source.recv(1 << 16):
                target.sendall(data)
        except OSError:
            pass
        target.close()

    def answer(self, server, client, pushes):
        frames = server.makefile("rb")
        sending = threading.Lock()  # Whole frames, for a paced burst goes on beside the server's answers.

        def send(data):
            with sending:
                client.sendall(data)

        try:
            while len(head := frames.read(8)) == 8:
                body = frames.read(struct.unpack(">i", head[4:])[0])
                sn, module, command = struct.unpack_from(">iii", body, 4)
                due = pushes and (module, command) == self.after
                if due:
                    time.sleep(self.hold)
                if due and self.instead:
                    time.sleep(self.delay)
                    send(self.burst(sn))
                elif due:
                    send(head + body)
                    if self.pace:
                        threading.Thread(target=self.push, args=(send,), daemon=True).start()
                    else:
                        self.push(send)
                else:
                    send(head + body)
                pushes = pushes and not due
        except OSError:
            pass
        client.close()

    def push(self, send):
        time.sleep(self.delay)
        begun = time.monotonic()
        try:
            for index, push in enumerate(self.burst if isinstance(self.burst, list) else [self.burst]):
                time.sleep(max(0, begun + index * self.pace - time.monotonic()))
                send(push)
                self.sent.append(time.monotonic())
        except OSError:
            pass


class SampleTest(unittest.TestCase):
    """Each test has `self.sample`: freshly packed with `pack_options`, never started, and with its servers running."""

    pack_options = ()

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sample = self.enterContext(Sample(os.environ["ZORVA_BUILD"], self.folder))
        self.sample.pack(*self.pack_options)
        self.sample.start_servers()

    def start(self, steps, *options, size="667x375", language="en_US", fixed_step=True, keep_limits=False):
        """A headless client that replays the steps (docs/player.md). Its screenshots go to `self.folder`. Each wait
        may take the whole time limit, or with `keep_limits` each that gives a limit of its own keeps it."""
        # Under the address checker, its leak check at exit can crash on a wrong record of a block of thread-local
        # storage that a library loaded at run time took; without those records the check itself still runs.
        checker = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "intercept_tls_get_addr=0"]))
        environment = os.environ | {"LANGUAGE": language, "LC_ALL": language, "SDL_AUDIODRIVER": "dummy",
                                    "ASAN_OPTIONS": checker}
        with open(self.folder / "out.log", "w") as out, open(self.folder / "error.log", "w") as errors:
            command = self.sample.replay_command(patient(steps, keep_limits), "--size", size, *options,
                                                 fixed_step=fixed_step)
            client = subprocess.Popen(command, cwd=self.folder, env=environment, stdout=out, stderr=errors)
        self.addCleanup(client.wait)
        self.addCleanup(client.kill)
        return client

    def finish(self, client, expected=()):
        """Gives the client's log. Each line of warning or error fails the test, unless it holds an `expected` text."""
        status = client.wait(TIME_LIMIT)
        errors = (self.folder / "error.log").read_text(errors="replace").splitlines()
        unexpected = [line for line in errors if not any(text in line for text in expected)]
        if status or unexpected:
            self.fail("\n".join([f"The client ended with {status}:", *unexpected]))
        return (self.folder / "out.log").read_text(errors="replace")

    def play(self, steps, *options, expected=(), **settings):
        return self.finish(self.start(steps, *options, **settings), expected)

    def await_screenshot(self, client, name):
        """Lets a test act at a point of the steps, while the client goes on to its next `wait`."""
        deadline = time.monotonic() + TIME_LIMIT
        while client.poll() is None and time.monotonic() < deadline and not (self.folder / name).exists():
            time.sleep(0.02)
        if not (self.folder / name).exists():
            self.finish(client)
            self.fail(f"The client never took {name}")
