"""The verification server against crowds of hostile peers on loopback, beside honest clients that must still be answered.

Each crowd keeps its number of connections: those that the server closes are opened again at once.
"""
import errno
import http.client
import resource
import selectors
import socket
import threading
import time
import unittest
from concurrent.futures import ThreadPoolExecutor

from test_verifier import PATIENCE, VerifierCase, ext, head, report, touch

SMALL = report(71)
LARGE = report(71, [touch(1)] * (((16 << 20) - len(SMALL)) // (len(touch(1)) + 4)))
EIGHT = report(71, [touch(1)] * ((8 << 20) // (len(touch(1)) + 4)))


class Crowd:
    """`count` connections that each send `text` and then `trickle` every `every` seconds, if given, until stopped."""

    def __init__(self, port, count, text, trickle=b"", every=None):
        self.address, self.count, self.text, self.trickle, self.every = ("127.0.0.1", port), count, text, trickle, every
        self.closed = 0
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.run)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.stop.set()
        self.thread.join()

    def run(self):
        with selectors.DefaultSelector() as sockets:
            def open_one():
                client = socket.socket()
                client.setblocking(False)
                if client.connect_ex(self.address) not in (0, errno.EINPROGRESS):
                    client.close()
                    return False
                sockets.register(client, selectors.EVENT_WRITE, False)
                return True

            def reopen(client):
                sockets.unregister(client)
                client.close()
                self.closed += 1
                open_one()

            for _ in range(self.count):
                open_one()
            next_trickle = time.monotonic() + (self.every or 0)
            while not self.stop.is_set():
                for key, _ in sockets.select(0.05):
                    client = key.fileobj
                    try:
                        if not key.data:  # Connected, or not.
                            if client.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) == 0:
                                client.send(self.text)
                                sockets.modify(client, selectors.EVENT_READ, True)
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
                        if key.data:
                            try:
                                key.fileobj.send(self.trickle)
                            except OSError:
                                pass
            for key in list(sockets.get_map().values()):
                key.fileobj.close()


def chunks(body, size=4096):
    return (body[start:start + size] for start in range(0, len(body), size))


class HostilePeersTest(VerifierCase):
    def honest(self, bodies, spacing):
        """Sends each body in turn, `spacing` seconds apart, each on a connection of its own and at once; gives each
        reply with the seconds that it took, connecting included."""
        def send(body):
            started = time.monotonic()
            client = http.client.HTTPConnection("127.0.0.1", self.port, timeout=PATIENCE)
            try:
                if isinstance(body, tuple):  # In chunks.
                    client.request("POST", "/", chunks(body[0]), {"Ext": ext(71)}, encode_chunked=True)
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
                                            ("256", 1, head(None) + b"10\r\n" + bytes(16), small_ones),
                                            (None, 4, head(None) + b"10\r\n" + bytes(16), small_ones),
                                            (None, 256, head(len(SMALL)) + bytes(100), [SMALL] * 8)]:
            with self.subTest(budget=budget, count=count):
                self.start(*(["--memory-budget-mib", budget] if budget else []))
                with Crowd(self.port, count, text) as crowd:
                    time.sleep(1)
                    # Beyond the first grace, so that the crowd's connections are closed and opened again meanwhile.
                    answers = self.honest(bodies, 7 / len(bodies))
                self.assertEqual([reply for reply, _ in answers], ["1_1_1_0"] * len(bodies))
                self.assertGreaterEqual(crowd.closed, count)
                if not self.is_sanitized():  # A sanitizer makes each replay many times slower.
                    self.assertLess(max(seconds for _, seconds in answers), 5)
                self.stop()
                self.assertIn("Its body came slower than 1024 bytes a second", self.console())

    def test_a_crowd_that_trickles_its_headers_lets_every_honest_client_in(self):
        # A sanitizer makes the server slow to take and close this many connections: a quarter, and the times say nothing.
        for count in [5000, 8000]:
            with self.subTest(count=count):
                self.make_room_for(count)
                self.start()
                if self.is_sanitized():
                    count //= 4
                with Crowd(self.port, count, b"P", b"a", every=5) as crowd:
                    time.sleep(2)
                    answers = self.honest([SMALL] * 20, 0.5)
                self.assertEqual([reply for reply, _ in answers], ["1_1_1_0"] * 20)
                if not self.is_sanitized():
                    self.assertLess(max(seconds for _, seconds in answers), 15)
                self.assertGreater(crowd.closed, count - 1024)
                self.stop()
                self.assertIn("to let new clients in", self.console())


if __name__ == "__main__":
    unittest.main()
