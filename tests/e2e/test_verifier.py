"""The verification server and the local replay, each run from a copy of the laid-out folder.

The reports are those that the auto-player recorded on the sample's levels.
"""
import http.client
import json
import os
import pty
import random
import re
import resource
import selectors
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import threading
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

LAID_OUT = Path(os.environ["ZORVA_BUILD"]) / "verifier"
REPORTS = Path(__file__).resolve().parents[1] / "battle" / "recorded" / "reports"
LEVELS = "GameData/basedb_F/basedata/TDLevelData_json.json"
HERO = {"1": 2000, "2": 0, "3": 30000, "4": 100, "5": 100, "99": 0}
CARDS = {level["id"]: {card: HERO for card in level.get("emBattleUnit", "").split("|") if card}
         for level in json.loads((LAID_OUT / LEVELS).read_text())}
PATIENCE = 120
TRAP = 521


def block(data):
    return struct.pack(">i", len(data)) + data


def touch(frame, guid=-1):
    """A touch of a unit. No unit has the guid -1, so the replay takes it and leaves the battle as it was."""
    return struct.pack(">hi", 6, frame) + block(str(guid).encode())


def placement(frame, hero, column=0, row=0):
    return struct.pack(">hi", 3, frame) + block(b"0") + struct.pack(">hhihii", column, row, hero, 1, 0, 0)


def report(of_level, first_operations=(), **changes):
    """The level's recorded report, with some fields changed. docs/battle.md gives the layout."""
    rest = (REPORTS / f"level-{of_level}.report").read_bytes()
    written = b""

    def field(name, form):
        nonlocal rest, written
        start = 0 if form else 4
        end = struct.calcsize(">" + form) if form else 4 + struct.unpack_from(">i", rest)[0]
        value = struct.unpack_from(">" + form, rest)[0] if form else rest[start:end]
        value = changes.pop(name, value)
        rest, written = rest[end:], written + (struct.pack(">" + form, value) if form else block(value))
        return value

    field("battle", "q"), field("claim", "h")
    if field("marker", "h") == 3:
        field("score", "")
    for name, form in [("seed", "i"), ("module", "b"), ("heroes", ""), ("data", "i"), ("code", "i"), ("game", ""),
                       ("level", "i"), ("frames", "i"), ("checksum", "q")]:
        field(name, form)
    assert not changes, changes
    count = struct.unpack_from(">i", rest)[0] + len(first_operations)
    return written + struct.pack(">i", count) + b"".join(map(block, first_operations)) + rest[4:]


def head(length, fields=b""):
    """A request's header that declares a body of `length` bytes, or of chunks if that is None."""
    framing = "Transfer-Encoding: chunked" if length is None else f"Content-Length: {length}"
    return f"POST / HTTP/1.1\r\nExt: {ext(71)}\r\n{framing}\r\n".encode() + fields + b"\r\n"


def ext(level, player=7, **members):
    return json.dumps({"playerId": player, "random": 5, "battleLevelId": level, "heroAttrMap": CARDS.get(level, {})}
                      | members)


def altered_cases():
    """Altered reports that between them give every verdict, for a server whose level 2 has "validate" 0."""
    dear = [placement(1, int(card), 2, row) for row, card in enumerate(list(CARDS[1])[:5])]
    stranger, used_up, not_brought = [placement(1, 424242)], [placement(1, TRAP)], {"heroAttrMap": {}}
    return [  # Level, report, other "Ext" members; then reply, failed, files kept, and a logged text.
        (3, report(1), {}, "-1_203_0_1#0", 1, 1, "关卡id不同 c_Id:1>>>s_Id:3"),
        (1, report(1, code=2), {}, "1_102_1_0", 0, 0, "dll本号不一致 s_dllVer=1 c_dllVer=2"),
        (1, report(1, code=2, data=3), {}, "1_101_1_0", 0, 0, "s_baseDataVer=1 c_baseDataVer=3"),
        (2, report(2, code=2, frames=1), {}, "1_102_0_0", 0, 0, "dll本号不一致"),
        (1, report(1, game=b"9"), {"heroAttrMap": "those of the report"}, "1_1_1_0", 0, 0, None),
        (1, report(1, checksum=5), {}, "1_1_1_0", 0, 1, "关卡:00001 校验不一致:serverCheckSum:"),
        (1, report(1, frames=5, data=2, game=b"{}%n"), {}, "1_7_0_0", 0, 1, "|5 s_gameVer:1.0|c_gameVer:{}%n "),
        (1, report(1, dear), {}, "-1_7_0_0", 1, 1, "ErrorCode = 10"),
        (1, report(1, dear, frames=2), {}, "-1_10_0_0", 1, 1, "结果错误:-1 frames:2 s_gameVer"),
        (1, report(1, [b""]), {}, "-1_3_0_0#0", 1, 1, "长度为0"),
        (73, report(73), {}, "-1_2_1_0", 1, 1, "关卡:00073--------结果错误:-1"),
        (3, report(3, score=b"1#999"), {}, "1_1_1_1#21", 0, 0, None),
        (3, report(3, score=b"1#4", checksum=0), {}, "1_1_1_1#4", 0, 0, None),
        (3, report(3, checksum=5), {}, "1_1_1_1#21", 0, 1, "校验不一致"),
        (3, report(3, frames=5), {}, "1_7_1_1#21", 0, 1, "帧不一致:900|5"),
        (3, report(3, frames=5, claim=0), {}, "-1_7_1_1#21", 0, 0, None),
        (3, report(3, stranger, score=b"1#999"), {}, "1_7_0_1#999", 0, 1, "ErrorCode = 8"),
        (3, report(3), not_brought, "-1_7_0_1#0", 1, 1, "ErrorCode = 11"),
        (3, report(3, used_up), not_brought, "0_7_1_1#0", 0, 0, "ErrorCode = 16"),
        (1, report(1, used_up), not_brought, "0_7_0_0", 1, 1, "结果错误:0"),
        (3, report(3), {"heroAttrMap": {"x": 1}}, "1_6_0_1#21", 0, 1, "写文件出错"),
        (4, report(4, score=b"2#-9999"), {}, "-1_2_1_2#-1480", 0, 0, None),
        (4, report(4, frames=899), {}, "-1_7_1_2#-1480", 0, 0, None),
        (4, report(4, frames=901), {}, "-1_7_0_2#-1480", 0, 0, None),
        (4, report(4, frames=899, code=2), {}, "-1_7_0_2#-1480", 0, 0, "dll本号不一致"),
        (5, report(5, score=b"3#999"), {}, "1_1_1_3#112", 0, 0, None),
    ]


class VerifierCase(unittest.TestCase):
    """Runs a server from a copy of the laid-out folder."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / "copy"
        shutil.copytree(LAID_OUT, self.folder, ignore=shutil.ignore_patterns("BattleLog", "*Report", "BattleStatistic"))
        self.configure("Config.txt", ip="127.0.0.1", port="0", model="release")

    def configure(self, name, **settings):
        path = self.folder / name
        path.write_text(json.dumps(json.loads(path.read_text()) | settings))

    def change_level(self, level, **columns):
        rows = json.loads((self.folder / LEVELS).read_text())
        (self.folder / LEVELS).write_text(json.dumps([row | columns if row["id"] == level else row for row in rows]))

    def start(self, *arguments, **options):
        with open(self.folder / "console", "w") as console:
            self.server = subprocess.Popen([self.folder / "zorva-verifier", *arguments], stdout=console, stderr=console,
                                           **(options or {"preexec_fn": lambda: os.close(0)}))
        self.addCleanup(self.server.wait)
        self.addCleanup(self.server.kill)
        self.port = int(self.wait_for(lambda: re.search(r"Listening on http://127.0.0.1:(\d+)/", self.console()))[1])

    def stop(self, how=signal.SIGTERM):
        self.server.send_signal(how)
        self.assertEqual(self.server.wait(PATIENCE), 0, self.console())

    def wait_for(self, condition):
        deadline = time.monotonic() + PATIENCE
        while not (found := condition()):
            self.assertTrue(time.monotonic() < deadline and self.server.poll() is None, self.console())
            time.sleep(0.01)
        return found

    def connect(self):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=PATIENCE)
        self.addCleanup(connection.close)
        return connection

    def post(self, header, body, connection=None):
        """The reply's text, or None if the server closes the connection without one."""
        client = connection or self.connect()
        try:
            client.request("POST", "/", body, {} if header is None else {"eXT": header})
            return client.getresponse().read().decode()
        except ConnectionError:
            return None
        finally:
            if not connection:
                client.close()

    def console(self):
        return (self.folder / "console").read_text(errors="replace")

    def counters(self):
        return (self.folder / "BattleStatistic" / "reportstatistic.txt").read_text()

    def summary(self):
        return [line for log in sorted(self.folder.glob("BattleLog/*/battlelog.txt"))
                for line in log.read_text().splitlines()]

    def kept(self, pattern="*"):
        return sorted(self.folder.glob(f"BattleReport/*/{pattern}"))

    def status(self, key):
        """A size in MiB from the server's /proc status."""
        return int(re.search(rf"{key}:\s+(\d+)", Path(f"/proc/{self.server.pid}/status").read_text())[1]) / 1024

    def is_sanitized(self):
        return re.search(r"lib[at]san", Path(f"/proc/{self.server.pid}/maps").read_text())

    def run_program(self, name, *arguments):
        return subprocess.run([self.folder / name, *arguments], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=PATIENCE)


class VerifierTest(VerifierCase):
    def test_a_won_battle_sent_by_curl_leaves_one_summary_line_and_nothing_else(self):
        self.configure("ServerConfig.txt", statistictimer="0.001")
        self.start()
        for options in [], ["-H", "Transfer-Encoding: chunked", "-H", "Expect: 100-continue"]:
            before = len(self.summary())
            reply = subprocess.check_output(
                ["curl", "-si", "--noproxy", "*", "-H", "Ext: " + ext(1, "9007199254740993", pad="x" * 60000), *options,
                 "--data-binary", f"@{REPORTS}/level-1.report", f"http://127.0.0.1:{self.port}/any"], text=True)
            self.assertEqual(reply, "HTTP/1.1 100 Continue\n\n" * bool(options) +
                             "HTTP/1.1 200 Status OK\nContent-Type: text/hmtl\nContent-Length: 7\n\n1_1_1_0")
            line, = self.wait_for(lambda: self.summary()[before:])
            self.assertRegex(line, r"^(\d\d:){6}\d\d-id:9007199254740993-ilRun:False-关卡:00001-result:1-errorCode:1"
                                   r"-帧数frames:(\d+)\|\2-耗时:\d+$")
        connection = self.connect()
        for method, text in ("HEAD", b""), ("GET", b"0_0_1_0"):
            connection.request(method, "/")
            self.assertEqual(connection.getresponse().read(), text)
        self.stop()
        self.assertEqual((self.counters(), self.kept()), ("0,2", []))
        self.assertNotIn("Begin", self.console())

    def test_every_recorded_report_gets_its_recorded_outcome_and_checksum(self):
        recorded = re.findall(r"^(\d+): result (\d)", (REPORTS / "results.txt").read_text(), re.MULTILINE)
        self.assertEqual(len(recorded), len(list(REPORTS.glob("*.report"))))
        self.start()
        for level, result in recorded:
            with self.subTest(level=level):
                reply = self.post(ext(int(level)), report(level))
                self.assertRegex(reply, {"0": "^1_1_1_", "1": "^-1_2_1_"}[result])
        self.stop()
        self.assertNotIn("不一致", self.console())  # Said of a frame count or a checksum that differs.

    def test_altered_reports_get_their_replies_and_are_booked(self):
        self.change_level(2, validate=0)
        cases = altered_cases()
        self.start()
        for player, (level, body, members, reply, failed, is_kept, logged) in enumerate(cases, 100):
            with self.subTest(player=player, reply=reply):
                before = len(self.console())
                self.assertEqual(self.post(ext(level, player, **members), body), reply)
                log = self.console()[before:]
                self.assertEqual(len(self.kept(f"*_{player}_{level}_result.txt")), is_kept)
                self.assertEqual(log.count("结果错误"), failed)
                self.assertIn(logged or "", log)
                if logged:  # Even a line that the battle writes itself comes after the banner.
                    self.assertLess(log.index(f"Begin({player})"), log.index(logged))
                self.assertEqual(re.findall(rf"^-{{44}}(\w+)\({player}\)-{{44}}$", log, re.M),
                                 ["Begin", "End"] if logged else [])
        self.stop(signal.SIGINT)
        self.assertEqual(self.counters(), f"{sum(case[4] for case in cases)},{len(cases)}")
        self.assertEqual(len(self.summary()), len(cases))
        self.assertRegex(self.kept("*_105_1_result.txt")[0].read_text(),
                         r"^result:1 errorCode:1 关卡:1\nserverCheckSum:\d+ clientCheckSum:5\n"
                         r"s_game_version:1.0\|c_game_version:1.0\ns_dll_version:1\|c_dll_version:1\n"
                         r"s_basedata_version:1\|c_basedata_version:1\Z")

    def test_an_endless_battle_is_refused_even_at_the_frame_that_it_claims(self):
        self.change_level(1, zombiesWaves="1", zombiesWavesTimeSpan="2000000000", honeyTimeSpan=2000000000)
        body = report(1, frames=108000)
        without_operations = body[:body.index(struct.pack(">ii", 1, 108000)) + 16] + bytes(4)
        self.start()
        self.assertEqual(self.post(ext(1), without_operations), "-1_7_0_0")
        self.assertIn("帧不一致:108000|108000", self.console())

    def test_parallel_replies_equal_serial_ones_and_counters_survive_a_restart(self):
        kinds = [(ext(level), report(level, **changes)) for level in (3, 4, 71, 73)
                 for changes in ({}, {"frames": 9}, {"level": 2}, {"seed": 99}, {"first_operations": [b""]})]
        self.start()
        serial = [self.post(*kind) for kind in kinds]
        self.stop()
        failed = int(self.counters().split(",")[0])
        self.assertGreater(failed, 0)

        self.start()
        order = list(range(len(kinds))) * 10
        random.Random(1).shuffle(order)

        def send(share):
            connection = self.connect()
            return [(kind, self.post(*kinds[kind], connection)) for kind in order[share::16]]

        with ThreadPoolExecutor(16) as clients:
            replies = [reply for share in clients.map(send, range(16)) for reply in share]
        self.assertEqual(sorted(replies), sorted(list(enumerate(serial)) * 10))
        self.stop()
        self.assertEqual((self.counters(), len(self.summary())), (f"{failed * 11},220", 220))

    def test_hostile_requests_leave_the_server_serving(self):
        good, huge = report(71), struct.pack(">i", 2 ** 31 - 1)
        self.start()
        for header, body in [(None, good), ("", good), ("text", good), ('{"a', good), ("[" * 5000, good),
                             (ext(-12), good), (ext(71), b""), (ext(71), good[:17] + huge + good[21:]),
                             (ext(71, pad="x" * 70000), good), (ext(71), bytes(17 << 20))]:
            self.assertIsNone(self.post(header, body), str(header)[:60])
        head = b"POST / HTTP/1.1\r\nExt: {}\r\n"
        for text in [b"\xff" * 99, head, head + b"Content-Length: 999\r\n\r\nab",
                     head + b"Content-Length: 99999999999999\r\n\r\n",
                     head + b"Transfer-Encoding: chunked\r\n\r\nffffffffffff\r\nab"]:
            with socket.create_connection(("127.0.0.1", self.port), PATIENCE) as client:
                client.sendall(text)
                client.shutdown(socket.SHUT_WR)
                self.assertEqual(client.recv(1), b"")
        leaver = self.connect()
        leaver.request("POST", "/", good, {"Ext": ext(71)})
        leaver.close()

        dice = random.Random(1)
        bodies = [good[:length] for length in range(0, len(good), len(good) // 40)]
        for _ in range(100):
            place = dice.randrange(len(good))
            bodies.append(good[:place] + dice.choice([huge, b"\xff" * 4, dice.randbytes(4)]) + good[place + 4:])
        with ThreadPoolExecutor(4) as clients:
            list(clients.map(lambda body: self.post(ext(71, heroAttrMap=0), body), bodies))

        self.assertEqual(self.post(ext(71), good), "1_1_1_0")
        self.stop()
        for text in "heroAtts为空", "heroAtts[0]为空", *(f"exception:{step}>>>>>>>" for step in (1, 2, 3, 5)):
            self.assertIn(text, self.console())

    def test_the_memory_of_large_bodies_is_given_back(self):
        self.start()
        before = self.status("VmRSS")
        for _ in range(8):
            self.assertEqual(self.post(ext(71), report(71) + bytes(15 << 20)), "1_1_1_0")
        if not self.is_sanitized():  # A sanitizer holds on to freed memory.
            self.wait_for(lambda: self.status("VmRSS") < before + 12)

    def test_a_flood_of_the_largest_reports_stays_within_the_memory_budget_and_lets_a_small_one_pass(self):
        operation = touch(1)
        large = report(71, [operation] * (((16 << 20) - len(report(71))) // (len(operation) + 4)))
        small = report(71, [operation] * 540)
        self.assertEqual((len(large) >> 20, len(small) // 1000), (15, 10))
        self.start("--memory-budget-mib", "256")
        self.assertEqual(self.post(ext(71), small), "1_1_1_0")
        before = self.status("VmRSS")
        Path(f"/proc/{self.server.pid}/clear_refs").write_text("5")  # Sets the peak to what is resident now.

        # A sanitizer holds on to freed memory and makes a replay many times slower: neither bound applies then, and
        # fewer reports, which wait their turn one by one, keep the last one's client from giving up.
        count = 4 if self.is_sanitized() else 32
        with ThreadPoolExecutor(count) as clients:
            flood = [clients.submit(self.post, ext(71, player), large) for player in range(count)]
            time.sleep(1)
            started = time.monotonic()
            self.assertEqual(self.post(ext(71), small), "1_1_1_0")
            waited = time.monotonic() - started
            self.assertEqual([reply.result() for reply in flood], ["1_1_1_0"] * count)
        if not self.is_sanitized():
            self.assertLess(waited, 5)
            self.assertLess(self.status("VmHWM") - before, 256 * 1.25)

    def open_many(self, count, text):
        """Connections that have each sent the text and then hang, with the time at which that was done."""
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        if soft < 4 * count:  # For the server's connections too.
            resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 4 * count), hard))
        clients = []
        for _ in range(count):
            client = socket.create_connection(("127.0.0.1", self.port), PATIENCE)
            self.addCleanup(client.close)
            client.sendall(text)
            clients.append(client)
        return clients, time.monotonic()

    def wait_until_closed(self, clients, patience):
        """The seconds after which the server closed each of the connections that it closed in time."""
        started, closed = time.monotonic(), []
        with selectors.DefaultSelector() as waiting:
            for client in clients:
                waiting.register(client, selectors.EVENT_READ)
            while waiting.get_map() and time.monotonic() - started < patience:
                for key, _ in waiting.select(0.1):
                    try:
                        if key.fileobj.recv(1 << 16):
                            continue
                    except ConnectionError:
                        pass
                    waiting.unregister(key.fileobj)
                    closed.append(time.monotonic() - started)
        return closed

    def test_hanging_requests_are_closed_within_their_deadline_and_an_honest_one_gets_in(self):
        self.start()
        # Each of these sends a header and a little of its body, more than the server takes connections.
        clients, sent = self.open_many(1030, head(16 << 20) + bytes(100))
        with ThreadPoolExecutor(1) as client:
            honest = client.submit(lambda: (self.post(ext(71), report(71)), time.monotonic() - sent))
            closed = self.wait_until_closed(clients, 30 + 2 + 15)
            reply, waited = honest.result()
        # A sanitizer makes the server slow to take and close this many connections: the times say nothing there.
        slack = 10 if self.is_sanitized() else 0
        self.assertEqual(reply, "1_1_1_0")
        self.assertLess(waited, 5 + slack)
        # The last few took the slots of those that had sent least, and all stopped too long to be kept.
        self.assertEqual(len(closed), 1030)
        self.assertLess(closed[-1], 30 + 2 + slack)
        self.assertIn("Its body stopped: nothing came for 10 s", self.console())

    def test_slow_senders_of_large_bodies_keep_no_honest_report_waiting(self):
        operation = touch(1)
        small = report(71, [operation] * 540)
        self.start("--memory-budget-mib", " 256 ")  # Blanks around a number are taken.
        stop = threading.Event()

        def send_slowly():  # 64 KiB a second, until the server closes the connection at its deadline.
            with socket.create_connection(("127.0.0.1", self.port), PATIENCE) as client:
                try:
                    client.sendall(head(16 << 20))
                    while not stop.wait(0.1):
                        client.sendall(bytes(6554))
                except ConnectionError:
                    pass

        with ThreadPoolExecutor(8 + 10) as clients:
            senders = [clients.submit(send_slowly) for _ in range(8)]
            time.sleep(1)
            timed = []
            for _ in range(10):
                timed.append(clients.submit(lambda: (time.monotonic(), self.post(ext(71), small), time.monotonic())))
                time.sleep(1)
            answers = [answer.result() for answer in timed]
            stop.set()
            for sender in senders:
                sender.result()
        self.assertEqual([reply for _, reply, _ in answers], ["1_1_1_0"] * 10)
        if not self.is_sanitized():  # A sanitizer makes each replay many times slower.
            self.assertLess(max(end - begin for begin, _, end in answers), 5)

    def test_stuffed_headers_stay_within_their_memory(self):
        self.start()
        long_fields = b"".join(b"a%02d:%s\r\n" % (field, b"x" * 640) for field in range(98))
        # 16,000 empty fields, which are refused; and 100, most of them long, with a body that does not come, kept until
        # they are found too slow, beside the honest request that follows them.
        for count, text in [(1024, b"POST / HTTP/1.1\r\n" + b"a:\r\n" * 16000 + b"\r\n"),
                            (1023, head(16 << 20, long_fields))]:
            with self.subTest(count=count):
                self.assertEqual(len(text) >> 10, 62)
                Path(f"/proc/{self.server.pid}/clear_refs").write_text("5")  # Sets the peak to what is resident now.
                clients, _ = self.open_many(count, text)
                self.assertEqual(self.post(ext(71), report(71)), "1_1_1_0")  # Accepted after them.
                if not self.is_sanitized():  # A sanitizer pads every block and keeps freed ones.
                    self.assertLess(self.status("VmHWM"), 200)
                for client in clients:
                    client.close()

    def test_a_slow_battle_is_kept_and_replays_locally(self):
        self.configure("Config.txt", model="debug")
        self.configure("ServerConfig.txt", reportcosttime=-1)
        self.start()
        self.assertEqual(self.post(ext(1), report(1)), "1_1_1_0")
        self.stop()
        self.assertIn("所需时间：", self.console())
        self.assertEqual(self.run_program("zorva-replay").returncode, 1)

        for name in "battle.bytes", "heroMap.bytes":
            shutil.copy(self.kept("*_" + name)[0], self.folder / name)
        *_, begun, ended, stem = self.run_program("zorva-replay").stdout.splitlines()
        self.assertEqual((begun, ended, Path(stem + "_result.txt").read_text()), ("战斗验证开始", "战斗验证结束", "1"))
        self.assertEqual(Path(stem + "_battle.bytes").read_bytes(), report(1))

        (self.folder / "heroMap.bytes").write_bytes(bytes(4))
        self.assertIn("战斗验证错误:-1", self.run_program("zorva-replay").stdout)
        self.assertEqual(self.counters(), "0,1")

    def test_a_folder_that_cannot_be_made_costs_no_verdict_and_escape_quits(self):
        (self.folder / "BattleReport").touch()
        keyboard, terminal = pty.openpty()
        self.addCleanup(os.close, keyboard)
        self.addCleanup(os.close, terminal)
        self.start(preexec_fn=lambda: (os.setsid(), os.dup2(os.open(os.ttyname(terminal), os.O_RDWR), 0)))
        self.assertEqual(self.post(ext(73), report(73)), "-1_2_1_0")
        os.write(keyboard, b"\x1b")
        self.assertEqual(self.server.wait(PATIENCE), 0)
        self.assertIn("写文件出错", self.console())
        self.assertEqual((self.counters(), len(self.summary())), ("1,1", 1))

    def test_a_bad_setting_ends_the_start_with_its_reason(self):
        for name, setting, reason in [("Config.txt", {"ip": ""}, "Cannot listen"),
                                      ("Config.txt", {"port": ""}, "Cannot listen"),
                                      ("ServerConfig.txt", {"statistictimer": 0}, "statistictimer"),
                                      ("ServerConfig.txt", {"writelogcount": "many"}, "writelogcount")]:
            before = (self.folder / name).read_text()
            self.configure(name, **setting)
            result = self.run_program("zorva-verifier")
            self.assertEqual(result.returncode, 1)
            self.assertIn(reason, result.stderr)
            (self.folder / name).write_text(before)
        for value, reason in [("63", "not in range 64 to 65536"), ("65537", "not in range"),
                              ("many", "is not a whole number"), ("12.5", "is not a whole number"),
                              ("99999999999999999999", "not in range"), ("63 ", "Value 63 not in range")]:
            result = self.run_program("zorva-verifier", "--memory-budget-mib", value)
            self.assertEqual(result.returncode, 1)
            self.assertIn("--memory-budget-mib: ", result.stderr)
            self.assertIn(reason, result.stderr)

    def test_the_server_links_nothing_of_the_client(self):
        self.assertNotRegex(subprocess.check_output(["ldd", LAID_OUT / "zorva-verifier"], text=True), "SDL|lua|libGL")
