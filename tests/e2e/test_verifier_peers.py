"""The verification server against crowds of hostile peers on loopback, beside honest clients that must still be answered.

Each crowd keeps its number of connections: those that the server closes are opened again at once.
"""
import errno
import http.client
import multiprocessing
import os
import resource
import selectors
import socket
import time
import unittest
from concurrent.futures import ThreadPoolExecutor

from test_verifier import PATIENCE, VerifierCase, ext, head, report, touch

SMALL = report(71)
LARGE = report(71, [touch(1)] * (((16 << 20) - len(SMALL)) // (len(touch(1)) + 4)))
EIGHT = report(71, [touch(1)] * ((8 << 20) // (len(touch(1)) + 4)))
FOUR = report(71, [touch(1)] * ((4 << 20) // (len(touch(1)) + 4)))
UPLOAD = report(71, [touch(1)] * (960_000 // (len(touch(1)) + 4)))
STALLED = head(16_000_000)  # The start of a request that a crowd sends and then stalls.


class Crowd:
    """`count` connections that each send `text` and then `trickle` every `every` seconds, if given, until stopped; and
    one more every `knock` seconds, if given. It runs in a process of its own, so that the honest clients beside it send
    as soon as they have connected, as a phone does, and the server alone is measured."""

    def __init__(self, port, count, text, trickle=b"", every=None, knock=None):
        self.address, self.count, self.text, self.trickle, self.every = ("127.0.0.1", port), count, text, trickle, every
        self.knock = knock
        processes = multiprocessing.get_context("fork")
        self.closings = processes.Value("q", 0)
        self.parent = os.getpid()
        self.stop = processes.Event()
        self.process = processes.Process(target=self.run)

    @property
    def closed(self):
        """How many connections the server has closed."""
        return self.closings.value

    def __enter__(self):
        self.process.start()
        return self

    def __exit__(self, *_):
        self.stop.set()
        self.process.join(PATIENCE)
        if self.process.exitcode is None:
            self.process.kill()
            self.process.join()
            raise AssertionError(f"The crowd did not stop within {PATIENCE} s")
        if self.process.exitcode != 0:
            raise AssertionError(f"The crowd ended with {self.process.exitcode}")

    def run(self):
        with selectors.DefaultSelector() as sockets:
            def open_one():
                client = socket.socket()
                client.setblocking(False)
                if client.connect_ex(self.address) not in (0, errno.EINPROGRESS):
                    client.close()
                    return False
                sockets.register(client, selectors.EVENT_WRITE, self.text)  # What it has yet to send.
                return True

            def reopen(client):
                sockets.unregister(client)
                client.close()
                self.closings.value += 1
                open_one()

            for _ in range(self.count):
                open_one()
            next_trickle = time.monotonic() + (self.every or 0)
            next_knock = time.monotonic() + (self.knock or 0)
            while not self.stop.is_set() and os.getppid() == self.parent:  # Ends with the test, however that ends.
                for key, _ in sockets.select(0.05):
                    client = key.fileobj
                    try:
                        if key.data is not True:  # Connected, or not; or sending its text.
                            if client.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) == 0:
                                rest = key.data[client.send(key.data):] if key.data else b""
                                sockets.modify(client, selectors.EVENT_WRITE if rest else selectors.EVENT_READ,
                                               rest or True)
                                continue
                        elif client.recv(1 << 16):
                            continue
                    except BlockingIOError:
                        continue
                    except OSError:
                        pass
                    reopen(client)
                if self.every and time.monotonic() >= next_trickle:
                    next_trickle += self.every
                    for key in list(sockets.get_map().values()):
                        if key.data is True:
                            try:
                                key.fileobj.send(self.trickle)
                            except OSError:
                                pass
                if self.knock and time.monotonic() >= next_knock:
                    next_knock += self.knock
                    open_one()
            for key in list(sockets.get_map().values()):
                key.fileobj.close()


class Paced:
    """A body sent at `rate` bytes a second, if given, that pauses for `pause` seconds once, after `pause_at` bytes."""

    def __init__(self, body, rate=None, pause_at=None, pause=0):
        self.body, self.rate, self.pause_at, self.pause = body, rate, pause_at, pause

    def pieces(self):
        step = self.rate // 10 if self.rate else len(self.body)
        cuts = sorted({*range(0, len(self.body), step), *([self.pause_at] if self.pause_at else [])})
        for start, end in zip(cuts, cuts[1:] + [len(self.body)]):
            if start == self.pause_at:
                time.sleep(self.pause)
            yield self.body[start:end]
            if self.rate:
                time.sleep((end - start) / self.rate)


def chunks(body, size=4096):
    return (body[start:start + size] for start in range(0, len(body), size))


class HostilePeersTest(VerifierCase):
    def honest(self, bodies, spacing, late=0):
        """Sends each body in turn, `spacing` seconds apart, each on a connection of its own and `late` seconds after it
        has connected; gives each reply with the seconds that it took, connecting included."""
        def send(body):
            started = time.monotonic()
            client = http.client.HTTPConnection("127.0.0.1", self.port, timeout=PATIENCE)
            try:
                if late:
                    client.connect()
                    time.sleep(late)
                if isinstance(body, tuple):  # In chunks.
                    client.request("POST", "/", chunks(body[0]), {"Ext": ext(71)}, encode_chunked=True)
                elif isinstance(body, Paced):
                    client.request("POST", "/", body.pieces(), {"Ext": ext(71), "Content-Length": len(body.body)})
                else:
                    client.request("POST", "/", body, {"Ext": ext(71)})
                reply = client.getresponse().read().decode()
            except OSError as error:
                reply = str(error)
            finally:
                client.close()
            return reply, time.monotonic() - started

        with ThreadPoolExecutor(len(bodies)) as clients:
            sent = []
            for body in bodies:
                sent.append(clients.submit(send, body))
                time.sleep(spacing)
            return [answer.result() for answer in sent]

    def make_room_for(self, count):
        """Raises the limit of open files for a crowd of that many, or says why the test cannot run."""
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        if hard < count + 1024:
            self.skipTest(f"{count} connections need more open files than the limit of {hard}")
        resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 2 * count + 1024)), hard))

    def test_stalled_senders_hold_only_what_they_sent(self):
        # Budget, connections, what each sends before it stalls, and the honest reports sent meanwhile, a second apart.
        # A crowd declares bodies that would hold what 60 honest ones of 5 MB do, or sends a chunk and no more, or
        # takes 256 places for bodies that are as long as an honest report's.
        small_ones = [SMALL, (SMALL,), EIGHT] * 2
        for budget, count, text, bodies in [(None, 60, head(5_000_000) + bytes(100), [LARGE] * 3),
                                            ("128", 60, head(5_000_000) + bytes(100), [LARGE] * 3),
                                            ("256", 1, head(None) + b"10\r\n" + bytes(16), small_ones),
                                            (None, 4, head(None) + b"10\r\n" + bytes(16), small_ones),
                                            (None, 256, head(len(SMALL)) + bytes(100), [SMALL] * 8)]:
            with self.subTest(budget=budget, count=count):
                self.start(*(["--memory-budget-mib", budget] if budget else []))
                with Crowd(self.port, count, text) as crowd:
                    time.sleep(1)
                    # Beyond the idle time, so that the crowd's connections are closed and opened again meanwhile.
                    answers = self.honest(bodies, 11 / len(bodies))
                self.assertEqual([reply for reply, _ in answers], ["1_1_1_0"] * len(bodies))
                self.assertGreaterEqual(crowd.closed, count)
                if not self.is_sanitized():  # A sanitizer makes each replay many times slower.
                    self.assertLess(max(seconds for _, seconds in answers), 5)
                self.stop()
                self.assertIn("Its body stopped: nothing came for 10 s", self.console())

    def test_a_crowd_that_trickles_its_headers_lets_every_honest_client_in(self):
        # Late clients send their request a while after they have connected, as a client does whose first bytes were lost
        # and that sends them again. Were they taken in before their bytes came, they would seem to send less than the
        # crowd.
        for count, late in [(5000, 0), (8000, 0), (2000, 1)]:
            with self.subTest(count=count, late=late):
                self.make_room_for(count)
                self.start()
                if count > 5000 and self.is_sanitized():
                    # More than the slots and the system's queue hold. The system drops connects while its queue is
                    # full, and a listener that a sanitizer slows frees a place in it so seldom that an honest connect,
                    # sent again less and less often, may find none before it gives up.
                    self.stop()
                    self.skipTest("the system's queue stays full under a sanitizer")
                with Crowd(self.port, count, b"P", b"a", every=5) as crowd:
                    time.sleep(2)
                    answers = self.honest([SMALL] * 20, 0.5, late)
                self.assertEqual([reply for reply, _ in answers], ["1_1_1_0"] * 20)
                if not self.is_sanitized():  # A sanitizer slows the listener, and so the queue that the crowd fills.
                    self.assertLess(max(seconds for _, seconds in answers), 15)
                self.assertGreater(crowd.closed, count - 1024)
                self.stop()
                self.assertIn("to let new clients in", self.console())


    def test_a_low_limit_of_open_files_keeps_fewer_connections_and_lets_honest_clients_in(self):
        # Each connection may need a file for its body beside its socket. Were the server to keep its 1024 connections,
        # 700 stalled ones would take all 600 files before they took every slot, and none would give its own up.
        def low_limit():
            os.close(0)
            resource.setrlimit(resource.RLIMIT_NOFILE, (600, 600))

        self.make_room_for(700)
        self.start(preexec_fn=low_limit)
        self.assertIn("Open files are limited to 600, so 172 connections are kept open rather than 1024", self.console())
        with Crowd(self.port, 700, STALLED + bytes(100)):
            time.sleep(2)
            answers = self.honest([SMALL] * 4, 1)
        self.assertEqual([reply for reply, _ in answers], ["1_1_1_0"] * 4)
        if not self.is_sanitized():
            self.assertLess(max(seconds for _, seconds in answers), 2)
        self.stop()

    def test_honest_clients_are_answered_beside_stalled_ones_and_through_their_own_pauses(self):
        # Budget, the crowd (its number, what each sends before it stalls, and how often one more knocks; or what each
        # sends every second), the seconds by which the honest clients start before it (or after it, if negative), the
        # honest bodies, the seconds between two, and the seconds within which each small report must be answered.
        # Those closed are opened again.
        mib = 1 << 20
        upload_at_600k = Paced(LARGE, rate=600 << 10)
        trials = [
            (None, dict(count=300, text=STALLED + bytes(mib)), -2, [SMALL] * 2, 1, 2),
            (None, dict(count=1000, text=STALLED + bytes(200 << 10)), -2, [SMALL] * 20, 2, 2),
            (None, dict(count=1023, text=STALLED + bytes(mib), knock=0.1), 1, [Paced(UPLOAD, rate=60_000)], 0, None),
            (None, dict(count=0, text=b""), 0, [Paced(SMALL, pause_at=1000, pause=6)] * 5, 0, None),
            ("100", dict(count=1, text=head(16 << 20) + bytes(40 << 10)), -1, [SMALL, LARGE] * 4, 1, 2),
            ("100", dict(count=0, text=b""), 0, [upload_at_600k] + [SMALL, FOUR, LARGE, SMALL] * 14, 0.5, 1),
            # Senders that keep the minimum rate, but with bodies that cannot arrive by their deadline.
            (None, dict(count=1024, text=head(16 << 20), trickle=bytes(2048), every=1), -3, [SMALL] * 5, 1, 2),
        ]
        for budget, crowd, lead, bodies, spacing, within in trials:
            count = crowd["count"]
            with self.subTest(budget=budget, count=count, bodies=len(bodies)):
                self.make_room_for(count + 200)
                self.start(*(["--memory-budget-mib", budget] if budget else []))
                # A sanitizer makes each replay many times slower: the long trials and those of 16 MiB reports, which
                # would wait for each other past their deadline, say nothing there.
                if self.is_sanitized() and (len(bodies) > 8 or LARGE in bodies):
                    self.stop()
                    self.skipTest("too slow under a sanitizer")
                with ThreadPoolExecutor(1) as honest:
                    if lead > 0:
                        answers = honest.submit(self.honest, bodies, spacing)
                        time.sleep(lead)
                    with Crowd(self.port, **crowd):
                        if lead <= 0:
                            time.sleep(-lead)
                            answers = honest.submit(self.honest, bodies, spacing)
                        answers = answers.result()
                self.assertEqual([reply for reply, _ in answers], ["1_1_1_0"] * len(bodies))
                if within and not self.is_sanitized():
                    small = [seconds for body, (_, seconds) in zip(bodies, answers) if body is SMALL]
                    self.assertLess(max(small), within, small)
                self.stop()

if __name__ == "__main__":
    unittest.main()
